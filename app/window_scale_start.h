#pragma once

// The whole window's scale is the toolkit's scale factor, which only holds
// from the creation of the application object on: a process that wants
// another one starts afresh (execv, same process) with QT_SCALE_FACTOR set.
// The game in progress is kept at the close before, and resumed.
namespace window_scale {

/// Once the application object exists. Where this process does not run at
/// the player's choice (or, by default, the screen's automatic scale), starts
/// the program afresh at that scale; returns when it already does, or when
/// starting afresh failed (the designed size then holds).
void ApplyAtStart(char** argv);

/// The scale this process runs at, in quarters.
int InEffect();

/// Starts the program afresh, to take a new scale choice; returns only when
/// that failed.
void Restart(char** argv);

/// True once in the process that a change of size started afresh (through
/// any further start at the scale); false in an ordinary start.
bool TakeRestartMark();

}  // namespace window_scale
