#pragma once

// The decodes of a PNG that hold only what they make and one row: the area
// the cut takes, the whole picture shrunk, and the chooser's preview. Each
// reads every row, so a damaged file is refused as a whole decode refuses
// it, and each gives what picture_reader.h's decodes of the same name give.
// An interlaced PNG cannot be read by rows: for one of those each gives
// nothing, and the caller decodes it whole.

#include "toolkit/jpeg_preview.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>
#include <string>

namespace toolkit {

/// As DecodeOtherArea: `area` of the picture (clipped to it) as Format_RGB32.
std::optional<QImage> DecodePngArea(const std::string& path, QRect area);

/// As DecodeOtherScaled: the whole picture averaged down to `size`.
std::optional<QImage> DecodePngScaled(const std::string& path, QSize size);

/// As DecodeOtherPreview: the whole picture stretched nearest-neighbour.
std::optional<JpegPreview> DecodePngPreview(const std::string& path, PreviewSizeRule sizeFor);

}  // namespace toolkit
