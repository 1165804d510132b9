/*
 * Maps the landing of a dropped piece to a game event, and an event to its sound file.
 * TrayDropEvent and BoardDropEvent yield events that SoundFor accepts; neither yields the two win
 * events, which a caller must choose itself.
 */
#include "play/sound_cues.h"

namespace play {

GameEvent TrayDropEvent(const Drop& drop, const DropTarget& target, QPoint onBoard)
{
    if (drop.where == Landing::OnCell)
        return GameEvent::PieceFitted;
    // The landing alone does not tell a refusal on the grid from a miss, so the release point
    // decides.
    const puzzle::CellIndex cell = puzzle::CellAtBoardPoint(onBoard.x(), onBoard.y());
    return puzzle::IsOnGrid(cell, target.cols, target.rows) ? GameEvent::DropRefused : GameEvent::DropOffBoard;
}

GameEvent BoardDropEvent(const Drop& drop)
{
    switch (drop.where) {
    case Landing::OnCell: return GameEvent::PieceFitted;
    case Landing::InTray: return GameEvent::PieceBackToTray;
    case Landing::Home: return GameEvent::DropRefused;
    }
    return GameEvent::DropRefused;
}

std::string_view SoundFor(GameEvent event, SoundSwitches switches)
{
    // Either switch alone silences every event.
    if (switches.playerMuted || switches.desktopEventSoundsOff)
        return {};
    switch (event) {
    case GameEvent::PieceFitted: return "sounds/fit.wav";
    case GameEvent::DropRefused:
    case GameEvent::PieceBackToTray: return "sounds/refused.wav";
    // Letting the tray's piece go where no cell lies is no attempt at all.
    case GameEvent::DropOffBoard: return {};
    case GameEvent::Won: return "sounds/win.wav";
    case GameEvent::WonWithBestTime: return "sounds/best-time.wav";
    }
    return {};
}

}  // namespace play
