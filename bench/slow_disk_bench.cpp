// Play on a slow disk as the player sees it: the real program under a
// private Xvfb, once on the normal disk and once with every sync slowed to
// 300 ms by a preloaded library, timed from a key (Tab, a step of the tray)
// to its change on the screen, and from a drop on the board to the next tray
// piece on show. The two runs take turns sample by sample, so that a change
// in the machine's load touches both alike. The slow disk should cost
// nothing: each median within 16 ms of the normal disk's.
// Then what a kill and a close cost: a kill -9 0.1 s after a burst of 20
// placements by keys on the slow disk loses at most one of them, and a close
// while the sound server takes the connection and never answers ends the
// process within a second.
// Usage: slow_disk_bench [--samples N]
#include "play/kept_games_file.h"
#include "puzzle/random.h"
#include "tests/x11/child_process.h"
#include "tests/x11/x_server.h"
#include "tests/x11/x_session.h"
#include "tools/jpeg_writer.h"

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kGrid = 5;  // 25 pieces: room for every drop
constexpr char kPicture[] = "puzzle.jpg";
const QRect kTray(68 * kGrid + 51, 95, 113, 99);
const QPoint kTrayMiddle = kTray.topLeft() + QPoint(56, 48);

QPoint CellMiddle(int piece)
{
    return {68 * (piece / kGrid) + 56, 56 * (piece % kGrid) + 48};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <class Check>
bool WaitFor(Check done, std::chrono::milliseconds patience = 15s)
{
    const auto deadline = Clock::now() + patience;
    while (Clock::now() < deadline) {
        if (done())
            return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

std::string ReadWhole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteWhole(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

/// A player's folder with a 5 x 5 game kept, every piece in the tray.
void MakeFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    QImage background(900, 620, QImage::Format_RGB32);
    background.fill(qRgb(120, 170, 140));
    QImage picture(71 * kGrid + 10, 59 * kGrid + 10, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / picture.width(), y * 255 / picture.height(), (x * y) % 255));
    if (!tools::WriteJpeg((folder / "bg.jp_").string(), background, {})
        || !tools::WriteJpeg((folder / kPicture).string(), picture, {}))
        throw std::runtime_error("cannot write the bench's pictures");
    WriteWhole(folder / "settings.dat", std::string(kPicture) + "\r\n");
    puzzle::Board board;
    puzzle::RandomGenerator random;
    puzzle::AssignEdgeCodes(board, kGrid, kGrid, random);
    puzzle::TrayStack tray;
    tray.StackSize = kGrid * kGrid;
    tray.StackTop = tray.StackSize - 1;
    for (int slot = 0; slot < tray.StackSize; ++slot)
        tray.PieceStack[slot] = slot;
    const auto stamp = play::StampOfPicture((folder / kPicture).string());
    const auto game = play::CaptureGame(kPicture, *stamp, board, {kGrid, kGrid}, tray, 0);
    WriteWhole(folder / play::kKeptGamesFile, play::FormatKeptGames({game}));
}

/// A sound server that takes every connection and never says a word: the
/// connections wait in its queue, unanswered.
class SilentServer {
public:
    explicit SilentServer(const fs::path& path) : path_(path.string())
    {
        fs::create_directories(path.parent_path());
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        if (fd_ < 0 || path_.size() >= sizeof address.sun_path)
            throw std::runtime_error("no socket for the silent sound server");
        std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd_, 64) != 0)
            throw std::runtime_error("the silent sound server cannot listen at " + path_);
    }
    ~SilentServer() { close(fd_); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
};

/// One running program and its screen.
class Player {
public:
    Player(const std::string& name, const fs::path& work, const std::string& slowSync,
           const std::vector<std::string>& moreEnvironment = {})
        : name_(name), folder_(work / name)
    {
        MakeFolder(folder_);
        server_ = std::make_unique<x11_harness::XServer>(QSize(1280, 1024), folder_.string());
        x_ = std::make_unique<x11_harness::XSession>(server_->DisplayName());
        x11_harness::ChildProcess::Options options;
        options.argv = {QUILTARA_PROGRAM};
        options.environment = x11_harness::ClientEnvironment(server_->DisplayName(), folder_.string());
        if (!slowSync.empty()) {
            options.environment.push_back("LD_PRELOAD=" + slowSync);
            options.environment.push_back("QUILTARA_SYNC_DELAY_MS=300");
        }
        options.environment.insert(options.environment.end(), moreEnvironment.begin(), moreEnvironment.end());
        options.workingDirectory = folder_.string();
        options.logFile = (folder_ / "program.log").string();
        program_ = std::make_unique<x11_harness::ChildProcess>(options);
        std::vector<x11_harness::XSession::WindowId> windows;
        if (!WaitFor([&] { return (windows = x_->ViewableWindowsTitled("Quiltara 1.0")).size() == 1; }))
            throw std::runtime_error(name + ": no window; see " + options.logFile);
        place_ = x_->Geometry(windows[0]);
        x_->MoveTo(place_.topLeft() + kTrayMiddle);
        std::this_thread::sleep_for(1500ms);  // the first paint and the resumed game
    }

    /// Milliseconds from a Tab to the tray's change.
    double KeyToScreen()
    {
        const QImage before = Tray();
        x_->TapKey("Tab");
        const auto sent = Clock::now();
        if (!WaitFor([&] { return Tray() != before; }))
            throw std::runtime_error(name_ + ": a Tab did not change the tray");
        return std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
    }

    /// Milliseconds from the release of the tray's piece over its home cell
    /// to the next piece in the tray.
    double DropToNextPiece()
    {
        const play::KeptGame game = Settled();
        const int piece = game.stack.at(static_cast<size_t>(game.stackTop));
        const QPoint from = place_.topLeft() + kTrayMiddle;
        const QPoint to = place_.topLeft() + CellMiddle(piece);
        x_->MoveTo(from);
        x_->Press();
        for (int step = 1; step <= 10; ++step) {
            x_->MoveTo(from + (to - from) * step / 10);
            std::this_thread::sleep_for(5ms);
        }
        std::this_thread::sleep_for(100ms);
        const QImage empty = Tray();
        x_->Release();
        const auto released = Clock::now();
        if (!WaitFor([&] { return Tray() != empty; }))
            throw std::runtime_error(name_ + ": no next piece after a drop");
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - released).count();
        x_->MoveTo(from);
        ++placed_;
        return ms;
    }

    /// Places `count` pieces by keys as fast as keys go, the tray's pieces
    /// from the top down (each on its home cell), kills the program `after`
    /// the last key, and gives how many of the placements the games file
    /// lacks.
    int PlacementsLostToAKill(int count, std::chrono::milliseconds after)
    {
        const play::KeptGame game = Settled();
        x_->TapKey("Right");  // the first board key shows the cursor on the top-left cell
        std::this_thread::sleep_for(100ms);
        QPoint cursor(0, 0);
        for (int slot = game.stackTop; slot > game.stackTop - count; --slot) {
            const int piece = game.stack.at(static_cast<size_t>(slot));
            const QPoint home(piece / kGrid, piece % kGrid);
            for (; cursor.x() < home.x(); cursor.rx()++)
                x_->TapKey("Right");
            for (; cursor.x() > home.x(); cursor.rx()--)
                x_->TapKey("Left");
            for (; cursor.y() < home.y(); cursor.ry()++)
                x_->TapKey("Down");
            for (; cursor.y() > home.y(); cursor.ry()--)
                x_->TapKey("Up");
            x_->TapKey("Return");
            std::this_thread::sleep_for(66ms);  // 15 placements a second
        }
        std::this_thread::sleep_for(after);
        kill(program_->Pid(), SIGKILL);
        program_->WaitForExit(15s);
        const auto games = play::ParseKeptGames(ReadWhole(folder_ / play::kKeptGamesFile));
        const int kept = games.empty() ? 0
                                       : static_cast<int>(std::count_if(games[0].occupants.begin(),
                                                                        games[0].occupants.end(),
                                                                        [](int p) { return p >= 0; }));
        return placed_ + count - kept;
    }

    /// Places the tray's piece (a sound: the piece fits), closes by Ctrl+Q
    /// and gives the milliseconds from the close to the end of the process.
    double CloseTime()
    {
        DropToNextPiece();
        std::this_thread::sleep_for(300ms);  // the sound thread is in the server's hands
        x_->TapControlKey("q");
        const auto sent = Clock::now();
        if (!program_->WaitForExit(60s))
            throw std::runtime_error(name_ + ": the program did not end within a minute of its close");
        return std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
    }

private:
    QImage Tray() { return x_->Grab(kTray.translated(place_.topLeft())); }

    /// The kept game once the file holds every drop so far.
    play::KeptGame Settled()
    {
        play::KeptGame game;
        const bool settled = WaitFor([&] {
            const auto games = play::ParseKeptGames(ReadWhole(folder_ / play::kKeptGamesFile));
            if (games.empty())
                return false;
            game = games[0];
            return std::count_if(game.occupants.begin(), game.occupants.end(), [](int p) { return p >= 0; }) == placed_;
        });
        if (!settled)
            throw std::runtime_error(name_ + ": the games file never held the drops");
        std::this_thread::sleep_for(700ms);  // the tray's steps too
        return play::ParseKeptGames(ReadWhole(folder_ / play::kKeptGamesFile)).at(0);
    }

    std::string name_;
    fs::path folder_;
    std::unique_ptr<x11_harness::XServer> server_;
    std::unique_ptr<x11_harness::XSession> x_;
    std::unique_ptr<x11_harness::ChildProcess> program_;
    QRect place_;
    int placed_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    int samples = 15;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--samples")
            samples = std::max(1, std::atoi(argv[i + 1]));
    samples = std::min(samples, kGrid * kGrid - 2);
    const fs::path work = fs::temp_directory_path() / ("quiltara-slow-disk-" + std::to_string(getpid()));
    try {
        Player normal("normal-disk", work, "");
        Player slow("slow-disk", work, QUILTARA_SLOW_SYNC);
        std::vector<double> keyNormal, keySlow, dropNormal, dropSlow;
        for (int i = 0; i < samples; ++i) {
            keyNormal.push_back(normal.KeyToScreen());
            keySlow.push_back(slow.KeyToScreen());
            std::this_thread::sleep_for(50ms);
        }
        for (int i = 0; i < samples; ++i) {
            dropNormal.push_back(normal.DropToNextPiece());
            dropSlow.push_back(slow.DropToNextPiece());
        }
        std::printf("\nPlay on a disk whose every sync takes 300 ms, against the normal disk (median of %d, ms)\n",
                    samples);
        std::printf("%-28s %12s %12s %12s  %s\n", "", "normal disk", "slow disk", "difference", "goal: within 16 ms");
        auto row = [](const char* what, const std::vector<double>& normalTimes, const std::vector<double>& slowTimes) {
            const double a = Median(normalTimes);
            const double b = Median(slowTimes);
            std::printf("%-28s %12.1f %12.1f %12.1f  %s\n", what, a, b, b - a, b - a <= 16 ? "met" : "MISSED");
        };
        row("key to screen change", keyNormal, keySlow);
        row("drop to next tray piece", dropNormal, dropSlow);

        Player killed("killed", work, QUILTARA_SLOW_SYNC);
        const int lost = killed.PlacementsLostToAKill(20, 100ms);
        std::printf("\n%-58s %6d  %s\n", "kill -9 0.1 s after a burst of 20 placements: moves lost", lost,
                    lost <= 1 ? "goal: at most one: met" : "goal: at most one: NOT met");

        const SilentServer server(work / "silent-server.socket");
        Player silent("silent-sound-server", work, "", {"PULSE_SERVER=unix:" + server.Path()});
        const double closing = silent.CloseTime();
        std::printf("%-58s %6.0f ms  %s\n", "close with a silent sound server: time to exit", closing,
                    closing < 1000 ? "goal: under one second: met" : "goal: under one second: NOT met");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "slow_disk_bench: %s\n", failure.what());
        fs::remove_all(work);
        return 1;
    }
    fs::remove_all(work);
    return 0;
}
