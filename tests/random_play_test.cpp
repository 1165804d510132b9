// Random play from fixed seeds: presses, drags and releases anywhere, keys,
// the lamp, the hint, pictures taken in the chooser and files vanishing between
// actions. After every action the parts of the game must still agree.
#include "app/main_window.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "chooser/image_chooser.h"
#include "chooser/picture_folder.h"
#include "play/piece_window.h"
#include "tests/support/chooser_driver.h"
#include "tests/support/error_recorder.h"
#include "tests/support/mouse.h"
#include "tests/support/play_invariants.h"
#include "tests/support/temp_folder.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

using namespace testing_support;

namespace {

// Pictures in the chooser's folder: grids of several sizes, and one that
// cannot be read.
const char* const kChoices[] = {"3x3.jpg", "4x3.jpg", "3x5.jpg", "broken.jpg"};

class RandomPlay {
public:
    RandomPlay(std::uint32_t seed, TempFolder& folder) : random_(seed), folder_(folder)
    {
        form_.show();
        form_.Timer2->stop();  // ticks are no part of the sequence
    }

    /// One random action; returns what it did, for the replay.
    std::string Act()
    {
        switch (Below(14)) {
        case 0: Click(form_.ImLamp); return "lamp";
        case 1:
        case 2:
        case 3: return DragFromTray();
        case 4:
        case 5: return DragOnBoard();
        case 6: return StepTray();
        case 7: return SecondButtonDuringADrag();
        case 8: return Hint();
        case 9: return Below(4) == 0 ? TakePicture() : StepTray();
        case 12:
        case 13: return PressKeys();
        default: return ToggleFile();
        }
    }

    TForm1& Form() { return form_; }

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    /// Anywhere on and around the window: board, strips, tray, outside.
    QPoint AnyPoint() { return {Below(form_.width() + 80) - 40, Below(form_.height() + 80) - 40}; }

    static std::string At(QPoint p) { return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")"; }

    std::string DragFromTray()
    {
        TMyPanel* panel = form_.PieceWindow;
        const QPoint grab(20 + Below(80), 15 + Below(70));
        const QPoint to = AnyPoint();
        Press(panel, grab);
        MoveHeld(panel, to - panel->pos());
        Release(panel, to - panel->pos());
        return "drag from the tray at " + At(grab) + " to " + At(to);
    }

    std::string DragOnBoard()
    {
        const QPoint from = AnyPoint();
        const QPoint to = AnyPoint();
        const Qt::MouseButton button = Below(3) == 0 ? Qt::RightButton : Qt::LeftButton;
        Press(form_.Image1, from, button);
        MoveHeld(form_.Image1, to, button);
        Release(form_.Image1, to, button);
        return std::string(button == Qt::LeftButton ? "left" : "right") + " drag on the board from " + At(from)
               + " to " + At(to);
    }

    std::string StepTray()
    {
        if (Below(2) == 0) {
            Press(form_.Image2, {Below(105), Below(105)}, Qt::RightButton);
            Release(form_.Image2, {1, 1}, Qt::RightButton);
            return "right press on the tray";
        }
        Press(form_.PieceWindow, {56, 48}, Qt::RightButton);
        Release(form_.PieceWindow, {56, 48}, Qt::RightButton);
        return "right press on the piece window";
    }

