// A lighthouse on a cliff at dusk, its beam over the sea: the portrait
// picture, for a 6 x 10 puzzle.
#include "tools/artwork/paint_kit.h"
#include "tools/artwork/scenes.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace artwork {
namespace {

// Paints the dusk scene strictly from back to front: sky, stars, clouds, beam, sea, cliff, tower,
// gulls. Later layers hide the rough edges of earlier ones, so reordering the calls would put the
// beam over the tower or the surf over the rock. The helpers share the canvas size, horizon and
// lamp position, and the sea's surf repeats the formula of the cliff's left edge. Cliff, sea and
// sky each roll their own dice, so extra draws in one leave the others as they were.
constexpr int kW = 480;
constexpr int kH = 640;
// The horizon: the sky's gradient ends here and the sea begins.
constexpr double kSea = 392;
// Centre of the lantern's glow and origin of the beam. The tower's own coordinates are plain
// numbers centred on x = 338, so moving the lamp alone would part the light from the tower.
const QPointF kLamp(338, 150);

void PaintTower(QPainter& p)
{
    const double base = 352;
    const double top = 176;
    QPainterPath tower;
    tower.moveTo(312, base);
    tower.lineTo(322, top);
    tower.lineTo(354, top);
    tower.lineTo(364, base);
    tower.closeSubpath();
    p.save();
    // The bands and shading are plain rectangles; this clip gives them the tower's taper.
    p.setClipPath(tower);
    for (int band = 0; band < 6; ++band) {
        const double y0 = top + band * (base - top) / 6;
        // Six bands of about 29.3 each, red first from the top. The extra 0.5 hides seams between
        // neighbours.
        p.fillRect(QRectF(300, y0, 80, (base - top) / 6 + 0.5), band % 2 ? QColor(236, 230, 222) : QColor(200, 40, 36));
    }
    QLinearGradient round(312, 0, 364, 0);
    round.setColorAt(0, QColor(255, 220, 180, 70));
    round.setColorAt(0.35, QColor(255, 255, 255, 0));
    round.setColorAt(1, QColor(20, 10, 40, 150));
    p.fillRect(QRectF(300, top, 80, base - top), round);
    // Lifts the clip; the gallery is wider than the tower's top and the lantern stands above it,
    // so both would otherwise be cut.
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 50));
    for (double y : {220.0, 280.0})
        p.drawRoundedRect(QRectF(334, y, 8, 13), 3, 3);
    // Gallery, lantern room and roof.
    p.setBrush(QColor(50, 50, 60));
    p.drawRect(QRectF(314, top - 4, 48, 5));
    QRadialGradient glow(kLamp, 22);
    glow.setColorAt(0, QColor(255, 252, 220));
    glow.setColorAt(0.6, QColor(255, 220, 100));
    glow.setColorAt(1, QColor(240, 160, 40));
    p.setBrush(glow);
    p.drawRect(QRectF(325, top - 26, 26, 22));
    p.setPen(QPen(QColor(40, 40, 50), 1.4));
    // Three bars split the 26 wide lantern into four panes of 6.5.
    for (double x : {331.5, 338.0, 344.5})
        p.drawLine(QPointF(x, top - 26), QPointF(x, top - 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 30, 30));
    QPainterPath roof;
    roof.moveTo(320, top - 26);
    roof.lineTo(338, top - 44);
    roof.lineTo(356, top - 26);
    roof.closeSubpath();
    p.drawPath(roof);
    p.setBrush(QColor(40, 40, 50));
    p.drawEllipse(QPointF(338, top - 46), 3, 3);
}

