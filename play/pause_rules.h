#pragma once

#include <QString>

namespace play {

/// A running game put aside by the player: while it lasts the clock stands,
/// the board and the tray are covered (a pause must not become time to study
/// the puzzle unhurried) and the hint is out of reach. Only a game under way
/// pauses, and never in the middle of a mouse drag; ending the game ends
/// its pause.
class GamePause {
public:
    /// False when nothing was paused: no game runs, a drag is under way, or
    /// the game is paused already.
    bool Pause(bool gameRunning, bool mouseDragging);
    /// False when no pause was on.
    bool Resume();
    bool Paused() const { return paused_; }

private:
    bool paused_ = false;
};

/// The cover's words: a plain title and how to come back.
QString PausedTitle();
QString ResumeHint();

}  // namespace play
