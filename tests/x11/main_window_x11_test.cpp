// The main window of the real program on a real X server: its size, place
// and shape on the screen, where presses go, moving it by its face, and
// closing it.
#include "puzzle/board.h"
#include "puzzle/outline_templates.h"
#include "tests/x11/program_test.h"
#include "tests/x11/screen_checks.h"

#include <QRegion>
#include <algorithm>
#include <array>
#include <sys/stat.h>

using namespace x11_harness;

namespace {

constexpr QRgb kFace = qRgb(120, 170, 140);  ///< the flat background picture
const char* const kPicture = "pictures/puzzle.jpg";

// Right and bottom bounds exclusive, as the layout states them.
QRect Span(int left, int top, int rightExclusive, int bottomExclusive)
{
    return QRect(left, top, rightExclusive - left, bottomExclusive - top);
}

/// The window's shape for a grid: the board panel and the side panel.
QRegion WindowShape(int columns, int rows)
{
    return QRegion(Span(21, 19, 68 * columns + 24, 56 * rows + 22))
        .united(Span(68 * columns + 45, 0, 68 * columns + 170, 500));
}

// The face: the flat background with every cell's outline composed from
// the templates at its box origin, and the frame around the side panel.
// Which way each inner side's knob points is random: it is read from a
// pixel that only a tab (not the matching blank) draws; a wrong reading
// shows when every pixel is compared.
puzzle::Board BoardAsShown(const QImage& screen, QPoint origin, int columns, int rows)
{
    using namespace puzzle::edge;
    auto black = [&](QPoint p) { return (screen.pixel(origin + p) & 0xffffff) == 0; };
    puzzle::Board board;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const QPoint box(68 * c, 56 * r);
            puzzle::BoardCell& cell = board.Cell(c, r);
            cell.LeftEdge = c == 0 ? FlatLeft : board.Cell(c - 1, r).RightEdge == TabRight ? BlankLeft : TabLeft;
            cell.TopEdge = r == 0 ? FlatTop : board.Cell(c, r - 1).BottomEdge == TabBottom ? BlankTop : TabTop;
            cell.RightEdge = c == columns - 1 ? FlatRight : black(box + QPoint(99, 38)) ? TabRight : BlankRight;
            cell.BottomEdge = r == rows - 1 ? FlatBottom : black(box + QPoint(46, 85)) ? TabBottom : BlankBottom;
        }
    return board;
}

QImage ExpectedFace(QSize window, QRgb face, const puzzle::Board& board, int columns, int rows)
{
    static const std::array<QImage, 13> templates = [] {
        std::array<QImage, 13> all;
        for (int i = 0; i < 13; ++i)
            all[i] = puzzle::DrawOutlineTemplate(i).convertToFormat(QImage::Format_RGB32);
        return all;
    }();
    QImage expected(window, QImage::Format_RGB32);
    expected.fill(face);
    auto stamp = [&](const QImage& outline, QPoint box) {
        for (int y = 0; y < outline.height(); ++y)
            for (int x = 0; x < outline.width(); ++x)
                if ((outline.pixel(x, y) & 0xffffff) == 0 && expected.rect().contains(box + QPoint(x, y)))
                    expected.setPixel(box + QPoint(x, y), qRgb(0, 0, 0));
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const puzzle::BoardCell& cell = board.Cell(c, r);
            for (const int number : {0, int(cell.LeftEdge), int(cell.RightEdge), int(cell.TopEdge),
                                     int(cell.BottomEdge)})
                stamp(templates[number], {68 * c, 56 * r});
        }
    // The side panel frame: corners (W - 169, 1) and (W - 47, 498), drawn
    // up to one pixel short of the second corner.
    const int W = window.width();
    for (int x = W - 169; x <= W - 48; ++x) {
        expected.setPixel(x, 1, qRgb(0, 0, 0));
        expected.setPixel(x, 497, qRgb(0, 0, 0));
    }
    for (int y = 1; y <= 497; ++y) {
        expected.setPixel(W - 169, y, qRgb(0, 0, 0));
        expected.setPixel(W - 48, y, qRgb(0, 0, 0));
    }
    return expected;
}

/// Where the face shows nothing but the background, outlines and frame:
/// the whole board panel, and the side panel's edge around the frame,
/// which no control reaches.
std::vector<QRect> PlainFaceAreas(int columns, int rows)
{
    const int W = 68 * columns + 215;
    std::vector<QRect> areas {Span(21, 19, 68 * columns + 24, 56 * rows + 22)};
    for (const int y : {0, 1, 2, 496, 497, 498, 499})
        areas.push_back(Span(W - 170, y, W - 45, y + 1));
    for (const int x : {W - 170, W - 169, W - 168, W - 49, W - 48, W - 47, W - 46})
        areas.push_back(Span(x, 0, x + 1, 500));
    return areas;
}

