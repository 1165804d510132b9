// One game per folder and user: the lock and its door are the user's alone.
// Attacks come from a process of another user (the tests run as root to
// make one; elsewhere they are skipped with a word).
#include "toolkit/folder_lock.h"
#include "toolkit/hand_over.h"

#include "tests/support/another_user.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;
using testing_support::TempFolder;
using toolkit::FolderLock;
namespace fs = std::filesystem;

namespace {

// Gives every test fresh folders in place of the user's runtime folder and /tmp. Locks made with
// Place() in the same test share these folders, which is how a second start can find the first.
class FolderLockTest : public testing::Test {
protected:
    // Returns a copy that a test may alter, for instance to name another runtime folder. The wait
    // is how long a start gives a running game whose door is shut.
    FolderLock::Place Place(std::chrono::milliseconds doorWait = 300ms) const
    {
        FolderLock::Place place;
        place.runtimeFolder = runtime.Path();
        place.sharedTemporary = shared.Path();
        place.doorWait = doorWait;
        return place;
    }

    TempFolder game;     ///< the player's folder
    TempFolder runtime;  ///< the user's runtime folder, 0700
    TempFolder shared;   ///< stands for /tmp
};

void Permit(const std::string& path, fs::perms perms)
{
    // Replaces the whole set of permission bits, so any bit not named is taken away.
    fs::permissions(path, perms);
}

/// Connections to `door` that nobody takes, until its queue is full.
std::vector<int> FillQueue(const std::string& door)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The address starts out zeroed and its last byte is never written, so the path always ends in
    // a zero.
    std::strncpy(address.sun_path, door.c_str(), sizeof address.sun_path - 1);
    std::vector<int> held;
    for (int i = 0; i < 1000; ++i) {
        // Non-blocking, so that connecting to a full queue fails at once instead of waiting; that
        // failure ends the loop. The connections fill the queue only while they are open, and the
        // caller has to close them.
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(fd);
            break;
        }
        held.push_back(fd);
    }
    return held;
}

// Rebuilds the door's name as the lock forms it, so the two must change together. Device 2 and
// inode 5 give "quiltara-2-5.door"; the name depends on the folder itself and not on the path used
// to reach it.
std::string DoorOf(const std::string& runtime, const std::string& game)
{
    struct stat info {};
    stat(game.c_str(), &info);
    return runtime + "/quiltara-" + std::to_string(info.st_dev) + "-" + std::to_string(info.st_ino) + ".door";
}

}  // namespace

