// Hot-air balloons over rolling fields: a small picture for a 3 x 3 puzzle.
#include "tools/artwork/paint_kit.h"
#include "tools/artwork/scenes.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace artwork {
namespace {

// Builds the balloon scene from back to front: sky, clouds, four bands of field, then three
// balloons. The balloon painter works around its own origin and sizes its parts by a radius,
// taking its outline from the path built here, which serves as a clip rather than being drawn.
// That outline starts at the mouth, 1.45 r below the centre, swells up the left side, crosses the
// top as a half circle and returns down the right.
QPainterPath Envelope(double r)
{
    QPainterPath path;
    path.moveTo(0, r * 1.45);
    path.cubicTo(-r * 0.35, r * 1.2, -r, r * 0.55, -r, -0.05 * r);
    path.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 180, -180);
    path.cubicTo(r, r * 0.55, r * 0.35, r * 1.2, 0, r * 1.45);
    return path;
}

void PaintBalloon(QPainter& p, QPointF at, double r, const std::vector<QColor>& colours)
{
    p.save();
    p.translate(at);
    const QPainterPath envelope = Envelope(r);
    p.setClipPath(envelope);
    // Gores: vertical bands that narrow towards the edges, as on a sphere.
    const int gores = static_cast<int>(colours.size()) * 2;
    // Equal steps of angle across the visible half turn, projected by sine, give the narrowing.
    // Three colours make six gores of 30 degrees; at r = 34 their widths from edge to middle are
    // about 4.6, 12.4 and 17. An empty colour list gives no gores, so the modulo below is never
    // reached.
    for (int i = 0; i < gores; ++i) {
        const double a0 = -M_PI / 2 + M_PI * i / gores;
        const double a1 = -M_PI / 2 + M_PI * (i + 1) / gores;
        // The extra 0.4 overlaps the next gore and hides the seam; the height of 2.6 r reaches
        // past the mouth at 1.45 r.
        p.fillRect(QRectF(std::sin(a0) * r, -r, (std::sin(a1) - std::sin(a0)) * r + 0.4, r * 2.6),
                   colours[i % colours.size()]);
    }
    QRadialGradient light(QPointF(-r * 0.4, -r * 0.45), r * 1.9);
    light.setColorAt(0, QColor(255, 255, 240, 120));
    light.setColorAt(0.4, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 40, 150));
    p.fillRect(QRectF(-r, -r, 2 * r, 2.6 * r), light);
    // The basket hangs below the envelope, so the clip must go before it is drawn.
    p.setClipping(false);
    p.setPen(QPen(QColor(90, 60, 40), std::max(0.6, r / 22)));
    const double basketTop = r * 1.75;
    p.drawLine(QPointF(-r * 0.16, r * 1.38), QPointF(-r * 0.12, basketTop));
    p.drawLine(QPointF(r * 0.16, r * 1.38), QPointF(r * 0.12, basketTop));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 100, 50));
    p.drawRoundedRect(QRectF(-r * 0.15, basketTop, r * 0.3, r * 0.22), r * 0.04, r * 0.04);
    p.restore();
}

}  // namespace

QImage Balloons()
{
    // Composed on 223 x 187 and stretched a little onto 240 x 200: still a
    // 3 x 3 grid, and now the pieces' outlines cover picture everywhere.
    QImage scene = Canvas(240, 200, QColor(0, 0, 0));
    QPainter p(&scene);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(240.0 / 223, 200.0 / 187);
    p.fillRect(scene.rect(), Vertical(QRectF(0, 0, 223, 150), {QColor(60, 130, 220), QColor(150, 200, 240),
                                                               QColor(250, 220, 180)}));
    Dice dice(81);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        p.setBrush(QColor(255, 250, 245, 70));
        p.drawEllipse(QPointF(dice.Range(0, 223), dice.Range(20, 110)), dice.Range(12, 30), dice.Range(4, 8));
    }
    const QColor fields[] = {QColor(120, 170, 60), QColor(90, 150, 50), QColor(200, 180, 70), QColor(60, 120, 50)};
    // Bands run from far to near, each 13 lower and covering the foot of the one before. Outlines
    // overshoot the 223 x 187 scene, so no edge shows at the borders.
    for (int band = 0; band < 4; ++band) {
        QPainterPath hill;
        const double base = 138 + band * 13;
        hill.moveTo(-5, 190);
        for (double x = -5; x <= 228; x += 3)
            hill.lineTo(x, base + 10 * std::sin(x / (40 + band * 9) + band * 1.7));
        hill.lineTo(228, 190);
        p.setBrush(Vertical(QRectF(0, base - 10, 223, 40), {Shade(fields[band], 0.15), Shade(fields[band], -0.2)}));
        p.drawPath(hill);
    }
    PaintBalloon(p, QPointF(150, 70), 34, {QColor(230, 50, 40), QColor(250, 200, 40), QColor(40, 110, 210)});
    PaintBalloon(p, QPointF(60, 48), 22, {QColor(120, 60, 180), QColor(250, 130, 40)});
    PaintBalloon(p, QPointF(92, 112), 13, {QColor(30, 170, 140), QColor(245, 235, 220), QColor(230, 60, 120)});
    // Painting has to be finished before the final pass over the picture.
    p.end();
    RemovePureWhite(scene);
    return scene;
}

}  // namespace artwork
