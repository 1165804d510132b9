#pragma once

#include "toolkit/hand_over.h"

#include <QObject>
#include <QSocketNotifier>
#include <functional>
#include <memory>
#include <vector>

namespace toolkit {
class FolderLock;
}

/// Takes later starts' hand-overs at the folder lock's door, by events
/// alone: the user-interface thread never waits for a caller. Each caller
/// must be one of the user's processes (checked before a byte is read),
/// send a whole hand-over within kCallerTime and no more than its longest,
/// and is answered once its message is taken; any other is dropped without
/// a word. Only a few are heard at once: the rest wait in the door's queue.
class HandOverDoor : public QObject {
public:
    using Arrival = std::function<void(const toolkit::HandOver&)>;
    static constexpr int kCallerTime = 500;  ///< ms from the knock to the message's end
    static constexpr std::size_t kCallersAtOnce = 8;

    HandOverDoor(toolkit::FolderLock& lock, Arrival arrived, QObject* parent);
    ~HandOverDoor() override;

    /// Opens the lock's door and listens at it; false when it cannot be made.
    bool Open();
    /// Closes the door: later starts wait for the lock instead.
    void Close();

private:
    class Caller;
    void TakeCallers();
    void Finish(Caller* caller, bool heard);

    toolkit::FolderLock& lock_;
    Arrival arrived_;
    std::unique_ptr<QSocketNotifier> knocks_;
    std::vector<std::unique_ptr<Caller>> callers_;
};
