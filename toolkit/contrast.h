#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace toolkit {

/// The contrast ratio of two colours as WCAG 2 defines it, from 1 (the
/// same light) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

/// `text` as it stands when it already reaches `minimum` against
/// `background`; else the least change of it towards black, or failing
/// that towards white, that reaches it. The hue stays where it can.
QColor ReadableOn(const QColor& text, const QColor& background, double minimum);

/// The mean colour of the pixels of `picture` in `area` (clipped to the
/// picture): the background that a text laid over a textured picture
/// stands on. Black when no pixel is in the area.
QColor AverageColour(const QImage& picture, const QRect& area);

}  // namespace toolkit
