#include "play/event_sounds.h"

#include "play/desktop_sound_setting.h"
#include "play/shared_library.h"

#include <canberra.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace play {
namespace {

// The game's sounds are a fraction of a second each; anything much larger
// in their place is not one of them.
constexpr long long kLargestSoundFile = 4 * 1024 * 1024;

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
        // The library opens the file by its name: it is given the one checked
        // here, through this process's own descriptor of it.
        const int fd = OpenSoundFile(path, kLargestSoundFile);
        if (fd < 0)
            return false;
        if (!context_ && !Open()) {
            close(fd);
            return false;
        }
        const std::string checked = "/proc/self/fd/" + std::to_string(fd);
        const int result = api_.play(context_, 0, CA_PROP_MEDIA_FILENAME, checked.c_str(), CA_PROP_MEDIA_ROLE,
                                     "event", CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr);
        close(fd);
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

int OpenSoundFile(const std::string& path, long long limit)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > limit) {
        close(fd);
        return -1;
    }
    return fd;
}

EventSounds::EventSounds(std::string dataFolder, Backend backend) : shared_(std::make_shared<Shared>())
{
    shared_->folder = std::move(dataFolder);
    shared_->backend = std::move(backend);
}

EventSounds::~EventSounds()
{
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->waiting.clear();
    shared_->wake.notify_one();
    // The thread was detached at its start; it holds its own share of what
    // it uses, so one still held by a silent server may simply be left.
    shared_->ended.wait_for(lock, kLongestWaitAtEnd, [this] { return !shared_->running; });
}

void EventSounds::Hear(GameEvent event)
{
    // The player's switch is known here; a muted game does not even start
    // the thread.
    if (muted_ || SoundFor(event, {}).empty())
        return;
    {
        const std::lock_guard lock(shared_->mutex);
        if (shared_->waiting.size() >= kMostWaiting)
            shared_->waiting.pop_front();
        shared_->waiting.push_back(event);
        if (!shared_->running) {
            try {
                std::thread(Run, shared_).detach();
                shared_->running = true;
            } catch (const std::system_error&) {
                shared_->waiting.clear();  // no thread to be had: silence
            }
        }
    }
    shared_->wake.notify_one();
}

void EventSounds::Drain()
{
    std::unique_lock lock(shared_->mutex);
    shared_->drained.wait(lock, [this] { return shared_->waiting.empty() && !shared_->busy; });
}

void EventSounds::Run(std::shared_ptr<Shared> shared)
{
    std::unique_lock lock(shared->mutex);
    while (true) {
        shared->wake.wait(lock, [&] { return shared->stopping || !shared->waiting.empty(); });
        if (shared->stopping)
            break;
        const GameEvent event = shared->waiting.front();
        shared->waiting.pop_front();
        shared->busy = true;
        lock.unlock();
        const std::string_view file = SoundFor(event, {false, shared->backend.desktopSoundsOff()});
        if (!file.empty())
            shared->backend.play(shared->folder + "/" + std::string(file));
        lock.lock();
        shared->busy = false;
        if (shared->waiting.empty())
            shared->drained.notify_all();
    }
    // The library's context ends on the thread that used it.
    Backend ending = std::move(shared->backend);
    lock.unlock();
    ending = {};
    lock.lock();
    shared->running = false;
    shared->ended.notify_all();
}

}  // namespace play
