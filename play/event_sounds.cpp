#include "play/event_sounds.h"

#include "play/desktop_sound_setting.h"

#include <canberra.h>
#include <memory>

namespace play {
namespace {

// More than a few sounds waiting means the server is not keeping up: the
// oldest are let go rather than heard late.
constexpr std::size_t kMostWaiting = 4;

// One libcanberra context, made at the first sound. After a failure it is
// given up and the next sound makes a fresh one, so that a sound server
// that went away and came back is found again.
class Canberra {
public:
    ~Canberra() { Close(); }

    bool Play(const std::string& path)
    {
        if (!context_ && !Open())
            return false;
        const int result = ca_context_play(context_, 0, CA_PROP_MEDIA_FILENAME, path.c_str(), CA_PROP_MEDIA_ROLE,
                                           "event", CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr);
        if (result != CA_SUCCESS)
            Close();
        return result == CA_SUCCESS;
    }

private:
    bool Open()
    {
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return false;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Quiltara", CA_PROP_APPLICATION_ID,
                                "org.example.quiltara", CA_PROP_APPLICATION_ICON_NAME, "quiltara", nullptr);
        if (ca_context_open(context_) != CA_SUCCESS) {
            Close();
            return false;
        }
        return true;
    }

    void Close()
    {
        if (context_)
            ca_context_destroy(context_);
        context_ = nullptr;
    }

    ca_context* context_ = nullptr;
};

}  // namespace

EventSounds::Backend EventSounds::DesktopBackend()
{
    auto canberra = std::make_shared<Canberra>();
    return {[canberra](const std::string& path) { return canberra->Play(path); }, DesktopEventSoundsOff};
}

EventSounds::EventSounds(std::string dataFolder, Backend backend)
    : folder_(std::move(dataFolder)), backend_(std::move(backend))
{
}

EventSounds::~EventSounds()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_.clear();
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void EventSounds::Hear(GameEvent event)
{
    // The player's switch is known here; a muted game does not even start
    // the thread.
    if (muted_ || SoundFor(event, {}).empty())
        return;
    {
        const std::lock_guard lock(mutex_);
        if (waiting_.size() >= kMostWaiting)
            waiting_.pop_front();
        waiting_.push_back(event);
        if (!thread_.joinable())
            thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void EventSounds::Drain()
{
    std::unique_lock lock(mutex_);
    drained_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

void EventSounds::Run()
{
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        if (stopping_)
            break;
        const GameEvent event = waiting_.front();
        waiting_.pop_front();
        busy_ = true;
        lock.unlock();
        const std::string_view file = SoundFor(event, {false, backend_.desktopSoundsOff()});
        if (!file.empty())
            backend_.play(folder_ + "/" + std::string(file));
        lock.lock();
        busy_ = false;
        if (waiting_.empty())
            drained_.notify_all();
    }
    lock.unlock();
    // The library's context ends on the thread that used it.
    backend_ = {};
}

}  // namespace play
