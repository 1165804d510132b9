// Start-up with hostile files: the stored picture, settings.dat itself and
// the background bg.jp_.
#include "app/main_window.h"
#include "ui/picture_control.h"
#include "play/piece_window.h"
#include "tests/support/error_recorder.h"
#include "tests/support/hostile_inputs.h"
#include "tests/support/mouse.h"
#include "tests/support/resource_probe.h"
#include "tests/support/temp_folder.h"

#include <QCoreApplication>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <jpeglib.h>
#include <jerror.h>

using namespace testing_support;

namespace {

const std::string kDefault = "puzzle/washington.jpg";  // 640 x 480: 8 x 7

QString JpegError(int code)
{
    return "JPEG error #" + QString::number(code) + ".";
}

// A data folder as the program ships it, with every hostile picture in
// "hostile/".
class HostileStartupTest : public testing::Test {
protected:
    HostileStartupTest() : inside_(folder.Path())
    {
        folder.Write("settings.dat", kDefault + "\r\n");
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture(kDefault, 640, 480);
        WriteHostileFolder(folder.File("hostile"));
    }

    /// The form still takes events and paints: a timer tick and a repaint.
    static void ExpectResponsive(TForm1& form)
    {
        bool ticked = false;
        QTimer::singleShot(0, [&] { ticked = true; });
        QCoreApplication::processEvents();
        EXPECT_TRUE(ticked);
        EXPECT_FALSE(form.grab().isNull());
    }

    TempFolder folder;
    ErrorRecorder errors;

private:
    ScopedCurrentDir inside_;
};

}  // namespace

