#include "ui/close_signals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <stdexcept>
#include <unistd.h>

namespace ui {
namespace {

constexpr int kCloseSignals[] = {SIGTERM, SIGHUP, SIGINT};

int notedRead = -1;
int notedWrite = -1;
// Any thread may take a signal: only one of two may see the close ahead.
// The first signal's number, 0 before any.
std::atomic<int> closeUnderWay {0};
// The second signal's number, which ends the process once the grace is over.
std::atomic<int> endingSignal {0};
static_assert(std::atomic<int>::is_always_lock_free, "a lock would not be safe in a signal handler");

void BlockCloseSignals(int how)
{
    sigset_t set;
    sigemptyset(&set);
    for (int number : kCloseSignals)
        sigaddset(&set, number);
    pthread_sigmask(how, &set, nullptr);
}

// Only async-signal-safe calls here.
void EndBySignal(int number)
{
    signal(number, SIG_DFL);
    raise(number);  // delivered as soon as this handler returns
}

// The grace of a second signal is over.
void EndByEndingSignal(int)
{
    EndBySignal(endingSignal.load());
}

void NoteCloseSignal(int number)
{
    int expected = 0;
    if (!closeUnderWay.compare_exchange_strong(expected, number)) {
        // Asked twice: the close under way gets a moment to keep the game,
        // then the process ends by this signal whatever it is doing.
        if (endingSignal.exchange(number) == 0)
            alarm(CloseSignals::kSecondSignalGraceSeconds);
        return;
    }
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t ignored = write(notedWrite, &byte, 1);
    errno = savedErrno;
}

// A handler, not SIG_IGN: a program started from here (the help page's
// viewer) gets the default action back, as it would expect.
void AnswerNothing(int) {}

void Install(int number, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    // One handler at a time: a second signal waits until the first is noted.
    sigemptyset(&action.sa_mask);
    for (int other : kCloseSignals)
        sigaddset(&action.sa_mask, other);
    sigaction(number, &action, nullptr);
}

}  // namespace

CloseSignals::CloseSignals()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("no pipe for the close signals");
    notedRead = ends[0];
    notedWrite = ends[1];
    closeUnderWay = 0;
    endingSignal = 0;
    for (int number : kCloseSignals)
        Install(number, NoteCloseSignal);
    Install(SIGXFSZ, AnswerNothing);
    Install(SIGALRM, EndByEndingSignal);
    // A fresh start of the program may bring signals held for it.
    BlockCloseSignals(SIG_UNBLOCK);
}

CloseSignals::~CloseSignals()
{
    for (int number : kCloseSignals)
        signal(number, SIG_DFL);
    signal(SIGXFSZ, SIG_DFL);
    signal(SIGALRM, SIG_DFL);
    delete notifier_;
    close(notedRead);
    close(notedWrite);
    notedRead = notedWrite = -1;
}

void CloseSignals::HoldAcrossFreshStart()
{
    BlockCloseSignals(SIG_BLOCK);
    // Pending signals outlive execv; a noted one is sent again, held.
    if (const int noted = closeUnderWay.load())
        raise(noted);
}

void CloseSignals::ReleaseAfterFailedFreshStart()
{
    BlockCloseSignals(SIG_UNBLOCK);
}

void CloseSignals::Listen()
{
    if (notifier_)
        return;
    notifier_ = new QSocketNotifier(notedRead, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { ReadNoted(); });
}

void CloseSignals::ReadNoted()
{
    unsigned char byte = 0;
    while (read(notedRead, &byte, 1) == 1)
        Q_EMIT Received(byte);
}

}  // namespace ui
