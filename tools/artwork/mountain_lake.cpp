// The default puzzle: a snow-capped volcano over a still lake, a far shore of
// firs, a meadow in flower and a red canoe. Busy enough that every piece of an
// 8 x 7 cut shows something of its own; lit from the low sun at the left.
#include "tools/artwork/paint_kit.h"
#include "tools/artwork/scenes.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <functional>

namespace artwork {
namespace {

constexpr double kW = 640;
constexpr double kShore = 318;  // the far shore, where the water begins
constexpr double kBank = 396;   // the near bank, where the meadow begins
const QPointF kSun(104, 150);

// A closed outline whose top edge follows `top(x)` and whose bottom is at `bottom`.
QPainterPath Skyline(const std::function<double(double)>& top, double bottom, double step = 2)
{
    // Runs 10 pixels past both sides of the picture, so the upright ends of the outline stay out
    // of sight. With the default step the last sample falls exactly on kW + 10.
    QPainterPath path;
    path.moveTo(-10, bottom);
    for (double x = -10; x <= kW + 10; x += step)
        path.lineTo(x, top(x));
    path.lineTo(kW + 10, bottom);
    path.closeSubpath();
    return path;
}

// Returns the y of the mountain's top edge, so a smaller value is a higher point. At x 330 it is
// 300 - 208 = 92, give or take 3 for the noise; 190 pixels to either side the bell has fallen to
// 208 / e, which gives about 223.
double PeakHeight(double x)
{
    const double d = std::abs(x - 330);
    return 300 - 208 * std::exp(-std::pow(d / 190, 1.3)) + 6 * (Noise(x / 18, 0.5, 21, 2) - 0.5);
}

void PaintSky(QPainter& p)
{
    const QRectF sky(0, 0, kW, kShore);
    p.fillRect(sky, Vertical(sky, {QColor(36, 82, 172), QColor(74, 138, 214), QColor(150, 188, 226),
                                   QColor(236, 200, 180), QColor(250, 190, 128)}));
    // The glow's last stop has zero alpha, so its circle melts into the sky without a visible rim.
    QRadialGradient glow(kSun, 300);
    glow.setColorAt(0, QColor(255, 236, 180, 200));
    glow.setColorAt(0.25, QColor(255, 210, 150, 90));
    glow.setColorAt(1, QColor(255, 200, 150, 0));
    p.fillRect(sky, glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 248, 222));
    p.drawEllipse(kSun, 19, 19);
}

// Puffs lit from the sun's side, drawn one over another and softened.
void PaintCloud(QPainter& p, QPointF at, double size, Dice& dice)
{
    const int puffs = 6 + dice.Below(4);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < puffs; ++i) {
        const double t = dice.Unit();
        // The sine makes puffs fattest in the middle of the cloud: before the random factor, 0.52
        // of `size` at t 0.5 and 0.22 at either end.
        const double r = size * (0.22 + 0.3 * std::sin(t * M_PI)) * dice.Range(0.8, 1.15);
        // Larger puffs are lifted further, which heaps the cloud up in the middle while its
        // underside stays fairly level.
        const QPointF centre(at.x() + (t - 0.5) * size * 1.9, at.y() - r * 0.45);
        QLinearGradient body(centre.x() - r, centre.y() - r, centre.x() - r * 0.2, centre.y() + r * 0.8);
        body.setColorAt(0, QColor(252, 248, 240));
        body.setColorAt(0.5, QColor(240, 226, 222));
        body.setColorAt(1, QColor(188, 164, 190));
        p.setBrush(body);
        p.drawEllipse(centre, r, r * 0.78);
    }
    // A flat, shaded band laid over the lower puffs ties them into one cloud with a level base.
    QLinearGradient base(0, at.y() - size * 0.3, 0, at.y() + size * 0.1);
    base.setColorAt(0, QColor(214, 196, 210));
    base.setColorAt(1, QColor(176, 150, 180));
    p.setBrush(base);
    p.drawRoundedRect(QRectF(at.x() - size * 1.0, at.y() - size * 0.2, size * 2.0, size * 0.24), size * 0.12,
                      size * 0.12);
}

