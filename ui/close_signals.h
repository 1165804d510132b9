#pragma once

#include <QObject>

class QSocketNotifier;

namespace ui {

/// The signals that ask a desktop program to end: SIGTERM (a logout, kill),
/// SIGHUP (its terminal closed) and SIGINT (Ctrl+C). The handler only notes
/// the signal in a pipe; Received reports it from the event loop, where the
/// program can close as it does when the player closes it. A second of these
/// signals, while the first is still being answered, ends the process at once
/// by that signal. SIGXFSZ is answered by nothing, so that a write beyond the
/// file size limit fails with an error instead of killing the process.
/// One object at a time; it restores the signals' default actions when it
/// goes.
class CloseSignals : public QObject {
    Q_OBJECT
public:
    CloseSignals();
    ~CloseSignals() override;

    /// Reports the signals noted so far, and from now on each as it comes,
    /// while an event loop runs.
    void Listen();

Q_SIGNALS:
    void Received(int signalNumber);

private:
    void ReadNoted();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace ui
