// A patchwork quilt: squares of printed cloth, each in its own pattern, with
// stitched seams and a soft weave. For a 5 x 5 puzzle.
#include "tools/artwork/paint_kit.h"
#include "tools/artwork/scenes.h"

#include <QPainter>
#include <cmath>

namespace artwork {
namespace {

// Quilt picks from this with a literal 8, so the number of colours and the arithmetic there must
// change together.
const QColor kCloth[] = {QColor(200, 60, 60),  QColor(240, 170, 50), QColor(60, 120, 190), QColor(90, 160, 90),
                         QColor(150, 80, 160), QColor(240, 220, 180), QColor(40, 150, 160), QColor(230, 120, 140)};

// Lays down the ground, then the clipped print, then shading and stitches over both. Patterns 0 to
// 4 have their own case and any other number gives flowers. Only the flowers roll `dice`, so
// changing them alters the patches that follow.
void PaintPatch(QPainter& p, const QRectF& patch, int pattern, QColor ground, QColor print, Dice& dice)
{
    p.fillRect(patch, ground);
    p.save();
    // Prints may run over the edge; the clip cuts them at the seam so they don't mark the
    // neighbouring patch.
    p.setClipRect(patch);
    p.setPen(Qt::NoPen);
    p.setBrush(print);
    const double s = patch.width();
    switch (pattern) {
    case 0:  // polka dots
        for (double y = patch.top() + s / 10; y < patch.bottom(); y += s / 5)
            for (double x = patch.left() + s / 10 + (int(y) % 2) * s / 10; x < patch.right(); x += s / 5)
                p.drawEllipse(QPointF(x, y), s / 22, s / 22);
        break;
    case 1:  // half-square triangles
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                const QRectF q(patch.left() + i * s / 2, patch.top() + j * s / 2, s / 2, s / 2);
                // Both choices share the diagonal from top left to bottom right; the parity of i +
                // j decides which side of it is filled, so neighbouring quarters alternate.
                const QPointF tri[] = {q.topLeft(), (i + j) % 2 ? q.topRight() : q.bottomLeft(), q.bottomRight()};
                p.drawPolygon(tri, 3);
            }
        break;
    case 2:  // stripes
        for (double x = patch.left(); x < patch.right(); x += s / 6)
            p.drawRect(QRectF(x, patch.top(), s / 14, s));
        break;
    case 3: {  // a star
        QPainterPath star;
        for (int k = 0; k < 10; ++k) {
            // Ten points, 36 degrees apart, alternate between the tips at 0.42 and the notches at
            // 0.18 of the patch, starting straight up.
            const double r = (k % 2 ? 0.18 : 0.42) * s;
            const double a = -M_PI / 2 + k * M_PI / 5;
            const QPointF point = patch.center() + QPointF(std::cos(a) * r, std::sin(a) * r);
            k ? star.lineTo(point) : star.moveTo(point);
        }
        star.closeSubpath();
        p.drawPath(star);
        break;
    }
    case 4:  // gingham
        // Each bar is laid on separately at 55 percent, so crossings build up to 1 - 0.45 * 0.45,
        // about 80 percent, and give the darker checks of the cloth.
        p.setOpacity(0.55);
        for (double x = patch.left(); x < patch.right(); x += s / 4) {
            p.drawRect(QRectF(x, patch.top(), s / 8, s));
            p.drawRect(QRectF(patch.left(), patch.top() + (x - patch.left()), s, s / 8));
        }
        p.setOpacity(1);
        break;
    default: {  // little flowers
        for (int k = 0; k < 5; ++k) {
            // Petals reach 0.11 of the patch from the centre, so a margin of 0.15 keeps each
            // flower whole.
            const QPointF c(patch.left() + dice.Range(0.15, 0.85) * s, patch.top() + dice.Range(0.15, 0.85) * s);
            for (int petal = 0; petal < 5; ++petal) {
                const double a = petal * 2 * M_PI / 5;
                p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * s * 0.06, s * 0.05, s * 0.05);
            }
            p.setBrush(QColor(250, 220, 60));
            p.drawEllipse(c, s * 0.035, s * 0.035);
            // Back to the print colour, or the next flower's petals would come out yellow like
            // this one's middle.
            p.setBrush(print);
        }
    }
    }
    p.restore();
    // Quilting: padding puffs up in the middle, seams sink.
    QRadialGradient puff(patch.center() - QPointF(s * 0.15, s * 0.15), s * 0.8);
    puff.setColorAt(0, QColor(255, 255, 255, 50));
    puff.setColorAt(0.6, QColor(0, 0, 0, 0));
    puff.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(patch, puff);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(250, 240, 220, 200), 1.1, Qt::DashLine));
    // The stitches run 4 units inside the patch edge, on top of the shading.
    p.drawRect(patch.adjusted(4, 4, -4, -4));
}

}  // namespace

QImage Quilt()
{
    const int width = 400;
    const int height = 320;
    QImage scene = Canvas(width, height, QColor(80, 50, 40));
    QPainter p(&scene);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(91);
    const double size = 50;
    // Eight columns fit exactly, but 320 / 50 does not come out even: a seventh row starts at y
    // 300 and shows just its top 20 pixels.
    for (int row = 0; row * size < height; ++row) {
        for (int col = 0; col * size < width; ++col) {
            const int a = dice.Below(8);
            // The step from `a` is 1 to 7 modulo 8, so the print differs from the ground: with a =
            // 7, rolls of 0 and 6 give 0 and 6.
            const int b = (a + 1 + dice.Below(7)) % 8;
            PaintPatch(p, QRectF(col * size, row * size, size, size), dice.Below(6), kCloth[a], kCloth[b], dice);
        }
    }
    // The painter has to finish before the pixels are changed directly below.
    p.end();
    // The weave: a fine light and dark grain over everything.
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(scene.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The checkerboard gives 3 percent either way and the grain up to 4 more, so a value
            // of 200 ends between about 186 and 214.
            const double weave = ((x + y) % 2 ? 0.03 : -0.03) + 0.08 * (Grain(x, y, 92) - 0.5);
            const QRgb c = line[x];
            // Bright cloth can pass 255 here, for example 250 * 1.07, and would wrap to a dark
            // value without the clamp.
            const auto ch = [weave](int v) { return std::clamp(static_cast<int>(v * (1 + weave)), 0, 255); };
            line[x] = qRgb(ch(qRed(c)), ch(qGreen(c)), ch(qBlue(c)));
        }
    }
    // Has to follow the weave, which can lift light pixels up to full white.
    RemovePureWhite(scene);
    return scene;
}

}  // namespace artwork
