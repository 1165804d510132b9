/*
 * Runs the real program as a child process on an X server started for the one test case, drives it
 * with pointer input and watches it through its windows and log. A case first writes its files
 * into the data folder, then calls StartServer, since the window manager and every program take
 * their display name from that server, and then StartProgram. Screenshots taken along the way are
 * held in memory; TearDown writes them out with the logs if the case failed, and only then are the
 * processes let go.
 */
#include "tests/x11/program_test.h"

#include "toolkit/jpeg_file.h"
#include "tools/jpeg_writer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#ifndef QUILTARA_PROGRAM
#error "QUILTARA_PROGRAM must name the program under test"
#endif
#ifndef X11_EVIDENCE_DIR
#error "X11_EVIDENCE_DIR must name the folder for the evidence of failed cases"
#endif

namespace x11_harness {
namespace fs = std::filesystem;

namespace {

// Works only while a case is current, as in the fixture's constructor and TearDown; outside a test
// GoogleTest gives a null test info. A parameterised "Sizes/Play.Opens/0" becomes the single
// folder "Sizes-Play.Opens-0" instead of three nested ones.
fs::path EvidenceFolder()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    std::replace(name.begin(), name.end(), '/', '-');  // parameterised cases
    return fs::path(X11_EVIDENCE_DIR) / name;
}

}  // namespace

ProgramTest::ProgramTest()
{
    // What an earlier run of this case left would only mislead.
    std::error_code ignored;
    fs::remove_all(EvidenceFolder(), ignored);
    fs::create_directories(logs_.File("home"));
    fs::permissions(logs_.File("home"), fs::perms::owner_all);  // as a runtime folder must be
}

// Repeats the stop for the case where TearDown never ran; resetting pointers that are already
// empty does nothing.
ProgramTest::~ProgramTest()
{
    StopAll();
}

// Evidence comes first because its last screenshot and window list need the session and server
// still up.
void ProgramTest::TearDown()
{
    if (HasFailure())
        SaveEvidence();
    StopAll();
}

// Clients go before what they depend on: the programs, then the window manager, then the harness's
// own session, and the server last.
void ProgramTest::StopAll()
{
    others_.clear();
    program_.reset();
    windowManager_.reset();
    session_.reset();
    server_.reset();
}

// JPEG is lossy, so the colour returned is the decoded one, which may differ from the one asked
// for; tests must compare the screen with this value. Throws unless every decoded pixel is the
// same, as one odd pixel would make such comparisons unreliable.
QRgb ProgramTest::WriteFlatBackground(QRgb colour, QSize size)
{
    QImage flat(size, QImage::Format_RGB32);
    flat.fill(colour);
    tools::JpegOptions best;
    best.quality = 100;
    if (!tools::WriteJpeg(folder.File("bg.jp_"), flat, best))
        throw std::runtime_error("cannot write bg.jp_");
    const QImage decoded = toolkit::DecodeJpeg(folder.File("bg.jp_")).convertToFormat(QImage::Format_RGB32);
    const QRgb shown = decoded.pixel(0, 0);
    for (int y = 0; y < decoded.height(); ++y)
        for (int x = 0; x < decoded.width(); ++x)
            if (decoded.pixel(x, y) != shown)
                throw std::runtime_error("bg.jp_ does not decode flat");
    return shown;
}

void ProgramTest::StartServer(QSize screen)
{
    server_ = std::make_unique<XServer>(screen, logs_.Path());
    session_ = std::make_unique<XSession>(server_->DisplayName());
    session_->ShowBackdrop(kBackdrop);
}

void ProgramTest::StartWindowManager()
{
    const std::string openbox = FindProgram("openbox");
    ASSERT_FALSE(openbox.empty()) << "openbox is not installed (scripts/install-deps installs it)";
    ChildProcess::Options options;
    options.argv = {openbox, "--sm-disable"};
    options.environment = ClientEnvironment(server_->DisplayName(), logs_.File("home"));
    options.logFile = logs_.File("openbox.log");
    windowManager_ = std::make_unique<ChildProcess>(options);
    // The wait also ends when openbox exits, so a failed start is reported at once; the second
    // Running check tells that ending from success.
    ASSERT_TRUE(WaitUntil([&] { return X().WindowManagerReady() || !windowManager_->Running(); }) &&
                windowManager_->Running())
        << "openbox did not take over the screen";
}

void ProgramTest::StartProgram()
{
    StartProgram({QUILTARA_PROGRAM}, folder.Path(), logs_.File("home"));
}

void ProgramTest::StartProgram(long fileSizeLimit)
{
    StartProgram({QUILTARA_PROGRAM}, folder.Path(), logs_.File("home"), fileSizeLimit);
}

