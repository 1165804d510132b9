#pragma once

#include "play/drop.h"

#include <string_view>

namespace play {

/// What happened in play that may be heard.
enum class GameEvent {
    PieceFitted,      ///< a cell took a piece, from the tray or from another cell
    DropRefused,      ///< a piece released over the board went back where it came from
    PieceBackToTray,  ///< a piece lifted off the board was put back into the stack
    DropOffBoard,     ///< a tray piece let go off the board: it never left its slot
    Won,
    WonWithBestTime,  ///< a win that beat the picture's best time
};

/// Whether sounds may be heard at all.
struct SoundSwitches {
    bool playerMuted = false;          ///< the game's own switch, the M key
    bool desktopEventSoundsOff = false;  ///< the desktop's setting for event sounds
};

/// What a drop of the tray's piece released over `onBoard` was.
GameEvent TrayDropEvent(const Drop& drop, const DropTarget& target, QPoint onBoard);
/// What the landing of a piece lifted off the board was.
GameEvent BoardDropEvent(const Drop& drop);

/// The sound file for an event, relative to the game's data folder, or
/// empty for silence.
std::string_view SoundFor(GameEvent event, SoundSwitches switches);

}  // namespace play
