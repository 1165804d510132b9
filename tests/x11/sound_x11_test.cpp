// The real program's sounds, heard through a private sound server that each
// case starts and ends: a PulseAudio with a null sink whose output is
// recorded. A fit is heard; a muted game, a desktop with event sounds off and
// a missing sound server give silence, and the game plays on regardless.
#include "tests/x11/program_test.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace x11_harness;

namespace {

constexpr QRgb kFace = qRgb(120, 170, 140);

QPoint CellMiddle(int col, int row) { return {68 * col + 56, 56 * row + 48}; }

/// A PulseAudio server of the case's own, on a socket in `folder`, with one
/// null sink; and a recorder of everything played into it.
class SoundServer {
public:
    explicit SoundServer(const testing_support::TempFolder& folder) : folder_(folder)
    {
        folder.Write("sound/server.pa", "load-module module-null-sink sink_name=game rate=48000 channels=1\n"
                                         "load-module module-native-protocol-unix socket=" + Socket()
                                             + " auth-anonymous=1\n"
                                               "set-default-sink game\n");
        ChildProcess::Options options;
        options.argv = {FindProgram("pulseaudio"), "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                        "-F", folder.File("sound/server.pa")};
        options.environment = Environment();
        options.logFile = folder.File("sound/server.log");
        server_ = std::make_unique<ChildProcess>(options);
    }

    std::string Address() const { return "unix:" + Socket(); }

    /// Starts recording the sink; true once sound flows into the file.
    bool StartRecording()
    {
        if (FindProgram("pulseaudio").empty() || FindProgram("parec").empty())
            return false;  // scripts/install-deps installs pulseaudio and pulseaudio-utils
        if (!WaitUntil([&] { return std::filesystem::exists(Socket()) || !server_->Running(); }) || !server_->Running())
            return false;
        ChildProcess::Options options;
        options.argv = {FindProgram("parec"), "--device=game.monitor", "--raw", "--format=s16le", "--rate=48000", "--channels=1",
                        "--latency-msec=10", Recording()};
        options.environment = Environment();
        options.logFile = folder_.File("sound/recorder.log");
        recorder_ = std::make_unique<ChildProcess>(options);
        return WaitUntil([&] {
            std::error_code error;
            return std::filesystem::file_size(Recording(), error) > 4800 && !error;
        });
    }

    /// How much has been recorded so far, in bytes.
    std::uintmax_t Recorded() const
    {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(Recording(), error);
        return error ? 0 : size;
    }

    /// The samples recorded from byte `from` on.
    std::vector<std::int16_t> Samples(std::uintmax_t from = 0) const
    {
        std::vector<std::int16_t> samples;
        QFile file(QString::fromStdString(Recording()));
        if (!file.open(QIODevice::ReadOnly) || !file.seek(qint64(from & ~std::uintmax_t(1))))
            return samples;
        const QByteArray bytes = file.readAll();
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            samples.push_back(std::int16_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8));
        return samples;
    }

    /// The loudest sample recorded from byte `from` on, in dB below full
    /// scale; -inf for silence.
    double PeakDbfs(std::uintmax_t from = 0) const
    {
        int peak = 0;
        for (const std::int16_t sample : Samples(from))
            peak = std::max(peak, std::abs(int(sample)));
        return peak ? 20 * std::log10(peak / 32768.0) : -INFINITY;
    }

    /// Seconds from the first to the last sample above -50 dBFS recorded
    /// from byte `from` on: a click lasts a tenth of a second, a chime a second.
    double SoundingSeconds(std::uintmax_t from = 0) const
    {
        const std::vector<std::int16_t> samples = Samples(from);
        const auto loud = [](std::int16_t v) { return std::abs(int(v)) > 104; };  // -50 dBFS
        const auto first = std::find_if(samples.begin(), samples.end(), loud);
        const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
        return first == samples.end() ? 0 : double(samples.rend() - last - (first - samples.begin())) / 48000;
    }

    /// The server goes away, as a sound server that crashes or a device unplugged.
    void Stop()
    {
        recorder_.reset();
        server_.reset();
    }

    std::string Log() const { return folder_.Read("sound/server.log") + folder_.Read("sound/recorder.log"); }

private:
    std::string Socket() const { return folder_.File("sound/native"); }
    std::string Recording() const { return folder_.File("sound/recording.raw"); }
    std::vector<std::string> Environment() const
    {
        return {"PATH=/usr/local/bin:/usr/bin:/bin", "HOME=" + folder_.File("sound"),
                "XDG_RUNTIME_DIR=" + folder_.File("sound"), "PULSE_SERVER=" + Address()};
    }

