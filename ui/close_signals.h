#pragma once

#include <QObject>

class QSocketNotifier;

namespace ui {

/// The signals that ask a desktop program to end: SIGTERM (a logout, kill),
/// SIGHUP (its terminal closed) and SIGINT (Ctrl+C). The handler only notes
/// the signal in a pipe; Received reports it from the event loop, where the
/// program can close as it does when the player closes it. A second of these
/// signals, while the first is still being answered, ends the process by that
/// signal once the close has had kSecondSignalGrace more to keep the game (a
/// service manager sends SIGHUP right after SIGTERM). SIGXFSZ is answered by nothing, so that a write beyond the
/// file size limit fails with an error instead of killing the process.
/// One object at a time; it restores the signals' default actions when it
/// goes.
class CloseSignals : public QObject {
    Q_OBJECT
public:
    /// How long a second signal lets the close go on before it ends the
    /// process.
    static constexpr int kSecondSignalGraceSeconds = 1;

    /// Takes the signals that were held over from before a fresh start of
    /// the program (HoldAcrossFreshStart), as if they came now.
    CloseSignals();
    ~CloseSignals() override;

    /// Right before this process image is replaced (execv): from now on a
    /// close signal waits, held, for the next image, and one already noted
    /// here is held for it too, so that the fresh start closes at once.
    static void HoldAcrossFreshStart();
    /// The fresh start failed: the held signals are taken here again.
    static void ReleaseAfterFailedFreshStart();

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
