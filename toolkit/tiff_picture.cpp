/*
 * Each decode opens its own TiffRows, which may throw Failure, and passes it as the row source to
 * the matching DecodeRows function.
 */
#include "toolkit/tiff_picture.h"

#include "toolkit/row_picture.h"
#include "toolkit/tiff_rows.h"

namespace toolkit {

std::optional<QImage> DecodeTiffArea(const std::string& path, QRect area)
{
    TiffRows tiff(path);
    // Must precede the decode: TiffRows::Read dereferences the layout, which is empty unless
    // Common() holds.
    if (!tiff.Common())
        return std::nullopt;
    return DecodeRowsArea(tiff, path, area);
}

std::optional<QImage> DecodeTiffScaled(const std::string& path, QSize size)
{
    TiffRows tiff(path);
    if (!tiff.Common())
        return std::nullopt;
    return DecodeRowsScaled(tiff, size);
}

std::optional<JpegPreview> DecodeTiffPreview(const std::string& path, PreviewSizeRule sizeFor)
{
    TiffRows tiff(path);
    if (!tiff.Common())
        return std::nullopt;
    return DecodeRowsPreview(tiff, sizeFor);
}

}  // namespace toolkit
