#include "play/pause_rules.h"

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

const char* PausedTitle()
{
    return "Paused";
}

const char* ResumeHint()
{
    return "Press P or click to resume";
}

}  // namespace play
