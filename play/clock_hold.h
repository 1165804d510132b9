#pragma once

namespace play {

/// Why a running clock stands still for now. The game goes on; only the
/// seconds that nobody plays do not count.
struct ClockHold {
    bool windowAway = false;       ///< minimised or hidden
    bool screenLocked = false;     ///< where the desktop tells
    bool waitingForPlayer = false; ///< a resumed game, until the first press on a piece or the tray
    bool paused = false;           ///< the player paused the game
    bool otherWindowUp = false;    ///< a box, the chooser or the help viewer of the game is open

    bool Holds() const { return windowAway || screenLocked || waitingForPlayer || paused || otherWindowUp; }
};

}  // namespace play
