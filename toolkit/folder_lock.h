#pragma once

#include <optional>
#include <string>

namespace toolkit {

/// One game per player folder. The first game locks the folder (the system
/// lets go however the game ends, so a killed game never blocks the next
/// start) and answers on a socket named after it, outside the file system,
/// so that nothing is left behind; a later start finds the lock taken and
/// hands its message to the game that holds it. A folder reached by two
/// paths is one folder.
class FolderLock {
public:
    enum class State {
        First,      ///< no other game runs in the folder; this one holds the lock
        Elsewhere,  ///< another game of this user runs in the folder
        Unguarded,  ///< no lock to be had (a file system without locks): the game runs all the same
    };

    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State Held() const { return state_; }

    /// First: the socket that later starts reach, ready to read when one
    /// waits; -1 when there is none.
    int Socket() const { return listening_; }
    /// First: the message of one later start that waits, if any; never waits
    /// long for it.
    std::optional<std::string> Receive();

    /// Elsewhere: hands `message` to the game that runs in the folder; false
    /// when it could not be reached in a few seconds.
    bool Tell(const std::string& message) const;

private:
    std::string SocketName() const;

    State state_ = State::Unguarded;
    int lockFd_ = -1;
    int listening_ = -1;
    unsigned long long device_ = 0;
    unsigned long long inode_ = 0;
};

}  // namespace toolkit
