#pragma once

// The decodes of a picture read a row at a time that hold only what they
// make and one row: the area the cut takes, the whole picture shrunk, and
// the chooser's preview. Each reads every row, so a damaged file is refused
// as a whole decode refuses it, and each gives what picture_reader.h's
// decodes of the same name give; the pictures come as jpeg_rows.h's
// RowSource. Only the decoders include this.

#include "toolkit/jpeg_preview.h"
#include "toolkit/jpeg_rows.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <string>

namespace toolkit {

/// As DecodeOtherArea: `area` of the upright picture (clipped to it) as
/// Format_RGB32. `path` names the file in a refusal.
QImage DecodeRowsArea(RowSource& source, const std::string& path, QRect area);

/// As DecodeOtherScaled: the whole upright picture averaged down to `size`.
QImage DecodeRowsScaled(RowSource& source, QSize size);

/// As DecodeOtherPreview: the whole upright picture stretched nearest-neighbour.
JpegPreview DecodeRowsPreview(RowSource& source, PreviewSizeRule sizeFor);

}  // namespace toolkit
