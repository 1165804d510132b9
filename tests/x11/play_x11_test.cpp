// Playing the real program on a real X server: the piece in the tray, the
// lamp and the clock, solving a whole puzzle by dragging, and taking a new
// picture in the chooser. Everything is read back from the screen.
#include "tests/x11/program_test.h"

#include "toolkit/image_list.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/pixel_file.h"
#include "puzzle/board.h"
#include "puzzle/cutter.h"
#include "puzzle/outline_templates.h"
#include "puzzle/piece_shape.h"

#include <algorithm>
#include <set>
#include <thread>
#include <vector>
#include <utility>

using namespace x11_harness;

namespace {

constexpr QRgb kFace = qRgb(120, 170, 140);  ///< the flat background picture

class PlayOnX : public ProgramTest {
protected:
    /// Starts on a picture of this size on a roomy screen; returns the
    /// window's place once it is shown and painted.
    QRect Start(QSize picture)
    {
        face = WriteFlatBackground(kFace);
        folder.WritePicture("pictures/puzzle.jpg", picture.width(), picture.height());
        folder.Write("settings.dat", "pictures/puzzle.jpg\r\n");
        StartServer({1280, 1024});
        StartProgram();
        const auto window = WaitForWindow();
        if (!window)
            return {};
        const QRect place = X().Geometry(*window);
        // Mapped is not yet painted, and the piece window paints on its own:
        // the face with its buttons is there once the empty first cell shows it.
        EXPECT_TRUE(WaitUntil([&] { return ShowsFace(place.topLeft() + QPoint(56, 48)); }))
            << "the window's face is not painted";
        return place;
    }

    bool ShowsFace(QPoint at) { return (X().PixelAt(at) & 0xFFFFFF) == (face & 0xFFFFFF); }

    /// Waits until the lamp shows the dark lamp of the skin, pixel for
    /// pixel. Until the window has painted, the lamp's place shows the
    /// backdrop, and a grab taken then is no lamp to compare with.
    bool LampIsDark(QRect lamp)
    {
        const QImage dark = toolkit::LoadPixelFile(QStringLiteral(":/skin/lamp2.pixels")).convertToFormat(QImage::Format_RGB32);
        return !dark.isNull() && WaitUntil([&] { return X().Grab(lamp) == dark; });
    }

    /// Waits until a screen area looks different from `before`.
    bool ChangesFrom(const QImage& before, QRect area)
    {
        return WaitUntil([&] { return X().Grab(area) != before; });
    }

    /// Carries the tray's piece by its middle to `to` and lets go once the
    /// screen shows it there; returns when the drop is settled: the piece
    /// window back at the tray, or (the last piece placed) the tray empty.
    bool DropOn(QPoint grab, QPoint to, bool lastPiece)
    {
        X().MoveTo(grab);
        X().Press();
        for (int step = 1; step <= 8; ++step)
            X().MoveTo(grab + (to - grab) * step / 8);
        const bool carried = WaitUntil([&] { return !ShowsFace(to) && ShowsFace(grab); });
        X().Release();
        if (lastPiece)
            WaitUntil([&] { return !ShowsFace(grab); }, std::chrono::milliseconds(3000));
        else
            WaitUntil([&] { return !ShowsFace(grab); });
        return carried;
    }

    /// Waits until the clock shows RGB(200, 0, 0), the colour of a win.
    bool ClockTurnsRed(QRect clock)
    {
        return WaitUntil([&] {
            const QImage label = X().Grab(clock);
            for (int y = 0; y < label.height(); ++y)
                for (int x = 0; x < label.width(); ++x)
                    if ((label.pixel(x, y) & 0xFFFFFF) == 0xC80000)
                        return true;
            return false;
        });
    }

    static std::set<std::pair<int, int>> EveryCellOfThreeByThree()
    {
        std::set<std::pair<int, int>> cells;
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                cells.insert({c, r});
        return cells;
    }

