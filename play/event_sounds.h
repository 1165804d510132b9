#pragma once

#include "play/sound_cues.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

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

    /// How long the end of the program waits for a sound under way: a
    /// sound server that never answers, or a sound file that never ends,
    /// must not hold the close.
    static constexpr std::chrono::milliseconds kLongestWaitAtEnd {300};

    /// `dataFolder` holds sounds/.
    explicit EventSounds(std::string dataFolder, Backend backend = DesktopBackend());
    /// Waits at most kLongestWaitAtEnd for the sound thread; one still held
    /// by its output after that is left to end with the process.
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
    /// What the sound thread uses: shared, so that a thread left behind at
    /// the end never reaches into a destroyed object.
    struct Shared {
        std::string folder;
        Backend backend;
        std::mutex mutex;
        std::condition_variable wake;
        std::condition_variable drained;
        std::condition_variable ended;
        std::deque<GameEvent> waiting;
        bool busy = false;
        bool stopping = false;
        bool running = false;  ///< a sound thread was started and has not ended
    };
    static void Run(std::shared_ptr<Shared> shared);

    bool muted_ = false;
    std::shared_ptr<Shared> shared_;
};

/// Opens a sound file for the output to read: only a plain file of at most
/// `limit` bytes, opened without waiting (a pipe in its place would hold
/// the reader for ever). Gives the open descriptor, or -1.
int OpenSoundFile(const std::string& path, long long limit);

}  // namespace play
