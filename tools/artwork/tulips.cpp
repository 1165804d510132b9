// Rows of tulips running to a windmill on the horizon. For a 6 x 6 puzzle.
#include "tools/artwork/paint_kit.h"
#include "tools/artwork/scenes.h"

#include <QPainter>
#include <cmath>

namespace artwork {
namespace {

constexpr int kW = 500;
constexpr int kH = 400;
constexpr double kHorizon = 172;
// This point lies 22 pixels above the horizon, so the divisor in RowCoordinate stays above zero
// over the whole field.
const QPointF kVanish(230, 150);
const QColor kRows[] = {QColor(220, 30, 40), QColor(250, 200, 30), QColor(240, 110, 160),
                        QColor(140, 60, 170), QColor(250, 120, 30), QColor(245, 240, 230)};

// Constant along any straight line through kVanish, so equal steps of it make converging rows. At
// (355, 400) it is 125 / 250 = 0.5.
double RowCoordinate(double x, double y) { return (x - kVanish.x()) / (y - kVanish.y()); }

void PaintWindmill(QPainter& p)
{
    p.save();
    // The origin is the tower's foot and negative y goes up. The foot sits 2 pixels below the
    // horizon, where the field pass later paints over it, so no gap shows.
    p.translate(385, kHorizon + 2);
    p.setPen(Qt::NoPen);
    QPainterPath tower;
    tower.moveTo(-14, 0);
    tower.lineTo(-8, -52);
    tower.lineTo(8, -52);
    tower.lineTo(14, 0);
    tower.closeSubpath();
    QLinearGradient brick(-14, 0, 14, 0);
    brick.setColorAt(0, QColor(150, 90, 70));
    brick.setColorAt(1, QColor(80, 50, 45));
    p.setBrush(brick);
    p.drawPath(tower);
    p.setBrush(QColor(60, 60, 70));
    // Qt counts angles in sixteenths of a degree. Half a turn keeps the upper half of the ellipse,
    // whose centre line at -52 is the tower's top edge.
    p.drawChord(QRectF(-10, -60, 20, 16), 0, 180 * 16);
    p.setBrush(QColor(240, 230, 200));
    p.drawRect(QRectF(-2.5, -12, 5, 12));
    p.translate(0, -50);
    p.setPen(QPen(QColor(60, 40, 30), 1.6));
    for (int i = 0; i < 4; ++i) {
        // Rotations add up and the cloth changes the pen, so both are restored after each sail;
        // the angles are 20, 110, 200 and 290.
        p.save();
        p.rotate(20 + i * 90);
        p.drawLine(QPointF(0, 0), QPointF(0, -38));
        p.setPen(QPen(QColor(90, 70, 50), 0.6));
        p.setBrush(QColor(235, 225, 200, 220));
        p.drawRect(QRectF(1, -37, 7, 28));
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(0, 0), 2.5, 2.5);
    p.restore();
}

void PaintTulip(QPainter& p, QPointF at, double size, QColor colour)
{
    // The stem goes first so that the cup covers its top. Below size 5 its width stays at 0.6.
    p.setPen(QPen(QColor(50, 120, 40), std::max(0.6, size * 0.12)));
    p.drawLine(at, at + QPointF(0, size * 1.6));
    p.setPen(Qt::NoPen);
    QPainterPath cup;
    cup.moveTo(at.x() - size * 0.5, at.y() - size * 0.6);
    cup.lineTo(at.x() - size * 0.25, at.y() - size * 0.3);
    cup.lineTo(at.x(), at.y() - size * 0.7);
    cup.lineTo(at.x() + size * 0.25, at.y() - size * 0.3);
    cup.lineTo(at.x() + size * 0.5, at.y() - size * 0.6);
    cup.cubicTo(at.x() + size * 0.55, at.y() + size * 0.1, at.x() + size * 0.3, at.y() + size * 0.2, at.x(),
                at.y() + size * 0.2);
    cup.cubicTo(at.x() - size * 0.3, at.y() + size * 0.2, at.x() - size * 0.55, at.y() + size * 0.1,
                at.x() - size * 0.5, at.y() - size * 0.6);
    QLinearGradient petal(at.x() - size * 0.5, 0, at.x() + size * 0.5, 0);
    petal.setColorAt(0, Shade(colour, 0.3));
    petal.setColorAt(0.5, colour);
    petal.setColorAt(1, Shade(colour, -0.35));
    p.setBrush(petal);
    p.drawPath(cup);
}

}  // namespace

QImage Tulips()
{
    QImage scene = Canvas(kW, kH, QColor(0, 0, 0));
    {
        QPainter p(&scene);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(QRectF(0, 0, kW, kHorizon),
                   Vertical(QRectF(0, 0, kW, kHorizon), {QColor(70, 140, 225), QColor(170, 210, 240), QColor(230, 236, 236)}));
        Dice dice(121);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 9; ++i) {
            const QPointF c(dice.Range(0, kW), dice.Range(20, 110));
            for (int k = 0; k < 5; ++k) {
                p.setBrush(QColor(250, 250, 250, 110));
                p.drawEllipse(c + QPointF(dice.Range(-26, 26), dice.Range(-6, 4)), dice.Range(10, 22), dice.Range(6, 11));
            }
        }
        p.setBrush(QColor(90, 140, 80));
        p.drawRect(QRectF(0, kHorizon - 6, kW, 8));
        p.setBrush(QColor(60, 110, 60));
        for (double x = 0; x < kW; x += dice.Range(8, 20))
            p.drawEllipse(QPointF(x, kHorizon - 6), dice.Range(5, 12), dice.Range(4, 9));
        PaintWindmill(p);
    }
    // The field, pixel by pixel: every row a wedge from the vanishing point.
    for (int y = static_cast<int>(kHorizon); y < kH; ++y) {
        // The painter above has gone out of scope, so the pixels can be written directly. The cast
        // needs a 32-bit format from Canvas.
        auto* line = reinterpret_cast<QRgb*>(scene.scanLine(y));
        const double depth = (y - kVanish.y()) / (kH - kVanish.y());
        for (int x = 0; x < kW; ++x) {
            // The factor sets the row width: 250 / 3.2, about 78 pixels at the bottom edge, but
            // only about 7 at the horizon.
            const double u = RowCoordinate(x + 0.5, y + 0.5) * 3.2;
            const double row = std::floor(u);
            const double across = u - row;
            // A C++ remainder keeps its sign, so rows left of the vanishing point need the added
            // 6: row -1 gives index 5.
            const int index = ((static_cast<int>(row) % 6) + 6) % 6;
            const double speckle = Noise(x / (1 + 5 * depth), y / (1 + 3 * depth), 122, 2);
            QColor c = across < 0.72 ? Shade(kRows[index], -0.25 + 0.45 * speckle)
                                     : Mix(QColor(70, 120, 40), QColor(110, 80, 50), speckle);
            // Haze over the far rows: a share of about 0.23 at the horizon, falling to none at
            // depth 0.25, near y = 213.
            c = Mix(c, QColor(190, 200, 210), std::max(0.0, 0.35 - depth * 1.4));
            line[x] = c.rgb();
        }
    }
    QPainter p(&scene);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(123);
    // Nearby flowers, each its own tulip, growing with nearness.
    for (double y = 250; y < kH + 20; y += 4 + (y - 250) * 0.04) {
        const double depth = (y - kVanish.y()) / (kH - kVanish.y());
        const double size = 3 + 13 * (depth - 0.4);
        for (int k = 0; k < 70; ++k) {
            const double u = dice.Range(-2.5, 2.5);
            const double row = std::floor(u * 3.2);
            // The coloured band runs to 0.72; stopping at 0.62 leaves room for the jitter before
            // the bare strip.
            if (u * 3.2 - row > 0.62)
                continue;
            // RowCoordinate turned round, so a flower stands on the band of its own colour: u =
            // 0.5 falls in row 1 and, at y = 400, gives x = 355 before the jitter.
            const double x = kVanish.x() + u * (y - kVanish.y()) + dice.Range(-1, 1);
            if (x < -10 || x > kW + 10)
                continue;
            const int index = ((static_cast<int>(row) % 6) + 6) % 6;
            PaintTulip(p, QPointF(x, y), size, Shade(kRows[index], dice.Range(-0.1, 0.1)));
        }
    }
    // The painter must let go of the image before it is altered and returned.
    p.end();
    RemovePureWhite(scene);
    return scene;
}

}  // namespace artwork
