// A file in any of the formats read besides JPEG (or anything else), through
// every decode a build and the chooser make: the header, the area the cut
// reads a band at a time, the top-left area of the upright picture, its whole
// fit, and the preview. Each is a clear refusal or gives the size the header
// promises.
#include "toolkit/failure.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_upright.h"
#include "chooser/preview_fit.h"
#include "tests/fuzz/input_file.h"

#include <algorithm>

namespace {

template <class Decode>
void RefusedOr(Decode decode)
{
    try {
        decode();
    } catch (const toolkit::Failure& failure) {
        fuzzing::Require(fuzzing::IsPictureRefusal(failure.what()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzing::InputFile file;
    const std::string& path = file.Hold(data, size);
    QSize upright;
    try {
        upright = toolkit::UprightSize(toolkit::ReadJpegHeader(path));
    } catch (const toolkit::Failure& failure) {
        fuzzing::Require(fuzzing::IsPictureRefusal(failure.what()));
        return 0;
    }
    RefusedOr([&] {
        toolkit::JpegAreaReader reader(path, 200, 150);
        int rows = 0;
        for (QImage band = reader.Band(0, 59); !band.isNull(); band = reader.Band(rows, 59)) {
            fuzzing::Require(band.width() == std::min(200, upright.width()));
            rows += band.height();
        }
        fuzzing::Require(rows == std::min(150, upright.height()));
    });
    RefusedOr([&] {
        fuzzing::Require(toolkit::DecodeUprightTopLeft(path, 300, 200).size() == upright.boundedTo(QSize(300, 200)));
    });
    RefusedOr([&] {
        const QSize fit = upright.boundedTo(QSize(100, 100));
        fuzzing::Require(toolkit::DecodeUprightScaled(path, fit).size() == fit);
    });
    RefusedOr([&] {
        const toolkit::JpegPreview preview = chooser::DecodePreview(path);
        fuzzing::Require(QSize(preview.width, preview.height) == upright);
    });
    return 0;
}