void PaintClouds(QPainter& p)
{
    // The clouds get a layer of their own because Blur works on a whole image; run on the scene it
    // would smear the sky and sun too.
    QImage layer = Layer(static_cast<int>(kW), 480);
    {
        // This painter lives in its own block so that it has ended before the layer is copied and
        // blurred.
        QPainter clouds(&layer);
        clouds.setRenderHint(QPainter::Antialiasing);
        // One sequence serves all the clouds in turn. A change in how many rolls a cloud takes
        // reshapes the ones after it.
        Dice dice(5);
        const QPointF places[] = {{470, 70}, {612, 128}, {250, 42}, {40, 58}, {560, 205}, {392, 178}, {150, 88}};
        const double sizes[] = {54, 34, 32, 26, 40, 22, 18};
        for (int i = 0; i < 7; ++i)
            PaintCloud(clouds, places[i], sizes[i], dice);
    }
    // A wide, faint copy goes underneath as a halo, and the barely softened original on top keeps
    // the shapes readable.
    QImage glow = layer;
    Blur(glow, 5);
    Blur(layer, 1);
    p.setOpacity(0.45);
    p.drawImage(0, 0, glow);
    p.setOpacity(1);
    p.drawImage(0, 0, layer);
    // Two gulls, lit from below by the sky.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 40, 60), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (const QPointF bird : {QPointF(200, 110), QPointF(222, 124)}) {
        QPainterPath wing;
        wing.moveTo(bird + QPointF(-7, -2));
        wing.quadTo(bird + QPointF(-3, -5), bird);
        wing.quadTo(bird + QPointF(3, -5), bird + QPointF(7, -2));
        p.drawPath(wing);
    }
}

// The crest wanders between y 238 and 278, since Noise stays within 0 and 1.
void PaintFarRange(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 196));
    p.drawPath(Skyline([](double x) { return 238 + 40 * Noise(x / 70, 3.5, 22, 3); }, kShore));
}

// Ridges and gullies that radiate from the summit, as a height in [0, 1].
double Ribs(double x, double y)
{
    const double dx = x - 330;
    const double dy = y - 80;
    // The angle is measured from straight down, around a point 30 above y 80. PaintMountain starts
    // at y 60, so the second argument stays at 10 or more.
    const double angle = std::atan2(dx, dy + 30);
    const double n = Noise(angle * 8, std::hypot(dx, dy) / 80, 32, 3);
    // Folds the noise about its middle: 0.5 becomes 1, while 0 and 1 both become 0, and 0.3
    // becomes 0.6. The fold turns soft bumps into sharp crests.
    return 1 - std::abs(2 * n - 1);
}

