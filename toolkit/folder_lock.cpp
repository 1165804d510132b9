#include "toolkit/folder_lock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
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

constexpr std::size_t kLongestMessage = 4096;

/// An address in the abstract namespace: nothing on disk, gone with the
/// process that bound it.
sockaddr_un AbstractAddress(const std::string& name, socklen_t& length)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), std::min(name.size(), sizeof address.sun_path - 2));
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return address;
}

/// Only the user's own games talk to each other.
bool PeerIsMe(int fd)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}


}  // namespace

FolderLock::FolderLock(const std::string& folder)
{
    // The folder itself is locked: no file of ours to leave in it.
    lockFd_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat info {};
    if (lockFd_ < 0 || fstat(lockFd_, &info) != 0)
        return;
    device_ = info.st_dev;
    inode_ = info.st_ino;
    if (flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            state_ = State::Elsewhere;
        return;
    }
    state_ = State::First;
    listening_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    socklen_t length = 0;
    const sockaddr_un address = AbstractAddress(SocketName(), length);
    if (listening_ >= 0
        && (bind(listening_, reinterpret_cast<const sockaddr*>(&address), length) != 0 || listen(listening_, 8) != 0)) {
        close(listening_);
        listening_ = -1;
    }
}

FolderLock::~FolderLock()
{
    if (listening_ >= 0)
        close(listening_);
    if (lockFd_ >= 0)
        close(lockFd_);
}

std::string FolderLock::SocketName() const
{
    return "quiltara-" + std::to_string(geteuid()) + "-" + std::to_string(device_) + "-" + std::to_string(inode_);
}

std::optional<std::string> FolderLock::Receive()
{
    if (listening_ < 0)
        return std::nullopt;
    const int fd = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::string message;
    if (PeerIsMe(fd)) {
        char buffer[512];
        pollfd ready {fd, POLLIN, 0};
        // The sender writes at once and closes; a peer that dawdles is cut short.
        while (message.size() < kLongestMessage && poll(&ready, 1, 200) == 1) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            message.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(fd);
    return message.substr(0, kLongestMessage);
}

bool FolderLock::Tell(const std::string& message) const
{
    socklen_t length = 0;
    const sockaddr_un address = AbstractAddress(SocketName(), length);
    // The game that holds the lock may still be on its way to its socket.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    do {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0) {
            const bool sent = PeerIsMe(fd) && write(fd, message.data(), message.size()) == static_cast<ssize_t>(message.size());
            close(fd);
            return sent;
        }
        close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

}  // namespace toolkit