void ProgramTest::StartProgram(const std::vector<std::string>& argv, const std::string& workingDirectory,
                               const std::string& home, long fileSizeLimit)
{
    ChildProcess::Options options;
    options.argv = argv;
    options.environment = ClientEnvironment(server_->DisplayName(), home);
    // A name given again replaces the harness's value of it.
    for (const std::string& setting : extraEnvironment) {
        // The '=' stays in the name so that "HOME=" does not also remove a variable such as
        // "HOMEPAGE=".
        const std::string name = setting.substr(0, setting.find('=') + 1);
        std::erase_if(options.environment, [&](const std::string& s) { return s.rfind(name, 0) == 0; });
    }
    options.environment.insert(options.environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    options.workingDirectory = workingDirectory;
    options.logFile = logs_.File("program.log");
    options.fileSizeLimit = fileSizeLimit;
    program_ = std::make_unique<ChildProcess>(options);
}

// The reference stays good when more programs are started, because the vector holds pointers and
// only those move; StopAll ends its life. Log names count from "other-0.log".
ChildProcess& ProgramTest::StartAnother(const std::string& workingDirectory, const std::vector<std::string>& environment,
                                       const std::vector<std::string>& arguments)
{
    ChildProcess::Options options;
    options.argv = {QUILTARA_PROGRAM};
    options.argv.insert(options.argv.end(), arguments.begin(), arguments.end());
    options.environment = ClientEnvironment(server_->DisplayName(), logs_.File("home"));
    options.environment.insert(options.environment.end(), environment.begin(), environment.end());
    options.workingDirectory = workingDirectory;
    options.logFile = logs_.File("other-" + std::to_string(others_.size()) + ".log");
    others_.push_back(std::make_unique<ChildProcess>(options));
    return *others_.back();
}

// Exactly one match counts, so two windows with the title keep it waiting. If the main program
// ends, the wait stops early. Failure is recorded without leaving the test, so the caller must
// check the result.
std::optional<XSession::WindowId> ProgramTest::WaitForWindow(const std::string& title)
{
    std::vector<XSession::WindowId> found;
    const bool shown = WaitUntil([&] {
        found = X().ViewableWindowsTitled(title);
        return found.size() == 1 || (program_ && !program_->Running());
    });
    if (shown && found.size() == 1)
        return found.front();
    ADD_FAILURE() << "no single window titled \"" << title << "\" appeared (" << found.size()
                  << " found); the program: " << (program_ ? Describe(program_->WaitForExit({})) : "not started")
                  << "\n"
                  << ProgramLog();
    return std::nullopt;
}

// Looks once without waiting and gives an empty rectangle for no match or several, which lets a
// test poll it inside WaitUntil.
QRect ProgramTest::WindowGeometry(const std::string& title)
{
    const std::vector<XSession::WindowId> found = X().ViewableWindowsTitled(title);
    return found.size() == 1 ? X().Geometry(found.front()) : QRect();
}

QImage ProgramTest::Screenshot(const std::string& label)
{
    QImage shot = X().Screenshot();
    shots_.emplace_back(label, shot);
    return shot;
}

void ProgramTest::ClickAt(QPoint at, int button)
{
    X().MoveTo(at);
    X().Press(button);
    X().Release(button);
}

void ProgramTest::DragFromTo(QPoint from, QPoint to, int button)
{
    // The pointer travels in steps so that the program sees motion, not one jump; step 4 of 8 is
    // halfway and step 8 lands exactly on the target.
    constexpr int kSteps = 8;
    X().MoveTo(from);
    X().Press(button);
    for (int i = 1; i <= kSteps; ++i)
        X().MoveTo(from + (to - from) * i / kSteps);
    X().Release(button);
}

std::string ProgramTest::ProgramLog() const
{
    std::ifstream in(logs_.File("program.log"));
    std::ostringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    constexpr std::size_t kTail = 4000;
    return "program log:\n" + (all.size() > kTail ? all.substr(all.size() - kTail) : all);
}

void ProgramTest::SaveEvidence()
{
    const fs::path folder = EvidenceFolder();
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // A case can fail before there is a session. An exception here is swallowed so that the
    // earlier shots and the logs are still saved.
    if (session_) {
        try {
            Screenshot("at-the-end");
            std::ofstream(folder / "windows.txt") << session_->DescribeWindows();
        } catch (const std::exception&) {
        }
    }
    int n = 0;
    for (const auto& [label, shot] : shots_) {
        char prefix[16];
        // The number keeps the order and separates equal labels: a first shot "tray" becomes
        // "01-tray.png".
        std::snprintf(prefix, sizeof prefix, "%02d-", ++n);
        shot.save(QString::fromStdString((folder / (prefix + label + ".png")).string()));
    }
    // A log that was never written, such as openbox's in a case without a window manager, is
    // passed over through the error code.
    for (const char* log : {"program.log", "xvfb.log", "openbox.log"})
        fs::copy_file(logs_.File(log), folder / log, fs::copy_options::overwrite_existing, ignored);
    std::cerr << "Screenshots and logs of this failed case: " << folder.string() << std::endl;
}

}  // namespace x11_harness