// Eases from 0 at `edge0` to 1 at `edge1` and holds those values outside. The edges must differ,
// since their distance is the divisor.
double SmoothRange(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The volcano, shaded pixel by pixel: ribbed rock lit from the left, a face
// in shadow right of the main ridge, and snow that reaches furthest down the gullies.
void PaintMountain(QImage& scene)
{
    // The summit is no higher than about y 89, so starting at 60 misses nothing. Rows are written
    // directly as 32-bit pixels, which is why MountainLake closes its painter before calling this.
    for (int y = 60; y < static_cast<int>(kShore); ++y) {
        auto* row = reinterpret_cast<QRgb*>(scene.scanLine(y));
        for (int x = 0; x < scene.width(); ++x) {
            // How much of the pixel lies below the top edge, for a smooth outline: with the edge
            // at 100.25, row 100 is covered by 0.75 and row 101 fully.
            const double cover = std::clamp(y + 1 - PeakHeight(x + 0.5), 0.0, 1.0);
            if (cover <= 0)
                continue;
            const double rib = Ribs(x, y);
            // The rise in rib height across two pixels. Where it is positive the surface climbs to
            // the right and so faces the sun at the left, and the light below goes up.
            const double slope = Ribs(x + 1, y) - Ribs(x - 1, y);
            // The dividing ridge slants to the right on its way down: near x 331 at y 90 and near
            // x 441 at y 290, with up to 5 of wobble.
            const double ridge = 331 + (y - 90) * 0.55 + 10 * (Noise(y / 20.0, 1.5, 23, 2) - 0.5);
            const double shadow = SmoothRange(ridge - 3, ridge + 3, x);
            const double light = std::clamp(1.0 + 2.0 * slope - 0.42 * shadow, 0.35, 1.3);
            // A larger value means snow further down. A gully with rib 0 adds about 25 pixels and
            // a crest with rib 1 takes away about 21; the line also drops with distance from the
            // summit.
            const double snowLine = 168 + std::abs(x - 330) * 0.36 + 34 * (Noise(x / 12.0, 7.5, 24, 3) - 0.4)
                                    + 46 * (0.55 - rib);
            const double snow = SmoothRange(-2, 2, snowLine - y);
            const double low = SmoothRange(190, 300, y);
            // Towards the foot the rock turns greyer, and the ribs there take on up to half of a
            // mossy green.
            const QColor rock = Mix(Mix(QColor(156, 130, 146), QColor(104, 110, 104), low), QColor(70, 80, 60),
                                    0.5 * low * rib);
            const QColor ice = Mix(QColor(248, 246, 250), QColor(176, 186, 230), shadow * 0.8);
            const QColor surface = Mix(rock, ice, snow);
            const double haze = 0.12 + 0.18 * low;
            const auto channel = [&](int c, int hazeColour, int under) {
                // Snow is nearly white already, so its light is held to 1.02; at the full 1.3 its
                // shading would be lost in flat white. The cap at 255 keeps a channel from
                // overflowing.
                const double lit = std::min(255.0, c * (snow > 0.5 ? std::min(light, 1.02) : light));
                const double seen = lit * (1 - haze) + hazeColour * haze;
                // Haze goes on before the edge is blended, so the scenery behind shows through a
                // partly covered pixel unchanged.
                return static_cast<int>(std::lround(seen * cover + under * (1 - cover)));
            };
            const QRgb under = row[x];
            row[x] = qRgb(channel(surface.red(), 170, qRed(under)), channel(surface.green(), 168, qGreen(under)),
                          channel(surface.blue(), 210, qBlue(under)));
        }
    }
}

// `foot` is the middle of the trunk's base and `height` reaches to the tip. Tiers are drawn from
// the bottom up, each overlapping the one below, and each takes one roll, so a taller tree uses
// more of the caller's sequence.
void PaintFir(QPainter& p, QPointF foot, double height, QColor colour, Dice& dice)
{
    const double width = height * 0.36;
    p.setPen(Qt::NoPen);
    p.setBrush(Shade(colour, -0.5));
    p.drawRect(QRectF(foot.x() - width * 0.05, foot.y() - height * 0.12, width * 0.1, height * 0.12));
    // One tier for every 14 pixels, but at least three: a far fir of 20 gets 3, a near one of 330
    // gets 23.
    const int tiers = std::max(3, static_cast<int>(height / 14));
    for (int i = 0; i < tiers; ++i) {
        const double t = double(i) / tiers;
        const double bottom = foot.y() - height * (0.08 + 0.86 * t);
        // A tier is 1.6 steps tall, so it covers 0.6 of the next and leaves no gaps.
        const double top = foot.y() - height * (0.08 + 0.86 * (t + 1.6 / tiers));
        const double half = width * 0.5 * (1 - t * 0.85) * dice.Range(0.9, 1.1);
        QPainterPath tier;
        tier.moveTo(foot.x() - half, bottom);
        // The overlap would carry the last tier past the tip, so its top is held at the full
        // height. With three tiers it would otherwise end at 1.11 of it.
        tier.quadTo(foot.x() - half * 0.4, bottom - (bottom - top) * 0.3, foot.x(), std::max(top, foot.y() - height));
        tier.quadTo(foot.x() + half * 0.4, bottom - (bottom - top) * 0.3, foot.x() + half, bottom);
        tier.quadTo(foot.x(), bottom - height * 0.03, foot.x() - half, bottom);
        QLinearGradient lit(foot.x() - half, 0, foot.x() + half, 0);
        lit.setColorAt(0, Shade(colour, 0.25));
        lit.setColorAt(0.45, colour);
        lit.setColorAt(1, Shade(colour, -0.45));
        p.setBrush(lit);
        p.drawPath(tier);
    }
}

void PaintHillsAndForest(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(92, 120, 150));
    p.drawPath(Skyline([](double x) { return 280 + 22 * Noise(x / 60, 9.5, 25, 3) + (x < 200 ? 0 : 10); }, kShore));
    p.setBrush(QColor(54, 100, 96));
    p.drawPath(Skyline([](double x) { return 298 + 16 * Noise(x / 45, 11.5, 26, 3); }, kShore + 2));
    Dice dice(41);
    // Two rows of firs on the far shore, the back row paler with distance.
    for (int rank = 0; rank < 2; ++rank) {
        for (double x = -6; x < kW + 6; x += dice.Range(2.5, 8)) {
            // Rank 0 is the back row and stands 3 to 7 pixels higher. Feet may fall below the
            // shore line, because PaintReflection later overwrites everything from there down to
            // the near bank.
            const double foot = kShore + 2 - (1 - rank) * dice.Range(3, 7);
            const double height = dice.Range(8, 24) * (0.75 + 0.35 * Noise(x / 50, rank + 0.5, 42)) * (rank ? 1.1 : 0.85);
            const QColor green = rank ? Mix(QColor(26, 74, 48), QColor(58, 98, 58), dice.Unit())
                                      : Mix(QColor(60, 104, 96), QColor(76, 116, 104), dice.Unit());
            PaintFir(p, QPointF(x, foot), height, green, dice);
        }
    }
}

