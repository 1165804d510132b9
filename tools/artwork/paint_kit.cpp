/*
 * Provides the randomness, colour mixing, blurring and jigsaw outline the drawings are built from.
 * Randomness comes in two kinds: Dice is a sequence, so a result depends on the rolls before it,
 * while Noise and Grain hash a position with a seed and can be asked in any order. Noise layers
 * smoothed lattice values, and Shade is built on Mix. Blur expects to own the whole image, because
 * it replaces it with the result of repeated box passes.
 */
#include "tools/artwork/paint_kit.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

namespace artwork {
namespace {

// Coordinates are cast to unsigned first, so negative ones wrap in a defined way and still give a
// repeatable value.
std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x27d4eb2du ^ static_cast<std::uint32_t>(x) * 0x85ebca6bu
                      ^ static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// Keeps 24 bits and divides by 2^24, so the result can be 0 but stays below 1.
double Lattice(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    return (Hash(x, y, seed) & 0xffffff) / double(0x1000000);
}

// Flat at both ends, which hides the creases plain linear blending would leave along lattice
// lines.
double SmoothStep(double t) { return t * t * (3 - 2 * t); }

// Blends the four surrounding lattice values. Rounding down, not towards zero, keeps the fraction
// right for negative input: -0.25 lies in cell -1 at 0.75.
double ValueNoise(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx);
    const auto iy = static_cast<std::int32_t>(fy);
    const double tx = SmoothStep(x - fx);
    const double ty = SmoothStep(y - fy);
    const double top = Lattice(ix, iy, seed) * (1 - tx) + Lattice(ix + 1, iy, seed) * tx;
    const double bottom = Lattice(ix, iy + 1, seed) * (1 - tx) + Lattice(ix + 1, iy + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

}  // namespace

// A state of zero would stay zero for good, which is why the constructor swaps a zero seed for
// another value.
std::uint32_t Dice::Next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Dice::Unit() { return (Next() >> 8) / double(1u << 24); }

double Dice::Range(double low, double high) { return low + (high - low) * Unit(); }

// Unit stays below 1, so a positive `n` gives at most n - 1.
int Dice::Below(int n) { return static_cast<int>(Unit() * n); }

// Dividing by the summed weights keeps the range: three octaves weigh 1 + 0.5 + 0.25 = 1.75.
// `octaves` must be at least 1, or this divides zero by zero.
double Noise(double x, double y, std::uint32_t seed, int octaves)
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * ValueNoise(x, y, seed + 101u * static_cast<std::uint32_t>(i));
        total += weight;
        weight *= 0.5;
        x *= 2;
        y *= 2;
    }
    return sum / total;
}

double Grain(int x, int y, std::uint32_t seed) { return Lattice(x, y, seed); }

