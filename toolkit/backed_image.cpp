#include "toolkit/backed_image.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace toolkit {
namespace {

// Larger memory is faulted in as it is first written, as any other: a
// decode of a huge picture that stops early must not hold what it never used.
constexpr std::size_t kLargestBacked = 32 * 1024 * 1024;

// Backs the whole pages inside [bytes, bytes + size) in one call. Memory the
// allocator hands out again is backed already and costs nearly nothing here.
void Back(unsigned char* bytes, std::size_t size)
{
#ifdef MADV_POPULATE_WRITE
    static const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(bytes) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(bytes) + size) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);  // a hint: failure is harmless
#else
    (void)bytes;
    (void)size;
#endif
}

}  // namespace

unsigned char* AllocateBackedBytes(std::size_t size)
{
    auto* bytes = static_cast<unsigned char*>(std::malloc(size));
    if (bytes && size <= kLargestBacked)
        Back(bytes, size);
    return bytes;
}

void FreeBackedBytes(unsigned char* bytes)
{
    std::free(bytes);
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
