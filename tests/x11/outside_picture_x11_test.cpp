// A picture handed to the real program from outside the chooser: named on
// its command line, as a file manager's "Open with" names it, on the
// command line of a later start, which hands it to the running game, or
// dragged from a file manager and dropped on the window.
#include "tests/x11/program_test.h"
#include "tests/x11/xdnd_source.h"

#include "tools/jpeg_writer.h"

#include <QBuffer>
#include <chrono>
#include <thread>

using namespace x11_harness;

namespace {

const QRgb kRed = qRgb(220, 30, 30), kBlue = qRgb(30, 40, 210);

bool Near(QRgb got, QRgb wanted)
{
    return std::abs(qRed(got) - qRed(wanted)) <= 20 && std::abs(qGreen(got) - qGreen(wanted)) <= 20 &&
           std::abs(qBlue(got) - qBlue(wanted)) <= 20;
}

class OutsidePictureOnX : public ProgramTest {
protected:
    // The current picture: 300 x 240, a 4 x 3 grid, all blue.
    void WriteCurrentPicture()
    {
        WriteFlatBackground(qRgb(120, 170, 140));
        QImage blue(300, 240, QImage::Format_RGB32);
        blue.fill(kBlue);
        ASSERT_TRUE(tools::WriteJpeg(folder.File("current.jpg"), blue, {.quality = 95}));
        folder.Write("settings.dat", "current.jpg\r\n");
    }

    // 640 x 480, an 8 x 7 grid, all red, as a PNG with an upper-case suffix.
    std::string WritePng(const std::string& name = "pictures/shot.PNG")
    {
        QImage red(640, 480, QImage::Format_RGB32);
        red.fill(kRed);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, "PNG");
        folder.Write(name, bytes.toStdString());
        return folder.File(name);
    }

    bool LaidOutFor(int columns)
    {
        return WaitUntil([&] { return WindowGeometry().width() == 68 * columns + 215; });
    }

    // The box is shown before it takes the keys: a key tapped in between
    // would reach the window beneath it.
    bool BoxTakesKeys()
    {
        return WaitUntil([&] {
            const std::vector<XSession::WindowId> boxes = X().ViewableWindowsTitled(kBoxTitle);
            return boxes.size() == 1 && X().HasKeyboardFocus(boxes.front());
        });
    }

    // The hint's first cell, while the binoculars are held.
    QRgb HintAtFirstCell(int columns, QRgb expected)
    {
        const QPoint at = WindowGeometry().topLeft();
        X().MoveTo(at + QPoint(68 * columns + 80 + 27, 220 + 20));
        X().Press();
        QRgb seen = 0;
        WaitUntil([&] { return Near(seen = X().PixelAt(at + QPoint(56, 48)), expected); });
        Screenshot("hint");
        X().Release();
        return seen;
    }
    // The red 8 x 7 picture at `path` is the puzzle and can be played: the
    // lamp starts its game (taken as a chosen picture is, it waits for the
    // player), the tray offers a piece of it, the hint shows it, and it is
    // the picture the next start opens.
    void ExpectPlayableRedPuzzle(const std::string& path, const char* way)
    {
        const QPoint at = WindowGeometry().topLeft();
        ClickAt(at + QPoint(68 * 8 + 80 + 27, 265 + 20));
        const QPoint trayMiddle = at + QPoint(68 * 8 + 51 + 56, 95 + 49);
        EXPECT_TRUE(WaitUntil([&] { return Near(X().PixelAt(trayMiddle), kRed); }))
            << way << ": the tray shows " << std::hex << X().PixelAt(trayMiddle);
        Screenshot("tray");
        EXPECT_TRUE(Near(HintAtFirstCell(8, kRed), kRed)) << way << ": the hint is not the picture";
        EXPECT_TRUE(WaitUntil([&] { return folder.Read("settings.dat").rfind(path, 0) == 0; }))
            << way << ": " << folder.Read("settings.dat");
    }
};

}  // namespace

TEST_F(OutsidePictureOnX, APngOnTheCommandLineBecomesThePuzzle)
{
    WriteCurrentPicture();
    const std::string png = WritePng();
    StartServer({1280, 1024});
    StartProgram({QUILTARA_PROGRAM, "file://" + png}, folder.Path(), folder.File("home"));
    ASSERT_TRUE(WaitForWindow()) << ProgramLog();
    ASSERT_TRUE(LaidOutFor(8)) << "laid out for " << WindowGeometry().width();
    ExpectPlayableRedPuzzle(png, "the command line's PNG");
}

