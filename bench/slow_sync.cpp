// A slow disk for the real program: preloaded, it makes every fsync and
// fdatasync take QUILTARA_SYNC_DELAY_MS milliseconds (300 when unset), as a
// busy hard disk, an SD card or a network home can, and then syncs.
#include <cstdlib>
#include <dlfcn.h>
#include <time.h>

namespace {

void WaitAsASlowDiskWould()
{
    const char* text = std::getenv("QUILTARA_SYNC_DELAY_MS");
    const long ms = text ? std::atol(text) : 300;
    timespec delay {ms / 1000, (ms % 1000) * 1000000};
    while (nanosleep(&delay, &delay) != 0) {
    }
}

using SyncFunction = int (*)(int);

int Forward(const char* name, int fd)
{
    auto real = reinterpret_cast<SyncFunction>(dlsym(RTLD_NEXT, name));
    return real ? real(fd) : 0;
}

}  // namespace

extern "C" int fsync(int fd)
{
    WaitAsASlowDiskWould();
    return Forward("fsync", fd);
}

extern "C" int fdatasync(int fd)
{
    WaitAsASlowDiskWould();
    return Forward("fdatasync", fd);
}
