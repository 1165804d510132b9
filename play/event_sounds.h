#pragma once

#include "play/sound_cues.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace play {

/// Plays the game's sounds the desktop's way, as event sounds through
/// libcanberra, on a thread of its own that starts at the first sound: the
/// start of the program costs nothing, and the user-interface thread never
/// waits for the sound server. No server, no device or any failure of the
/// library is silence.
class EventSounds {
public:
    /// What the sound thread plays through and asks; tests put recorders
    /// in place of libcanberra and the desktop's settings.
    struct Backend {
        /// Plays a file by its full path; false when it could not.
        std::function<bool(const std::string& path)> play;
        std::function<bool()> desktopSoundsOff;
    };
    /// libcanberra and GNOME's setting, each made ready at its first use.
    static Backend DesktopBackend();

    /// `dataFolder` holds sounds/.
    explicit EventSounds(std::string dataFolder, Backend backend = DesktopBackend());
    ~EventSounds();
    EventSounds(const EventSounds&) = delete;
    EventSounds& operator=(const EventSounds&) = delete;

    /// The game's own switch, kept in the player's choices.
    void SetMuted(bool muted) { muted_ = muted; }
    bool Muted() const { return muted_; }

    /// Hands the event to the sound thread and returns at once. The desktop's
    /// setting is read there, at each sound, so a change to it holds at once.
    void Hear(GameEvent event);

    /// Waits until every event handed over so far has been dealt with; for
    /// tests and for the end of the program.
    void Drain();

private:
    void Run();

    std::string folder_;
    Backend backend_;
    bool muted_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::deque<GameEvent> waiting_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace play