TEST_F(OutsidePictureOnX, AWebPNamedByALaterStartIsHandedToTheRunningGame)
{
    WriteCurrentPicture();
    QImage red(640, 480, QImage::Format_RGB32);
    red.fill(kRed);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(red.save(&buffer, "WEBP", 100)) << "no WebP writer: qt6-image-formats-plugins is missing";
    folder.Write("pictures/sent.webp", bytes.toStdString());
    StartServer({1280, 1024});
    StartProgram();
    ASSERT_TRUE(WaitForWindow()) << ProgramLog();
    ASSERT_TRUE(LaidOutFor(4));

    // A relative path means the later start's own folder.
    ChildProcess& later = StartAnother(folder.Path(), {}, {"pictures/sent.webp"});
    const auto ending = later.WaitForExit(kPatience);
    ASSERT_TRUE(ending) << "the later start still runs";
    EXPECT_EQ(Describe(ending), "exit status 0");
    ASSERT_TRUE(LaidOutFor(8)) << "laid out for " << WindowGeometry().width() << "\n" << ProgramLog();
    EXPECT_EQ(X().ViewableWindowsTitled(kMainTitle).size(), 1u) << "a second game started";
    const std::string sent = folder.File("pictures/sent.webp");
    ExpectPlayableRedPuzzle(sent, "the handed WebP");

    // One the game cannot play: the box, and the puzzle stays.
    ChildProcess& bad = StartAnother(folder.Path(), {}, {folder.File("missing.webp")});
    ASSERT_TRUE(bad.WaitForExit(kPatience));
    ASSERT_TRUE(WaitForWindow(kBoxTitle)) << ProgramLog();
    ASSERT_TRUE(BoxTakesKeys()) << "the box never took the keys";
    X().TapKey("Return");
    ASSERT_TRUE(WaitUntil([&] { return X().ViewableWindowsTitled(kBoxTitle).empty(); }));
    EXPECT_TRUE(LaidOutFor(8));
    EXPECT_EQ(folder.Read("settings.dat").rfind(sent, 0), 0u) << folder.Read("settings.dat");
}

TEST_F(OutsidePictureOnX, APathTheGameCannotPlayShowsTheBoxAndChangesNothing)
{
    WriteCurrentPicture();
    folder.Write("text.png", "\x89PNG\r\n\x1a\nnot really");
    struct Case { std::string argument, label; };
    const Case cases[] = {
        {folder.File("missing.png"), "missing"},
        {folder.File("text.png"), "damaged"},
    };
    StartServer({1280, 1024});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StartProgram({QUILTARA_PROGRAM, c.argument}, folder.Path(), folder.File("home"));
        ASSERT_TRUE(WaitForWindow(kBoxTitle)) << ProgramLog();
        ASSERT_TRUE(BoxTakesKeys()) << "the box never took the keys";
        X().TapKey("Return");
        ASSERT_TRUE(WaitUntil([&] { return X().ViewableWindowsTitled(kBoxTitle).empty(); }));
        ASSERT_TRUE(LaidOutFor(4)) << "laid out for " << WindowGeometry().width();
        EXPECT_TRUE(Near(HintAtFirstCell(4, kBlue), kBlue)) << "the current picture is gone";
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(folder.Read("settings.dat"), "current.jpg\r\n");
        Program().Stop();
        ASSERT_TRUE(WaitUntil([&] { return X().ViewableWindowsTitled(kMainTitle).empty(); }));
    }
}

TEST_F(OutsidePictureOnX, APictureDroppedOnTheWindowBecomesThePuzzle)
{
    WriteCurrentPicture();
    // A name the file manager must percent-encode: a space, a letter beyond ASCII.
    const std::string png = WritePng("pictures/my shot \u00fc.PNG");
    StartServer({1280, 1024});
    StartWindowManager();  // on a desktop the window sits in the manager's frame
    StartProgram();
    ASSERT_TRUE(WaitForWindow()) << ProgramLog();
    ASSERT_TRUE(LaidOutFor(4));

    XdndSource fileManager(DisplayName());
    const DropOutcome drop = fileManager.DropFile(png, WindowGeometry().topLeft() + QPoint(56, 48));
    ASSERT_EQ(drop.failure, "") << X().DescribeWindows() << ProgramLog();
    EXPECT_TRUE(drop.accepted) << "XdndFinished said the drop was not taken";
    EXPECT_EQ(drop.action, "XdndActionCopy");
    ASSERT_TRUE(LaidOutFor(8)) << "laid out for " << WindowGeometry().width() << "\n" << ProgramLog();
    ExpectPlayableRedPuzzle(png, "the dropped PNG");
}

TEST_F(OutsidePictureOnX, ADroppedFileTheGameCannotPlayShowsTheBoxAndChangesNothing)
{
    WriteCurrentPicture();
    folder.Write("notes.txt", "a shopping list, no picture\n");
    struct Case { std::string path, label; };
    const Case cases[] = {
        {folder.File("missing.png"), "missing"},
        {folder.File("notes.txt"), "no picture"},
    };
    StartServer({1280, 1024});
    StartProgram();
    ASSERT_TRUE(WaitForWindow()) << ProgramLog();
    ASSERT_TRUE(LaidOutFor(4));
    const QRect window = WindowGeometry();
    XdndSource fileManager(DisplayName());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const DropOutcome drop = fileManager.DropFile(c.path, window.topLeft() + QPoint(56, 48));
        ASSERT_EQ(drop.failure, "") << X().DescribeWindows() << ProgramLog();
        // Taken by the window, refused by the game: the box says why.
        EXPECT_TRUE(drop.accepted);
        ASSERT_TRUE(WaitForWindow(kBoxTitle)) << ProgramLog();
        Screenshot("box");
        ASSERT_TRUE(BoxTakesKeys()) << "the box never took the keys";
        X().TapKey("Return");
        ASSERT_TRUE(WaitUntil([&] { return X().ViewableWindowsTitled(kBoxTitle).empty(); }));
        EXPECT_EQ(WindowGeometry(), window);
        EXPECT_TRUE(Near(HintAtFirstCell(4, kBlue), kBlue)) << "the current picture is gone";
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(folder.Read("settings.dat"), "current.jpg\r\n");
    }
}
