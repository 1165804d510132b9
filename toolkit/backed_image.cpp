#include "toolkit/backed_image.h"

#include <cstring>
#include <sys/mman.h>

namespace toolkit {
namespace {

// The mapping's length is kept in front of the bytes handed out; 64 bytes
// keep those aligned for any row copy.
constexpr std::size_t kHeader = 64;
// Larger memory is faulted in as it is first written, as any other: a
// decode of a huge picture that stops early must not hold what it never used.
constexpr std::size_t kLargestBacked = 32 * 1024 * 1024;

}  // namespace

unsigned char* AllocateBackedBytes(std::size_t size)
{
    const std::size_t length = size + kHeader;
    const int populate = length <= kLargestBacked ? MAP_POPULATE : 0;
    void* start = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | populate, -1, 0);
    if (start == MAP_FAILED)
        return nullptr;
    std::memcpy(start, &length, sizeof length);
    return static_cast<unsigned char*>(start) + kHeader;
}

void FreeBackedBytes(unsigned char* bytes)
{
    if (!bytes)
        return;
    unsigned char* start = bytes - kHeader;
    std::size_t length = 0;
    std::memcpy(&length, start, sizeof length);
    munmap(start, length);
}

QImage BackedImage(QSize size, QImage::Format format)
{
    const int bytesPerLine = (size.width() * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    unsigned char* bytes = AllocateBackedBytes(static_cast<std::size_t>(bytesPerLine) * size.height());
    if (!bytes)
        return QImage();
    return QImage(bytes, size.width(), size.height(), bytesPerLine, format,
                  [](void* pixels) { FreeBackedBytes(static_cast<unsigned char*>(pixels)); }, bytes);
}

}  // namespace toolkit
