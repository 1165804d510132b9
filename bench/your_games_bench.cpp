// The window of the player's games with 16 kept games and 200 records, each
// of a 24-megapixel photo: its first frame, the time until the last small
// picture is shown, the longest the user-interface thread stood still
// meanwhile, and the peak memory, each against a reference of the same run.
#include "bench/bench_pictures.h"
#include "play/kept_games_file.h"
#include "play/best_times.h"
#include "play/win_notes.h"
#include "play/your_games.h"
#include "play/your_games_window.h"
#include "play/small_pictures.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_upright.h"
#include "puzzle/random.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kGames = 16;
constexpr int kRecords = 200;

double WallMs(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Peak memory of one mode of this program run afresh (a fork would inherit
// the locks of the threads that drawing the pictures started), in megabytes.
double PeakMegabytesOf(const char* mode)
{
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", "your_games_bench", "--peak", mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

play::KeptGame GameOf(const std::string& picture, bool scaled)
{
    puzzle::Board board;
    puzzle::RandomGenerator random;
    puzzle::AssignEdgeCodes(board, 10, 10, random);
    puzzle::TrayStack tray;
    puzzle::DealPieces(tray, 100, random);
    play::KeptGame game = play::CaptureGame(picture, *play::StampOfPicture(picture), board, {10, 10}, tray, 600);
    game.scaled = scaled;
    return game;
}

/// The player's folder: 16 games of 16 photos, 200 records of 200 more (hard
/// links of one photo, so that the disk holds it once).
void WriteFolder(const fs::path& folder)
{
    const std::string photo = (folder / "photo-0.jpg").string();
    bench::WriteCameraLikeJpeg(photo, 6000, 4000);
    std::vector<play::KeptGame> games;
    for (int i = 0; i < kGames; ++i) {
        const std::string name = (folder / ("game-" + std::to_string(i) + ".jpg")).string();
        fs::copy_file(photo, name);  // a file of its own: no decode finds another's pages warm
        games.push_back(GameOf(name, i % 2 == 0));
    }
    play::BestTimes times;
    play::WinNotes notes;
    for (int i = 0; i < kRecords; ++i) {
        const std::string name = (folder / ("record-" + std::to_string(i) + ".jpg")).string();
        fs::create_hard_link(photo, name);
        char key[65];
        std::snprintf(key, sizeof key, "%064x", i);
        const play::WinTime win {key, {10, 10}, 300 + i};
        play::RecordWin(times, win);
        play::NoteWin(notes, win, name, 1'700'000'000 + i);
    }
    auto write = [&](const char* file, const std::string& text) {
        std::FILE* out = std::fopen((folder / file).c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    };
    write(play::kKeptGamesFile, play::FormatKeptGames(games));
    write(play::kBestTimesFile, play::FormatBestTimes(times));
    write(play::kWinNotesFile, play::FormatWinNotes(notes));
}

struct Opening {
    double firstFrameMs = 0;
    double lastPictureMs = 0;
    double longestStallMs = 0;
};

/// Opens the window as G does and runs its events until the last small
/// picture is on it; a 1 ms timer on the same thread finds its longest stall.
Opening OpenWindow()
{
    Opening opening;
    play::YourGamesWindow window(nullptr);
    QElapsedTimer clock;
    clock.start();
    window.Show(play::ReadYourGames());
    window.grab();  // the first frame painted
    opening.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
    qint64 lastTick = clock.nsecsElapsed();
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        opening.longestStallMs = std::max(opening.longestStallMs, double(now - lastTick) / 1e6);
        lastTick = now;
    });
    ticker.start();
    while (window.PicturesShown() < kGames && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window.grab();
    opening.lastPictureMs = double(clock.nsecsElapsed()) / 1e6;
    return opening;
}

/// The same stall measure over an idle event loop of the same length.
double IdleStallMs(double spanMs)
{
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = clock.nsecsElapsed();
    double longest = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, double(now - lastTick) / 1e6);
        lastTick = now;
    });
    ticker.start();
    while (clock.elapsed() < spanMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return longest;
}

void OffscreenApplication(const std::function<void()>& work)
{
    static int argc = 1;
    static char name[] = "your_games_bench";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    work();
}

}  // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // A child for one peak: in the player's folder already.
    if (argc == 3 && std::string(argv[1]) == "--peak") {
        const std::string mode = argv[2];
        OffscreenApplication([&] {
            if (mode == "empty") {
                play::YourGamesWindow window(nullptr);
                window.Show({});
                window.grab();
            } else if (mode == "decode") {
                toolkit::DecodeJpeg("photo-0.jpg");
            } else {
                OpenWindow();
            }
        });
        return 0;
    }
    const fs::path folder = fs::temp_directory_path() / ("quiltara-games-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::printf("Drawing the pictures...\n");
    WriteFolder(folder);
    fs::current_path(folder);
    const std::string photo = (folder / "photo-0.jpg").string();

    const double atRest = PeakMegabytesOf("empty");
    const double fullDecode = PeakMegabytesOf("decode");
    const double opened = PeakMegabytesOf("window");

    OffscreenApplication([&] {
        const double decodeMs = WallMs([&] { toolkit::DecodeJpeg(photo); });
        const double smallMs = WallMs([&] {
            for (int i = 0; i < kGames; ++i)
                play::DecodeSmallPicture("game-" + std::to_string(i) + ".jpg", {10, 10}, i % 2 == 0,
                                         play::YourGamesWindow::SmallPictureBox());
        });
        const Opening opening = OpenWindow();
        const double idle = IdleStallMs(opening.lastPictureMs);
        std::printf("\n%d kept games and %d records, each of a 6000x4000 photo (wall-clock, this run)\n", kGames,
                    kRecords);
        std::printf("%-40s %9.1f ms\n", "reference: one full decode", decodeMs);
        std::printf("%-40s %9.1f ms\n", "reference: 16 small pictures, one thread", smallMs);
        std::printf("%-40s %9.1f ms  %6.3f x one full decode (target < 1: within a frame of it)\n",
                    "first frame of the window", opening.firstFrameMs, opening.firstFrameMs / decodeMs);
        std::printf("%-40s %9.1f ms  %6.3f x 16 small pictures on one thread\n", "last small picture shown",
                    opening.lastPictureMs, opening.lastPictureMs / smallMs);
        std::printf("%-40s %9.1f ms  %6.3f x an idle loop's (%.1f ms)  %6.3f x a 60 Hz frame\n",
                    "longest stall of the UI thread meanwhile", opening.longestStallMs, opening.longestStallMs / idle,
                    idle, opening.longestStallMs / (1000.0 / 60));
    });
    std::printf("\nPeak memory (MB)\n");
    std::printf("%-40s %9.1f\n", "reference: an empty window", atRest);
    std::printf("%-40s %9.1f  (%.1f beyond the empty window)\n", "reference: one full decode", fullDecode,
                fullDecode - atRest);
    std::printf("%-40s %9.1f  (%.1f beyond the empty window, %.3f x one full decode's)\n",
                "the window, every small picture shown", opened, opened - atRest,
                (opened - atRest) / (fullDecode - atRest));
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(folder);
    return 0;
}
