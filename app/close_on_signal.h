#pragma once

#include <QMetaObject>

class TForm1;
namespace ui {
class CloseSignals;
}

/// While the window starts up: a close signal cancels the error box that
/// start-up may show and sets `asked`, so that the program ends as soon as
/// start-up returns instead of waiting for an answer nobody may give.
/// Disconnect the result once start-up is over.
QMetaObject::Connection CancelStartUpOnSignals(ui::CloseSignals& signals, bool& asked);

/// Closes `form` as a close signal does, outside any event loop: the
/// program's exit status, 0 or 1 after a failed write reported on standard
/// error.
int CloseForSignal(TForm1& form);

/// From now on a close signal closes `form` as the player's close does,
/// storing the picture, and ends the program. Nobody may be there to answer
/// a box, so a failed write goes to standard error and the program ends all
/// the same, with status 1.
void TakeSignalsAsClose(ui::CloseSignals& signals, TForm1& form);
