/*
 * Holds the flag behind a pause: it goes on only for a running game with no mouse drag, and each
 * call reports whether it changed anything.
 */
#include "play/pause_rules.h"

#include <QCoreApplication>

namespace play {

bool GamePause::Pause(bool gameRunning, bool mouseDragging)
{
    if (!gameRunning || mouseDragging || paused_)
        return false;
    paused_ = true;
    return true;
}

bool GamePause::Resume()
{
    const bool was = paused_;
    paused_ = false;
    return was;
}

QString PausedTitle()
{
    return QCoreApplication::translate("Pause", "Paused");
}

QString ResumeHint()
{
    return QCoreApplication::translate("Pause", "Press P or click to resume");
}

}  // namespace play