    // A second button pressed over the board or the piece window while the
    // first still holds a piece.
    std::string SecondButtonDuringADrag()
    {
        const bool fromTray = Below(2) == 0;
        QWidget* grabbed = fromTray ? static_cast<QWidget*>(form_.PieceWindow) : form_.Image1;
        const QPoint from = fromTray ? QPoint(56, 48) : AnyPoint();
        const QPoint second = fromTray ? QPoint(56, 48) : AnyPoint();
        const QPoint to = AnyPoint();
        Press(grabbed, from);
        SendMouse(grabbed, QEvent::MouseButtonPress, second, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        SendMouse(grabbed, QEvent::MouseButtonRelease, second, Qt::RightButton, Qt::LeftButton);
        const QPoint release = fromTray ? to - form_.PieceWindow->pos() : to;
        MoveHeld(grabbed, release);
        Release(grabbed, release);
        return std::string("second button during a drag from ") + (fromTray ? "the tray" : "the board at " + At(from))
               + ", at " + At(second) + ", released at " + At(to);
    }

    std::string Hint()
    {
        Press(form_.ImLook, {5, 5});
        Release(form_.ImLook, {5, 5});
        return "hint";
    }

    // A few keys of play, held or tapped; the lamp seldom, so that games last.
    std::string PressKeys()
    {
        static const std::pair<int, const char*> keys[] = {
            {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"}, {Qt::Key_Up, "Up"},       {Qt::Key_Down, "Down"},
            {Qt::Key_Home, "Home"}, {Qt::Key_End, "End"},     {Qt::Key_Return, "Return"}, {Qt::Key_Return, "Return"},
            {Qt::Key_Escape, "Escape"}, {Qt::Key_Tab, "Tab"}, {Qt::Key_Backtab, "Shift+Tab"}, {Qt::Key_H, "H"},
        };
        std::string done = "keys";
        for (int n = 1 + Below(6); n > 0; --n) {
            const auto& [key, name] = Below(40) == 0 ? std::pair<int, const char*> {Qt::Key_Space, "Space"}
                                                      : keys[Below(std::size(keys))];
            const bool held = key == Qt::Key_H && Below(2) == 0;
            SendKey(QEvent::KeyPress, key);
            if (held) {
                // A mouse press while the hint is held, as a player might.
                Press(form_.Image1, AnyPoint());
                Release(form_.Image1, AnyPoint());
            }
            SendKey(QEvent::KeyRelease, key);
            done += std::string(" ") + name + (held ? " (held over a press)" : "");
        }
        return done;
    }

    void SendKey(QEvent::Type type, int key)
    {
        QKeyEvent event(type, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::sendEvent(&form_, &event);
    }

    std::string TakePicture()
    {
        const QString name = kChoices[Below(std::size(kChoices))];
        WhenChooserOpens([name](TForm2& chooser) {
            if (WaitUntil([&] { return ListedNames(chooser).contains(name); }, 3000)
                && ClickListed(chooser, name))
                Click(chooser.ImYes);
        });
        Click(form_.ImSettings);
        return "take " + name.toStdString();
    }

    // The background or the current picture vanishes, or comes back.
    std::string ToggleFile()
    {
        const std::string file = Below(2) == 0 ? "bg.jp_" : form_.ImagePath;
        const std::string path = file.front() == '/' ? file : folder_.File(file);
        if (std::FILE* exists = std::fopen(path.c_str(), "rb")) {
            std::fclose(exists);
            folder_.Write(file + ".away", folder_.Read(file));
            std::remove(path.c_str());
            return "remove " + file;
        }
        if (std::FILE* away = std::fopen((path + ".away").c_str(), "rb")) {
            std::fclose(away);
            std::rename((path + ".away").c_str(), path.c_str());
            return "restore " + file;
        }
        return "nothing to restore of " + file;
    }

    std::mt19937 random_;
    TempFolder& folder_;
    TForm1 form_;
};

class RandomPlayTest : public testing::Test {
protected:
    RandomPlayTest() : inside_(folder.Path())
    {
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture("puzzle/washington.jpg", 223, 187);
        folder.Write("settings.dat", "puzzle/washington.jpg\r\n");
        folder.WritePicture("chooser/3x3.jpg", 223, 187);
        folder.WritePicture("chooser/4x3.jpg", 71 * 4 + 10, 59 * 3 + 10);
        folder.WritePicture("chooser/3x5.jpg", 71 * 3 + 10, 59 * 5 + 10);
        folder.Write("chooser/broken.jpg", "not a picture");
        chooser::SetPictureFolder(QString::fromStdString(folder.File("chooser/")));
    }
    ~RandomPlayTest() override { chooser::SetPictureFolder(QString()); }

    TempFolder folder;
    ErrorRecorder errors;

private:
    ScopedCurrentDir inside_;
};

}  // namespace

// Bounded by a time budget as well as by the number of actions, so that a
// slow build (under the sanitizers) still ends within a minute.
TEST_F(RandomPlayTest, EveryPieceStaysInExactlyOnePlaceWhateverThePlayerDoes)
{
    QElapsedTimer budget;
    budget.start();
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        RandomPlay play(seed, folder);
        std::ostringstream actions;
        int action = 0;
        for (; action < 1000 && budget.elapsed() < 10000 * static_cast<int>(seed); ++action) {
            actions << action << ": " << play.Act() << "\n";
            const std::string broken = BrokenPlayRule(play.Form());
            ASSERT_EQ(broken, "") << "seed " << seed << ", after these actions:\n" << actions.str();
        }
        std::printf("seed %u: %d actions, %d error boxes\n", seed, action, static_cast<int>(errors.messages.size()));
        errors.messages.clear();
        // Put back whatever is away, for the next seed.
        for (const char* file : {"bg.jp_", "puzzle/washington.jpg", "chooser/3x3.jpg", "chooser/4x3.jpg",
                                 "chooser/3x5.jpg"})
            std::rename(folder.File(std::string(file) + ".away").c_str(), folder.File(file).c_str());
    }
}
