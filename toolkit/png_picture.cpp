/*
 * Each decode opens the PNG, gives nothing when it is interlaced, and otherwise leaves the work to
 * the shared row decoders.
 */
#include "toolkit/png_picture.h"

#include "toolkit/png_rows.h"
#include "toolkit/row_picture.h"

namespace toolkit {

std::optional<QImage> DecodePngArea(const std::string& path, QRect area)
{
    // A damaged header throws here, so an empty optional means interlaced and nothing else.
    PngRows png(path);
    if (png.Interlaced())
        return std::nullopt;
    return DecodeRowsArea(png, path, area);
}

std::optional<QImage> DecodePngScaled(const std::string& path, QSize size)
{
    PngRows png(path);
    if (png.Interlaced())
        return std::nullopt;
    return DecodeRowsScaled(png, size);
}

std::optional<JpegPreview> DecodePngPreview(const std::string& path, PreviewSizeRule sizeFor)
{
    PngRows png(path);
    if (png.Interlaced())
        return std::nullopt;
    return DecodeRowsPreview(png, sizeFor);
}

}  // namespace toolkit
