#pragma once

// See-through pictures laid over white: the game's pieces are solid, and a
// picture that shows through to the board would show a hole.

#include <QImage>
#include <QRgb>

namespace toolkit {

/// The pixel of these 8-bit channels laid over white, opaque.
inline QRgb OverWhite(int red, int green, int blue, int alpha)
{
    if (alpha == 255)
        return qRgb(red, green, blue);
    const auto blend = [alpha](int c) { return (c * alpha + 255 * (255 - alpha) + 127) / 255; };
    return qRgb(blend(red), blend(green), blend(blue));
}

/// Lays the picture over white in place and leaves it as Format_RGB32.
void LayOverWhite(QImage& picture);

}  // namespace toolkit
