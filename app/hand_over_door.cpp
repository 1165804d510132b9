/*
 * Accepts connections at the folder lock's door and reads one message from each through Qt's event
 * loop. A wake of the door's notifier makes a Caller for an accepted descriptor; the Caller
 * gathers bytes until end of stream, an error, too many bytes or its deadline. These outcomes all
 * go through Finish, which takes the Caller off the list, answers a message that parses and passes
 * it on. The list's length decides whether the door's notifier is on.
 */
#include "app/hand_over_door.h"

#include "toolkit/folder_lock.h"

#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A flood of knocks is taken a few at a time, between the window's events.
constexpr int kKnocksPerWake = 8;

}  // namespace

// One caller's message, read as it comes, one read per readiness.
class HandOverDoor::Caller {
public:
    Caller(int fd, HandOverDoor& door) : fd_(fd), readable_(fd, QSocketNotifier::Read)
    {
        QObject::connect(&readable_, &QSocketNotifier::activated, &door, [this, &door] { Read(door); });
        deadline_.setSingleShot(true);
        QObject::connect(&deadline_, &QTimer::timeout, &door, [this, &door] { door.Finish(this, false); });
        // Started once and not renewed by reads, so a caller that trickles bytes is still cut off.
        deadline_.start(kCallerTime);
    }
    ~Caller()
    {
        // The notifier member outlives this body, so it must stop watching the descriptor before
        // that is closed.
        readable_.setEnabled(false);
        close(fd_);
    }
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;

    void Stop()
    {
        readable_.setEnabled(false);
        deadline_.stop();
    }
    int Fd() const { return fd_; }
    const std::string& Message() const { return message_; }

private:
    void Read(HandOverDoor& door)
    {
        char buffer[4096];
        // One byte over the limit is let in to tell a full message from one too long: with 10
        // bytes left, room is 11, and an 11th byte ends the caller. Room stays above zero, so a
        // read of 0 does mean end of stream.
        const std::size_t room = toolkit::kLongestHandOver + 1 - message_.size();
        const ssize_t n = read(fd_, buffer, std::min(room, sizeof buffer));
        if (n > 0) {
            message_.append(buffer, static_cast<std::size_t>(n));
            if (message_.size() > toolkit::kLongestHandOver)
                door.Finish(this, false);
        } else if (n == 0) {
            door.Finish(this, true);
        } else if (errno != EAGAIN && errno != EINTR) {
            door.Finish(this, false);
        }
    }

    int fd_;
    QSocketNotifier readable_;
    QTimer deadline_;
    std::string message_;
};

HandOverDoor::HandOverDoor(toolkit::FolderLock& lock, Arrival arrived, QObject* parent)
    : QObject(parent), lock_(lock), arrived_(std::move(arrived))
{
}

HandOverDoor::~HandOverDoor()
{
    Close();
}

bool HandOverDoor::Open()
{
    if (knocks_)
        return true;
    if (!lock_.OpenDoor())
        return false;
    knocks_ = std::make_unique<QSocketNotifier>(lock_.Door(), QSocketNotifier::Read);
    connect(knocks_.get(), &QSocketNotifier::activated, this, &HandOverDoor::TakeCallers);
    return true;
}

void HandOverDoor::Close()
{
    // The notifier goes before the lock closes the descriptor it watches.
    knocks_.reset();
    callers_.clear();
    lock_.CloseDoor();
}

void HandOverDoor::TakeCallers()
{
    for (int knock = 0; knock < kKnocksPerWake; ++knock) {
        if (!knocks_)
            return;
        if (callers_.size() >= kCallersAtOnce) {
            // A knock left in the queue keeps the descriptor readable and would wake the loop
            // again and again.
            knocks_->setEnabled(false);  // until one of them is done
            return;
        }
        const toolkit::FolderLock::Caller caller = lock_.Accept();
        if (caller.kind == toolkit::FolderLock::Caller::Kind::None)
            return;
        if (caller.kind == toolkit::FolderLock::Caller::Kind::Accepted)
            callers_.push_back(std::make_unique<Caller>(caller.fd, *this));
    }
}

void HandOverDoor::Finish(Caller* caller, bool heard)
{
    const auto found = std::find_if(callers_.begin(), callers_.end(), [&](const auto& c) { return c.get() == caller; });
    if (found == callers_.end())
        return;
    // Out of the list first, and gone once the event that called here is
    // over: its notifier or timer may be the sender.
    std::unique_ptr<Caller> done = std::move(*found);
    callers_.erase(found);
    done->Stop();
    const std::optional<toolkit::HandOver> handOver =
        heard ? toolkit::ParseHandOver(done->Message()) : std::nullopt;
    if (handOver) {
        [[maybe_unused]] const ssize_t ignored = send(done->Fd(), &toolkit::FolderLock::kAnswer, 1, MSG_NOSIGNAL);
    }
    Caller* leaving = done.release();
    QTimer::singleShot(0, this, [leaving] { delete leaving; });
    if (knocks_)
        knocks_->setEnabled(true);
    // Called last, once the answer is sent and the list and notifier are settled.
    if (handOver)
        arrived_(*handOver);
}
