// A picture with whatever Exif block, decoded as a build and the chooser
// decode it: the top-left area of the upright picture, its whole fit for the
// largest grid, and its preview. Each either fails with a JPEG error or gives
// the size the upright header promises.
#include "toolkit/failure.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_upright.h"
#include "chooser/preview_fit.h"
#include "tests/fuzz/input_file.h"

#include <algorithm>

namespace {

bool IsJpegError(const toolkit::Failure& failure)
{
    return fuzzing::IsPictureRefusal(failure.what());
}

// The fit of the largest grid's area, 752 x 621, kept here so that the
// target needs no puzzle library.
QSize Fit(QSize upright)
{
    const QSize box(752, 621);
    if (upright.width() <= box.width() && upright.height() <= box.height())
        return upright;
    return upright.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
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
        fuzzing::Require(IsJpegError(failure));
        return 0;
    }
    try {
        const QImage area = toolkit::DecodeUprightTopLeft(path, 300, 200);
        fuzzing::Require(area.size() == upright.boundedTo(QSize(300, 200)));
    } catch (const toolkit::Failure& failure) {
        fuzzing::Require(IsJpegError(failure));
    }
    try {
        const QSize fit = Fit(upright);
        fuzzing::Require(toolkit::DecodeUprightScaled(path, fit).size() == fit);
    } catch (const toolkit::Failure& failure) {
        fuzzing::Require(IsJpegError(failure));
    }
    try {
        const toolkit::JpegPreview preview = chooser::DecodePreview(path);
        fuzzing::Require(QSize(preview.width, preview.height) == upright);
    } catch (const toolkit::Failure& failure) {
        fuzzing::Require(IsJpegError(failure));
    }
    return 0;
}
