// Start-up as the player sees it: the real program, on a 4000 x 3000 photo
// (10 x 10, the first build included), against a bare frameless shaped Qt
// window of the same size; and the program once more where that photo has a
// half-done game kept, which it shows in place of a fresh cut. Each start runs under a private Xvfb and is
// timed from the process's start to its first mapped window; the two
// programs take turns, so that a change in the machine's load touches both.
// Peak memory is the program's high-water mark when its window maps. Both
// programs share a private desktop bus, as in any desktop session.
// Usage: startup_bench [--runs N] [--program PATH-TO-ANOTHER-BUILD]
#include "bench/bench_pictures.h"
#include "play/kept_games_file.h"
#include "puzzle/random.h"
#include "tests/x11/child_process.h"
#include "tests/x11/x_server.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kWindowWidth = 895;  // the main window for a 10 x 10 grid
constexpr int kWindowHeight = 600;
constexpr std::chrono::seconds kPatience {30};
constexpr double kTimeGoal = 1.3;       ///< time to the mapped window, against the bare window's
constexpr double kMemoryGoalMb = 10.0;  ///< peak memory beyond the bare window's

const char* Verdict(bool met)
{
    return met ? "met" : "NOT met";
}

struct Launch {
    double milliseconds = 0;           ///< process start to the first mapped window
    double processorMilliseconds = 0;  ///< all threads of the program, until then
    double peakMegabytes = 0;          ///< VmHWM when the window maps
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The high-water mark of the resident set, from /proc, in megabytes.
double PeakMegabytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    throw std::runtime_error("no VmHWM for process " + std::to_string(pid));
}

