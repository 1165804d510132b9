#include "toolkit/folder_lock.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace toolkit {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kDoorQueue = 16;
constexpr milliseconds kLookAgain {25};

/// Only the user's own processes may talk to the game, whatever reached it.
bool PeerIsUser(int fd)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer
        && peer.uid == geteuid();
}

/// A folder of this user's that nobody else may enter, held open from here
/// on so that what is checked is what is used; -1 otherwise.
int OpenPrivateFolder(const std::string& path, bool followLink)
{
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    struct stat info {};
    if (fd >= 0 && fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid()
        && (info.st_mode & 077) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

int MilliSecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, 60'000));
}

/// The door's address: its path, or where the path is too long for one, the
/// same folder reached through the descriptor that holds it open.
sockaddr_un DoorAddress(const std::string& placePath, int placeFd, const std::string& name, socklen_t& length)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::string path = placePath + "/" + name;
    if (path.size() >= sizeof address.sun_path)
        path = "/proc/self/fd/" + std::to_string(placeFd) + "/" + name;
    std::memcpy(address.sun_path, path.data(), std::min(path.size(), sizeof address.sun_path - 1));
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    return address;
}

}  // namespace

FolderLock::Place FolderLock::PlaceOfThisSession()
{
    Place place;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"))
        place.runtimeFolder = runtime;
    return place;
}

FolderLock::FolderLock(const std::string& folder) : FolderLock(folder, PlaceOfThisSession()) {}

FolderLock::FolderLock(const std::string& folder, const Place& place)
{
    // The folder is known by its identity: stat needs no permission on the
    // folder itself, so a folder that may not be read is locked as well.
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) {
        problem_ = "the game's folder cannot be looked at: " + std::string(std::strerror(errno));
        return;
    }
    const std::string key = "quiltara-" + std::to_string(info.st_dev) + "-" + std::to_string(info.st_ino);
    lockName_ = key + ".lock";
    doorName_ = key + ".door";
    Take(place);
}

void FolderLock::Take(const Place& place)
{
    if (!place.runtimeFolder.empty() && place.runtimeFolder.front() == '/') {
        placeFd_ = OpenPrivateFolder(place.runtimeFolder, true);
        placePath_ = place.runtimeFolder;
    }
    if (placeFd_ < 0) {
        placePath_ = place.sharedTemporary + "/quiltara-" + std::to_string(geteuid());
        mkdir(placePath_.c_str(), 0700);
        // A folder by that name that is not ours alone is left alone.
        placeFd_ = OpenPrivateFolder(placePath_, false);
    }
    if (placeFd_ < 0) {
        problem_ = "no folder of your own for the game's lock: XDG_RUNTIME_DIR is not one, and " + placePath_
            + " is not yours alone";
        return;
    }
    lockFd_ = openat(placeFd_, lockName_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (lockFd_ < 0) {
        problem_ = "the game's lock cannot be made in " + placePath_ + ": " + std::strerror(errno);
        return;
    }
    const auto deadline = Clock::now() + place.doorWait;
    for (;;) {
        if (flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
            state_ = State::First;
            unlinkat(placeFd_, doorName_.c_str(), 0);  // a killed game's
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            problem_ = "the game's lock cannot be taken in " + placePath_ + ": " + std::strerror(errno);
            return;
        }
        // The game that holds the lock answers at its door; with none open,
        // it is on its way up or still ending after its window closed.
        struct stat door {};
        if (Clock::now() >= deadline
            || (fstatat(placeFd_, doorName_.c_str(), &door, AT_SYMLINK_NOFOLLOW) == 0 && S_ISSOCK(door.st_mode))) {
            state_ = State::Elsewhere;
            return;
        }
        std::this_thread::sleep_for(std::min<Clock::duration>(kLookAgain, deadline - Clock::now()));
    }
}

FolderLock::~FolderLock()
{
    CloseDoor();
    if (lockFd_ >= 0)
        close(lockFd_);
    if (placeFd_ >= 0)
        close(placeFd_);
}

bool FolderLock::OpenDoor()
{
    if (state_ != State::First || door_ >= 0)
        return door_ >= 0;
    door_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    socklen_t length = 0;
    const sockaddr_un address = DoorAddress(placePath_, placeFd_, doorName_, length);
    unlinkat(placeFd_, doorName_.c_str(), 0);
    if (door_ >= 0
        && (bind(door_, reinterpret_cast<const sockaddr*>(&address), length) != 0
            || fchmodat(placeFd_, doorName_.c_str(), 0600, 0) != 0 || listen(door_, kDoorQueue) != 0)) {
        close(door_);
        door_ = -1;
        unlinkat(placeFd_, doorName_.c_str(), 0);
    }
    return door_ >= 0;
}

void FolderLock::CloseDoor()
{
    if (door_ < 0)
        return;
    // The name first, so that no later start finds a door nobody opens.
    unlinkat(placeFd_, doorName_.c_str(), 0);
    close(door_);
    door_ = -1;
}

FolderLock::Caller FolderLock::Accept()
{
    if (door_ < 0)
        return {};
    const int fd = accept4(door_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0)
        return {};
    if (!PeerIsUser(fd)) {
        close(fd);  // unread: the sender learns nothing but a reset
        return {Caller::Kind::Refused, -1};
    }
    return {Caller::Kind::Accepted, fd};
}

FolderLock::Reached FolderLock::Tell(const std::string& message, milliseconds bound) const
{
    if (placeFd_ < 0)
        return Reached::NoDoor;
    const auto deadline = Clock::now() + bound;
    socklen_t length = 0;
    const sockaddr_un address = DoorAddress(placePath_, placeFd_, doorName_, length);
    Reached failure = Reached::NoDoor;
    int fd = -1;
    for (;;) {
        fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return Reached::NoAnswer;
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0)
            break;
        // A full queue is a game that does not take its callers; no door,
        // or a door nobody listens at, one on its way up or down.
        failure = errno == EAGAIN ? Reached::NoAnswer : Reached::NoDoor;
        close(fd);
        if (Clock::now() >= deadline)
            return failure;
        std::this_thread::sleep_for(std::min<Clock::duration>(kLookAgain, deadline - Clock::now()));
    }
    bool answered = PeerIsUser(fd);
    for (std::size_t sent = 0; answered && sent < message.size();) {
        const ssize_t n = send(fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        pollfd room {fd, POLLOUT, 0};
        answered = n < 0 && errno == EAGAIN && poll(&room, 1, MilliSecondsLeft(deadline)) == 1;
    }
    if (answered) {
        shutdown(fd, SHUT_WR);  // the message's end
        pollfd ready {fd, POLLIN, 0};
        char answer = 0;
        answered = poll(&ready, 1, MilliSecondsLeft(deadline)) == 1 && read(fd, &answer, 1) == 1 && answer == kAnswer;
    }
    close(fd);
    if (answered)
        return Reached::Yes;
    // The door went while we waited: the game is closing.
    struct stat door {};
    const bool doorThere = fstatat(placeFd_, doorName_.c_str(), &door, AT_SYMLINK_NOFOLLOW) == 0;
    return doorThere ? Reached::NoAnswer : Reached::NoDoor;
}

}  // namespace toolkit
