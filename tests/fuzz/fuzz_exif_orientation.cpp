// The Exif block's orientation: any bytes give 1 to 8, and nothing is read
// outside them (the sanitizers watch every read).
#include "toolkit/exif_orientation.h"
#include "tests/fuzz/input_file.h"

#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy of exactly the input's size, so that a read past it is caught.
    const std::unique_ptr<unsigned char[]> block(new unsigned char[size ? size : 1]);
    if (size)
        std::memcpy(block.get(), data, size);
    const int orientation = toolkit::ExifOrientation(block.get(), size);
    fuzzing::Require(orientation >= 1 && orientation <= 8);
    return 0;
}