// Shapes are placed around `at`, with the waterline near y 0 and the hull 35 to either side. Call
// it for the reflection first, then for the canoe, so the real hull covers the join.
void PaintCanoe(QPainter& p, QPointF at, bool reflected)
{
    p.save();
    p.translate(at);
    if (reflected) {
        // The negative scale turns the drawing upside down about `at` and squashes it a little:
        // the bow at -8 lands at 6.8.
        p.scale(1, -0.85);
        p.setOpacity(0.4);
    }
    p.setPen(Qt::NoPen);
    // The paddler sits low: a yellow jacket, a blue cap, the paddle dipped on the far side.
    p.setPen(QPen(QColor(120, 76, 34), 1.2, Qt::SolidLine, Qt::RoundCap));
    // The paddle comes first so that the jacket and hull are drawn in front of it.
    p.drawLine(QPointF(-12, -19), QPointF(7, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 96, 40));
    p.drawEllipse(QPointF(6, 2), 1.6, 3.2);
    QLinearGradient jacket(-4, 0, 4, 0);
    jacket.setColorAt(0, QColor(252, 214, 60));
    jacket.setColorAt(1, QColor(214, 150, 20));
    p.setBrush(jacket);
    p.drawRoundedRect(QRectF(-3.6, -13, 7.2, 10), 3, 3);
    p.setBrush(QColor(226, 172, 136));
    p.drawEllipse(QPointF(0, -16), 2.8, 3);
    p.setBrush(QColor(40, 70, 150));
    // Angles are in sixteenths of a degree, so this is the upper half of the ellipse with a flat
    // lower edge.
    p.drawChord(QRectF(-3.2, -19.6, 6.4, 5.4), 0, 180 * 16);

    QPainterPath hull;
    hull.moveTo(-35, -8);
    hull.quadTo(-28, 5, -8, 5.5);
    hull.lineTo(8, 5.5);
    hull.quadTo(28, 5, 35, -8);
    hull.quadTo(24, -2.5, 0, -2.5);
    hull.quadTo(-24, -2.5, -35, -8);
    QLinearGradient red(0, -6, 0, 6);
    red.setColorAt(0, QColor(246, 96, 56));
    red.setColorAt(0.5, QColor(214, 44, 28));
    red.setColorAt(1, QColor(130, 18, 14));
    p.setBrush(red);
    p.drawPath(hull);
    QPainterPath gunwale;
    gunwale.moveTo(-35, -8);
    gunwale.quadTo(-24, -2.5, 0, -2.5);
    gunwale.quadTo(24, -2.5, 35, -8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(250, 210, 150), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(gunwale);
    p.restore();
    if (reflected) {
        // Ripples break the reflection into bands.
        p.setPen(QPen(QColor(40, 80, 110, 150), 0.9));
        // Drawn after the restore, in scene coordinates and at full opacity. Steps of 2.3 from 2
        // to below 20 give eight lines.
        for (double y = at.y() + 2; y < at.y() + 20; y += 2.3)
            p.drawLine(QPointF(at.x() - 40, y), QPointF(at.x() + 40, y));
    }
}

// Mirrors what stands above the shore into the lake, with ripples that
// grow towards the viewer and a tint of deep water.
void PaintReflection(QImage& picture)
{
    const int shore = static_cast<int>(kShore);
    const int bank = static_cast<int>(kBank);
    const QImage above = picture.copy();
    const QColor deep(30, 70, 100);
    // Goes 12 rows past the bank because the meadow's uneven edge can dip to about y 401; stopping
    // at 396 would leave strips without water.
    for (int y = shore; y < std::min(bank + 12, picture.height()); ++y) {
        const double depth = double(y - shore) / (bank - shore);
        // Shifts a whole row sideways, by up to 1.5 pixels at the shore and 6.5 at the bank.
        const double ripple = (1.5 + 5 * depth) * std::sin(y * 0.85 + 3 * Noise(0.3, y / 6.0, 27));
        // Row 318 reads row 316 and row 407 reads row 227, so every source lies above the shore.
        const int source = std::clamp(2 * shore - y - 2, 0, picture.height() - 1);
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const auto* in = reinterpret_cast<const QRgb*>(above.constScanLine(source));
        for (int x = 0; x < picture.width(); ++x) {
            // Near the sides the shifted column is held inside the picture, which repeats the edge
            // pixel.
            const int sx = std::clamp(static_cast<int>(x + ripple), 0, picture.width() - 1);
            const double mix = 0.22 + 0.3 * depth + 0.1 * (Noise(x / 30.0, y / 3.0, 28) - 0.5);
            const QRgb c = in[sx];
            // Red is dimmed most and blue least, so the reflection is cooler than what it mirrors,
            // even before the deep tint is mixed in.
            out[x] = qRgb(static_cast<int>(qRed(c) * 0.82 * (1 - mix) + deep.red() * mix),
                          static_cast<int>(qGreen(c) * 0.86 * (1 - mix) + deep.green() * mix),
                          static_cast<int>(qBlue(c) * 0.9 * (1 - mix) + deep.blue() * mix));
        }
    }
}

void PaintWaterDetail(QPainter& p)
{
    Dice dice(51);
    // The sun's glitter path and faint ripple lines.
    for (int i = 0; i < 90; ++i) {
        const double y = dice.Range(kShore + 3, kBank);
        // The path widens towards the viewer, from 8 to either side at the shore to 47 at the
        // bank.
        const double spread = 8 + (y - kShore) * 0.5;
        const double x = kSun.x() + dice.Range(-spread, spread);
        const double length = dice.Range(3, 10) * (0.6 + (y - kShore) / 80);
        p.setPen(QPen(QColor(255, 236, 190, dice.Below(120) + 100), dice.Range(0.6, 1.4), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - length / 2, y), QPointF(x + length / 2, y));
    }
    for (int i = 0; i < 70; ++i) {
        const double y = dice.Range(kShore + 4, kBank);
        const double x = dice.Range(0, kW);
        const double length = dice.Range(10, 40);
        p.setPen(QPen(QColor(200, 220, 240, 50), 0.8));
        p.drawLine(QPointF(x, y), QPointF(x + length, y));
    }
}

void PaintMeadow(QPainter& p)
{
    // Right of x 430 the bank climbs, about 25 pixels by the picture's edge. The outline closes at
    // 490, below the last row.
    const QPainterPath meadow = Skyline(
        [](double x) { return kBank + 10 * (Noise(x / 80, 13.5, 29, 2) - 0.5) - (x > 430 ? (x - 430) * 0.12 : 0); },
        490);
    // Starts 30 above the bank so that the gradient also spans the raised right side.
    const QRectF area(0, kBank - 30, kW, 480 - kBank + 30);
    p.setPen(Qt::NoPen);
    p.setBrush(Vertical(area, {QColor(140, 186, 70), QColor(92, 150, 50), QColor(46, 104, 34)}));
    p.drawPath(meadow);
    p.save();
    // Keeps stones, grass and flowers from spilling over the water: whatever crosses the meadow's
    // edge is cut there.
    p.setClipPath(meadow);
    Dice dice(61);
    // Stones along the water's edge.
    for (const QPointF stone : {QPointF(150, 402), QPointF(182, 406), QPointF(396, 400), QPointF(60, 404)}) {
        QRadialGradient round(stone + QPointF(-4, -4), 14);
        round.setColorAt(0, QColor(200, 196, 188));
        round.setColorAt(1, QColor(92, 90, 96));
        p.setBrush(round);
        p.drawEllipse(stone, 12 + dice.Range(-3, 4), 7 + dice.Range(-1, 2));
    }
    for (int i = 0; i < 2600; ++i) {
        const double y = dice.Range(kBank - 12, 484);
        // Zero at the bank and 1 at the picture's bottom, but slightly negative above the bank: y
        // 384 gives -0.14. The pen is then still 0.46 wide, so a smaller base than 0.6 needs care.
        const double near = (y - kBank) / (480 - kBank);
        const double x = dice.Range(-4, kW + 4);
        const double length = 3 + 12 * near * dice.Range(0.5, 1.2);
        const QColor blade = Mix(QColor(170, 210, 90), QColor(30, 90, 30), dice.Unit());
        p.setPen(QPen(blade, 0.6 + near, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + dice.Range(-3, 3) * (0.5 + near), y - length));
    }
    // Wildflowers: lupines, paintbrush and buttercups, bigger towards the front.
    for (int i = 0; i < 230; ++i) {
        const double y = dice.Range(kBank + 6, 486);
        // The added 0.4 keeps the furthest flowers visible; sizes run from about 0.47 to 1.47.
        const double near = 0.4 + (y - kBank) / (480 - kBank);
        const double x = dice.Range(0, kW);
        const int kind = dice.Below(3);
        p.setPen(Qt::NoPen);
        if (kind == 0) {
            const QColor lupin = Mix(QColor(120, 90, 220), QColor(190, 110, 220), dice.Unit());
            // Six florets stacked upwards, each smaller and paler than the last: the radius falls
            // from 2.6 to 1.1 before scaling.
            for (int k = 0; k < 6; ++k) {
                p.setBrush(Shade(lupin, 0.05 * k));
                const double r = (2.6 - k * 0.3) * near;
                p.drawEllipse(QPointF(x, y - k * 2.6 * near), r, r * 0.8);
            }
        } else if (kind == 1) {
            p.setBrush(Mix(QColor(230, 60, 40), QColor(250, 120, 40), dice.Unit()));
            p.drawEllipse(QPointF(x, y), 2.4 * near, 3.6 * near);
        } else {
            p.setBrush(QColor(250, 214, 40));
            p.drawEllipse(QPointF(x, y), 2.2 * near, 2.0 * near);
            p.setBrush(QColor(200, 130, 20));
            p.drawEllipse(QPointF(x + 0.4, y + 0.3), 0.7 * near, 0.7 * near);
        }
    }
    p.restore();
}

}  // namespace

