// The decode of the top-left area that the cut reads: the whole area of a
// 10 x 10 grid, and the first piece's box.
#include "toolkit/failure.h"
#include "toolkit/jpeg_file.h"
#include "tests/fuzz/input_file.h"

#include <algorithm>

namespace {

void DecodeArea(const std::string& path, int width, int height)
{
    try {
        const QImage area = toolkit::DecodeJpegTopLeft(path, width, height);
        // A decode that succeeds has a header, and gives the area clipped to it.
        const toolkit::JpegHeader header = toolkit::ReadJpegHeader(path);
        fuzzing::Require(area.width() == std::min(width, header.width));
        fuzzing::Require(area.height() == std::min(height, header.height));
    } catch (const toolkit::Failure& failure) {
        fuzzing::Require(std::string(failure.what()).rfind("JPEG error #", 0) == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzing::InputFile file;
    const std::string& path = file.Hold(data, size);
    DecodeArea(path, 752, 621);
    DecodeArea(path, 113, 99);
    return 0;
}