    QRgb face = 0;
};

// The side panel of a grid of `columns`, in window coordinates.
QPoint Tray(int columns) { return {68 * columns + 51, 95}; }
QRect Lamp(int columns) { return {68 * columns + 80, 265, 55, 40}; }
QRect Clock(int columns) { return {68 * columns + 68, 45, 105, 37}; }
QPoint CellMiddle(int col, int row) { return {68 * col + 56, 56 * row + 48}; }

// Every piece a 3 x 3 puzzle of this picture can have, cut by the program's
// own cutter: each piece with each tab or blank on each of its inner sides.
// The draw of the sides is the program's secret, so the tray is checked
// against all of them.
class PossibleTrayPictures {
public:
    PossibleTrayPictures(const std::string& picturePath, QRgb face)
    {
        const puzzle::GridSize grid {3, 3};
        const QImage picture = toolkit::DecodeJpegTopLeft(picturePath, puzzle::CutArea(grid).width(),
                                                          puzzle::CutArea(grid).height());
        QImage background(picture.size(), QImage::Format_RGB32);
        background.fill(face);
        const toolkit::ImageList templates = puzzle::MakeOutlineTemplates();
        // Each cell's sides are cut on their own, so one cut per choice of
        // sides covers every cell at once.
        for (int choice = 0; choice < 16; ++choice) {
            puzzle::Board board;
            for (int c = 0; c < 3; ++c)
                for (int r = 0; r < 3; ++r)
                    board.Cell(c, r) = SidesOf(c, r, choice);
            toolkit::ImageList pieces(puzzle::PieceBoxWidth, puzzle::PieceBoxHeight);
            toolkit::ImageList backgrounds(puzzle::PieceBoxWidth, puzzle::PieceBoxHeight);
            puzzle::CutPieces(picture, background, board, grid, templates, {pieces, backgrounds});
            for (int piece = 0; piece < 9; ++piece)
                AddPiece(pieces, piece, face);
        }
    }

    /// The piece that the tray shows exactly: its picture inside its shape
    /// and the face outside; -1 when it matches none.
    int PieceShown(const QImage& tray) const
    {
        const QImage shown = tray.convertToFormat(QImage::Format_RGB32);
        for (const auto& [piece, look] : looks_)
            if (shown == look)
                return piece;
        return -1;
    }

private:
    static puzzle::BoardCell SidesOf(int c, int r, int choice)
    {
        using namespace puzzle::edge;
        puzzle::BoardCell cell;
        cell.LeftEdge = c == 0 ? FlatLeft : (choice & 1) ? TabLeft : BlankLeft;
        cell.RightEdge = c == 2 ? FlatRight : (choice & 2) ? TabRight : BlankRight;
        cell.TopEdge = r == 0 ? FlatTop : (choice & 4) ? TabTop : BlankTop;
        cell.BottomEdge = r == 2 ? FlatBottom : (choice & 8) ? TabBottom : BlankBottom;
        return cell;
    }

