#pragma once

#include <functional>
#include <string>
#include <sys/types.h>

namespace testing_support {

/// The user the attacks come from: nobody's.
inline constexpr uid_t kAnotherUser = 65534;

/// Why this run cannot act as another user (it must run as root to), or
/// empty when it can.
std::string WhyNoOtherUser();

/// Runs `body` in a child process as kAnotherUser and returns its exit
/// status (-1: it did not end normally). With `keepFileAccess` the child
/// still opens files as root (its file-system id), while every socket peer
/// sees the other user: a process of another user that reached the door.
int RunAsAnotherUser(const std::function<int()>& body, bool keepFileAccess = false);

/// A process of another user that does what `setUp` says and then stays,
/// holding what it took, until the object goes.
class AnotherUserProcess {
public:
    /// `setUp` returns whether it did all it meant to.
    explicit AnotherUserProcess(const std::function<bool()>& setUp);
    ~AnotherUserProcess();
    AnotherUserProcess(const AnotherUserProcess&) = delete;
    AnotherUserProcess& operator=(const AnotherUserProcess&) = delete;

    bool Ready() const { return ready_; }

private:
    pid_t pid_ = -1;
    bool ready_ = false;
};

}  // namespace testing_support
