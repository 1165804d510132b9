// A fishing harbour: painted houses along the quay, boats and their
// reflections. For a 4 x 4 puzzle.
#include "tools/artwork/paint_kit.h"
#include "tools/artwork/scenes.h"

#include <QPainter>
#include <cmath>

namespace artwork {
namespace {

// Paints a harbour in three stages that must keep their order. First a painter draws sky, clouds,
// hill, a row of houses and the quay; then the finished upper part is copied and mirrored row by
// row into the water; last a second painter sets the boats on top. The houses share the scene's
// dice, and the quay height ties houses, quay strip and waterline together.
constexpr int kW = 360;
constexpr int kH = 300;
// The y on which the houses stand; the quay strip takes the 10 rows below it.
constexpr double kQuay = 190;

// Builds a house upwards from the quay. The dice come by reference, so draws made here also shift
// what later houses get.
void PaintHouse(QPainter& p, double left, double width, double height, QColor wall, Dice& dice)
{
    const double top = kQuay - height;
    QLinearGradient lit(left, 0, left + width, 0);
    lit.setColorAt(0, Shade(wall, 0.12));
    lit.setColorAt(1, Shade(wall, -0.12));
    p.setPen(QPen(Shade(wall, -0.4), 0.8));
    p.setBrush(lit);
    p.drawRect(QRectF(left, top, width, height));
    // A stepped or pointed gable.
    QPainterPath roof;
    roof.moveTo(left - 2, top);
    roof.lineTo(left + width / 2, top - width * 0.45);
    roof.lineTo(left + width + 2, top);
    roof.closeSubpath();
    p.setBrush(dice.Below(2) ? QColor(150, 60, 40) : QColor(70, 70, 90));
    p.drawPath(roof);
    p.setPen(Qt::NoPen);
    // About one column per 14 of width, but at least two: a width of 34 gives 2, a width of 45
    // gives 3.
    const int columns = std::max(2, static_cast<int>(width / 14));
    const double pitch = width / columns;
    // Rows stop short of the ground. With a height of 80 the top is at 110, so windows start at
    // 118, 138 and 158; 178 fails the test against 168.
    for (double y = top + 8; y < kQuay - 22; y += 20)
        for (int c = 0; c < columns; ++c) {
            const QRectF window(left + c * pitch + pitch * 0.28, y, pitch * 0.44, 11);
            p.setBrush(QColor(240, 236, 224));
            p.drawRect(window.adjusted(-1, -1, 1, 1));
            p.setBrush(Mix(QColor(40, 60, 90), QColor(120, 150, 180), dice.Unit() * 0.6));
            p.drawRect(window);
        }
    // The door comes last because it may cover the lower part of a middle window.
    p.setBrush(Shade(wall, -0.5));
    p.drawRect(QRectF(left + width / 2 - 4, kQuay - 16, 8, 16));
}

// Draws around a point near the waterline: the hull spans about 8 above to 6 below it, and mast
// and sail grow with the length. At length 60 the mast reaches 66 above the point and the sail 63.
void PaintBoat(QPainter& p, QPointF at, double length, QColor hull, QColor sail)
{
    p.save();
    p.translate(at);
    QPainterPath body;
    body.moveTo(-length / 2, -6);
    body.lineTo(length / 2 + 4, -8);
    body.quadTo(length / 2 - 2, 6, length / 2 - 10, 6);
    body.lineTo(-length / 2 + 6, 6);
    body.quadTo(-length / 2, 2, -length / 2, -6);
    p.setPen(QPen(Shade(hull, -0.5), 0.8));
    p.setBrush(Vertical(QRectF(0, -8, 1, 14), {Shade(hull, 0.2), Shade(hull, -0.3)}));
    p.drawPath(body);
    p.setPen(QPen(QColor(250, 240, 210), 1.6));
    p.drawLine(QPointF(-length / 2 + 2, -4), QPointF(length / 2 + 1, -6));
    p.setPen(QPen(QColor(90, 60, 40), 1.4));
    p.drawLine(QPointF(-2, -7), QPointF(-2, -length * 1.1));
    QPainterPath canvas;
    canvas.moveTo(0, -length * 1.05);
    canvas.quadTo(length * 0.45, -length * 0.6, length * 0.42, -10);
    canvas.lineTo(0, -10);
    canvas.closeSubpath();
    p.setPen(Qt::NoPen);
    QLinearGradient cloth(0, 0, length * 0.45, 0);
    cloth.setColorAt(0, Shade(sail, 0.15));
    cloth.setColorAt(1, Shade(sail, -0.2));
    p.setBrush(cloth);
    p.drawPath(canvas);
    p.restore();
}

}  // namespace

QImage Harbour()
{
    QImage scene = Canvas(kW, kH, QColor(0, 0, 0));
    QPainter p(&scene);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, kW, kQuay), Vertical(QRectF(0, 0, kW, kQuay), {QColor(90, 160, 230), QColor(200, 225, 245)}));
    Dice dice(111);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const QPointF c(dice.Range(0, kW), dice.Range(15, 60));
        for (int k = 0; k < 4; ++k) {
            p.setBrush(QColor(252, 250, 246, 120));
            p.drawEllipse(c + QPointF(dice.Range(-20, 20), dice.Range(-4, 3)), dice.Range(10, 18), dice.Range(5, 9));
        }
    }
    p.setBrush(QColor(120, 150, 130));
    QPainterPath hill;
    hill.moveTo(0, 110);
    hill.cubicTo(90, 60, 200, 100, kW, 70);
    hill.lineTo(kW, kQuay);
    hill.lineTo(0, kQuay);
    p.drawPath(hill);
    const QColor walls[] = {QColor(220, 70, 60),  QColor(250, 200, 70), QColor(70, 140, 200), QColor(240, 150, 60),
                            QColor(120, 190, 120), QColor(230, 120, 160), QColor(180, 130, 200), QColor(60, 170, 170)};
    double x = -6;
    int i = 0;
    // Starts left of the picture and runs until the right edge is passed, so the row has no gap at
    // either side. Widths of 34 to 52 need at least eight houses, after which the wall colours
    // repeat.
    while (x < kW) {
        const double width = dice.Range(34, 52);
        PaintHouse(p, x, width, dice.Range(60, 100), walls[i++ % 8], dice);
        x += width;
    }
    p.fillRect(QRectF(0, kQuay, kW, 10), Vertical(QRectF(0, kQuay, 1, 10), {QColor(170, 160, 150), QColor(110, 100, 96)}));
    p.end();

    // The water mirrors the quay, rippled and darkened.
    const QImage above = scene.copy();
    // Must equal the bottom of the quay strip painted above, here 200.
    const int water = static_cast<int>(kQuay) + 10;
    for (int y = water; y < kH; ++y) {
        // Mirrors about the waterline: row 250 takes row 150, and the last row, 299, takes row
        // 101.
        const int source = std::clamp(2 * water - y, 0, kH - 1);
        const double depth = double(y - water) / (kH - water);
        // One sideways shift for the whole row, swinging wider towards the viewer: up to 1 pixel
        // at the quay and nearly 4 at the bottom.
        const double ripple = (1 + 3 * depth) * std::sin(y * 0.45 + 3 * Noise(0.5, y / 9.0, 112));
        // Pixels are read and written as QRgb, which needs a canvas of 32 bits per pixel.
        auto* out = reinterpret_cast<QRgb*>(scene.scanLine(y));
        const auto* in = reinterpret_cast<const QRgb*>(above.constScanLine(source));
        for (int px = 0; px < kW; ++px) {
            // The shift can point past either end of the row, so the column is clamped.
            const QRgb c = in[std::clamp(static_cast<int>(px + ripple), 0, kW - 1)];
            // Share of water colour, growing with depth. Halfway down it is 0.525 before noise, so
            // a red of 200 becomes 105.
            const double mix = 0.4 + 0.25 * depth + 0.15 * (Noise(px / 25.0, y / 2.5, 113) - 0.5);
            out[px] = qRgb(static_cast<int>(qRed(c) * (1 - mix) + 20 * mix),
                           static_cast<int>(qGreen(c) * (1 - mix) + 80 * mix),
                           static_cast<int>(qBlue(c) * (1 - mix) + 110 * mix));
        }
    }
    // Boats come after the mirroring, so the ripple does not distort them.
    QPainter boats(&scene);
    boats.setRenderHint(QPainter::Antialiasing);
    PaintBoat(boats, QPointF(90, 240), 60, QColor(40, 90, 170), QColor(240, 110, 60));
    PaintBoat(boats, QPointF(250, 262), 74, QColor(200, 50, 40), QColor(245, 230, 200));
    PaintBoat(boats, QPointF(320, 226), 40, QColor(250, 200, 50), QColor(80, 160, 200));
    boats.end();
    RemovePureWhite(scene);
    return scene;
}

}  // namespace artwork