    const testing_support::TempFolder& folder_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> recorder_;
};

class SoundOnX : public ProgramTest {
protected:
    /// A 3 x 3 puzzle on screen; false when the window did not show.
    bool Start(const std::string& soundServer)
    {
        face_ = WriteFlatBackground(kFace);
        folder.WritePicture("pictures/puzzle.jpg", 223, 187);
        folder.Write("settings.dat", "pictures/puzzle.jpg\r\n");
        extraEnvironment.push_back("PULSE_SERVER=" + soundServer);
        StartServer({1024, 768});
        StartProgram();
        const auto window = WaitForWindow();
        if (!window)
            return false;
        origin_ = X().Geometry(*window).topLeft();
        return WaitUntil([&] { return ShowsFace(origin_ + CellMiddle(0, 0)); });
    }

    bool ShowsFace(QPoint at) { return (X().PixelAt(at) & 0xFFFFFF) == (face_ & 0xFFFFFF); }

    /// Starts a game (unless one runs) and drops the tray's piece by keys on
    /// each empty cell in turn until one takes it: a fit, after whatever
    /// refusals came before.
    /// Returns how long the window took to show the fitted piece; `sound`,
    /// when given, marks in `fitFrom` how much it had recorded before the
    /// fitting key.
    std::optional<std::chrono::milliseconds> FitAPiece(const SoundServer* sound = nullptr)
    {
        if (!gameStarted_) {
            X().MoveTo(origin_ + QPoint(68 * 3 + 51 + 56, 95 + 48));
            X().TapKey("space");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the deal's first paint
            X().TapKey("Return");  // shows the cursor on the first cell
            gameStarted_ = true;
        }
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                if (!ShowsFace(origin_ + CellMiddle(c, r)))
                    continue;  // Return there would lift the piece
                for (const char* key : {"Home", "Up", "Up"})
                    X().TapKey(key);
                for (int i = 0; i < r; ++i)
                    X().TapKey("Down");
                for (int i = 0; i < c; ++i)
                    X().TapKey("Right");
                if (sound)
                    fitFrom = sound->Recorded();
                const auto pressed = std::chrono::steady_clock::now();
                X().TapKey("Return");
                if (WaitUntil([&] { return !ShowsFace(origin_ + CellMiddle(c, r)); }, std::chrono::milliseconds(1200)))
                    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - pressed);
            }
        }
        return std::nullopt;
    }

    /// True while the program runs with no window but its own, no error box.
    bool PlaysOn() { return Program().Running() && X().ViewableWindowsTitled(kBoxTitle).empty(); }

    std::uintmax_t fitFrom = 0;
    bool gameStarted_ = false;
    QPoint origin_;
    QRgb face_ = 0;
};

// The drops before the fit were refused, and the refusals heard; the fit
// comes more than a second after the last of them, so that what is recorded
// from its key on is the fit's alone. (A null sink's monitor misses the
// first milliseconds of each sound, which hold the click's peak: its level
// is not compared.)
TEST_F(SoundOnX, AFitIsHeardThroughTheDesktopsSoundServer)
{
    SoundServer sound(folder);
    ASSERT_TRUE(sound.StartRecording()) << sound.Log();
    extraEnvironment.push_back("GSETTINGS_BACKEND=memory");
    ASSERT_TRUE(Start(sound.Address()));
    ASSERT_TRUE(FitAPiece(&sound)) << "no cell took the tray's piece";
    EXPECT_TRUE(WaitUntil([&] { return sound.PeakDbfs(fitFrom) > -40; }))
        << "peak " << sound.PeakDbfs(fitFrom) << " dBFS after the fit\n" << sound.Log();
    EXPECT_LE(sound.PeakDbfs(), -11.9) << "louder than any of our sounds";
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_LT(sound.SoundingSeconds(fitFrom), 0.3) << "a fit clicks; it does not chime";
    EXPECT_TRUE(PlaysOn());
}

