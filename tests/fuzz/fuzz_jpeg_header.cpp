// The header read that start-up's test load and every layout rely on.
#include "toolkit/failure.h"
#include "toolkit/jpeg_file.h"
#include "tests/fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzing::InputFile file;
    const std::string& path = file.Hold(data, size);
    try {
        const toolkit::JpegHeader header = toolkit::ReadJpegHeader(path);
        // libjpeg refuses empty and oversized pictures in the header already.
        fuzzing::Require(header.width > 0 && header.width <= 65500);
        fuzzing::Require(header.height > 0 && header.height <= 65500);
        fuzzing::Require(header.components >= 1 && header.components <= 10);
    } catch (const toolkit::Failure& failure) {
        fuzzing::Require(fuzzing::IsPictureRefusal(failure.what()));
    }
    return 0;
}
