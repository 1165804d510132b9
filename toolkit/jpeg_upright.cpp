/*
 * Each decode first looks at the file's leading bytes and hands any other format to the
 * picture_reader functions. The top-left and preview decodes also pass an orientation 1 JPEG to
 * the plain decoders. What remains goes through one ScaledDecode: read its size and orientation,
 * prepare a scale, then read rows once into a sink. Sizes and areas arrive in upright terms and
 * are turned into stored terms before reading.
 */
#include "toolkit/jpeg_upright.h"

#include "toolkit/area_average.h"
#include "toolkit/failure.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_rows.h"
#include "toolkit/orientation.h"
#include "toolkit/picture_reader.h"
#include "toolkit/row_picture.h"
#include "toolkit/row_sinks.h"

#include <algorithm>
#include <vector>

#include <jerror.h>

namespace toolkit {
namespace {

// The smallest of libjpeg's scales (num / 8) whose output is still at least
// `wanted`, so that averaging only ever shrinks.
int ScaleFor(ScaledDecode& decode, QSize wanted)
{
    // For a stored 4000 x 3000 and a wanted 900 x 600, num 1 gives 500 x 375, too small, and num 2
    // gives 1000 x 750, so 2 is returned.
    for (int num = 1; num < 8; ++num) {
        const QSize out = decode.Prepare(num);
        if (out.width() >= wanted.width() && out.height() >= wanted.height())
            return num;
    }
    // The decode still stands at 7/8 here, so the caller must prepare the returned scale itself.
    return 8;
}

}  // namespace

QImage DecodeUprightTopLeft(const std::string& path, int width, int height)
{
    if (const std::string format = OtherPictureFormat(path); !format.empty())
        return DecodeOtherArea(path, format, QRect(0, 0, std::max(width, 0), std::max(height, 0)));
    if (ReadJpegHeader(path).orientation == 1)
        return DecodeJpegTopLeft(path, width, height);
    ScaledDecode decode(path);
    const int orientation = decode.Orientation();
    const QSize stored = decode.Stored();
    const QRect area = QRect(QPoint(0, 0), QSize(width, height)) & QRect(QPoint(0, 0), UprightOf(orientation, stored));
    if (area.isEmpty())
        return QImage();
    // Multiplied in 64 bits, so that a huge area cannot wrap around and pass the limit.
    if (std::int64_t {area.width()} * area.height() > kMaxDecodedPixels)
        throw Failure(JpegErrorText(JERR_IMAGE_TOO_BIG));
    decode.Prepare(8);
    QImage target(area.size(), QImage::Format_RGB32);
    if (target.isNull())
        throw Failure(JpegErrorText(JERR_OUT_OF_MEMORY));
    // With orientation 6 and a stored 4000 x 3000, an upright area of 100 x 50 lies in stored
    // columns 0 to 49 and rows 2900 to 2999.
    const QRect storedArea = StoredRect(orientation, stored, area);
    AreaSink sink(orientation, stored, storedArea, target);
    decode.Read(RowsFrom(storedArea.top(), storedArea.bottom() + 1), sink);
    return target;
}

JpegPreview DecodeUprightPreview(const std::string& path, PreviewSizeRule sizeFor)
{
    if (const std::string format = OtherPictureFormat(path); !format.empty())
        return DecodeOtherPreview(path, format, sizeFor);
    if (ReadJpegHeader(path).orientation == 1)
        return DecodeJpegPreview(path, sizeFor);
    ScaledDecode decode(path);
    decode.Prepare(8);
    return DecodeRowsPreview(decode, sizeFor);
}

QImage DecodeUprightScaled(const std::string& path, QSize size)
{
    if (const std::string format = OtherPictureFormat(path); !format.empty())
        return DecodeOtherScaled(path, format, size);
    ScaledDecode decode(path);
    const int orientation = decode.Orientation();
    const QSize stored = decode.Stored();
    // Averaging runs on stored rows, before any turn, so a quarter turn needs the swapped size:
    // 300 x 400 upright is averaged to 400 x 300.
    const QSize wanted = TurnsQuarter(orientation) ? size.transposed() : size;
    const QSize target = wanted.boundedTo(stored).expandedTo(QSize(0, 0));
    if (target.isEmpty())
        return QImage();
    const QSize scaled = decode.Prepare(ScaleFor(decode, target));
    AreaAverager averager(scaled, target);
    AveragingSink sink(averager);
    decode.Read(RowsFrom(0, scaled.height()), sink);
    // Turned last, when only the small averaged picture has to be held twice.
    return orientation == 1 ? averager.Result() : UprightCopy(averager.Result(), orientation);
}

}  // namespace toolkit
