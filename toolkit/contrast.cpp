/*
 * Measures how strongly two colours contrast and moves a text colour just far enough to be
 * readable on its background. ReadableOn tests the colour as it stands, then has LeastMixReaching
 * search the mixes towards black and, failing that, towards white, with ContrastRatio judging each
 * one. AverageColour takes no part in that search: it reduces an area of a picture to one colour
 * that can serve as the background.
 */
#include "toolkit/contrast.h"

#include <cmath>

namespace toolkit {
namespace {

// Undoes the sRGB curve, giving light from 0 to 1, since only linear values may be summed by
// weight.
double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) + 0.0722 * Linear(colour.blue());
}

// `share` of the way from `from` to `to`, channel by channel.
QColor Towards(const QColor& from, const QColor& to, double share)
{
    auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

// The smallest share, in steps of 1/64, that reaches the minimum; an
// invalid colour when even the end does not.
QColor LeastMixReaching(const QColor& text, const QColor& end, const QColor& background, double minimum)
{
    for (int step = 1; step <= 64; ++step) {
        const QColor mixed = Towards(text, end, step / 64.0);
        if (ContrastRatio(mixed, background) >= minimum)
            return mixed;
    }
    return QColor();
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Lighter over darker, so the order of the arguments does not matter; the 0.05 keeps the
    // divisor above zero. Black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& text, const QColor& background, double minimum)
{
    if (ContrastRatio(text, background) >= minimum)
        return text;
    for (const QColor& end : {QColor(Qt::black), QColor(Qt::white)}) {
        const QColor found = LeastMixReaching(text, end, background, minimum);
        if (found.isValid())
            return found;
    }
    // No shade of the text reaches it: the stronger of black and white.
    return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                          : QColor(Qt::white);
}

QColor AverageColour(const QImage& picture, const QRect& area)
{
    const QRect inside = area.intersected(picture.rect());
    if (inside.isEmpty())
        return QColor(Qt::black);
    double red = 0, green = 0, blue = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    // Clipping has left at least one pixel, so this is never zero.
    const double count = double(inside.width()) * inside.height();
    return QColor(static_cast<int>(std::lround(red / count)), static_cast<int>(std::lround(green / count)),
                  static_cast<int>(std::lround(blue / count)));
}

}  // namespace toolkit
