#pragma once

// Pictures as a viewer shows them: turned by their Exif orientation, and,
// when asked, scaled down whole. A picture stored upright (orientation 1)
// decodes exactly as jpeg_file.h and jpeg_preview.h decode it.

#include "toolkit/jpeg_preview.h"
#include "toolkit/orientation.h"

#include <QImage>
#include <QSize>
#include <string>

namespace toolkit {

/// The top-left `width` x `height` area of the upright picture (clipped to
/// it). Only the stored rows under the area are converted, and only the
/// area is held. Throws Failure as DecodeJpeg does.
QImage DecodeUprightTopLeft(const std::string& path, int width, int height);

/// The chooser's preview of the upright picture: JpegPreview's width and
/// height are the upright size, and `sizeFor` gets that size.
JpegPreview DecodeUprightPreview(const std::string& path, PreviewSizeRule sizeFor);

/// The whole upright picture shrunk to `size` (clamped to the picture) as
/// Format_RGB32: libjpeg's own scaling takes it down as far as it can stay
/// at least that large, and averaging over areas takes it the rest of the
/// way. Holds one scaled row and the result, never the picture.
QImage DecodeUprightScaled(const std::string& path, QSize size);

}  // namespace toolkit
