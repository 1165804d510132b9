#pragma once

#include <QImage>
#include <QSize>
#include <string>

namespace toolkit {

struct JpegPreview {
    int width = 0;   ///< the picture's full size, from its header
    int height = 0;
    QImage preview;  ///< Format_RGB32 at the size asked for; null when that size is empty
};

/// The preview's size for a picture of the given full size.
using PreviewSizeRule = QSize (*)(int width, int height);

/// Decodes the JPEG file at `path` (bytes) straight into a preview: the whole
/// picture stretched nearest-neighbour onto `sizeFor`'s size, pixel for pixel
/// what StretchNearest makes of a full decode. Only one row of the picture is
/// held at a time, and the rows that the stretch drops are skipped without
/// being converted, so a forged header cannot make it allocate for the whole
/// picture. Throws Failure with the messages of DecodeJpeg.
JpegPreview DecodeJpegPreview(const std::string& path, PreviewSizeRule sizeFor);

}  // namespace toolkit