TEST_F(HostileStartupTest, StoredPictureWithAHeaderIsCutAndOneWithoutIsReplacedSilently)
{
    const QString tooBig = JpegError(JERR_IMAGE_TOO_BIG);
    struct Case {
        std::string name;
        bool kept;  ///< else the default replaces it
        int cols, rows;
        QStringList messages;  ///< what the box shows
    };
    const Case cases[] = {
        {"zero-bytes.jpg", false, 8, 7, {}},
        {"text.jpg", false, 8, 7, {}},
        {"png.jpg", true, 0, 0, {}},  // a 40 x 30 PNG, kept as a JPEG that small is
        {"first-10-percent.jpg", true, 8, 7, {}},
        {"first-50-percent.jpg", true, 8, 7, {}},
        {"first-99-percent.jpg", true, 8, 7, {}},
        {"bad-huffman-table.jpg", false, 8, 7, {}},  // the table is part of the header
        {"bad-scan-data.jpg", true, 8, 7, {}},
        {"second-frame-after-data.jpg", true, 8, 7, {}},
        // Only the top-left area that the pieces show is decoded.
        {"claims-65500x65500.jpg", true, 10, 10, {}},
        // Its header loads, so it stays; the cut needs the whole picture held
        // by libjpeg and is refused, as the build reports any picture it
        // cannot decode.
        {"claims-65500x65500-progressive.jpg", true, 10, 10, {tooBig}},
        {"claims-10000x10000-progressive.jpg", true, 10, 10, {tooBig}},
        // Within the pixel limit, but far more blocks than its bytes could code.
        {"claims-10000x10000-progressive-cmyk.jpg", true, 10, 10, {tooBig}},
        {"cmyk.jpg", true, 4, 4, {}},
        {"progressive.jpg", true, 4, 4, {}},
        {"arithmetic.jpg", true, 4, 4, {}},
        {"greyscale.jpg", true, 4, 4, {}},
        {"restart-markers.jpg", true, 4, 4, {}},
        {"1x1.jpg", true, 0, 0, {}},
        {"80x68.jpg", true, 0, 0, {}},
        {"81x69.jpg", true, 1, 1, {}},
        {"152x128.jpg", true, 2, 2, {}},
        {"223x187.jpg", true, 3, 3, {}},
        {"Bilder f\xC3\xBCr Oma/\xC3\xA9t\xC3\xA9 \xC3\xA0 la mer.jpg", true, 4, 4, {}},
        {kFolderNamedJpg, false, 8, 7, {}},
        {kPipe, false, 8, 7, {}},
        {kDanglingLink, false, 8, 7, {}},
        {kDeviceLink, false, 8, 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stored = "hostile/" + c.name;
        folder.Write("settings.dat", stored + "\r\n");
        errors.messages.clear();
        ResourceProbe probe;
        ASSERT_TRUE(probe.Valid());
        {
            TForm1 form;
            form.show();
            EXPECT_FALSE(form.StartupFailed());
            EXPECT_EQ(errors.messages, c.messages);
            EXPECT_EQ(form.ImagePath, c.kept ? stored : kDefault);
            EXPECT_EQ(form.ColCount, c.cols);
            EXPECT_EQ(form.RowCount, c.rows);
            const int pieces = c.messages.isEmpty() ? c.cols * c.rows : 0;
            EXPECT_EQ(form.ImageList1.Count(), pieces);
            EXPECT_EQ(form.PieceWindow->isVisible(), c.messages.isEmpty());
            ExpectResponsive(form);
            EXPECT_TRUE(form.close());
        }
        // Two decodes of the background and one of a 752 x 621 area at most.
        EXPECT_LT(probe.PeakGrowthMegabytes(), 96);
        EXPECT_EQ(folder.Read("settings.dat"), (c.kept ? stored : kDefault) + "\r\n");
    }
}

TEST_F(HostileStartupTest, GridsOfFewerThanTwoCellsPlayWithoutFault)
{
    struct Case { const char* name; int cells; };
    const Case cases[] = {{"80x68.jpg", 0}, {"1x1.jpg", 0}, {"81x69.jpg", 1}, {"152x128.jpg", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("settings.dat", std::string("hostile/") + c.name + "\r\n");
        TForm1 form;
        form.show();
        form.ImLampClick();  // a fresh cut, and the game runs
        ASSERT_FALSE(form.GameStopped);
        EXPECT_EQ(form.Tray.StackSize, c.cells);
        EXPECT_EQ(form.PieceWindow->CurrentPiece, c.cells == 0 ? -1 : form.Tray.PieceStack[form.Tray.StackTop]);
        for (int i = 0; i < 3; ++i)  // right clicks step through the tray
            Press(form.Image2, {10, 10}, Qt::RightButton);
        // The piece in the tray dropped on its home cell's middle.
        const int piece = form.PieceWindow->CurrentPiece;
        const int rows = std::max(form.RowCount, 1);
        const QPoint home = piece < 0 ? QPoint(56, 48) : QPoint(68 * (piece / rows) + 56, 56 * (piece % rows) + 48);
        TMyPanel* panel = form.PieceWindow;
        Press(panel, {56, 48});
        MoveHeld(panel, home + form.Image1->pos() - panel->pos());
        Release(panel, home + form.Image1->pos() - panel->pos());
        if (c.cells == 1) {
            EXPECT_EQ(form.Board.Cell(0, 0).Occupant, 0);
            EXPECT_TRUE(form.GameStopped) << "the one piece placed solves the puzzle";
        } else {
            EXPECT_EQ(form.GameStopped, false);
        }
        EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
        ExpectResponsive(form);
        EXPECT_TRUE(form.close());
    }
}

TEST_F(HostileStartupTest, StoredLineThatIsNoUsablePathGivesTheDefaultAndIsNeverWrittenBackCut)
{
    std::filesystem::create_symlink("nowhere.jpg", folder.File("dangling.jpg"));
    const std::string lines[] = {
        "hostile/" + std::string(1 << 20, 'y') + ".jpg",  // a megabyte long
        std::string("hostile/80x68.jpg\0junk", 23),       // NUL bytes: not the file before them
        "hostile",                                        // a folder
        "/dev/zero",                                      // a device
        "dangling.jpg",                                   // a link to nothing
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line.substr(0, 40));
        folder.Write("settings.dat", line + "\r\n");
        TForm1 form;
        form.show();
        EXPECT_FALSE(form.StartupFailed());
        EXPECT_EQ(form.ImagePath, kDefault);
        EXPECT_TRUE(form.close());
        EXPECT_EQ(folder.Read("settings.dat"), kDefault + "\r\n");
    }
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}

TEST_F(HostileStartupTest, SettingsFileThatIsNoPlainFileEndsStartUpWithTheBox)
{
    // The program then ends with a non-zero status; nothing hangs waiting for
    // a pipe's writer or reads an endless device.
    struct Case { const char* target; QString message; };
    const Case cases[] = {
        {"hostile", "File access denied."},
        {"hostile/pipe.jpg", "File access denied."},
        {"/dev/zero", "File access denied."},
        {"nowhere.dat", "File not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        std::filesystem::remove(folder.File("settings.dat"));
        std::filesystem::create_symlink(c.target, folder.File("settings.dat"));
        errors.messages.clear();
        TForm1 form;
        form.show();
        EXPECT_TRUE(form.StartupFailed());
        EXPECT_EQ(errors.messages, QStringList {c.message});
        EXPECT_EQ(form.PieceWindow, nullptr);
    }
}

TEST_F(HostileStartupTest, HostileBackgroundEndsStartUpWithTheBoxOrIsDrawnAsFarAsItGoes)
{
    const QString noJpeg = JpegError(JERR_NO_SOI);
    const QString empty = JpegError(JERR_INPUT_EMPTY);
    auto cannotOpen = [&](const char* reason) {
        return QString::fromStdString("Cannot open file \"" + folder.File("bg.jp_") + "\". " + reason + ".");
    };
    struct Case {
        std::string source;  ///< what bg.jp_ is: a hostile picture, or a link to one
        QString message;     ///< empty when the background decodes
        QSize size;
    };
    const Case cases[] = {
        {"zero-bytes.jpg", empty, {}},
        {"text.jpg", noJpeg, {}},
        {"png.jpg", noJpeg, {}},
        {"first-10-percent.jpg", "", {640, 480}},
        {"first-50-percent.jpg", "", {640, 480}},
        {"first-99-percent.jpg", "", {640, 480}},
        {"bad-huffman-table.jpg", JpegError(JERR_BAD_HUFF_TABLE), {}},
        {"bad-scan-data.jpg", "", {640, 480}},
        // Only the area that the face and the cut use is decoded (8 x 7 grid).
        {"claims-65500x65500.jpg", "", {762, 520}},
        // Held whole by libjpeg: refused before its buffers exist.
        {"claims-65500x65500-progressive.jpg", JpegError(JERR_IMAGE_TOO_BIG), {}},
        {"claims-10000x10000-progressive-cmyk.jpg", JpegError(JERR_IMAGE_TOO_BIG), {}},
        {"cmyk.jpg", "", {300, 250}},
        {"progressive.jpg", "", {300, 250}},
        {"arithmetic.jpg", "", {300, 250}},
        {"greyscale.jpg", "", {300, 250}},
        {"restart-markers.jpg", "", {300, 250}},
        {"1x1.jpg", "", {1, 1}},
        {"223x187.jpg", "", {223, 187}},
        {kFolderNamedJpg, cannotOpen("Is a directory"), {}},
        {kPipe, empty, {}},
        {kDanglingLink, cannotOpen("No such file or directory"), {}},
        {kDeviceLink, noJpeg, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        std::filesystem::remove(folder.File("bg.jp_"));
        std::filesystem::create_symlink(folder.File("hostile/" + c.source), folder.File("bg.jp_"));
        errors.messages.clear();
        ResourceProbe probe;
        ASSERT_TRUE(probe.Valid());
        TForm1 form;
        form.show();
        EXPECT_LT(probe.PeakGrowthMegabytes(), 96);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
            EXPECT_FALSE(form.StartupFailed());
            EXPECT_EQ(form.BoardBackground.size(), c.size);
            EXPECT_EQ(form.ImageList1.Count(), 8 * 7);
            ExpectResponsive(form);
            EXPECT_TRUE(form.close());
        } else {
            EXPECT_EQ(errors.messages, QStringList {c.message});
            EXPECT_TRUE(form.StartupFailed()) << "the program ends";
            EXPECT_NE(form.PieceWindow, nullptr);
            EXPECT_TRUE(form.BoardBackground.isNull());
        }
        EXPECT_EQ(folder.Read("settings.dat"), kDefault + "\r\n");
    }
}

namespace {

/// The bytes of address space the process has mapped now.
rlim_t MappedBytes()
{
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

/// How a child ended within `seconds`: its exit status, 128 + a signal's
/// number, or -1 when it still ran (it is killed then).
int EndingOf(pid_t child, int seconds)
{
    for (int waited = 0; waited < seconds * 100; ++waited) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

/// As under a small "ulimit -v": no more can be mapped, and what the
/// allocator kept in reserve is taken as well.
void UseUpAddressSpace()
{
    const rlim_t mapped = MappedBytes();
    const rlimit limit {mapped, mapped};
    setrlimit(RLIMIT_AS, &limit);
    // Small blocks are kept by exact size: every size is asked for. Each
    // block is kept where the compiler cannot prove it unused.
    [[maybe_unused]] static void* volatile kept = nullptr;
    const auto takeAll = [](std::size_t size) {
        for (void* block = std::malloc(size); block != nullptr; block = std::malloc(size))
            kept = block;
    };
    for (std::size_t size = std::size_t {1} << 20; size > 2048; size /= 2)
        takeAll(size);
    for (std::size_t size = 2048; size > 0; size -= 8)
        takeAll(size);
}

}  // namespace

TEST_F(HostileStartupTest, FailureThatNoBoxCanShowForWantOfMemoryEndsWithOneLineAndStatusOne)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    // AddressSanitizer's allocator ends the process itself when it cannot
    // map memory ("Failed to mmap"), before our code could see the failure.
    GTEST_SKIP() << "an out-of-memory child cannot run under AddressSanitizer";
#endif
#endif
    // Start-up fails on the background, and the box for it cannot be built:
    // the address space is used up, as under a small "ulimit -v".
    folder.Write("bg.jp_", "not a picture at all");
    const std::string settings = folder.Read("settings.dat");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int log = open(folder.File("stderr.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(log, STDERR_FILENO);
        ui::SetErrorReporter({});
        const ui::ErrorReporter realBox = ui::SetErrorReporter({});
        // The decode's memory is given back before the box is built: the
        // address space runs out just then, with nothing in reserve.
        ui::SetErrorReporter([&realBox](const QString& text) {
            UseUpAddressSpace();
            realBox(text);
        });
        TForm1 form;
        form.show();
        _exit(form.StartupFailed() ? 2 : 3);  // start-up came back: the box was shown, or none was needed
    }
    EXPECT_EQ(EndingOf(child, 20), 1) << "-1: still running, 134: aborted";
    const std::string log = folder.Read("stderr.log");
    std::vector<std::string> ours;
    for (std::size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
        if (log.compare(start, 10, "Quiltara: ") == 0)
            ours.push_back(log.substr(start, end - start));
    EXPECT_EQ(ours.size(), 1u) << log;
    EXPECT_EQ(folder.Read("settings.dat"), settings);
}