TEST_F(SoundOnX, AWinRingsAChime)
{
    SoundServer sound(folder);
    ASSERT_TRUE(sound.StartRecording()) << sound.Log();
    extraEnvironment.push_back("GSETTINGS_BACKEND=memory");
    ASSERT_TRUE(Start(sound.Address()));
    for (int piece = 0; piece < 9; ++piece)
        ASSERT_TRUE(FitAPiece(&sound)) << "no cell took piece number " << piece + 1;
    // The last fit is the win, heard as a chime rather than a click.
    EXPECT_TRUE(WaitUntil([&] { return sound.SoundingSeconds(fitFrom) > 0.6; }))
        << sound.SoundingSeconds(fitFrom) << " s of sound after the winning key\n" << sound.Log();
    EXPECT_LE(sound.PeakDbfs(), -11.9) << "louder than any of our sounds";
    EXPECT_TRUE(PlaysOn());
}

TEST_F(SoundOnX, ASoundServerThatGoesAwayLeavesTheGamePlayingSilentlyAndAtOnce)
{
    auto sound = std::make_unique<SoundServer>(folder);
    ASSERT_TRUE(sound->StartRecording()) << sound->Log();
    extraEnvironment.push_back("GSETTINGS_BACKEND=memory");
    ASSERT_TRUE(Start(sound->Address()));
    ASSERT_TRUE(FitAPiece(sound.get())) << "no cell took the tray's piece";
    ASSERT_TRUE(WaitUntil([&] { return sound->PeakDbfs(fitFrom) > -40; })) << "the first fit was not heard";
    sound->Stop();
    const auto took = FitAPiece();
    ASSERT_TRUE(took) << "no cell took the next piece";
    EXPECT_LT(*took, std::chrono::milliseconds(1000));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(PlaysOn()) << ProgramLog();
}

struct SilentCase {
    const char* what;
    std::function<void(ProgramTest&, testing_support::TempFolder&)> prepare;
};

// The player's switch kept from the last run, and GNOME's setting read
// through a schema and a settings file of the case's own.
const SilentCase kSilentCases[] = {
    {"muted by the player", [](ProgramTest&, testing_support::TempFolder& folder) {
         folder.Write("choices.dat", "quiltara-choices 1\r\nwhole-picture no\r\nsounds off\r\n");
     }},
    {"event sounds off on the desktop", [](ProgramTest&, testing_support::TempFolder& folder) {
         folder.Write("schemas/org.gnome.desktop.sound.gschema.xml",
                      "<schemalist><schema id='org.gnome.desktop.sound' path='/org/gnome/desktop/sound/'>"
                      "<key name='event-sounds' type='b'><default>true</default></key>"
                      "</schema></schemalist>\n");
         const std::string compile = "glib-compile-schemas " + folder.File("schemas");
         ASSERT_EQ(std::system(compile.c_str()), 0) << "glib-compile-schemas (libglib2.0-bin) failed";
         folder.Write("config/glib-2.0/settings/keyfile", "[org/gnome/desktop/sound]\nevent-sounds=false\n");
     }},
};

void PrintTo(const SilentCase& c, std::ostream* out)
{
    *out << c.what;
}

class SilentOnX : public SoundOnX, public testing::WithParamInterface<SilentCase> {};

TEST_P(SilentOnX, AFitIsNotHeard)
{
    SoundServer sound(folder);
    ASSERT_TRUE(sound.StartRecording()) << sound.Log();
    GetParam().prepare(*this, folder);
    extraEnvironment.push_back("GSETTINGS_SCHEMA_DIR=" + folder.File("schemas"));
    extraEnvironment.push_back("GSETTINGS_BACKEND=keyfile");
    extraEnvironment.push_back("XDG_CONFIG_HOME=" + folder.File("config"));
    ASSERT_TRUE(Start(sound.Address()));
    ASSERT_TRUE(FitAPiece()) << "no cell took the tray's piece";
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(sound.PeakDbfs(), -INFINITY) << sound.Log();
    EXPECT_TRUE(PlaysOn());
}

INSTANTIATE_TEST_SUITE_P(Sound, SilentOnX, testing::ValuesIn(kSilentCases),
                         [](const testing::TestParamInfo<SilentCase>& info) {
                             return info.index == 0 ? std::string("MutedByThePlayer") : std::string("DesktopSaysOff");
                         });

TEST_F(SoundOnX, WithoutASoundServerTheGamePlaysOnSilentlyAndAtOnce)
{
    ASSERT_TRUE(Start("unix:" + folder.File("no-server-here")));
    const auto took = FitAPiece();
    ASSERT_TRUE(took) << "no cell took the tray's piece";
    EXPECT_LT(*took, std::chrono::milliseconds(1000));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(PlaysOn()) << ProgramLog();
}

}  // namespace
