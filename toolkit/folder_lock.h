#pragma once

#include <chrono>
#include <string>

namespace toolkit {

/// One game per player folder and user. The lock, and the door that later
/// starts knock on, live in a folder that only the user can enter (see
/// Place), named after the game folder's device and inode: no other user
/// can take the lock, hold the door's name or knock, and a folder reached
/// by two paths, or one that may not be read (mode 0300), is one folder.
/// The system lets go of the lock however the game ends, so a killed game
/// never blocks the next start.
class FolderLock {
public:
    enum class State {
        First,      ///< no other game runs in the folder; this one holds the lock
        Elsewhere,  ///< another game of this user holds the folder's lock
        Unguarded,  ///< no lock to be had (Problem() says why): the game runs all the same
    };

    /// Where the lock is looked for, and how long a start waits for a game
    /// that holds the lock but has no door open: one on its way up, or one
    /// whose window has closed and that is still ending.
    struct Place {
        /// Used when it names a folder of this user's that nobody else may
        /// enter (no permission at all for group or others); the
        /// environment's XDG_RUNTIME_DIR.
        std::string runtimeFolder;
        /// Otherwise quiltara-<uid> in here, made by the game with mode 0700
        /// and used only while it is a real folder of this user's that
        /// nobody else may enter.
        std::string sharedTemporary = "/tmp";
        std::chrono::milliseconds doorWait {5000};
    };
    static Place PlaceOfThisSession();

    explicit FolderLock(const std::string& folder);
    FolderLock(const std::string& folder, const Place& place);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State Held() const { return state_; }
    /// Unguarded: why, in a line for standard error.
    const std::string& Problem() const { return problem_; }

    /// First: opens the door that later starts knock on; false when it
    /// cannot be made (later starts then wait for the lock, and say so).
    bool OpenDoor();
    /// First: the door, ready to read when a later start knocks; -1 while
    /// it is closed.
    int Door() const { return door_; }
    /// First: later starts find no door from now on and wait for the lock
    /// instead; the lock itself is held until this object goes.
    void CloseDoor();

    /// One later start at the door, taken without waiting.
    struct Caller {
        enum class Kind {
            None,      ///< nobody waits
            Refused,   ///< a process of another user: closed unread
            Accepted,  ///< one of this user's, on `fd` (non-blocking; the caller closes it)
        };
        Kind kind = Kind::None;
        int fd = -1;
    };
    Caller Accept();

    enum class Reached {
        Yes,       ///< the game took the message and answered
        NoDoor,    ///< the game that holds the lock has no door open: starting or closing
        NoAnswer,  ///< the door is there, but the game did not take the message in time
    };
    /// Elsewhere: hands `message` to the game that holds the lock and waits
    /// for its answer, all within `bound`.
    Reached Tell(const std::string& message, std::chrono::milliseconds bound) const;

    /// The answer the game gives a message it took.
    static constexpr char kAnswer = '+';

private:
    void Take(const Place& place);

    State state_ = State::Unguarded;
    std::string problem_;
    std::string placePath_;
    int placeFd_ = -1;  ///< the private folder, held open
    int lockFd_ = -1;
    int door_ = -1;
    std::string lockName_;
    std::string doorName_;
};

}  // namespace toolkit
