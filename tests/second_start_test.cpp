// A later start hands its message to the running game over the folder
// lock's door: the window comes forward for each whole hand-over of the
// user's own, a picture's path arrives byte for byte, and no caller, of
// another user or slow or wordless, holds the window's thread or raises it.
#include "app/second_start.h"
#include "toolkit/folder_lock.h"
#include "toolkit/hand_over.h"

#include "tests/support/another_user.h"
#include "tests/support/error_recorder.h"
#include "tests/support/temp_folder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
using testing_support::TempFolder;
using toolkit::FolderLock;

namespace {

// Plays both sides in one process: the running game lives on the test's own thread, and later
// starts or odd callers work from other threads or through a bare socket. The game therefore
// answers only while the test runs events through Pump().
class SecondStart : public testing::Test {
protected:
    SecondStart()
    {
        // Both places lead to the test's own folder, so the door is made there and cannot meet
        // that of a real game.
        place.runtimeFolder = runtime.Path();
        place.sharedTemporary = runtime.Path();
        place.doorWait = 100ms;
    }

    /// The running game: its lock, its window (hidden, so that a raise
    /// shows), and what reached it.
    void Run()
    {
        running = std::make_unique<FolderLock>(game.Path(), place);
        ASSERT_EQ(running->Held(), FolderLock::State::First);
        window = std::make_unique<QWidget>();
        RaiseOnLaterStarts(*running, *window, [this](const QByteArray& picture) { pictures.push_back(picture); });
    }

    // Rebuilds the door's path from the device and inode numbers of the game's folder: device 5
    // and inode 42 give quiltara-5-42.door. It must follow the naming of FolderLock, since the
    // bare sockets connect by this path.
    std::string Door() const
    {
        struct stat info {};
        stat(game.Path().c_str(), &info);
        return runtime.Path() + "/quiltara-" + std::to_string(info.st_dev) + "-" + std::to_string(info.st_ino) + ".door";
    }

    /// A connection to the door, as a caller of this process's user.
    int Knock() const
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // The address starts zeroed and the copy stops one byte short, so the path keeps its
        // closing zero.
        std::strncpy(address.sun_path, Door().c_str(), sizeof address.sun_path - 1);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            ADD_FAILURE() << "no door: " << std::strerror(errno);
        return fd;
    }

    /// Runs the window's events until `done` says so or `limit` has passed.
    template <class Done>
    bool Pump(Done done, std::chrono::milliseconds limit = 3s)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the deadline, so a result that is already there counts
        // even when time is up. Waiting on a future directly would stop this thread's events, and
        // the game could not answer.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    // Members are destroyed in reverse order, so the folders outlast the lock and the window that
    // use them.
    TempFolder game;
    TempFolder runtime;
    FolderLock::Place place;
    std::unique_ptr<FolderLock> running;
    std::unique_ptr<QWidget> window;  // after the lock: its door goes first
    std::vector<QByteArray> pictures;
    testing_support::ErrorRecorder boxes;
};

bool Ready(const std::future<int>& result)
{
    // A wait of no time only looks, so Pump() can ask again and again without blocking. The
    // futures here come from std::launch::async and thus are never reported as deferred.
    return result.wait_for(0s) == std::future_status::ready;
}

}  // namespace

