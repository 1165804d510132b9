// The player's grid choice on the real program: a large photo taken at 3 x 3
// by the minus keys and the minus button in the chooser, won with the keys,
// its pure white sky solid on the finished board. Read back from the screen.
#include "tests/x11/program_test.h"

#include "tools/jpeg_writer.h"

#include <filesystem>
#include <set>
#include <thread>

using namespace x11_harness;

namespace {

constexpr QRgb kFace = qRgb(120, 170, 140);
constexpr QRgb kStepTile = qRgb(250, 214, 70);  ///< the grid buttons' yellow

class GridChoiceOnX : public ProgramTest {
protected:
    /// A copy of the program whose picture folder holds only the photo: the
    /// chooser opens at the folder beside the program.
    std::string ProgramBesidePhoto()
    {
        namespace fs = std::filesystem;
        const fs::path game = folder.File("game");
        fs::create_directories(game / "puzzle");
        fs::copy_file(QUILTARA_PROGRAM, game / "quiltara");
        // A 24-megapixel-class photo's shape at a size the test can write
        // quickly: pure white sky over coloured ground.
        QImage photo(2400, 1800, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, y < 900 ? qRgb(255, 255, 255) : qRgb(40 + x / 20, 120, 60 + y / 30));
        EXPECT_TRUE(tools::WriteJpeg((game / "puzzle" / "sky.jpg").string(), photo, {.quality = 100}));
        return (game / "quiltara").string();
    }

    bool ShowsFace(QPoint at) { return (X().PixelAt(at) & 0xFFFFFF) == (face & 0xFFFFFF); }

    QRgb face = 0;
};

QPoint CellMiddle(int col, int row) { return {68 * col + 56, 56 * row + 48}; }

}  // namespace

TEST_F(GridChoiceOnX, ALargePhotoIsTakenAtThreeByThreeAndWonWithItsWhiteSolid)
{
    face = WriteFlatBackground(kFace);
    folder.WritePicture("pictures/start.jpg", 640, 480);
    folder.Write("settings.dat", "pictures/start.jpg\r\n");
    const std::string program = ProgramBesidePhoto();
    // The chooser opens at the current picture's folder: the photo is the
    // first picture there too.
    std::filesystem::copy_file(std::filesystem::path(program).parent_path() / "puzzle" / "sky.jpg",
                               folder.File("pictures/sky.jpg"));
    StartServer({1280, 1024});
    StartProgram({program}, folder.Path(), folder.File("home"));
    ASSERT_TRUE(WaitForWindow()) << ProgramLog();
    ASSERT_TRUE(WaitUntil([&] { return ShowsFace(WindowGeometry().topLeft() + QPoint(56, 48)); }));
    ClickAt(WindowGeometry().topLeft() + QPoint(68 * 8 + 80 + 27, 310 + 20));  // the cog of the 8 x 7 start
    const auto chooser = WaitForWindow("Puzzle Settings");
    ASSERT_TRUE(chooser);
    const QRect dialog = X().Geometry(*chooser);

    // The list fills in the background: click once it stands still.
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
    const QRect gridRow(dialog.topLeft() + QPoint(446, 335), QSize(240, 45));
    auto stepButtonLeft = [&]() -> std::optional<QPoint> {
        const QImage row = X().Grab(gridRow);
        for (int x = 0; x < row.width(); ++x)
            for (int y = 0; y < row.height(); ++y)
                if ((row.pixel(x, y) & 0xFFFFFF) == (kStepTile & 0xFFFFFF))
                    return gridRow.topLeft() + QPoint(x, y);
        return std::nullopt;
    };
    bool previewed = false;
    for (int attempt = 0; attempt < 5 && !previewed; ++attempt) {
        ClickAt(dialog.topLeft() + QPoint(201 + 30, 1 + 7));
        previewed = WaitUntil([&] { return stepButtonLeft().has_value(); }, std::chrono::milliseconds(3000));
    }
    ASSERT_TRUE(previewed) << "no grid buttons after clicking the photo";
    const QImage atLargest = X().Grab(gridRow);

    // 10 x 10 down to 4 x 4 by keys (main keyboard and keypad), then 3 x 3
    // by the mouse on the minus button.
    for (const char* key : {"minus", "KP_Subtract", "minus", "KP_Subtract", "minus", "minus"})
        X().TapKey(key);
    ASSERT_TRUE(WaitUntil([&] { return X().Grab(gridRow) != atLargest; })) << "the keys changed nothing";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::optional<QPoint> minus = stepButtonLeft();
    ASSERT_TRUE(minus);
    ClickAt(*minus + QPoint(8, 8));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Screenshot("chosen");
    X().TapKey("Return");
    ASSERT_TRUE(WaitUntil([&] { return WindowGeometry().width() == 68 * 3 + 215; }))
        << "not laid out for 3 columns: " << WindowGeometry().width();
    const QPoint origin = WindowGeometry().topLeft();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    // Won with the keys: each tray piece tried on the empty cells with Return.
    X().MoveTo(origin + QPoint(68 * 3 + 51 + 56, 95 + 48));
    X().TapKey("space");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The cursor's rings along the inner edge of a cell's core: black,
    // white, white, black. A step of the cursor after each Return shows
    // when the Return has been dealt with.
    auto frameAround = [&](int c, int r) {
        const QPoint core = origin + QPoint(68 * c + 22, 56 * r + 20);
        for (int x = 8; x < 68; x += 17)
            for (int ring = 0; ring < 4; ++ring)
                if ((X().PixelAt(core + QPoint(x, ring)) & 0xFFFFFF) != (ring == 0 || ring == 3 ? 0u : 0xFFFFFFu))
                    return false;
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
    std::set<std::pair<int, int>> empty;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            empty.insert({c, r});
    for (int piece = 0; piece < 9; ++piece) {
        bool placed = false;
        for (const std::pair<int, int>& cell : empty) {
            const int c = cell.first;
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
        ASSERT_TRUE(placed) << "no empty cell took piece number " << piece + 1;
    }
    // The win stops the clock in red, RGB(200, 0, 0).
    const QRect clock = QRect(68 * 3 + 68, 45, 105, 37).translated(origin);
    EXPECT_TRUE(WaitUntil([&] {
        const QImage label = X().Grab(clock);
        for (int y = 0; y < label.height(); ++y)
            for (int x = 0; x < label.width(); ++x)
                if ((label.pixel(x, y) & 0xFFFFFF) == 0xC80000)
                    return true;
        return false;
    })) << "the game is not won";
    Screenshot("won");
    // The sky's cells show the photo's white, solid: never the face beneath.
    for (int c = 0; c < 3; ++c) {
        const QRgb sky = X().PixelAt(origin + CellMiddle(c, 0) + QPoint(0, -10));
        EXPECT_EQ(sky & 0xFFFFFF, 0xFFFFFEu) << "cell " << c << ",0 shows " << std::hex << sky;
    }
}