// Draws the beam as a triangle that widens to the left and ends outside the picture. Its fade
// reaches zero at x = 0, with alpha about 75 halfway, so the far end has no visible edge. The halo
// likewise fades out exactly at its radius of 60.
void PaintBeam(QPainter& p)
{
    QPainterPath beam;
    beam.moveTo(kLamp);
    beam.lineTo(-20, 90);
    beam.lineTo(-20, 200);
    beam.closeSubpath();
    QLinearGradient fade(kLamp, QPointF(0, 150));
    fade.setColorAt(0, QColor(255, 240, 180, 150));
    fade.setColorAt(1, QColor(255, 240, 180, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawPath(beam);
    QRadialGradient halo(kLamp, 60);
    halo.setColorAt(0, QColor(255, 240, 170, 170));
    halo.setColorAt(1, QColor(255, 220, 120, 0));
    p.setBrush(halo);
    p.drawEllipse(kLamp, 60, 60);
}

// Traces the rock's outline, then uses it as a clip for strata and turf. The top edge is walked
// from right to left and the seaward edge downwards; the tufts and the surf repeat these two
// formulas, so a change here must be made there too.
void PaintCliff(QPainter& p)
{
    QPainterPath cliff;
    cliff.moveTo(kW + 5, kH + 5);
    cliff.lineTo(kW + 5, 340);
    for (double x = kW; x >= 220; x -= 4)
        cliff.lineTo(x, 350 + 6 * Noise(x / 20, 0.5, 131, 2) + std::max(0.0, 270 - x) * 1.4);
    for (double y = 420; y <= kH + 5; y += 6)
        cliff.lineTo(200 + (y - 420) * 0.35 + 26 * Noise(y / 25, 2.5, 132, 3), y);
    cliff.closeSubpath();
    QLinearGradient rock(200, 0, kW, 0);
    rock.setColorAt(0, QColor(150, 110, 100));
    rock.setColorAt(0.4, QColor(110, 80, 80));
    rock.setColorAt(1, QColor(50, 40, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(rock);
    p.drawPath(cliff);
    p.save();
    p.setClipPath(cliff);
    Dice dice(133);
    // Strata and cracks in the rock.
    for (int i = 0; i < 40; ++i) {
        const double y = dice.Range(360, kH);
        p.setPen(QPen(QColor(40, 30, 40, 110), dice.Range(0.8, 2)));
        p.drawLine(QPointF(dice.Range(200, 300), y), QPointF(dice.Range(300, kW), y + dice.Range(-12, 12)));
    }
    // Grass on top.
    p.setPen(Qt::NoPen);
    p.setBrush(Vertical(QRectF(0, 340, 1, 30), {QColor(120, 160, 70), QColor(60, 100, 50)}));
    // The clip trims this block to a strip between the cliff's edge and y = 362. The slope on the
    // left drops below that and stays bare rock.
    p.drawRect(QRectF(200, 300, kW, 62));
    // The tufts rise above the edge, so they need the clip gone.
    p.restore();
    p.setBrush(QColor(60, 110, 50));
    for (double x = 230; x < kW; x += dice.Range(4, 9))
        p.drawEllipse(QPointF(x, 352 + 6 * Noise(x / 20, 0.5, 131, 2) + std::max(0.0, 270 - x) * 1.4), 5, 3);
}

void PaintSea(QPainter& p)
{
    p.fillRect(QRectF(0, kSea, kW, kH - kSea),
               Vertical(QRectF(0, kSea, 1, kH - kSea), {QColor(60, 70, 130), QColor(30, 60, 110), QColor(10, 40, 80)}));
    Dice dice(134);
    // Wave crests, longer and brighter nearer the viewer; warm light on the far water.
    for (int i = 0; i < 520; ++i) {
        // The power crowds crests towards the horizon: a roll of 0.5 becomes 0.33, about y = 474,
        // so half of them fall in the far third.
        const double y = kSea + std::pow(dice.Unit(), 1.6) * (kH - kSea);
        const double near = (y - kSea) / (kH - kSea);
        const double x = dice.Range(-20, kW);
        const double length = 4 + 30 * near * dice.Range(0.5, 1);
        // Warm crests keep to the far quarter of the water, above y = 454, and to the open left
        // side.
        const QColor crest = near < 0.25 && x < 260 ? QColor(250, 200, 140, 160) : QColor(170, 200, 230, 120);
        p.setPen(QPen(crest, 0.6 + 1.6 * near, Qt::SolidLine, Qt::RoundCap));
        QPainterPath wave;
        wave.moveTo(x, y);
        wave.quadTo(x + length / 2, y - 1.5 - 3 * near, x + length, y);
        p.drawPath(wave);
    }
    // Surf at the foot of the cliff.
    for (int i = 0; i < 160; ++i) {
        const double y = dice.Range(420, kH);
        // The cliff's left edge again, moved up to 14 out to sea. The cliff is painted afterwards
        // and covers foam that spreads inwards.
        const double x = 200 + (y - 420) * 0.35 + 26 * Noise(y / 25, 2.5, 132, 3) - dice.Range(0, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 240, 245, dice.Below(120) + 80));
        p.drawEllipse(QPointF(x, y), dice.Range(1.5, 5), dice.Range(1, 2.5));
    }
}

}  // namespace

QImage Lighthouse()
{
    QImage scene = Canvas(kW, kH, QColor(0, 0, 0));
    QPainter p(&scene);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 0, kW, kSea), Vertical(QRectF(0, 0, 1, kSea), {QColor(20, 24, 70), QColor(70, 60, 130),
                                                                    QColor(200, 100, 120), QColor(250, 170, 90)}));
    Dice dice(135);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor(250, 246, 220, dice.Below(150) + 60));
        const double r = dice.Range(0.4, 1.2);
        // Squaring the roll gathers stars high up: half of them lie above y = 42.5.
        p.drawEllipse(QPointF(dice.Range(0, kW), std::pow(dice.Unit(), 2) * 170), r, r);
    }
    // Long evening clouds, lit from below.
    for (int i = 0; i < 7; ++i) {
        // Clouds are spread over seven levels from about 190 to 346, so with their jitter they
        // stay above the horizon.
        const double y = 190 + i * 26 + dice.Range(-8, 8);
        const double x = dice.Range(-80, 300);
        QLinearGradient lit(0, y - 5, 0, y + 5);
        lit.setColorAt(0, QColor(120, 80, 130, 200));
        lit.setColorAt(1, QColor(250, 150, 110, 220));
        p.setBrush(lit);
        p.drawRoundedRect(QRectF(x, y - 5, dice.Range(120, 260), dice.Range(6, 11)), 5, 5);
    }
    PaintBeam(p);
    PaintSea(p);
    PaintCliff(p);
    PaintTower(p);
    p.setPen(QPen(QColor(30, 30, 40), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF gull : {QPointF(120, 260), QPointF(150, 240), QPointF(96, 228)}) {
        QPainterPath wing;
        wing.moveTo(gull + QPointF(-8, -2));
        wing.quadTo(gull + QPointF(-3, -6), gull);
        wing.quadTo(gull + QPointF(3, -6), gull + QPointF(8, -2));
        // The wings are open curves; the brush left by the tower would otherwise fill them.
        p.setBrush(Qt::NoBrush);
        p.drawPath(wing);
    }
    p.end();
    RemovePureWhite(scene);
    return scene;
}

}  // namespace artwork
