// Which sound each event of play gives, when the game is silent, and how
// the sound thread hands events to its output.
#include "play/event_sounds.h"
#include "play/sound_cues.h"
#include "puzzle/board.h"
#include "puzzle/picture_choices.h"
#include "puzzle/random.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace play;

TEST(SoundCues, EachEventItsSoundAndNoneWhenThePlayerOrTheDesktopSaysSilence)
{
    struct Case {
        GameEvent event;
        const char* sound;
    } const cases[] = {
        {GameEvent::PieceFitted, "sounds/fit.wav"},
        {GameEvent::DropRefused, "sounds/refused.wav"},
        {GameEvent::PieceBackToTray, "sounds/refused.wav"},
        {GameEvent::DropOffBoard, ""},
        {GameEvent::Won, "sounds/win.wav"},
        {GameEvent::WonWithBestTime, "sounds/best-time.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound);
        // Empty settings leave the sound on. Each flag on its own, and both together, must turn
        // the same event into an empty name, which stands for silence.
        EXPECT_EQ(SoundFor(c.event, {}), c.sound);
        EXPECT_EQ(SoundFor(c.event, {true, false}), "");
        EXPECT_EQ(SoundFor(c.event, {false, true}), "");
        EXPECT_EQ(SoundFor(c.event, {true, true}), "");
    }
}

TEST(SoundCues, DropsAreToldApartByWhereTheyLanded)
{
    puzzle::Board board;
    puzzle::RandomGenerator random;
    puzzle::AssignEdgeCodes(board, 3, 3, random);
    const DropTarget target {board, 3, 3};
    // One cell pitch plus 40 in both directions puts this point inside the 3 x 3 grid, away from
    // its outer edges.
    const QPoint overGrid(puzzle::CellPitchX + 40, puzzle::CellPitchY + 40);
    // Three pitches cover all three columns, so another 60 to the right lies past the grid
    // although y is still level with the first row.
    const QPoint pastGrid(3 * puzzle::CellPitchX + 60, 10);
    EXPECT_EQ(TrayDropEvent({Landing::OnCell, {1, 1}}, target, overGrid), GameEvent::PieceFitted);
    EXPECT_EQ(TrayDropEvent({Landing::Home, {}}, target, overGrid), GameEvent::DropRefused);
    // The landing is the same as in the line before. Only the drop point tells a refused piece,
    // which has a sound, from one dropped off the board, which has none.
    EXPECT_EQ(TrayDropEvent({Landing::Home, {}}, target, pastGrid), GameEvent::DropOffBoard);
    EXPECT_EQ(BoardDropEvent({Landing::OnCell, {0, 2}}), GameEvent::PieceFitted);
    EXPECT_EQ(BoardDropEvent({Landing::InTray, {}}), GameEvent::PieceBackToTray);
    EXPECT_EQ(BoardDropEvent({Landing::Home, {}}), GameEvent::DropRefused);
}

namespace {

// Stands in for libcanberra and the desktop's setting.
struct Recorder {
    // Guards `played`, which the sound thread fills through the backend.
    std::mutex mutex;
    std::vector<std::string> played;
    // The flags are atomic because the test flips them while the sound thread may be reading them.
    std::atomic<bool> desktopOff {false};
    std::atomic<bool> fail {false};
    // Counts attempts, failed ones included, so it can be larger than the size of `played`.
    std::atomic<int> calls {0};

    // Both callbacks hold a pointer to this recorder, so it has to outlive the EventSounds that
    // uses them. The tests declare the recorder first for that reason.
    EventSounds::Backend Backend()
    {
        return {[this](const std::string& path) {
                    ++calls;
                    const std::lock_guard lock(mutex);
                    if (!fail)
                        played.push_back(path);
                    return !fail;
                },
                [this] { return desktopOff.load(); }};
    }
};

}  // namespace

TEST(EventSounds, PlaysByFullPathAndKeepsSilentWhenMutedOrWhenTheDesktopSaysSo)
{
    Recorder recorder;
    EventSounds sounds("/data", recorder.Backend());
    sounds.Hear(GameEvent::PieceFitted);
    sounds.Hear(GameEvent::DropOffBoard);
    // Muting counts at the moment of hearing. `Won` is heard while muted and must stay lost, even
    // though the sound is switched back on before the queue is drained.
    sounds.SetMuted(true);
    sounds.Hear(GameEvent::Won);
    sounds.SetMuted(false);
    sounds.Drain();  // the desktop's setting is read as each sound is played
    recorder.desktopOff = true;
    sounds.Hear(GameEvent::DropRefused);
    // Without this wait the refused sound might be reached only after `desktopOff` is false again,
    // and would then be played.
    sounds.Drain();
    recorder.desktopOff = false;
    sounds.Hear(GameEvent::WonWithBestTime);
    sounds.Drain();
    // Read without the mutex, which relies on Drain having seen the last queued sound through.
    EXPECT_EQ(recorder.played, (std::vector<std::string> {"/data/sounds/fit.wav", "/data/sounds/best-time.wav"}));
}

TEST(EventSounds, AFailingOutputIsSilenceAndTheNextSoundIsTriedAgain)
{
    Recorder recorder;
    recorder.fail = true;
    EventSounds sounds("/data", recorder.Backend());
    sounds.Hear(GameEvent::PieceFitted);
    // The first sound must meet the failure before the flag is cleared, or it would simply be
    // played.
    sounds.Drain();
    recorder.fail = false;
    sounds.Hear(GameEvent::Won);
    sounds.Drain();
    // Two calls for two events: the failed sound is dropped and not repeated, and the failure does
    // not stop the output from being asked again.
    EXPECT_EQ(recorder.calls, 2);
    EXPECT_EQ(recorder.played, std::vector<std::string> {"/data/sounds/win.wav"});
}

TEST(EventSounds, AStuckOutputNeverHoldsUpTheCallerAndOnlyTheLatestFewWait)
{
    std::mutex gate;
    // Held from the start, so the first sound to reach the output blocks there and the rest pile
    // up behind it.
    std::unique_lock closed(gate);
    std::atomic<int> played {0};
    {
        EventSounds sounds("/data", {[&](const std::string&) {
                                         const std::lock_guard wait(gate);
                                         ++played;
                                         return true;
                                     },
                                     [] { return false; }});
        const auto start = std::chrono::steady_clock::now();
        // A hundred events against a blocked output. If Hear waited for the output even once, the
        // test would hang here, as the gate opens only after the loop.
        for (int i = 0; i < 100; ++i)
            sounds.Hear(GameEvent::PieceFitted);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        // Must come before Drain, which would otherwise wait for an output that is itself waiting
        // for this lock.
        closed.unlock();
        sounds.Drain();
        // The one under way when the gate opened, and at most four waiting.
        EXPECT_LE(played.load(), 5);
        // Dropping older events must not empty the queue altogether.
        EXPECT_GE(played.load(), 1);
    }
}

TEST(EventSounds, AnOutputThatNeverEndsDoesNotHoldTheEnd)
{
    // Shared with the sound thread, which outlives the sounds here.
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    // The callback captures its own copy of this pointer, so the gate stays alive for a thread
    // that is still inside the output after the test has returned.
    const auto gate = std::make_shared<Gate>();
    const auto start = std::chrono::steady_clock::now();
    {
        EventSounds sounds("/data", {[gate](const std::string&) {
                                         std::unique_lock lock(gate->mutex);
                                         // The five seconds are well over the one second allowed
                                         // below, so an end that waited for the output would show.
                                         // They also bound the thread's life if the gate were
                                         // never opened.
                                         gate->opened.wait_for(lock, std::chrono::seconds(5), [&] { return gate->open; });
                                         return true;
                                     },
                                     [] { return false; }});
        sounds.Hear(GameEvent::PieceFitted);
    }
    // The block above has closed, so this time includes the destructor of `sounds`.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    const std::lock_guard lock(gate->mutex);
    // Lets the thread left behind finish now instead of sitting out its five seconds.
    gate->open = true;
    gate->opened.notify_all();
}

TEST(EventSounds, OnlyAPlainFileOfASoundsSizeIsOpenedAndAPipeNeverWaits)
{
    const testing_support::TempFolder folder;
    // With the limit of 4096 used below, 1000 bytes pass and 5000 are too many.
    folder.Write("fit.wav", std::string(1000, 'x'));
    folder.Write("huge.wav", std::string(5000, 'x'));
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here. That is why the call on it is timed.
    ASSERT_EQ(mkfifo(folder.File("pipe.wav").c_str(), 0600), 0);
    const int plain = OpenSoundFile(folder.File("fit.wav"), 4096);
    EXPECT_GE(plain, 0);
    // On success the caller owns the descriptor.
    if (plain >= 0)
        close(plain);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(OpenSoundFile(folder.File("pipe.wav"), 4096), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(OpenSoundFile(folder.File("huge.wav"), 4096), -1);
    // A folder and a device that yields bytes without end are both turned down, as neither is a
    // regular file.
    EXPECT_EQ(OpenSoundFile(folder.Path(), 4096), -1);
    EXPECT_EQ(OpenSoundFile("/dev/zero", 4096), -1);
    EXPECT_EQ(OpenSoundFile(folder.File("missing.wav"), 4096), -1);
}

TEST(EventSounds, ASoundServerThatNeverAnswersDoesNotHoldTheEnd)
{
    // A server socket that takes every connection and never says a word.
    const testing_support::TempFolder folder;
    folder.Write("sounds/fit.wav", std::string(64, 'x'));
    const std::string socketPath = folder.File("silent");
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // Strictly less, because the copy below takes the terminating zero along and needs one more
    // byte than the path's length.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Nothing ever calls accept. The kernel completes a connection as soon as it is queued here,
    // so the client gets through and then waits for a reply.
    ASSERT_EQ(listen(server, 16), 0);
    const QByteArray before = qgetenv("PULSE_SERVER");
    // Has to be set before the sounds exist, so that the PulseAudio client finds this socket when
    // it connects.
    qputenv("PULSE_SERVER", QByteArray("unix:") + socketPath.c_str());
    const auto start = std::chrono::steady_clock::now();
    {
        // No backend is given, so this runs the class's own output instead of a recorder.
        EventSounds sounds(folder.Path());
        sounds.Hear(GameEvent::PieceFitted);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // well into the connection
    }
    // Includes the 200 ms of sleep, which leaves less than 800 ms for everything else, the
    // destructor among it.
    const auto took = std::chrono::steady_clock::now() - start;
    // A null array means the variable was not set at all, which differs from set but empty. Either
    // state is put back for the tests that follow.
    if (before.isNull())
        qunsetenv("PULSE_SERVER");
    else
        qputenv("PULSE_SERVER", before);
    EXPECT_LT(took, std::chrono::seconds(1));
    close(server);  // the thread left behind sees the connection end
}

TEST(SoundChoice, KeptBesideTheWholePictureChoiceAndDamageGivesTheDefaults)
{
    using puzzle::ParsePictureChoices;
    // The defaults are sounds on and whole picture off. One bad `sounds` value costs the other
    // choice too: `sounds loud` after `whole-picture yes` gives true and false. A `window-place`
    // line with two numbers, however, does not cost the `sounds off` after it.
    struct Case {
        const char* text;
        bool sounds;
        bool whole;
    } const cases[] = {
        {"quiltara-choices 1\r\nwhole-picture yes\r\nsounds off\r\n", false, true},
        {"quiltara-choices 1\r\nsounds off\r\nwhole-picture yes\r\n", false, true},
        {"quiltara-choices 1\r\nsounds on\r\n", true, false},
        {"quiltara-choices 1\r\nwhole-picture yes\r\n", true, true},  // a file from before sounds
        {"quiltara-choices 1\r\nwindow-place 3 4\r\nsounds off\r\n", false, false},
        {"quiltara-choices 1\r\nwhole-picture yes\r\nsounds loud\r\n", true, false},
        {"quiltara-choices 1\r\nsounds\r\n", true, false},
    };
    for (const Case& c : cases) {
        const puzzle::PictureChoices choices = ParsePictureChoices(c.text);
        EXPECT_EQ(choices.sounds, c.sounds) << c.text;
        EXPECT_EQ(choices.wholePicture, c.whole) << c.text;
    }
    testing_support::TempFolder folder;
    for (const bool whole : {false, true}) {
        puzzle::PictureChoices written;
        written.wholePicture = whole;
        // Off is not the default, so a choice lost in writing or reading would come back as on and
        // be noticed.
        written.sounds = false;
        puzzle::WritePictureChoices(written, folder.File("choices.dat"));
        const puzzle::PictureChoices read = puzzle::ReadPictureChoices(folder.File("choices.dat"));
        EXPECT_FALSE(read.sounds);
        EXPECT_EQ(read.wholePicture, whole);
    }
}
