#include "app/window_scale_start.h"

#include "play/window_scale.h"
#include "puzzle/picture_choices.h"
#include "toolkit/file_writer.h"
#include "ui/close_signals.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <unistd.h>

namespace window_scale {

namespace {

const char* const kApplied = "QUILTARA_SCALE_APPLIED";  ///< quarters this process was started at
const char* const kBase = "QUILTARA_BASE_SCALE";        ///< the user's own QT_SCALE_FACTOR, or empty
const char* const kRestarted = "QUILTARA_RESTARTED";    ///< started afresh by a change of size

int applied = play::kSmallestScale;

void StartAfresh(char** argv)
{
    // A close signal from here on, or one noted already, is for the fresh
    // start to answer: this image's answer would go with it.
    ui::CloseSignals::HoldAcrossFreshStart();
    // Nothing that waits to be written may be lost with this process image.
    toolkit::PlayerFileWriter().Flush();
    execv("/proc/self/exe", argv);
    std::perror("quiltara: could not start afresh at the new size");
    ui::CloseSignals::ReleaseAfterFailedFreshStart();
}

}  // namespace

int InEffect()
{
    return applied;
}

void ApplyAtStart(char** argv)
{
    if (qEnvironmentVariableIsSet(kApplied)) {
        const std::optional<int> quarters =
            play::AppliedScale(qgetenv(kApplied), qgetenv("QT_SCALE_FACTOR"), qgetenv(kBase));
        qunsetenv(kApplied);
        if (quarters) {
            applied = *quarters;
            return;
        }
        // Not a mark this program made: the start goes on as any other.
    }
    if (!qEnvironmentVariableIsSet(kBase))
        qputenv(kBase, qgetenv("QT_SCALE_FACTOR"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const int kept = puzzle::ReadPictureChoices().windowScale;
    const int wanted = kept != 0 ? kept : play::AutomaticScale(screen->size().width(), screen->size().height());
    if (wanted == play::kSmallestScale)
        return;
    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    qputenv("QT_SCALE_FACTOR", play::ScaleFactorText(qgetenv(kBase), wanted));
    qputenv(kApplied, QByteArray::number(wanted));
    StartAfresh(argv);
    qputenv("QT_SCALE_FACTOR", before);
    qunsetenv(kApplied);
}

void Restart(char** argv)
{
    const QByteArray base = qgetenv(kBase);
    if (base.isEmpty())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", base);
    qputenv(kRestarted, "1");
    StartAfresh(argv);
    qunsetenv(kRestarted);
}

bool TakeRestartMark()
{
    const bool restarted = qgetenv(kRestarted) == "1";
    qunsetenv(kRestarted);  // not for whatever this process starts
    return restarted;
}

}  // namespace window_scale
