#pragma once

class TForm1;
namespace ui {
class CloseSignals;
}

/// From now on a close signal closes `form` as the player's close does,
/// storing the picture, and ends the program. Nobody may be there to answer
/// a box, so a failed write goes to standard error and the program ends all
/// the same, with status 1.
void TakeSignalsAsClose(ui::CloseSignals& signals, TForm1& form);
