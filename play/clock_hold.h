#pragma once

namespace play {

/// Why a running clock stands still for now. The game goes on; only the
/// seconds that nobody plays do not count.
struct ClockHold {
    bool windowAway = false;       ///< minimised or hidden
    bool screenLocked = false;     ///< where the desktop tells
    bool waitingForPlayer = false; ///< a resumed game, until the first press on a piece or the tray

    bool Holds() const { return windowAway || screenLocked || waitingForPlayer; }
};

}  // namespace play