TEST_F(FolderLockTest, AnotherUserHoldingTheFolderOrItsOldSocketNameBlocksNoStartAndCannotEnter)
{
    if (const std::string why = testing_support::WhyNoOtherUser(); !why.empty())
        GTEST_SKIP() << why;
    // The other user needs to read and enter the folder to open it, and an open descriptor is all
    // that flock asks for.
    Permit(game.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                            | fs::perms::others_read | fs::perms::others_exec);
    struct stat info {};
    ASSERT_EQ(stat(game.Path().c_str(), &info), 0);
    // What locked a folder before: flock on the folder itself and a socket
    // name outside the file system, built from the user id and the folder.
    const std::string oldName =
        "quiltara-" + std::to_string(geteuid()) + "-" + std::to_string(info.st_dev) + "-" + std::to_string(info.st_ino);
    const std::string folder = game.Path();
    testing_support::AnotherUserProcess attacker([&] {
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // The first byte of the path stays zero, which on Linux marks a name outside the file
        // system. Such a name has no end mark, so the length must count exactly that zero and the
        // characters after it.
        std::memcpy(address.sun_path + 1, oldName.data(), oldName.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + oldName.size());
        const int squatter = socket(AF_UNIX, SOCK_STREAM, 0);
        const int filler = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        // The steps depend on each other in this order. With a queue length of 0, the single
        // filler connection leaves no room, so anyone connecting to the old name in blocking mode
        // would be stuck.
        return fd >= 0 && flock(fd, LOCK_EX) == 0 && bind(squatter, reinterpret_cast<sockaddr*>(&address), length) == 0
            && listen(squatter, 0) == 0 && connect(filler, reinterpret_cast<sockaddr*>(&address), length) == 0;
    });
    ASSERT_TRUE(attacker.Ready()) << "the other user could not hold the folder and the old name";

    const auto started = std::chrono::steady_clock::now();
    FolderLock first(game.Path(), Place());
    EXPECT_EQ(first.Held(), FolderLock::State::First) << first.Problem();
    // Shows that the start waited neither for the other user's flock nor at the full socket;
    // either would hold it up for as long as that process lives.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    // The door must be open before the second start, which otherwise waits for the first game to
    // end.
    ASSERT_TRUE(first.OpenDoor());
    FolderLock second(game.Path(), Place());
    EXPECT_EQ(second.Held(), FolderLock::State::Elsewhere);

    // Nothing of the lock can be opened, taken or knocked at by the other user.
    const std::string door = DoorOf(runtime.Path(), game.Path());
    // Cuts off the five characters of ".door": the lock file lies beside the door under the same
    // name.
    const std::string lockFile = door.substr(0, door.size() - 5) + ".lock";
    // The result is 0 only if both the connection and the opening of the lock file were refused.
    EXPECT_EQ(testing_support::RunAsAnotherUser([&] {
                  sockaddr_un address {};
                  address.sun_family = AF_UNIX;
                  std::strncpy(address.sun_path, door.c_str(), sizeof address.sun_path - 1);
                  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                  const bool knocked = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
                  const bool opened = open(lockFile.c_str(), O_RDONLY) >= 0;
                  return knocked || opened ? 1 : 0;
              }),
              0);
}

TEST_F(FolderLockTest, AFolderThatMayNotBeReadIsLockedAllTheSame)
{
    if (const std::string why = testing_support::WhyNoOtherUser(); !why.empty())
        GTEST_SKIP() << why;
    // Root reads any folder: the player here is the other user, in a folder
    // of theirs of mode 0300 (written and searched, not read).
    ASSERT_EQ(chown(game.Path().c_str(), testing_support::kAnotherUser, testing_support::kAnotherUser), 0);
    // The runtime folder has to change hands too, as the lock is only kept in a folder that
    // belongs to the user who starts the game.
    ASSERT_EQ(chown(runtime.Path().c_str(), testing_support::kAnotherUser, testing_support::kAnotherUser), 0);
    Permit(game.Path(), fs::perms::owner_write | fs::perms::owner_exec);
    const FolderLock::Place place = Place(100ms);
    const std::string folder = game.Path();
    const int outcome = testing_support::RunAsAnotherUser([&] {
        if (open(folder.c_str(), O_RDONLY | O_DIRECTORY) >= 0)
            return 3;  // not the case this is about
        FolderLock first(folder, place);
        FolderLock second(folder, place);
        // Bit 1 reports on the first lock and bit 2 on the second. Both objects live until the
        // return, so the second start meets a lock that is still held.
        return (first.Held() == FolderLock::State::First ? 0 : 1) | (second.Held() == FolderLock::State::Elsewhere ? 0 : 2);
    });
    EXPECT_EQ(outcome, 0) << "1: the first start holds no lock; 2: the second is not told of the first";
}

