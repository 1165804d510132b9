// The game as a player meets it: installed into a prefix and started by its
// launcher from a folder that has nothing to do with it, with a fresh home.
#include "tests/x11/program_test.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/stat.h>

#ifndef QUILTARA_PREFIX
#error "QUILTARA_PREFIX must name the scratch installation"
#endif

namespace x11_harness {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

const std::string kLauncher = std::string(QUILTARA_PREFIX) + "/games/quiltara";

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A home folder as a new user has it, private as a runtime folder must be.
void MakePrivate(const TempFolder& home)
{
    fs::permissions(home.Path(), fs::perms::owner_all);
}

class InstalledGame : public ProgramTest {
protected:
    TempFolder home;
    TempFolder elsewhere;  ///< the folder the player starts it from
    std::string PlayerFile(const std::string& name) const { return home.File(".local/share/quiltara/" + name); }

    /// Starts the launcher and waits for the main window at `size`.
    std::optional<XSession::WindowId> StartAndWaitFor(QSize size)
    {
        StartProgram({kLauncher}, elsewhere.Path(), home.Path());
        const auto window = WaitForWindow();
        if (window && !WaitUntil([&] { return X().Geometry(*window).size() == size; }))
            ADD_FAILURE() << "the window is " << X().Geometry(*window).width() << " x "
                          << X().Geometry(*window).height() << ", not " << size.width() << " x " << size.height();
        return window;
    }

    /// Closes the game by its close button, which lies at (68C + 120, 10).
    void CloseByItsButton(XSession::WindowId window, int columns)
    {
        ClickAt(X().Geometry(window).topLeft() + QPoint(68 * columns + 120 + 9, 10 + 9));
        EXPECT_EQ(Describe(Program().WaitForExit(kPatience)), "exit status 0") << ProgramLog();
    }
};

TEST_F(InstalledGame, StartsAnywhereOnTheDefaultPictureAndKeepsThePlayersChoiceInThePlayersFolder)
{
    MakePrivate(home);
    StartServer({1024, 768});

    // washington.jpg, 640 x 480, gives 8 x 7 pieces: a window of 759 x 520.
    auto window = StartAndWaitFor({759, 520});
    ASSERT_TRUE(window);
    EXPECT_EQ(X().ClassHint(*window), "quiltara.Quiltara") << "the desktop entry's StartupWMClass";
    CloseByItsButton(*window, 8);
    EXPECT_EQ(ReadFile(PlayerFile("settings.dat")), "puzzle/washington.jpg\r\n");
    EXPECT_TRUE(fs::is_empty(elsewhere.Path())) << "nothing is written where the game was started";

    // The player's own file decides the next start: balloons.jpg is 3 x 3, 419 x 520.
    std::ofstream(PlayerFile("settings.dat"), std::ios::binary) << "puzzle/balloons.jpg\r\n";
    window = StartAndWaitFor({419, 520});
    ASSERT_TRUE(window);
    CloseByItsButton(*window, 3);
    EXPECT_EQ(ReadFile(PlayerFile("settings.dat")), "puzzle/balloons.jpg\r\n");
}

TEST_F(InstalledGame, RelativeHomeWithCdpathEntersTheFolderItPrepared)
{
    // cd would search CDPATH for a relative folder: a decoy of the same name
    // there, without the game's files, must not be the one entered.
    TempFolder decoy;
    fs::create_directories(decoy.Path() + "/home/.local/share/quiltara");
    StartServer({1024, 768});
    StartProgram({"/usr/bin/env", "CDPATH=" + decoy.Path(), kLauncher}, elsewhere.Path(), "home");
    const auto window = WaitForWindow();
    ASSERT_TRUE(window);
    CloseByItsButton(*window, 8);
    EXPECT_EQ(ReadFile(elsewhere.File("home/.local/share/quiltara/settings.dat")), "puzzle/washington.jpg\r\n");
    EXPECT_TRUE(testing_support::Names(decoy.Path() + "/home/.local/share/quiltara").empty());
}

/// The launcher without a display: it prepares the player's folder and then
/// the game ends at once, saying why.
ChildProcess::Options NoDisplayLaunch(const TempFolder& home, const TempFolder& logs, const std::string& log)
{
    ChildProcess::Options options;
    options.argv = {kLauncher};
    options.environment = {"PATH=/usr/bin:/bin", "HOME=" + home.Path(), "LANG=C.UTF-8"};
    options.workingDirectory = logs.Path();
    options.logFile = logs.File(log);
    return options;
}

const std::string kNoDisplayLine =
    "quiltara: no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
    "start it from a desktop session\n";

TEST(InstalledLauncher, TwoStartsAtOnceOnAFreshHomeBothReachTheGame)
{
    // As a double click in a menu does. A shared scratch name made one of
    // them fail now and then, so it takes many rounds.
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder home, logs;
        MakePrivate(home);
        ChildProcess first(NoDisplayLaunch(home, logs, "first.log"));
        ChildProcess second(NoDisplayLaunch(home, logs, "second.log"));
        EXPECT_EQ(Describe(first.WaitForExit(kPatience)), "exit status 1");
        EXPECT_EQ(Describe(second.WaitForExit(kPatience)), "exit status 1");
        EXPECT_EQ(ReadFile(logs.File("first.log")), kNoDisplayLine);
        EXPECT_EQ(ReadFile(logs.File("second.log")), kNoDisplayLine);
        EXPECT_EQ(ReadFile(home.File(".local/share/quiltara/settings.dat")), "puzzle/washington.jpg\r\n");
        EXPECT_EQ(testing_support::Names(home.File(".local/share/quiltara")),
                  (std::vector<std::string> {"bg.jp_", "puzzle", "settings.dat"}))
            << "no scratch file left";
        if (HasFailure())
            break;
    }
}