QPoint CloseButtonCentre(int columns)
{
    return {68 * columns + 120 + 9, 10 + 9};
}

class MainWindowOnX : public ProgramTest {
protected:
    /// Data files for one picture of `picture`'s size, a server with a
    /// screen of `screen`'s size, and the program.
    void StartWith(QSize picture, QSize screen, bool windowManager = false)
    {
        face = WriteFlatBackground(kFace);
        folder.WritePicture(kPicture, picture.width(), picture.height());
        // A second line and bare line feeds: the next close rewrites both.
        settings = std::string(kPicture) + "\nnot read\n";
        folder.Write("settings.dat", settings);
        StartServer(screen);
        if (windowManager)
            StartWindowManager();
        StartProgram();
    }

    /// The 3 x 3 grid's window on a roomy screen, once it is shown.
    QRect StartThreeByThree(bool windowManager = false)
    {
        StartWith({250, 200}, {1280, 1024}, windowManager);
        const auto window = WaitForWindow();
        return window ? X().Geometry(*window) : QRect();
    }

    /// Waits until the window's top-left corner is at `expected`.
    testing::AssertionResult WindowMovesTo(QPoint expected)
    {
        QRect now;
        if (WaitUntil([&] {
                now = WindowGeometry();
                return now.topLeft() == expected;
            }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the window is at (" << now.x() << ", " << now.y() << "), not at ("
                                           << expected.x() << ", " << expected.y() << ")";
    }

    /// Drags under a window manager. The window manager takes the drag over
    /// once the program asks it to, moves the window by the pointer's
    /// distance from the point that the request names, and sees only the
    /// pointer moves that come after the request. Returns that point.
    std::optional<QPoint> DragThroughWindowManager(QPoint from, QPoint to)
    {
        const QPoint before = WindowGeometry().topLeft();
        const std::size_t earlier = X().MoveRequests().size();
        X().MoveTo(from);
        X().Press();
        if (!WaitUntil([&] { return X().MoveRequests().size() > earlier; })) {
            X().Release();
            ADD_FAILURE() << "the program did not ask the window manager to move it";
            return std::nullopt;
        }
        const QPoint named = X().MoveRequests().back();
        const QPoint expected = before + (to - named);
        QRect now;
        const bool followed = WaitUntil([&] {
            now = WindowGeometry();
            if (now.topLeft() == expected)
                return true;
            X().MoveTo(to - QPoint(1, 0));
            X().MoveTo(to);
            return false;
        });
        Screenshot("dragged");
        X().Release();
        EXPECT_TRUE(followed) << "the window is at (" << now.x() << ", " << now.y() << "), not at ("
                              << expected.x() << ", " << expected.y() << ")";
        // The move ends once the window manager lets the pointer go.
        EXPECT_TRUE(WaitUntil([&] { return !X().PointerGrabbedElsewhere(); }))
            << "the window manager still holds the pointer";
        return named;
    }

    QRgb face = 0;
    std::string settings;
};

// ---------------------------------------------------------------------------
// Size, place and shape for a grid, on screens wide enough and too narrow.

struct LayoutCase {
    const char* name;
    QSize picture;
    int columns;
    int rows;
    QSize screen;
    QRect window;  ///< where it must appear
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

class WindowLayoutOnX : public MainWindowOnX, public testing::WithParamInterface<LayoutCase> {};

TEST_P(WindowLayoutOnX, WindowHasTheGridsSizePlaceShapeAndFace)
{
    const LayoutCase& c = GetParam();
    StartWith(c.picture, c.screen);
    ASSERT_TRUE(WaitForWindow());
    WaitUntil([&] { return WindowGeometry() == c.window; });
    EXPECT_EQ(WindowGeometry(), c.window);

    // The panels show the program's face; the strip between them and
    // everything around them show the backdrop.
    const QRegion shape = WindowShape(c.columns, c.rows);
    const QRect around = c.window.adjusted(-10, -10, 10, 10);
    auto wrongPixels = [&](const QImage& screen) {
        return ShapeMismatches(screen, c.window.topLeft(), shape, around, kBackdrop);
    };
    const QImage screen = WaitForScreen("shape", [&](const QImage& s) { return wrongPixels(s).empty(); });
    const std::vector<QPoint> wrong = wrongPixels(screen);
    EXPECT_TRUE(wrong.empty()) << "outside the shape but not the backdrop, or the other way round: "
                               << DescribePixels(screen, wrong, c.window.topLeft());

    auto faceMismatches = [&](const QImage& s) {
        const QPoint origin = c.window.topLeft();
        const QImage expected = ExpectedFace(c.window.size(), face, BoardAsShown(s, origin, c.columns, c.rows),
                                             c.columns, c.rows);
        std::vector<QPoint> all;
        for (const QRect& area : PlainFaceAreas(c.columns, c.rows)) {
            const std::vector<QPoint> some = ColourMismatches(s, origin, expected, area.translated(origin));
            all.insert(all.end(), some.begin(), some.end());
        }
        return all;
    };
    const QImage drawn = WaitForScreen("face", [&](const QImage& s) { return faceMismatches(s).empty(); });
    const std::vector<QPoint> off = faceMismatches(drawn);
    EXPECT_TRUE(off.empty()) << "the background, cell outlines and side panel frame differ at "
                             << DescribePixels(drawn, off, c.window.topLeft());
}

INSTANTIATE_TEST_SUITE_P(
    Grids, WindowLayoutOnX,
    testing::Values(
        // (1280 - 419) / 2 drops the half pixel.
        LayoutCase {"ThreeByThreeCentred", {250, 200}, 3, 3, {1280, 1024}, QRect(430, 252, 419, 520)},
        LayoutCase {"TenByTenCentred", {800, 640}, 10, 10, {1280, 1024}, QRect(192, 212, 895, 600)},
        // Larger than the screen: the first show keeps the corner on it.
        LayoutCase {"TenByTenOnASmallerScreenStartsAtTheCorner", {800, 640}, 10, 10, {800, 560},
                    QRect(0, 0, 895, 600)}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Where presses go.

TEST_F(MainWindowOnX, PressesOutsideThePanelsDoNotReachTheGame)
{
    const QRect start = StartThreeByThree();
    ASSERT_FALSE(start.isEmpty());
    // Window coordinates inside the window's rectangle but outside its shape.
    const QPoint outside[] = {
        {238, 100},  // the strip between the panels
        {100, 300},  // below the board panel
        {10, 10},    // above and left of the board panel
        {300, 510},  // below the side panel
        {400, 300},  // right of the side panel
    };
    for (const QPoint p : outside)
        DragFromTo(start.topLeft() + p, start.topLeft() + p + QPoint(40, 30));

    // Events arrive in order: had any of those drags reached the game, this
    // one would not leave the window exactly where it says.
    DragFromTo(start.topLeft() + QPoint(100, 100), start.topLeft() + QPoint(125, 115));
    EXPECT_TRUE(WindowMovesTo(start.topLeft() + QPoint(25, 15)));
}

// ---------------------------------------------------------------------------
// Moving the window by its face.

TEST_F(MainWindowOnX, DraggingTheFaceMovesTheWindowWithoutAWindowManager)
{
    const QRect start = StartThreeByThree();
    ASSERT_FALSE(start.isEmpty());
    const QPoint grab = start.topLeft() + QPoint(100, 100);  // on the board
    X().MoveTo(grab);
    X().Press();
    X().MoveTo(grab + QPoint(30, 20));
    EXPECT_TRUE(WindowMovesTo(start.topLeft() + QPoint(30, 20))) << "while the button is held";
    X().MoveTo(grab + QPoint(-50, 60));
    EXPECT_TRUE(WindowMovesTo(start.topLeft() + QPoint(-50, 60))) << "while the button is held";
    X().Release();

    // Released, the pointer moves alone; the next drag starts from where the
    // window stayed.
    X().MoveTo(grab + QPoint(200, -80));
    const QPoint stayed = start.topLeft() + QPoint(-50, 60);
    DragFromTo(stayed + QPoint(150, 40), stayed + QPoint(160, 40));
    EXPECT_TRUE(WindowMovesTo(stayed + QPoint(10, 0))) << "after the release";
}

TEST_F(MainWindowOnX, DraggingTheFaceMovesTheWindowThroughTheWindowManager)
{
    const QRect start = StartThreeByThree(true);
    ASSERT_FALSE(start.isEmpty());
    X().WatchMoveRequests();
    DragThroughWindowManager(start.topLeft() + QPoint(100, 100), start.topLeft() + QPoint(160, 140));
    // A second drag works as well: the first one left no button held.
    const QPoint moved = WindowGeometry().topLeft();
    DragThroughWindowManager(moved + QPoint(150, 40), moved + QPoint(110, 70));
    EXPECT_TRUE(WindowMovesTo(moved + QPoint(-40, 30)));
}

// Disabled while it fails in about one start in seven: when the window
// manager frames the window during its first show, Qt may keep (0, 0) as the
// window's position, so the request names the press in window coordinates
// and the window jumps by its own position. Run it with
// --gtest_also_run_disabled_tests.
TEST_F(MainWindowOnX, WindowManagerMoveStartsFromThePress)
{
    const QRect start = StartThreeByThree(true);
    ASSERT_FALSE(start.isEmpty());
    X().WatchMoveRequests();
    const QPoint from = start.topLeft() + QPoint(100, 100);
    const std::optional<QPoint> named = DragThroughWindowManager(from, from + QPoint(60, 40));
    ASSERT_TRUE(named);
    EXPECT_EQ(*named, from) << "the request does not name the press";
    EXPECT_TRUE(WindowMovesTo(start.topLeft() + QPoint(60, 40)));
}

// ---------------------------------------------------------------------------
// Closing.

TEST_F(MainWindowOnX, CloseButtonEndsTheProgramAndStoresThePicture)
{
    const QRect start = StartThreeByThree();
    ASSERT_FALSE(start.isEmpty());
    ClickAt(start.topLeft() + CloseButtonCentre(3));
    const auto ending = Program().WaitForExit(kPatience);
    ASSERT_TRUE(ending) << "the program still runs after its close button was clicked";
    EXPECT_EQ(Describe(*ending), "exit status 0") << ProgramLog();
    EXPECT_EQ(folder.Read("settings.dat"), std::string(kPicture) + "\r\n");
}

TEST_F(MainWindowOnX, UnwritableSettingsShowTheErrorBoxAndTheWindowStays)
{
    const QRect start = StartThreeByThree();
    ASSERT_FALSE(start.isEmpty());
    ASSERT_EQ(chmod(folder.File("settings.dat").c_str(), 0444), 0);
    ClickAt(start.topLeft() + CloseButtonCentre(3));

    const auto box = WaitForWindow(kBoxTitle);
    ASSERT_TRUE(box);
    EXPECT_EQ(WindowGeometry(), start) << "the main window must stay while the box is shown";
    const QRect boxArea = X().Geometry(*box);
    // The message is the box's first line of text: select it as a reader
    // would, with a triple click, and read back what the program selected.
    // Mapped is not yet painted: wait for the box's own light ground in all
    // four corners, where nothing of the window beneath could show alike.
    auto painted = [&](const QImage& s) {
        const QRect inner = boxArea.adjusted(2, 2, -2, -2);
        const QRgb ground = s.pixel(inner.topLeft());
        return qGray(ground) > 180 && qRed(ground) == qGreen(ground) && qGreen(ground) == qBlue(ground) &&
               s.pixel(inner.topRight()) == ground && s.pixel(inner.bottomLeft()) == ground &&
               s.pixel(inner.bottomRight()) == ground;
    };
    const QImage shot = WaitForScreen("error-box", painted);
    const QRect line = FirstTextLine(shot, boxArea);
    ASSERT_FALSE(line.isEmpty()) << "the box shows no text";
    for (int i = 0; i < 3; ++i)
        ClickAt(line.center());
    std::string selected;
    EXPECT_TRUE(WaitUntil([&] {
        selected = X().SelectionText("PRIMARY").value_or("(nothing selected)");
        return selected == "File access denied.";
    })) << "the box says \"" << selected << "\"";

    X().TapKey("Return");
    EXPECT_TRUE(WaitUntil([&] { return X().ViewableWindowsTitled(kBoxTitle).empty(); })) << "the box stays open";
    EXPECT_TRUE(Program().Running());
    EXPECT_EQ(WindowGeometry(), start) << "the main window must stay where it was";
    EXPECT_EQ(folder.Read("settings.dat"), settings);

    // The next close tries again, and succeeds once the file may be written.
    ASSERT_EQ(chmod(folder.File("settings.dat").c_str(), 0644), 0);
    ClickAt(start.topLeft() + CloseButtonCentre(3));
    const auto ending = Program().WaitForExit(kPatience);
    ASSERT_TRUE(ending) << "the second close did not end the program";
    EXPECT_EQ(Describe(*ending), "exit status 0");
    EXPECT_EQ(folder.Read("settings.dat"), std::string(kPicture) + "\r\n");
}

}  // namespace