    void AddPiece(const toolkit::ImageList& pieces, int piece, QRgb face)
    {
        QImage drawn(puzzle::PieceBoxWidth, puzzle::PieceBoxHeight, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        pieces.Draw(drawn, 0, 0, piece, toolkit::DrawStyle::Opaque);
        const QRegion shape = puzzle::RegionFromBitmap(puzzle::PieceShapePicture(pieces, piece));
        QImage look(drawn.size(), QImage::Format_RGB32);
        look.fill(face);
        for (const QRect& band : shape)
            for (int y = band.top(); y <= band.bottom(); ++y)
                for (int x = band.left(); x <= band.right(); ++x)
                    look.setPixel(x, y, drawn.pixel(x, y));
        if (std::find_if(looks_.begin(), looks_.end(), [&](const auto& known) { return known.second == look; })
            == looks_.end())
            looks_.emplace_back(piece, look);
    }

    std::vector<std::pair<int, QImage>> looks_;
};

}  // namespace

// Every step shows the whole piece and nothing of the ones before: after a
// right-click the window takes the next piece's shape, and whatever the old
// shape did not cover must be painted too.
TEST_F(PlayOnX, EveryRightClickStepShowsExactlyTheNextPieceInTheTray)
{
    const QRect window = Start({223, 187});  // 3 x 3
    ASSERT_FALSE(window.isEmpty());
    const PossibleTrayPictures possible(folder.File("pictures/puzzle.jpg"), face);
    const QRect tray(window.topLeft() + Tray(3), QSize(puzzle::PieceBoxWidth, puzzle::PieceBoxHeight));
    const QRect lamp = Lamp(3).translated(window.topLeft());

    // Without a game a right-click beside the piece steps; in a game, one on
    // the piece itself.
    for (const bool inGame : {false, true}) {
        SCOPED_TRACE(inGame ? "right-clicks on the piece in a game" : "right-clicks beside the piece");
        if (inGame) {
            ASSERT_TRUE(LampIsDark(lamp)) << "the lamp is not dark before the game";
            const QImage darkLamp = X().Grab(lamp);
            ClickAt(lamp.center());  // a new cut and deal
            ASSERT_TRUE(WaitUntil([&] { return X().Grab(lamp) != darkLamp; })) << "the lamp does not light";
            // The tray may still show the earlier deal for a moment.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        int shown = -1;
        ASSERT_TRUE(WaitUntil([&] { return (shown = possible.PieceShown(X().Grab(tray))) >= 0; }))
            << "the tray does not show one whole piece after the deal";
        // Nine steps visit every piece once, the tenth wraps round to the
        // first of them again.
        std::vector<int> steps;
        for (int step = 1; step <= 10; ++step) {
            const int before = shown;
            ClickAt(inGame ? tray.topLeft() + QPoint(56, 48) : tray.topLeft() + QPoint(1, 1), 3);
            const bool exact = WaitUntil([&] {
                shown = possible.PieceShown(X().Grab(tray));
                return shown >= 0 && shown != before;
            });
            if (!exact)
                Screenshot("step " + std::to_string(step));
            ASSERT_TRUE(exact) << "step " << step << ": the tray shows no whole piece, or still piece " << before;
            steps.push_back(shown);
        }
        EXPECT_EQ(std::set<int>(steps.begin(), steps.begin() + 9).size(), 9u) << "nine steps visit every piece";
        EXPECT_EQ(steps[9], steps[0]) << "the tenth step wraps round";
    }
}

TEST_F(PlayOnX, TrayShowsThePieceCutToItsOutlineAndRightClicksStepOn)
{
    const QRect window = Start({223, 187});  // 3 x 3
    ASSERT_FALSE(window.isEmpty());
    const QPoint tray = window.topLeft() + Tray(3);
    // Every left side has its line at x = 22 around y = 30; just left of it
    // lies the piece's outside, and the box's margin is never drawn: both
    // show the face beneath, not a box around the piece.
    const bool shaped = WaitUntil([&] {
        return (X().PixelAt(tray + QPoint(22, 30)) & 0xFFFFFF) == 0 && ShowsFace(tray + QPoint(21, 30))
               && ShowsFace(tray + QPoint(2, 2)) && ShowsFace(tray + QPoint(110, 96))
               && !ShowsFace(tray + QPoint(56, 48));
    });
    Screenshot("tray");
    EXPECT_TRUE(shaped) << "the tray does not show a piece cut to its outline";

    // A right click on the tray beside the piece steps to another piece.
    const QRect core(tray + QPoint(30, 28), QSize(52, 40));
    const QImage before = X().Grab(core);
    ClickAt(tray + QPoint(1, 1), 3);
    EXPECT_TRUE(ChangesFrom(before, core)) << "the tray still shows the same piece";
    Screenshot("stepped");
}

TEST_F(PlayOnX, LampStartsTheClockAndAThreeByThreePuzzleIsSolvedByDragging)
{
    const QRect window = Start({223, 187});
    ASSERT_FALSE(window.isEmpty());
    const QPoint origin = window.topLeft();
    const QPoint tray = origin + Tray(3);
    const QRect lamp = Lamp(3).translated(origin);
    const QRect clock = Clock(3).translated(origin);
    // The window may not be painted yet: the backdrop is no piece either.
    ASSERT_TRUE(WaitUntil([&] {
        const QRgb middle = X().PixelAt(tray + QPoint(56, 48)) & 0xFFFFFF;
        return !ShowsFace(tray + QPoint(56, 48)) && middle != (kBackdrop & 0xFFFFFF);
    })) << "no piece in the tray";
    ASSERT_TRUE(LampIsDark(lamp)) << "the lamp is not dark before the game";
    const QImage darkLamp = X().Grab(lamp);

    ClickAt(lamp.center());
    EXPECT_TRUE(ChangesFrom(darkLamp, lamp)) << "the lamp does not light";
    const QImage startedClock = X().Grab(clock);
    EXPECT_TRUE(ChangesFrom(startedClock, clock)) << "the clock does not count";

    // Each piece is tried on the empty cells until the board takes it. A
    // 3 x 3 grid has no two cells with the same sides, so every piece has
    // exactly one cell, and all placed means solved.
    std::set<std::pair<int, int>> empty = EveryCellOfThreeByThree();
    for (int piece = 0; piece < 9; ++piece) {
        bool placed = false;
        for (const auto& [c, r] : empty) {
            const QPoint middle = origin + CellMiddle(c, r);
            ASSERT_TRUE(DropOn(tray + QPoint(56, 48), middle, piece == 8));
            // A refused piece leaves the cell showing the face again as soon
            // as the program repaints it; a placed one stays.
            if (!WaitUntil([&] { return ShowsFace(middle); }, std::chrono::milliseconds(3000))) {
                empty.erase({c, r});
                placed = true;
                break;
            }
        }
        ASSERT_TRUE(placed) << "no empty cell took piece number " << piece + 1 << " from the tray";
    }
    Screenshot("solved");

    // The win: the clock stops in red, the lamp goes dark.
    const bool red = ClockTurnsRed(clock);
    EXPECT_TRUE(red) << "the clock label is not RGB(200, 0, 0)";
    EXPECT_TRUE(WaitUntil([&] { return X().Grab(lamp) == darkLamp; })) << "the lamp is not dark";
    EXPECT_TRUE(ShowsFace(tray + QPoint(56, 48))) << "the tray should be empty";
}

// The keyboard alone: the pointer only rests on the window, as the player's
// hand rests beside the mouse. Each piece is tried on the empty cells with
// Return until the board takes it; a step of the cursor afterwards shows
// when the Return has been dealt with.
TEST_F(PlayOnX, AThreeByThreePuzzleIsWonWithTheKeyboardAlone)
{
    const QRect window = Start({223, 187});
    ASSERT_FALSE(window.isEmpty());
    const QPoint origin = window.topLeft();
    const QPoint tray = origin + Tray(3);
    const QRect lamp = Lamp(3).translated(origin);
    const QRect clock = Clock(3).translated(origin);
    ASSERT_TRUE(LampIsDark(lamp)) << "the lamp is not dark before the game";
    const QImage darkLamp = X().Grab(lamp);
    X().MoveTo(tray + QPoint(56, 48));

    X().TapKey("space");
    ASSERT_TRUE(ChangesFrom(darkLamp, lamp)) << "Space does not light the lamp";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the deal's first paint

    // The cursor's rings along the inner edge of a cell's core: black,
    // white, white, black.
    auto frameAround = [&](int c, int r) {
        const QPoint core = origin + QPoint(68 * c + 22, 56 * r + 20);
        for (int x = 8; x < 68; x += 17) {
            for (int ring = 0; ring < 4; ++ring) {
                const QRgb expected = ring == 0 || ring == 3 ? 0 : 0xFFFFFF;
                if ((X().PixelAt(core + QPoint(x, ring)) & 0xFFFFFF) != expected)
                    return false;
            }
        }
        return true;
    };
    auto cursorTo = [&](int c, int r) {
        for (const char* key : {"Home", "Home", "Up", "Up"})
            X().TapKey(key);
        for (int i = 0; i < r; ++i)
            X().TapKey("Down");
        for (int i = 0; i < c; ++i)
            X().TapKey("Right");
        return WaitUntil([&] { return frameAround(c, r); });
    };

    std::set<std::pair<int, int>> empty = EveryCellOfThreeByThree();
    for (int piece = 0; piece < 9; ++piece) {
        bool placed = false;
        for (const std::pair<int, int>& cell : empty) {
            const int c = cell.first;  // plain names: lambdas below take them
            const int r = cell.second;
            ASSERT_TRUE(cursorTo(c, r)) << "the cursor does not show on cell " << c << "," << r;
            X().TapKey("Return");
            if (piece == 8) {
                // The last piece wins the game: the cursor's frame leaves the board.
                ASSERT_TRUE(WaitUntil([&] { return !frameAround(c, r); })) << "the cursor stays after the win";
            } else {
                const int neighbour = c > 0 ? c - 1 : c + 1;
                X().TapKey(c > 0 ? "Left" : "Right");
                ASSERT_TRUE(WaitUntil([&] { return frameAround(neighbour, r); })) << "the cursor does not step";
            }
            if (!ShowsFace(origin + CellMiddle(c, r))) {
                empty.erase({c, r});
                placed = true;
                break;
            }
        }
        if (!placed)
            Screenshot("refused everywhere");
        ASSERT_TRUE(placed) << "no empty cell took piece number " << piece + 1 << " from the tray";
    }
    Screenshot("won by keys");

    const bool red = ClockTurnsRed(clock);
    EXPECT_TRUE(red) << "the clock is not stopped in red";
    EXPECT_TRUE(WaitUntil([&] { return X().Grab(lamp) == darkLamp; })) << "the lamp is not dark";
}

TEST_F(PlayOnX, ChooserPreviewsAPictureAndAcceptingLaysTheWindowOutAnew)
{
    const QRect window = Start({640, 480});  // 8 x 7
    ASSERT_EQ(window.size(), QSize(759, 520));
    folder.WritePicture("pictures/balloons.jpg", 240, 200);
    ClickAt(window.topLeft() + QPoint(68 * 8 + 80 + 27, 310 + 20));  // the choose-picture button
    const auto chooser = WaitForWindow("Puzzle Settings");
    ASSERT_TRUE(chooser);
    const QRect dialog = X().Geometry(*chooser);
    EXPECT_EQ(dialog, QRect(236, 185, 690, 437));

    // The chooser opens at the current picture's folder, which lists
    // "balloons.jpg" (240 x 200) first; it previews at 93 percent, 223 x 186,
    // 14 pixels into the preview part.
    const QPoint previewMiddle = dialog.topLeft() + QPoint(443 + 14 + 111, 50 + 93);
    // The folder model fills and sorts the list in the background: click
    // only once the list has looked the same for a while.
    const QRect list(dialog.topLeft() + QPoint(202, 2), QSize(220, 120));
    QImage lastLook;
    auto settledSince = std::chrono::steady_clock::now();
    ASSERT_TRUE(WaitUntil([&] {
        const QImage look = X().Grab(list);
        if (look != lastLook) {
            lastLook = look;
            settledSince = std::chrono::steady_clock::now();
        }
        return std::chrono::steady_clock::now() - settledSince > std::chrono::milliseconds(800);
    }));
    bool previewed = false;
    for (int attempt = 0; attempt < 5 && !previewed; ++attempt) {
        ClickAt(dialog.topLeft() + QPoint(201 + 30, 1 + 7));
        previewed = WaitUntil([&] { return !ShowsFace(previewMiddle); }, std::chrono::milliseconds(3000));
    }
    Screenshot("preview");
    ASSERT_TRUE(previewed) << "no preview after clicking the first picture";

    ClickAt(dialog.topLeft() + QPoint(512 + 27, 384 + 20));  // accept
    EXPECT_TRUE(WaitUntil([&] { return WindowGeometry() == QRect(430, 252, 419, 520); }))
        << "the main window is not laid out for a 3 x 3 grid";
    Screenshot("accepted");
}