struct PlantedCase {
    const char* name;
    std::string planted;  ///< a link in the player's folder, aimed at the victim
    bool victimExists;    ///< false: the link leads nowhere yet
};

void PrintTo(const PlantedCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlantedLink : public testing::TestWithParam<PlantedCase> {};

TEST_P(PlantedLink, IsNeverWrittenThrough)
{
    TempFolder home, logs, other;
    MakePrivate(home);
    const std::string player = home.File(".local/share/quiltara");
    fs::create_directories(player);
    if (GetParam().victimExists)
        other.Write("victim", "precious\n");
    fs::create_symlink(other.File("victim"), player + "/" + GetParam().planted);
    ChildProcess launcher(NoDisplayLaunch(home, logs, "out.log"));
    EXPECT_EQ(Describe(launcher.WaitForExit(kPatience)), "exit status 1");
    EXPECT_EQ(ReadFile(logs.File("out.log")), kNoDisplayLine);
    if (GetParam().victimExists)
        EXPECT_EQ(ReadFile(other.File("victim")), "precious\n");
    else
        EXPECT_FALSE(fs::exists(other.File("victim")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(player + "/settings.dat")));
    EXPECT_EQ(ReadFile(player + "/settings.dat"), "puzzle/washington.jpg\r\n");
}

INSTANTIATE_TEST_SUITE_P(Installed, PlantedLink,
                         testing::Values(PlantedCase {"AtTheOldScratchName", "settings.dat.new", true},
                                         PlantedCase {"AsSettingsLeadingNowhere", "settings.dat", false}),
                         [](const testing::TestParamInfo<PlantedCase>& info) { return info.param.name; });

struct EndingCase {
    const char* name;
    std::vector<std::string> environment;  ///< besides PATH and HOME
    std::string line;                      ///< the one line on standard error
};

void PrintTo(const EndingCase& c, std::ostream* out)
{
    *out << c.name;
}

class StartFailure : public testing::TestWithParam<EndingCase> {};

TEST_P(StartFailure, EndsWithOneClearLineAndStatusOne)
{
    TempFolder home, logs;
    MakePrivate(home);
    ChildProcess::Options options;
    options.argv = {kLauncher};
    options.environment = {"PATH=/usr/bin:/bin", "HOME=" + home.Path(), "LANG=C.UTF-8"};
    for (const std::string& variable : GetParam().environment)
        options.environment.push_back(std::regex_replace(variable, std::regex("<home>"), home.Path()));
    options.workingDirectory = logs.Path();
    options.logFile = logs.File("out.log");
    ChildProcess launcher(options);
    const auto ending = launcher.WaitForExit(kPatience);
    EXPECT_EQ(Describe(ending), "exit status 1");
    EXPECT_EQ(ReadFile(logs.File("out.log")), GetParam().line + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Installed, StartFailure,
    testing::Values(
        EndingCase{"NoDisplay", {},
                   "quiltara: no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "start it from a desktop session"},
        // A display number that no test server takes.
        EndingCase{"DisplayNobodyServes", {"DISPLAY=:4711"},
                   "quiltara: cannot open a window on the display \":4711\": no X server answers there"},
        // A file where the player's folder would go.
        EndingCase{"FolderCannotBeMade", {"XDG_DATA_HOME=/dev/null"},
                   "quiltara: cannot create the folder for your game, /dev/null/quiltara"}),
    [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

/// Weston without a screen, with XWayland: a Wayland session of its own.
class WaylandSession {
public:
    explicit WaylandSession(const TempFolder& runtime) : runtime_(runtime)
    {
        const std::string weston = FindProgram("weston");
        if (weston.empty())
            throw std::runtime_error("weston is not installed (scripts/install-deps installs it)");
        // XWayland listens in the folder every X server uses; a machine
        // that never ran one may lack it.
        if (!fs::exists("/tmp/.X11-unix") && mkdir("/tmp/.X11-unix", 01777) == 0)
            chmod("/tmp/.X11-unix", 01777);
        ChildProcess::Options options;
        options.argv = {weston, "--backend=headless-backend.so", "--socket=" + kSocket, "--xwayland",
                        "--idle-time=0", "--no-config"};
        options.environment = {"PATH=/usr/bin:/bin", "XDG_RUNTIME_DIR=" + runtime.Path()};
        options.logFile = runtime.File("weston.log");
        weston_ = std::make_unique<ChildProcess>(options);
        const std::regex listening("xserver listening on display (:[0-9]+)");
        std::smatch found;
        std::string log;
        WaitUntil([&] {
            log = ReadFile(options.logFile);
            return std::regex_search(log, found, listening) || !weston_->Running();
        });
        if (found.empty())
            throw std::runtime_error("weston did not start XWayland:\n" + log);
        x11Display_ = found[1];
    }

    const std::string kSocket = "quiltara-test";
    const std::string& X11Display() const { return x11Display_; }
    std::string Log() const { return ReadFile(runtime_.File("weston.log")); }

private:
    const TempFolder& runtime_;
    std::unique_ptr<ChildProcess> weston_;
    std::string x11Display_;
};

TEST(InstalledGameOnWayland, RunsThroughXWayland)
{
    TempFolder runtime, home, logs;
    MakePrivate(runtime);
    MakePrivate(home);
    WaylandSession session(runtime);
    ChildProcess::Options options;
    options.argv = {kLauncher};
    // What a Wayland desktop gives its programs; QT_QPA_PLATFORM is not set,
    // so Qt alone would take Wayland.
    options.environment = {"PATH=/usr/bin:/bin", "HOME=" + home.Path(), "LANG=C.UTF-8",
                           "XDG_RUNTIME_DIR=" + runtime.Path(), "XDG_SESSION_TYPE=wayland",
                           "WAYLAND_DISPLAY=" + session.kSocket, "DISPLAY=" + session.X11Display(),
                           "NO_AT_BRIDGE=1"};
    options.workingDirectory = logs.Path();
    options.logFile = logs.File("program.log");
    ChildProcess game(options);
    XSession xwayland(session.X11Display());
    std::vector<XSession::WindowId> found;
    WaitUntil([&] {
        found = xwayland.ViewableWindowsTitled(kMainTitle);
        return found.size() == 1 || !game.Running();
    });
    EXPECT_EQ(found.size(), 1u) << "no window on XWayland; the game: " << Describe(game.WaitForExit({})) << "\n"
                                << ReadFile(logs.File("program.log")) << "\nweston:\n"
                                << session.Log();
}

}  // namespace
}  // namespace x11_harness