// Paints from back to front, and the order carries meaning. PaintReflection mirrors what is in the
// picture when it runs, so the sky, mountain and far forest must come before it, while the canoe,
// drawn later, brings its own reflection. The painters are closed around the steps that write
// pixels directly.
QImage MountainLake()
{
    QImage scene = Canvas(static_cast<int>(kW), 480, QColor(0, 0, 0));
    {
        QPainter p(&scene);
        p.setRenderHint(QPainter::Antialiasing);
        PaintSky(p);
        PaintClouds(p);
        PaintFarRange(p);
    }
    PaintMountain(scene);
    {
        QPainter p(&scene);
        p.setRenderHint(QPainter::Antialiasing);
        PaintHillsAndForest(p);
    }
    PaintReflection(scene);
    QPainter p(&scene);
    p.setRenderHint(QPainter::Antialiasing);
    PaintWaterDetail(p);
    PaintCanoe(p, QPointF(300, 361.5), true);
    PaintCanoe(p, QPointF(300, 358), false);
    PaintMeadow(p);
    Dice dice(71);
    const QColor fir(34, 84, 46);
    // The near firs come last, over lake and meadow, and frame the view. They share one sequence,
    // so reordering them changes their outlines.
    PaintFir(p, QPointF(590, 470), 330, fir, dice);
    PaintFir(p, QPointF(636, 486), 390, Shade(fir, -0.1), dice);
    PaintFir(p, QPointF(545, 478), 230, Shade(fir, 0.05), dice);
    PaintFir(p, QPointF(22, 468), 200, fir, dice);
    // The painter must let go of the picture before RemovePureWhite replaces it; that step comes
    // last so that no later brush can bring white back.
    p.end();
    RemovePureWhite(scene);
    return scene;
}

}  // namespace artwork