TEST_F(SecondStart, APictureHandedOverArrivesByteForByteAndTheWindowComesForward)
{
    // In turn: no picture at all, a path with spaces, bytes that are not valid UTF-8, and a path
    // of exactly the greatest length, the slash plus one byte less than the limit.
    const QByteArray pictures_[] = {
        QByteArray(),
        QByteArray("/home/player/My Pictures/summer 2024.jpg"),
        QByteArray("/tmp/caf\xe9 \xff\xfe\x80/x.jpg"),
        QByteArray("/") + QByteArray(static_cast<qsizetype>(toolkit::kLongestHandOverPicture - 1), 'p'),
    };
    for (const QByteArray& picture : pictures_) {
        SCOPED_TRACE(picture.size());
        // A new lock and a new hidden window for each picture, so that a visible window can only
        // come from this hand-over.
        Run();
        FolderLock later(game.Path(), place);
        ASSERT_EQ(later.Held(), FolderLock::State::Elsewhere);
        auto status = std::async(std::launch::async, [&] { return HandOverToRunningGame(later, picture); });
        ASSERT_TRUE(Pump([&] { return Ready(status); }));
        EXPECT_EQ(status.get(), 0);
        EXPECT_TRUE(window->isVisible());
        // Without a picture the window still comes forward, but the callback must not be called
        // with an empty path.
        EXPECT_EQ(pictures, picture.isEmpty() ? std::vector<QByteArray>() : std::vector<QByteArray> {picture});
        pictures.clear();
        // The window goes before the lock, the same order in which the fixture destroys them.
        window.reset();
        running.reset();
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.messages.join(" | ").toStdString();
}

TEST_F(SecondStart, ACallerOfAnotherUserIsClosedUnreadAndRaisesNothing)
{
    if (const std::string why = testing_support::WhyNoOtherUser(); !why.empty())
        GTEST_SKIP() << why;
    Run();
    // The pipe tells this thread when the other user's message has been sent. No events run before
    // that, so the game finds the whole message waiting and has every chance to read it.
    int sent[2];
    ASSERT_EQ(pipe(sent), 0);
    const std::string door = Door();
    const std::string message = *toolkit::FormatHandOver({"", "", "/picture.jpg"});
    // The other user reaches the door (with root's access to the folder)
    // and hands over a perfect message before the game looks.
    auto outcome = std::async(std::launch::async, [&] {
        return testing_support::RunAsAnotherUser(
            [&] {
                sockaddr_un address {};
                address.sun_family = AF_UNIX;
                std::strncpy(address.sun_path, door.c_str(), sizeof address.sun_path - 1);
                const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                    return 10;
                const bool whole = send(fd, message.data(), message.size(), 0) == static_cast<ssize_t>(message.size());
                shutdown(fd, SHUT_WR);
                [[maybe_unused]] const ssize_t told = write(sent[1], "s", 1);
                char answer = 0;
                const ssize_t n = read(fd, &answer, 1);
                if (!whole)
                    return 11;
                // On Linux, closing a local socket that still holds unread bytes gives the other
                // end ECONNRESET, which proves the message was not read. A plain end of file (1)
                // means it was read first, and a byte received (2) means an answer. 10 and 11
                // stand for a failed connection and a short send.
                return n < 0 && errno == ECONNRESET ? 0 : n == 0 ? 1 : 2;
            },
            true);
    });
    char word = 0;
    ASSERT_EQ(read(sent[0], &word, 1), 1) << "the other user could not knock";
    ASSERT_TRUE(Pump([&] { return Ready(outcome); }));
    EXPECT_EQ(outcome.get(), 0) << "1: read, then closed; 2: answered";
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(pictures.empty());
    close(sent[0]);
    close(sent[1]);
}

TEST_F(SecondStart, ACallerThatHandsNothingOverRaisesNothing)
{
    Run();
    const std::string valid = *toolkit::FormatHandOver({"", "", "/picture.jpg"});
    const std::pair<const char*, std::string> callers[] = {
        {"no word", ""},
        {"no hand-over", "hello\n"},
        {"half a hand-over", valid.substr(0, valid.size() - 3)},
        {"too much", valid + std::string(toolkit::kLongestHandOver, 'x')},
    };
    for (const auto& [name, message] : callers) {
        SCOPED_TRACE(name);
        const int fd = Knock();
        const std::string& bytes = message;  // a binding of its own: clang 14 cannot capture a structured one
        // Sending has its own thread because a long message may block until the game reads, and
        // the game reads on this one. MSG_NOSIGNAL turns a door closed early into an error instead
        // of a SIGPIPE that would end the test program.
        std::thread sender([&] {
            [[maybe_unused]] const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            // Marks the end of the message, so the half hand-over is really cut short and not
            // merely still on its way.
            shutdown(fd, SHUT_WR);
        });
        // Until the game lets go of the caller.
        pollfd closed {fd, POLLIN, 0};
        // Polls with no wait, so events keep running between looks. A close by the game makes the
        // socket readable, as an answer would; the read below tells them apart.
        EXPECT_TRUE(Pump([&] { return poll(&closed, 1, 0) == 1; }));
        sender.join();
        char answer = 0;
        // 0 is an orderly close and -1 a reset; both are fine, and only a received byte counts as
        // an answer.
        EXPECT_LE(read(fd, &answer, 1), 0) << "answered";
        close(fd);
    }
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(pictures.empty());
}

TEST_F(SecondStart, ACallerSendingAByteAtATimeNeitherHoldsTheWindowNorRaisesIt)
{
    Run();
    const std::string message = *toolkit::FormatHandOver({"", "", "/picture.jpg"});
    const int fd = Knock();
    // Set by the sender when a send fails, which is how it learns that the game has closed the
    // connection. It is atomic because this thread reads it meanwhile.
    std::atomic<bool> cut {false};
    std::thread sender([&] {
        for (std::size_t at = 0; at < message.size() && !cut; ++at) {
            cut = send(fd, &message[at], 1, MSG_NOSIGNAL) != 1;
            std::this_thread::sleep_for(100ms);
        }
    });
    // The window's timer keeps its time while the caller dawdles.
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longestGap = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        // Ticks are due every 20 ms and run only when this thread handles events, so a read that
        // blocked it would show as one long gap between two ticks.
        longestGap = std::max(longestGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    ticks.start(20);
    EXPECT_TRUE(Pump([&] { return cut.load(); }, 4s)) << "the caller was not cut short";
    ticks.stop();
    // The sender must be finished before its socket is closed, or it could write to a descriptor
    // that is no longer its own.
    sender.join();
    close(fd);
    EXPECT_LT(longestGap, 1000) << "the window's thread stood still for " << longestGap << " ms";
    EXPECT_FALSE(window->isVisible());

    // The door still takes a proper hand-over after it.
    FolderLock later(game.Path(), place);
    auto status = std::async(std::launch::async, [&] { return HandOverToRunningGame(later); });
    ASSERT_TRUE(Pump([&] { return Ready(status); }));
    EXPECT_EQ(status.get(), 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(SecondStart, AStartThatCannotReachTheGameSaysSoInABoxAndEndsWithinASecond)
{
    // Only the lock is taken, without Run(), so there is no door yet. The case without a door must
    // come first, because the second one opens it for good.
    running = std::make_unique<FolderLock>(game.Path(), place);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* box;
    };
    std::vector<int> held;
    const Case cases[] = {
        {"starting or closing: no door", [] {},
         "The game is starting or closing in this folder. Try again in a moment."},
        {"a full queue at a door nobody answers",
         [&] {
             running->OpenDoor();
             sockaddr_un address {};
             address.sun_family = AF_UNIX;
             std::strncpy(address.sun_path, Door().c_str(), sizeof address.sun_path - 1);
             while (held.size() < 1000) {
                 // Non-blocking, so that connecting to a full queue fails at once instead of
                 // waiting. That failure ends the loop; the bound of 1000 stops it if the queue
                 // never fills.
                 const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
                 if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                     close(fd);
                     break;
                 }
                 // Kept open until the end of the test, so that each connection goes on occupying
                 // its place in the queue.
                 held.push_back(fd);
             }
         },
         "The game already runs in this folder but does not answer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        boxes.messages.clear();
        FolderLock later(game.Path(), place);
        ASSERT_EQ(later.Held(), FolderLock::State::Elsewhere);
        // No Pump() here: the game is meant to stay silent, and the start has to give up by
        // itself.
        auto status = std::async(std::launch::async, [&] { return HandOverToRunningGame(later); });
        const bool ended = status.wait_for(2500ms) == std::future_status::ready;
        EXPECT_TRUE(ended) << "the start still waits";
        if (!ended)
            running.reset();  // lets it go
        // get() also waits for the other thread to finish, so the list of boxes is complete when
        // it is compared. Exactly one box is expected.
        EXPECT_EQ(status.get(), 1);
        EXPECT_EQ(boxes.messages, QStringList {QString::fromUtf8(c.box)});
    }
    for (const int fd : held)
        close(fd);
}
