#pragma once

#include <QImage>

namespace toolkit {

/// Paints with `brush` every pixel that is not of the border colour and is
/// connected to (x, y) through left, right, upper and lower neighbours that
/// are not of the border colour either; diagonal steps do not count. Colours
/// compare by red, green and blue. A start outside the image or on a border
/// pixel paints nothing. An image that is not 32-bit RGB is converted to
/// Format_RGB32 first.
void FloodFill(QImage& image, int x, int y, QRgb border, QRgb brush);

}  // namespace toolkit
