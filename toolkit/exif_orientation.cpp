/*
 * Finds the orientation value in an Exif block held in memory. ExifOrientation checks the
 * signature, gives the rest to Tiff and walks the entries of the first directory until it meets
 * the tag. ReadOrder must succeed before other values are read, as it sets the byte order they
 * depend on. Short and Long check no bounds themselves, so the caller asks Has first about each
 * offset that comes from the block.
 */
#include "toolkit/exif_orientation.h"

#include <cstdint>
#include <cstring>

namespace toolkit {
namespace {

constexpr std::size_t kSignatureBytes = 6;  // "Exif\0\0"
constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
constexpr std::size_t kEntryBytes = 12;

/// The TIFF structure after the signature, read in its own byte order.
class Tiff {
public:
    Tiff(const unsigned char* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

    bool ReadOrder()
    {
        if (size_ < 8)
            return false;
        if (bytes_[0] == 'I' && bytes_[1] == 'I')
            little_ = true;
        else if (bytes_[0] == 'M' && bytes_[1] == 'M')
            little_ = false;
        else
            return false;
        return Short(2) == 42;
    }

    // Subtracts rather than adds, since at + count could wrap round. Of 20 bytes, Has(10, 12) is
    // false: only 10 are left.
    bool Has(std::size_t at, std::size_t count) const { return at <= size_ && count <= size_ - at; }

    std::uint16_t Short(std::size_t at) const
    {
        const unsigned a = bytes_[at], b = bytes_[at + 1];
        return static_cast<std::uint16_t>(little_ ? a | b << 8 : a << 8 | b);
    }

    std::uint32_t Long(std::size_t at) const
    {
        const std::uint32_t low = Short(at + (little_ ? 0 : 2));
        const std::uint32_t high = Short(at + (little_ ? 2 : 0));
        return high << 16 | low;
    }

private:
    const unsigned char* bytes_;
    std::size_t size_;
    bool little_ = true;
};

}  // namespace

int ExifOrientation(const unsigned char* block, std::size_t size)
{
    if (!block || size < kSignatureBytes || std::memcmp(block, "Exif\0\0", kSignatureBytes) != 0)
        return 1;
    Tiff tiff(block + kSignatureBytes, size - kSignatureBytes);
    if (!tiff.ReadOrder())
        return 1;
    // Only the first directory is read: the tag belongs there, and a chain of
    // directories is where a forged block would lead a reader round in circles.
    const std::uint32_t directory = tiff.Long(4);
    if (!tiff.Has(directory, 2))
        return 1;
    const unsigned entries = tiff.Short(directory);
    for (unsigned i = 0; i < entries; ++i) {
        // Entries follow the two-byte count: with the directory at 8, the second one starts at 8 +
        // 2 + 12 = 22.
        const std::size_t entry = directory + 2 + std::size_t {i} * kEntryBytes;
        if (!tiff.Has(entry, kEntryBytes))
            return 1;
        if (tiff.Short(entry) != kOrientationTag)
            continue;
        if (tiff.Short(entry + 2) != kShortType || tiff.Long(entry + 4) != 1)
            return 1;
        // A single short fills the first two of the four value bytes, in either byte order.
        const int value = tiff.Short(entry + 8);
        return value >= 1 && value <= 8 ? value : 1;
    }
    return 1;
}

}  // namespace toolkit
