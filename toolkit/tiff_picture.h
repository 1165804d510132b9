#pragma once

// The decodes of a TIFF that hold only what they make and one row, for the
// common kinds of TIFF (tiff_rows.h): each gives what picture_reader.h's
// decode of the same name gives. For any other kind each gives nothing, and
// the caller decodes it whole.

#include "toolkit/jpeg_preview.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>
#include <string>

namespace toolkit {

/// As DecodeOtherArea: `area` of the upright picture (clipped to it) as Format_RGB32.
std::optional<QImage> DecodeTiffArea(const std::string& path, QRect area);

/// As DecodeOtherScaled: the whole upright picture averaged down to `size`.
std::optional<QImage> DecodeTiffScaled(const std::string& path, QSize size);

/// As DecodeOtherPreview: the whole upright picture stretched nearest-neighbour.
std::optional<JpegPreview> DecodeTiffPreview(const std::string& path, PreviewSizeRule sizeFor);

}  // namespace toolkit
