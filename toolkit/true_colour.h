#pragma once

#include <QImage>

namespace toolkit {

/// Drawing works on 32-bit pixels in place; anything else is converted to
/// Format_RGB32 once, up front.
inline void MakeTrueColour(QImage& image)
{
    const QImage::Format format = image.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_RGB32);
}

}  // namespace toolkit
