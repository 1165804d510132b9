#include "play/event_sounds.h"

#include "play/desktop_sound_setting.h"
#include "play/shared_library.h"

#include <canberra.h>
#include <memory>
#include <optional>

namespace play {
namespace {

// More than a few sounds waiting means the server is not keeping up: the
// oldest are let go rather than heard late.
constexpr std::size_t kMostWaiting = 4;

// libcanberra's entry points, found at the first sound: the program does not
// link the library, so its start costs nothing and a system without it is
// merely silent.
struct CanberraApi {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;

    bool Load()
    {
        static const SharedLibrary library("libcanberra.so.0");
        return library.Find(create, "ca_context_create") && library.Find(changeProps, "ca_context_change_props")
               && library.Find(open, "ca_context_open") && library.Find(play, "ca_context_play")
               && library.Find(destroy, "ca_context_destroy");
    }
};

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
        const int result = api_.play(context_, 0, CA_PROP_MEDIA_FILENAME, path.c_str(), CA_PROP_MEDIA_ROLE, "event",
                                     CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr);
        if (result != CA_SUCCESS)
            Close();
        return result == CA_SUCCESS;
    }

private:
    bool Open()
    {
        if (!loaded_)
            loaded_ = api_.Load();
        if (!*loaded_ || api_.create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return false;
        }
        api_.changeProps(context_, CA_PROP_APPLICATION_NAME, "Quiltara", CA_PROP_APPLICATION_ID,
                         "org.example.quiltara", CA_PROP_APPLICATION_ICON_NAME, "quiltara", nullptr);
        if (api_.open(context_) != CA_SUCCESS) {
            Close();
            return false;
        }
        return true;
    }

    void Close()
    {
        if (context_)
            api_.destroy(context_);
        context_ = nullptr;
    }

    CanberraApi api_;
    std::optional<bool> loaded_;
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