QImage Canvas(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Black and white here are opaque, so a translucent colour also becomes more opaque.
QColor Shade(QColor colour, double amount)
{
    return amount >= 0 ? Mix(colour, QColor(255, 255, 255), amount) : Mix(colour, QColor(0, 0, 0), -amount);
}

// `t` is not clamped, so callers keep it within 0 and 1. From 100 to 200, 0.25 gives 125.
QColor Mix(QColor a, QColor b, double t)
{
    const auto channel = [t](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}

QLinearGradient Vertical(const QRectF& rect, std::initializer_list<QColor> colours)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    // A single colour would otherwise divide 0 by 0; five colours land at 0, 0.25, 0.5, 0.75 and
    // 1.
    const double last = colours.size() > 1 ? double(colours.size() - 1) : 1.0;
    int i = 0;
    for (const QColor& colour : colours)
        gradient.setColorAt(i++ / last, colour);
    return gradient;
}

namespace {

// One horizontal box pass over every row, written transposed so that two calls blur both ways.
QImage BoxPassTransposed(const QImage& in, int radius)
{
    QImage out(in.height(), in.width(), QImage::Format_ARGB32_Premultiplied);
    const int width = in.width();
    const int span = 2 * radius + 1;
    for (int y = 0; y < in.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        int sum[4] = {0, 0, 0, 0};
        const auto add = [&](int x, int sign) {
            // Beyond either end the edge pixel is repeated, so borders don't fade.
            const QRgb p = row[std::clamp(x, 0, width - 1)];
            sum[0] += sign * qRed(p);
            sum[1] += sign * qGreen(p);
            sum[2] += sign * qBlue(p);
            sum[3] += sign * qAlpha(p);
        };
        for (int x = -radius; x <= radius; ++x)
            add(x, 1);
        for (int x = 0; x < width; ++x) {
            reinterpret_cast<QRgb*>(out.scanLine(x))[y] =
                qRgba(sum[0] / span, sum[1] / span, sum[2] / span, sum[3] / span);
            // Slides the window by dropping one pixel and adding one, so the cost per pixel
            // doesn't grow with the radius. With radius 1, moving on from x 0 drops -1 and adds 2.
            add(x - radius, -1);
            add(x + radius + 1, 1);
        }
    }
    return out;
}

}  // namespace

void Blur(QImage& layer, int radius)
{
    QImage work = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Each pass reaches `radius` further, so radius 5 spreads a pixel up to 15 away.
    for (int pass = 0; pass < 3; ++pass)
        work = BoxPassTransposed(BoxPassTransposed(work, radius), radius);
    layer = work;
}

QImage Layer(int width, int height)
{
    QImage layer(width, height, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

void RemovePureWhite(QImage& picture)
{
    picture = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = row[x];
            // Caps each channel by itself, so near-white and strongly coloured pixels change too:
            // (255, 200, 252) becomes (250, 200, 250).
            row[x] = qRgb(std::min(qRed(p), 250), std::min(qGreen(p), 250), std::min(qBlue(p), 250));
        }
    }
}

QPainterPath JigsawPiece(const QRectF& box)
{
    // One side running from (0, 0) to (1, 0) whose outside is -y; a tab bulges
    // outwards, a blank inwards.
    const auto side = [](QPainterPath& path, const QTransform& t, bool knobOut) {
        const double s = knobOut ? 1 : -1;
        const auto p = [&](double x, double y) { return t.map(QPointF(x, y * s)); };
        path.lineTo(p(0.36, 0));
        path.cubicTo(p(0.42, 0), p(0.44, -0.04), p(0.41, -0.09));
        path.cubicTo(p(0.36, -0.16), p(0.38, -0.27), p(0.50, -0.27));
        path.cubicTo(p(0.62, -0.27), p(0.64, -0.16), p(0.59, -0.09));
        path.cubicTo(p(0.56, -0.04), p(0.58, 0), p(0.64, 0));
        path.lineTo(p(1, 0));
    };
    QPainterPath path;
    path.moveTo(0, 0);
    // The four transforms walk clockwise, each side starting at the corner where the last ended;
    // that keeps the outline in one piece.
    side(path, QTransform(), true);                             // top: tab
    side(path, QTransform(0, 1, -1, 0, 1, 0), true);            // right: tab
    side(path, QTransform(-1, 0, 0, -1, 1, 1), false);          // bottom: blank
    side(path, QTransform(0, -1, 1, 0, 0, 1), false);           // left: blank
    path.closeSubpath();
    // The knobs reach 0.27 beyond the square on two sides.
    const QRectF bounds(0, -0.27, 1.27, 1.27);
    QTransform fit;
    fit.translate(box.left(), box.top());
    // The tabs count towards the box, so the body is smaller than it: a box 80 wide leaves 80 /
    // 1.27, about 63, for the square.
    fit.scale(box.width() / bounds.width(), box.height() / bounds.height());
    fit.translate(-bounds.left(), -bounds.top());
    return fit.map(path);
}

}  // namespace artwork
