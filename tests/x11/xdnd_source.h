#pragma once

#include "tests/x11/wait.h"

#include <QPoint>
#include <chrono>
#include <string>

using Display = struct _XDisplay;

namespace x11_harness {

/// How a drop went, as the dragging side saw it.
struct DropOutcome {
    /// Empty when the exchange ran to its end; else what went wrong, for the
    /// failure message.
    std::string failure;
    /// What XdndFinished said: the target took the drop, and by which action.
    bool accepted = false;
    std::string action;
};

/// A drag of one file as a file manager makes it, by the XDND protocol
/// (version 5), on a connection of its own: it owns the XdndSelection with
/// a small unmapped window, moves the real pointer over the target with
/// XTest and answers the target's request for "text/uri-list" with the
/// file's percent-encoded file:// address. No button is held: the target
/// goes by the messages alone, and a press would reach the target itself.
/// Every wait is bounded; nothing it does can hang a case.
class XdndSource {
public:
    explicit XdndSource(const std::string& display);
    ~XdndSource();
    XdndSource(const XdndSource&) = delete;
    XdndSource& operator=(const XdndSource&) = delete;

    /// Drags `path` (an absolute path) to `at`, in screen coordinates, and
    /// drops it on the XDND-aware top-level window there.
    DropOutcome DropFile(const std::string& path, QPoint at, std::chrono::milliseconds timeout = kPatience);

private:
    class Exchange;
    Display* display_ = nullptr;
    unsigned long window_ = 0;  ///< the selection's owner and the messages' source
};

/// A file's address as file managers write it: every byte but the
/// unreserved characters and '/' percent-encoded.
std::string FileUri(const std::string& path);

}  // namespace x11_harness
