#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <cstdint>

// Small tools shared by the drawings. Everything random here is a pure
// function of its seed, so that the generator writes the same bytes on every run.
namespace artwork {

/// The skin's dark green: button corners and the logo's ground blend into the felt with it.
inline const QColor kSkinGreen{1, 120, 66};

/// A tiny deterministic generator (xorshift); the standard distributions differ
/// between library versions, so we do our own scaling.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    std::uint32_t Next();
    double Unit();                          ///< in [0, 1)
    double Range(double low, double high);  ///< in [low, high)
    int Below(int n);                       ///< in [0, n)

private:
    std::uint32_t state_;
};

/// Smooth value noise in [0, 1], with `octaves` layers halving in size.
double Noise(double x, double y, std::uint32_t seed, int octaves = 1);
/// White noise in [0, 1] for one pixel.
double Grain(int x, int y, std::uint32_t seed);

/// A new RGB picture filled with `colour`.
QImage Canvas(int width, int height, QColor colour);
/// Lightens (amount > 0) or darkens (amount < 0) a colour towards white or black.
QColor Shade(QColor colour, double amount);
QColor Mix(QColor a, QColor b, double t);
/// A vertical gradient over `rect` through the given colours, evenly spaced.
QLinearGradient Vertical(const QRectF& rect, std::initializer_list<QColor> colours);

/// Blurs a premultiplied picture in place with three passes of a box of `radius` pixels.
void Blur(QImage& layer, int radius);
/// A transparent premultiplied layer of the given size, for drawing that is blurred or faded later.
QImage Layer(int width, int height);

/// Pure white is the game's see-through colour: pull every such pixel a step down.
void RemovePureWhite(QImage& picture);

/// The classic jigsaw piece in a unit square (0..1) with a tab on the top and
/// right and a blank on the bottom and left, scaled into `box`.
QPainterPath JigsawPiece(const QRectF& box);

}  // namespace artwork