TEST_F(FolderLockTest, TheLockLivesOnlyInAFolderOfTheUsersAlone)
{
    // The folder the lock falls back to in the shared temporary folder, named after the user id.
    const std::string own = shared.File("quiltara-" + std::to_string(geteuid()));
    struct Case {
        const char* name;
        // Called inside the loop and not while the table is built, as each round first resets the
        // runtime folder's permissions and would undo what the case arranged.
        std::function<std::string()> runtimeFolder;  ///< makes it; returns what the environment says
        bool runtimeUsed;
    };
    const std::vector<Case> cases = {
        {"private", [&] { return runtime.Path(); }, true},
        {"open to others", [&] { Permit(runtime.Path(), fs::perms::owner_all | fs::perms::others_exec); return runtime.Path(); }, false},
        {"relative", [&] { return std::string("run"); }, false},
        {"missing", [&] { return runtime.File("none"); }, false},
        {"unset", [&] { return std::string(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a fallback folder left by an earlier round would blur what the current one
        // created.
        fs::remove_all(own);
        Permit(runtime.Path(), fs::perms::owner_all);
        FolderLock::Place place = Place();
        place.runtimeFolder = c.runtimeFolder();
        FolderLock lock(game.Path(), place);
        EXPECT_EQ(lock.Held(), FolderLock::State::First) << lock.Problem();
        ASSERT_TRUE(lock.OpenDoor());
        // The door must be in exactly one of the two places. The runtime folder is not emptied
        // between rounds, so this also needs the first round's door to have gone with its lock.
        EXPECT_EQ(fs::exists(DoorOf(runtime.Path(), game.Path())), c.runtimeUsed);
        EXPECT_EQ(fs::exists(DoorOf(own, game.Path())), !c.runtimeUsed);
        if (!c.runtimeUsed) {
            EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
        }
    }

    // A folder of that name that others may enter is not taken over: the
    // game runs, and says why it cannot tell a second game apart.
    fs::remove_all(own);
    fs::create_directory(own);
    Permit(own, fs::perms::all);
    FolderLock::Place place = Place();
    // With no runtime folder given, the lock has to turn to the shared one, where the folder open
    // to everybody stands in its way.
    place.runtimeFolder.clear();
    FolderLock lock(game.Path(), place);
    EXPECT_EQ(lock.Held(), FolderLock::State::Unguarded);
    EXPECT_NE(lock.Problem().find(own), std::string::npos) << lock.Problem();
}

TEST_F(FolderLockTest, AStartWaitsForAGameWhoseDoorHasClosedAndTakesTheLockWhenItEnds)
{
    // Held by pointer so that the test can end this game at a chosen moment, with reset() below.
    auto running = std::make_unique<FolderLock>(game.Path(), Place());
    ASSERT_EQ(running->Held(), FolderLock::State::First);
    ASSERT_TRUE(running->OpenDoor());
    EXPECT_EQ(FolderLock(game.Path(), Place()).Held(), FolderLock::State::Elsewhere);

    // The window has closed; the game is still writing on its way out.
    running->CloseDoor();
    // Runs on another thread because the constructor itself does the waiting. Its 5 seconds are
    // longer than the 300 ms and 3 s allowed below together, so a start that is ready in time was
    // woken by the lock's release and not by its own limit.
    auto next = std::async(std::launch::async, [&] { return FolderLock(game.Path(), Place(5s)).Held(); });
    // A timeout is the result wanted here: the lock is still held, so the start must not have
    // finished.
    EXPECT_EQ(next.wait_for(300ms), std::future_status::timeout) << "the start did not wait for the closing game";
    running.reset();
    ASSERT_EQ(next.wait_for(3s), std::future_status::ready);
    EXPECT_EQ(next.get(), FolderLock::State::First);
}

TEST_F(FolderLockTest, AStartThatCannotReachTheGameSaysSoWithinItsBound)
{
    FolderLock running(game.Path(), Place());
    ASSERT_EQ(running.Held(), FolderLock::State::First);
    const std::string message = *toolkit::FormatHandOver({});
    using Reached = FolderLock::Reached;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Reached expected;
    };
    std::vector<int> held;
    // The rows build on one another and must keep their order: the second opens the door, and the
    // third fills the queue of that same door.
    const std::vector<Case> cases = {
        {"no door yet, or no longer", [] {}, Reached::NoDoor},
        {"a door nobody answers at", [&] { running.OpenDoor(); }, Reached::NoAnswer},
        {"a door whose queue is full", [&] { held = FillQueue(DoorOf(runtime.Path(), game.Path())); }, Reached::NoAnswer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // A short wait is enough, as the first case has no door and the start has to sit the wait
        // out before it reports Elsewhere.
        FolderLock later(game.Path(), Place(50ms));
        ASSERT_EQ(later.Held(), FolderLock::State::Elsewhere);
        // Run aside: a start that hangs must not hang the test with it.
        auto told = std::async(std::launch::async, [&] { return later.Tell(message, 400ms); });
        const bool ended = told.wait_for(2s) == std::future_status::ready;
        EXPECT_TRUE(ended) << "the start still waits after 2 s";
        // get() below waits without a limit, so a start that hangs has to be let go by closing the
        // door it is stuck at.
        if (!ended)
            running.CloseDoor();
        EXPECT_EQ(told.get(), c.expected);
    }
    // Makes sure that the third case had connections waiting and did not pass with an empty queue.
    EXPECT_GT(held.size(), 0u);
    for (const int fd : held)
        close(fd);
}

TEST(HandOverMessage, EveryPartComesBackByteForByteAndAnythingElseIsNoHandOver)
{
    // The last row has its first part and its picture exactly at their longest. The row before it
    // shows that a picture's path may hold a line break and bytes that are not UTF-8.
    const std::vector<toolkit::HandOver> kept = {
        {},
        {"token-1", "quiltara-2_TIME3", ""},
        {"", "", "/home/player/My Pictures/a b.jpg"},
        {"", "", std::string("/tmp/caf\xe9 \xff\xfe\x80/line\nbreak.jpg")},
        {std::string(toolkit::kLongestActivation, 't'), "", "/" + std::string(toolkit::kLongestHandOverPicture - 1, 'p')},
    };
    for (const toolkit::HandOver& handOver : kept) {
        const auto message = toolkit::FormatHandOver(handOver);
        ASSERT_TRUE(message) << handOver.picture.size();
        EXPECT_EQ(toolkit::ParseHandOver(*message), handOver);
        EXPECT_LE(message->size(), toolkit::kLongestHandOver);
        // Any message cut short is none.
        for (std::size_t end = 0; end < message->size(); end += 7)
            EXPECT_FALSE(toolkit::ParseHandOver(message->substr(0, end))) << end;
    }
    // The lengths here are one past the limit. A line break is refused in the first part although
    // a picture may hold one, and a zero byte is refused in the picture; its explicit length of 4
    // keeps the string from ending at that zero.
    const std::vector<toolkit::HandOver> unfit = {
        {"", "", "/" + std::string(toolkit::kLongestHandOverPicture, 'p')},
        {"", "", std::string("/a\0b", 4)},
        {"line\nbreak", "", ""},
        {"", std::string(toolkit::kLongestActivation + 1, 'i'), ""},
    };
    for (const toolkit::HandOver& handOver : unfit)
        EXPECT_FALSE(toolkit::FormatHandOver(handOver));
    const std::string valid = *toolkit::FormatHandOver({"", "", "/p.jpg"});
    // The heading with its version is 20 characters long, so substr(20) keeps all that follows and
    // only the version differs. Each part is written as its length, a colon and its bytes: 99999
    // promises more than there is, -1 is no length, and the six bytes of "/p.jpg" are followed by
    // X where the line should end.
    for (const std::string& damaged : {std::string(), std::string("\n"), valid + "x", "quiltara-hand-over 2" + valid.substr(20),
                                       std::string("quiltara-hand-over 1\n0:\n0:\n99999:x\n"),
                                       std::string("quiltara-hand-over 1\n0:\n0:\n-1:\n"),
                                       std::string("quiltara-hand-over 1\n0:\n0:\n6:/p.jpgX")})
        EXPECT_FALSE(toolkit::ParseHandOver(damaged)) << damaged;
}