// Processor time of the whole process so far, in milliseconds, threads that
// have already ended included (a per-thread sum would miss them): user and
// system time from /proc/PID/stat, in the kernel's clock ticks.
double ProcessorMilliseconds(pid_t pid)
{
    std::ifstream statFile("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(statFile, stat);
    // The command's name may hold spaces; the fields after it may not.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number)
        if (number >= 14)
            ticks += std::strtod(field.c_str(), nullptr);
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string ReadWhole(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits for the first top-level window that a client maps on `display`,
// whose root must already report its children's maps.
Window WaitForFirstMap(Display* display, x11_harness::ChildProcess& program)
{
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return event.xmap.window;
        }
        if (!program.Running())
            throw std::runtime_error("the program ended before it showed a window");
        pollfd ready {ConnectionNumber(display), POLLIN, 0};
        poll(&ready, 1, 50);
    }
    throw std::runtime_error("no window was mapped in time");
}

// A private desktop bus for the bench's programs, as every desktop session
// has one. Without a bus, a Qt program's first accessibility query has the
// bus library try to launch one (a fork and an exec) and waits for that in
// the middle of start-up: a cost no player pays, and one that lands before
// the game's window appears (its clock label asks while it is built) but
// after the bare window's.
class SessionBus {
public:
    explicit SessionBus(const fs::path& logs)
    {
        const std::string daemon = x11_harness::FindProgram("dbus-daemon");
        if (daemon.empty())
            throw std::runtime_error("dbus-daemon is not installed (scripts/install-deps bench installs it)");
        int pipeFds[2];
        if (pipe2(pipeFds, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe for the bus");
        fs::create_directories(logs);
        x11_harness::ChildProcess::Options options;
        options.argv = {daemon, "--session", "--nofork", "--print-address=" + std::to_string(pipeFds[1])};
        options.environment = {"PATH=/usr/bin:/bin"};
        options.logFile = (logs / "bus.log").string();
        options.inheritedFd = pipeFds[1];
        process_ = std::make_unique<x11_harness::ChildProcess>(options);
        close(pipeFds[1]);
        address_ = x11_harness::ReadStartLine(pipeFds[0], *process_);
        close(pipeFds[0]);
        if (address_.empty())
            throw std::runtime_error("the desktop bus did not start; see " + options.logFile);
    }

    const std::string& Address() const { return address_; }

private:
    std::unique_ptr<x11_harness::ChildProcess> process_;
    std::string address_;
};

Launch TimeLaunch(const std::string& program, const fs::path& folder, const fs::path& logs, const SessionBus& bus,
                  const std::vector<std::string>& environment = {})
{
    fs::create_directories(logs);
    x11_harness::XServer server(QSize(1280, 1024), logs.string());
    Display* display = XOpenDisplay(server.DisplayName().c_str());
    if (!display)
        throw std::runtime_error("cannot connect to " + server.DisplayName());
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    x11_harness::ChildProcess::Options options;
    options.argv = {program};
    options.environment = x11_harness::ClientEnvironment(server.DisplayName(), (folder / "home").string());
    options.environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus.Address());
    for (const std::string& setting : environment) {
        const std::string name = setting.substr(0, setting.find('=') + 1);
        std::erase_if(options.environment, [&](const std::string& s) { return s.rfind(name, 0) == 0; });
        options.environment.push_back(setting);
    }
    options.workingDirectory = folder.string();
    options.logFile = (logs / "program.log").string();

    const Clock::time_point start = Clock::now();
    x11_harness::ChildProcess child(options);
    Launch launch;
    try {
        const Window window = WaitForFirstMap(display, child);
        launch.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        // Frozen where it stands, so that painting after the map adds nothing.
        kill(child.Pid(), SIGSTOP);
        siginfo_t info {};
        waitid(P_PID, static_cast<id_t>(child.Pid()), &info, WSTOPPED);
        launch.peakMegabytes = PeakMegabytes(child.Pid());
        launch.processorMilliseconds = ProcessorMilliseconds(child.Pid());
        Window root = 0;
        int x = 0, y = 0;
        unsigned width = 0, height = 0, border = 0, depth = 0;
        XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth);
        if (width != kWindowWidth || height != kWindowHeight)
            throw std::runtime_error("the first window is " + std::to_string(width) + " x " +
                                     std::to_string(height) + ", not the main window");
    } catch (const std::runtime_error& failure) {
        kill(child.Pid(), SIGKILL);
        XCloseDisplay(display);
        throw std::runtime_error(program + ": " + failure.what() + "\n" + ReadWhole(logs / "program.log"));
    }
    kill(child.Pid(), SIGKILL);
    child.Stop();
    XCloseDisplay(display);
    return launch;
}

// A folder to start the game in, as a player's would be: its settings name
// the photo, and the background comes from the ready-to-run folder.
void MakeStartFolder(const fs::path& folder)
{
    fs::create_directories(folder / "home");
    fs::copy_file(fs::path(QUILTARA_RUN_DIR) / "bg.jp_", folder / "bg.jp_", fs::copy_options::overwrite_existing);
    const fs::path photo = folder / "photo.jpg";
    bench::WritePhotoLikeJpeg(photo.string(), 4000, 3000, false);
    std::ofstream(folder / "settings.dat", std::ios::binary) << photo.string() << "\r\n";
}

// The same start folder where the photo has a half-done game kept: every
// other piece of the 10 x 10 grid at home, the rest in the tray.
void MakeSavedGameFolder(const fs::path& fresh, const fs::path& folder)
{
    fs::create_directories(folder / "home");
    fs::copy_file(fresh / "bg.jp_", folder / "bg.jp_", fs::copy_options::overwrite_existing);
    const fs::path photo = folder / "photo.jpg";
    fs::copy_file(fresh / "photo.jpg", photo, fs::copy_options::overwrite_existing);
    std::ofstream(folder / "settings.dat", std::ios::binary) << photo.string() << "\r\n";

    puzzle::Board board;
    puzzle::RandomGenerator random;
    puzzle::AssignEdgeCodes(board, 10, 10, random);
    puzzle::TrayStack tray;
    puzzle::DealPieces(tray, 100, random);
    for (int slot = 0; slot < tray.StackSize; slot += 2) {
        const int piece = tray.PieceStack[slot];
        const puzzle::CellIndex home = puzzle::HomeCell(piece, 10);
        board.Cell(home.col, home.row).Occupant = piece;
        tray.PieceStack[slot] = puzzle::NoPiece;
    }
    const auto stamp = play::StampOfPicture(photo.string());
    if (!stamp)
        throw std::runtime_error("cannot look at " + photo.string());
    const play::KeptGame game = play::CaptureGame(photo.string(), *stamp, board, {10, 10}, tray, 754);
    if (!play::IsSound(game))
        throw std::runtime_error("the half-done game is not sound");
    std::ofstream(folder / play::kKeptGamesFile, std::ios::binary) << play::FormatKeptGames({game});
}

// The value after `name` on the command line, or `otherwise`.
const char* Option(int argc, char** argv, const char* name, const char* otherwise)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return argv[i + 1];
    return otherwise;
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = std::max(1, std::atoi(Option(argc, argv, "--runs", "7")));
    // Another build of the game may be timed in its place, to compare builds.
    const std::string program = Option(argc, argv, "--program", QUILTARA_PROGRAM);
    const fs::path folder = fs::temp_directory_path() / ("quiltara-startup-" + std::to_string(getpid()));
    try {
        std::printf("Drawing a 4000 x 3000 photo...\n");
        MakeStartFolder(folder);
        const fs::path savedFolder = folder / "saved";
        MakeSavedGameFolder(folder, savedFolder);
        const SessionBus bus(folder / "logs");
        // One start of each first, untimed: the programs' files are then in
        // the page cache for every timed run alike.
        TimeLaunch(BARE_WINDOW_PROGRAM, folder, folder / "logs", bus);
        TimeLaunch(program, folder, folder / "logs", bus);
        TimeLaunch(program, savedFolder, folder / "logs", bus);
        // The same fresh start in German: the game's and the toolkit's
        // translations for the one language, and nothing else, are read.
        const std::vector<std::string> german = {"LANGUAGE=de", "LANG=de_DE.UTF-8"};
        TimeLaunch(program, folder, folder / "logs", bus, german);

        std::printf("\nStart-up under Xvfb, process start to the first mapped window, 895 x 600\n");
        std::printf("%4s %12s %12s %8s %12s %12s %10s %10s\n", "run", "bare ms", "game ms", "ratio",
                    "bare cpu ms", "game cpu ms", "bare MB", "game MB");
        std::vector<double> bare, game, ratios, bareCpu, gameCpu, bareMb, gameMb;
        std::vector<double> saved, savedRatios, savedCpu, savedMb;
        std::vector<double> translatedRatios, translatedCpu, translatedMb;
        for (int run = 1; run <= runs; ++run) {
            const Launch b = TimeLaunch(BARE_WINDOW_PROGRAM, folder, folder / "logs", bus);
            const Launch g = TimeLaunch(program, folder, folder / "logs", bus);
            const Launch s = TimeLaunch(program, savedFolder, folder / "logs", bus);
            const Launch t = TimeLaunch(program, folder, folder / "logs", bus, german);
            translatedRatios.push_back(t.milliseconds / g.milliseconds);
            translatedCpu.push_back(t.processorMilliseconds / g.processorMilliseconds);
            translatedMb.push_back(t.peakMegabytes - g.peakMegabytes);
            saved.push_back(s.milliseconds);
            savedRatios.push_back(s.milliseconds / b.milliseconds);
            savedCpu.push_back(s.processorMilliseconds);
            savedMb.push_back(s.peakMegabytes);
            bare.push_back(b.milliseconds);
            game.push_back(g.milliseconds);
            ratios.push_back(g.milliseconds / b.milliseconds);
            bareCpu.push_back(b.processorMilliseconds);
            gameCpu.push_back(g.processorMilliseconds);
            bareMb.push_back(b.peakMegabytes);
            gameMb.push_back(g.peakMegabytes);
            std::printf("%4d %12.1f %12.1f %8.2f %12.1f %12.1f %10.1f %10.1f\n", run, b.milliseconds,
                        g.milliseconds, ratios.back(), b.processorMilliseconds, g.processorMilliseconds,
                        b.peakMegabytes, g.peakMegabytes);
        }
        std::printf("%4s %12.1f %12.1f %8.2f %12.1f %12.1f %10.1f %10.1f\n", "med", Median(bare), Median(game),
                    Median(ratios), Median(bareCpu), Median(gameCpu), Median(bareMb), Median(gameMb));
        std::printf("\nStart-up, game against the bare window (median of %d interleaved runs):\n", runs);
        std::printf("  time to the mapped window %6.2f x   (goal <= %.1f: %s)\n", Median(ratios), kTimeGoal,
                    Verdict(Median(ratios) <= kTimeGoal));
        std::printf("  processor time            %6.2f x\n", Median(gameCpu) / Median(bareCpu));
        std::printf("  peak memory            %6.1f MB   (goal <= the bare window's %.1f + %.0f MB: %s)\n",
                    Median(gameMb), Median(bareMb), kMemoryGoalMb, Verdict(Median(gameMb) <= Median(bareMb) + kMemoryGoalMb));
        std::printf("\nStart-up with a half-done 10 x 10 game kept, against the bare window:\n");
        std::printf("  time to the mapped window %6.2f x   (goal <= %.1f: %s; fresh start %.2f x; game %.1f ms, fresh %.1f ms)\n",
                    Median(savedRatios), kTimeGoal, Verdict(Median(savedRatios) <= kTimeGoal), Median(ratios),
                    Median(saved), Median(game));
        std::printf("  processor time            %6.2f x   (fresh start %.2f x)\n", Median(savedCpu) / Median(bareCpu),
                    Median(gameCpu) / Median(bareCpu));
        std::printf("  peak memory            %6.1f MB   (goal <= %.1f MB: %s; fresh start %.1f MB)\n", Median(savedMb),
                    Median(bareMb) + kMemoryGoalMb, Verdict(Median(savedMb) <= Median(bareMb) + kMemoryGoalMb), Median(gameMb));
        std::printf("\nStart-up in German against the same start in English (median of each run's ratio):\n");
        std::printf("  time to the mapped window %6.2f x\n", Median(translatedRatios));
        std::printf("  processor time            %6.2f x\n", Median(translatedCpu));
        std::printf("  peak memory            %+6.1f MB\n", Median(translatedMb));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "start-up bench: %s\n", failure.what());
        fs::remove_all(folder);
        return 1;
    }
    fs::remove_all(folder);
    return 0;
}
