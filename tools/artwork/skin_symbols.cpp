// The symbols on the pale yellow buttons. Light falls from the top-left in
// every one of them: highlights up and left, shadows down and right.
#include "tools/artwork/paint_kit.h"
#include "tools/artwork/skin_parts.h"

#include <QRadialGradient>
#include <cmath>

namespace artwork {
namespace {

// Translucent, so the yellow of the face shows through the shadows.
const QColor kFaceShadow(110, 80, 10, 110);

QPainterPath Circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath RoundedBox(const QRectF& box, double radius)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

// Shading across a cylinder standing upright: lit on its left.
QLinearGradient Barrel(double left, double right, QColor base)
{
    // The brightest stop lies a little inside the left edge, which makes the surface look round
    // rather than merely lit from one side. The bounds are x positions in the drawing, not
    // relative to the shape being filled.
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, Shade(base, 0.25));
    g.setColorAt(0.28, Shade(base, 0.45));
    g.setColorAt(0.6, base);
    g.setColorAt(1, Shade(base, -0.55));
    return g;
}

// Paints one half around the given x, from back to front: eyepiece, barrel, lens rim, glass. The
// parts overlap so that their joints are hidden. The boxes and the lens circle repeat the numbers
// of the silhouette in PaintBinoculars, so both must change together or the shadow no longer fits.
void PaintBinocularSide(QPainter& painter, double middle)
{
    const QColor body(62, 66, 78);
    painter.setPen(QPen(QColor(20, 20, 26), 0.6));
    painter.setBrush(Barrel(middle - 3.8, middle + 3.8, QColor(88, 92, 104)));
    painter.drawPath(RoundedBox(QRectF(middle - 3.8, 5.2, 7.6, 7), 1.6));
    painter.setBrush(Barrel(middle - 6.8, middle + 6.8, body));
    painter.drawPath(RoundedBox(QRectF(middle - 6.4, 9.8, 12.8, 14), 3));

    const QPointF lensCentre(middle, 25.2);
    QRadialGradient rim(lensCentre - QPointF(2, 2), 8);
    rim.setColorAt(0, QColor(120, 124, 136));
    rim.setColorAt(1, QColor(28, 28, 34));
    painter.setBrush(rim);
    painter.drawPath(Circle(lensCentre, 6.9));

    // The separate focal point pulls the brightest spot up and left of the middle, giving the
    // glass its bulge.
    QRadialGradient glass(lensCentre + QPointF(-1.6, -1.8), 6.5, lensCentre + QPointF(-1.8, -2));
    glass.setColorAt(0, QColor(140, 210, 255));
    glass.setColorAt(0.45, QColor(40, 110, 200));
    glass.setColorAt(1, QColor(10, 30, 80));
    painter.setPen(QPen(QColor(10, 12, 20), 0.5));
    painter.setBrush(glass);
    painter.drawPath(Circle(lensCentre, 5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawPath(Circle(lensCentre + QPointF(-2, -2.1), 1.25));
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawPath(Circle(lensCentre + QPointF(2.1, 2), 0.7));
}

}  // namespace

void PaintBinoculars(QPainter& painter)
{
    // The bridge and both halves are collected into one outline so that a single shadow falls on
    // the face, and none from one part onto another.
    QPainterPath silhouette = RoundedBox(QRectF(23.5, 12, 8, 7.5), 1.5);
    // The halves stand 8.3 either side of 27.5, the middle of the 55-wide button.
    for (const double middle : {19.2, 35.8}) {
        silhouette.addPath(RoundedBox(QRectF(middle - 3.8, 5.2, 7.6, 7), 1.6));
        silhouette.addPath(RoundedBox(QRectF(middle - 6.4, 9.8, 12.8, 14), 3));
        silhouette.addPath(Circle(QPointF(middle, 25.2), 6.9));
    }
    // Merging the overlapping pieces matters: the path's default odd-even fill would leave holes
    // where two of them overlap, and the inner edges would be stroked as well.
    CastShadow(painter, silhouette.simplified(), kFaceShadow, 1.2);
    // The bridge and the hinge lie behind the barrels.
    painter.setPen(QPen(QColor(20, 20, 26), 0.6));
    painter.setBrush(Barrel(24, 31, QColor(70, 74, 86)));
    painter.drawPath(RoundedBox(QRectF(23.5, 12, 8, 7.5), 1.5));
    PaintBinocularSide(painter, 19.2);
    PaintBinocularSide(painter, 35.8);
    // Drawn last to sit on top of the bridge. It has no outline because PaintBinocularSide leaves
    // the painter without a pen.
    QRadialGradient knob(QPointF(26.8, 9.3), 3);
    knob.setColorAt(0, QColor(210, 214, 222));
    knob.setColorAt(1, QColor(70, 74, 84));
    painter.setBrush(knob);
    painter.drawPath(Circle(QPointF(27.5, 10.4), 2.4));
}

// Draws the same bulb for both states; only the light differs. A lit bulb gets a halo and rays in
// place of the shadow, then warmer colours and a glowing filament. The outer save and restore undo
// the small downward shift and the pens for the caller.
void PaintBulb(QPainter& painter, bool lit)
{
    painter.save();
    painter.translate(0, 0.7);
    const QPointF centre(27.5, 14.6);
    QPainterPath glass;
    glass.moveTo(23.6, 26.4);
    glass.cubicTo(23.6, 22.8, 18.6, 20.6, 18.6, 14.6);
    // The arc starts at (18.6, 14.6), exactly where the curve before it ends, so no joining line
    // appears. The negative sweep carries it over the top to (36.4, 14.6), where the right-hand
    // curve takes over.
    glass.arcTo(QRectF(18.6, 5.7, 17.8, 17.8), 180, -180);
    glass.cubicTo(36.4, 20.6, 31.4, 22.8, 31.4, 26.4);
    glass.closeSubpath();

    if (lit) {
        // The glow is light, not paint: it brightens the face around the bulb.
        QRadialGradient halo(centre, 20);
        halo.setColorAt(0, QColor(255, 255, 220, 230));
        halo.setColorAt(0.45, QColor(255, 236, 120, 140));
        halo.setColorAt(1, QColor(255, 220, 80, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        // The halo fills a box kept just inside the button face, so the glow does not spill onto
        // the green around it.
        painter.drawPath(RoundedBox(QRectF(1.5, 1.5, 51, 35.5), 5.6));
        QPen ray(QColor(255, 170, 20, 220), 1.3, Qt::SolidLine, Qt::RoundCap);
        painter.setPen(ray);
        // Seven rays, 27 degrees apart, reach from 9 to 171 degrees and leave the side with the
        // screw base free. They start 11.4 from the centre, clear of the glass with its radius of
        // 8.9.
        for (int i = -3; i <= 3; ++i) {
            const double angle = (90 + i * 27) * M_PI / 180;
            const QPointF dir(std::cos(angle), -std::sin(angle));
            painter.drawLine(centre + dir * 11.4, centre + dir * 13.6);
        }
    } else {
        CastShadow(painter, glass, kFaceShadow, 1.1);
    }

    QRadialGradient fill(centre + QPointF(-2.5, -3), 11, centre + QPointF(-3, -3.5));
    if (lit) {
        fill.setColorAt(0, QColor(255, 255, 245));
        fill.setColorAt(0.5, QColor(255, 244, 160));
        fill.setColorAt(1, QColor(250, 196, 60));
    } else {
        fill.setColorAt(0, QColor(250, 252, 252));
        fill.setColorAt(0.55, QColor(208, 216, 222));
        fill.setColorAt(1, QColor(150, 160, 172));
    }
    painter.setBrush(fill);
    painter.setPen(QPen(lit ? QColor(200, 130, 20) : QColor(100, 108, 120), 0.8));
    painter.drawPath(glass);

    // Filament: two leads and a zigzag between them.
    QPainterPath filament;
    filament.moveTo(25.6, 26);
    filament.lineTo(25.6, 19);
    filament.lineTo(26.3, 16.3);
    filament.lineTo(27.5, 18.6);
    filament.lineTo(28.7, 16.3);
    filament.lineTo(29.4, 19);
    filament.lineTo(29.4, 26);
    painter.setBrush(Qt::NoBrush);
    // A wide translucent stroke goes beneath the thin one, so the hot wire seems to glow.
    if (lit) {
        painter.setPen(QPen(QColor(255, 150, 0, 120), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(filament);
    }
    painter.setPen(QPen(lit ? QColor(255, 120, 10) : QColor(90, 90, 96), 0.7, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPath(filament);

    // Highlight on the glass, towards the light.
    QPainterPath gleam;
    gleam.moveTo(21.1, 15.8);
    gleam.cubicTo(20.6, 12.2, 22.2, 9.3, 25, 8.3);
    painter.setPen(QPen(QColor(255, 255, 255, lit ? 230 : 210), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(gleam);

    // The screw base: threads of brushed metal, then the contact.
    const QColor metal(170, 172, 176);
    painter.setPen(QPen(QColor(70, 72, 78), 0.5));
    // Threads are 2.3 high but only 2.1 apart, so each one covers the lower edge of the one above.
    // The first also hides the open bottom of the glass, and the contact below overlaps the last
    // by 0.4.
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(Barrel(23.3, 31.7, metal));
        painter.drawPath(RoundedBox(QRectF(23.4, 26.2 + i * 2.1, 8.2, 2.3), 1.1));
    }
    painter.setBrush(Barrel(25.5, 29.5, QColor(80, 80, 86)));
    painter.drawPath(RoundedBox(QRectF(25.3, 32.3, 4.4, 2.4), 1.2));
    painter.restore();
}

void PaintCogWithTick(QPainter& painter)
{
    const QPointF centre(24.2, 18.8);
    const int teeth = 9;
    const double outer = 12.2;
    const double root = 9.4;
    QPainterPath cog;
    // With nine teeth a step is 40 degrees, and the first tooth points up. A tooth takes 19.2
    // degrees at its foot and 12 at its tip.
    for (int i = 0; i < teeth; ++i) {
        const double step = 2 * M_PI / teeth;
        const double a = i * step - M_PI / 2;
        const auto at = [&](double angle, double radius) {
            return centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        };
        // Only the first tooth needs a starting point. Each later one begins where the last ended,
        // as half a step past one tooth is half a step before the next.
        if (i == 0)
            cog.moveTo(at(a - step * 0.5, root));
        cog.lineTo(at(a - step * 0.24, root));
        cog.lineTo(at(a - step * 0.15, outer));
        cog.lineTo(at(a + step * 0.15, outer));
        cog.lineTo(at(a + step * 0.24, root));
        cog.lineTo(at(a + step * 0.5, root));
    }
    cog.closeSubpath();
    // Cutting the hole out of the path, rather than painting over it, lets the button face show
    // through and gives the shadow the same hole.
    cog = cog.subtracted(Circle(centre, 4.1));
    CastShadow(painter, cog, kFaceShadow, 1.2);

    QRadialGradient fill(centre + QPointF(-5, -6), 20);
    fill.setColorAt(0, QColor(170, 232, 120));
    fill.setColorAt(0.5, QColor(70, 170, 60));
    fill.setColorAt(1, QColor(20, 100, 36));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(16, 76, 28), 0.8, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.drawPath(cog);
    // A raised hub ring, bright where it faces the light.
    QLinearGradient ring(centre - QPointF(7, 7), centre + QPointF(7, 7));
    ring.setColorAt(0, QColor(220, 255, 190, 230));
    ring.setColorAt(1, QColor(10, 70, 20, 200));
    // The empty brush is needed by the tick too: drawPath would otherwise fill the open stroke as
    // a triangle.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(ring), 1.2));
    painter.drawPath(Circle(centre, 6.4));

    QPainterPath tick;
    tick.moveTo(28.6, 22.8);
    tick.lineTo(33.4, 28.6);
    tick.lineTo(44.2, 13.6);
    const QPen cap(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const auto stroke = [&](QColor colour, double width, QPointF offset = {}) {
        QPen pen = cap;
        pen.setColor(colour);
        pen.setWidthF(width);
        painter.setPen(pen);
        painter.drawPath(tick.translated(offset));
    };
    // The strokes shrink from here on, each leaving a border of the one beneath: 0.8 of cream
    // around the dark blue, then 0.7 of dark blue around the bright one. In another order the wide
    // ones would hide the narrow ones.
    stroke(kFaceShadow, 5.6, QPointF(1.1, 1.3));
    stroke(QColor(255, 250, 220), 6.6);
    stroke(QColor(16, 52, 140), 5);
    QLinearGradient blue(28, 13, 44, 29);
    blue.setColorAt(0, QColor(110, 180, 255));
    blue.setColorAt(1, QColor(30, 90, 210));
    QPen body(QBrush(blue), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(body);
    painter.drawPath(tick);
    stroke(QColor(200, 230, 255, 160), 0.9, QPointF(-0.6, -0.7));
}

// The ring passes both behind and in front of the globe. It is drawn whole first, the globe covers
// its middle, and then the front half is drawn again on top.
void PaintGlobe(QPainter& painter)
{
    const QPointF centre(27.5, 19);
    const double radius = 11.2;
    painter.save();
    painter.translate(centre);
    painter.rotate(-18);
    const QRectF orbit(-21.5, -5.6, 43, 11.2);
    const QPen ring(QColor(214, 130, 20), 1.7);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kFaceShadow, 1.7));
    painter.drawEllipse(orbit.translated(0.9, 1.1));
    painter.setPen(ring);
    painter.drawEllipse(orbit);
    painter.restore();

    CastShadow(painter, Circle(centre, radius), kFaceShadow, 1.2);

    // The sphere is lit pixel by pixel: a diffuse term, a touch of sky and a
    // highlight, over oceans and land that follow the curvature.
    const int size = static_cast<int>(std::ceil(radius * 2 * 4));
    QImage sphere(size, size, QImage::Format_ARGB32_Premultiplied);
    sphere.fill(Qt::transparent);
    // The direction towards the light: left, up and out of the picture. Its length is very nearly
    // 1, which keeps the diffuse term from rising above about 1, so new values should be scaled
    // the same way.
    const double lx = -0.48, ly = -0.58, lz = 0.66;
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // Maps pixel centres to the range -1 to 1; with 90 pixels the first lands at -0.989
            // and the last at 0.989.
            const double nx = (px + 0.5) / size * 2 - 1;
            const double ny = (py + 0.5) / size * 2 - 1;
            const double rr = nx * nx + ny * ny;
            // Pixels outside the disc stay transparent, and the square root below never sees a
            // negative number.
            if (rr > 1)
                continue;
            const double nz = std::sqrt(1 - rr);
            // Angles on the sphere, not flat positions, feed the noise, so the coasts crowd
            // together towards the rim. The added 0.9 turns the globe to show another side.
            const double longitude = std::atan2(nx, nz) + 0.9;
            const double latitude = std::asin(ny);
            const bool land = Noise(longitude * 2.2, latitude * 2.6, 7, 3) > 0.54;
            const QColor base = land ? QColor(80, 170, 60) : QColor(40, 120, 220);
            const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
            const double light = 0.28 + 0.85 * diffuse;
            // The high power narrows the highlight to a small spot: a diffuse value of 0.9 is
            // already down to about 0.08. Water shines three times as strongly as land.
            const double shine = std::pow(std::max(0.0, diffuse), 24) * (land ? 0.25 : 0.75);
            const auto channel = [&](int c) {
                // Clamping is needed because light can reach 1.13 before the shine is added.
                return std::clamp(static_cast<int>(c * light + 255 * shine), 0, 255);
            };
            sphere.setPixel(px, py, qRgb(channel(base.red()), channel(base.green()), channel(base.blue())));
        }
    }
    painter.drawImage(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), sphere);
    painter.setPen(QPen(QColor(10, 40, 90, 200), 0.6));
    painter.setBrush(Qt::NoBrush);
    // The sphere's pixels are either opaque or absent, so this smooth outline also covers their
    // stepped edge.
    painter.drawPath(Circle(centre, radius));

    // The front half of the ring passes before the globe.
    painter.save();
    painter.translate(centre);
    painter.rotate(-18);
    // Set after the rotation, so the cut follows the ring's long axis and keeps only the half
    // nearer the viewer.
    painter.setClipRect(QRectF(-30, 0.4, 60, 20));
    painter.setPen(ring);
    painter.drawEllipse(orbit);
    painter.setPen(QPen(QColor(255, 214, 120), 0.6));
    // The angles run from 200 to 340 degrees, along the lower, front side of the ring.
    painter.drawArc(orbit.adjusted(0.5, -0.2, -0.5, -0.5), 200 * 16, 140 * 16);
    painter.setClipping(false);
    QRadialGradient moon(QPointF(-10.8, 4.2), 2.4);
    moon.setColorAt(0, QColor(255, 240, 200));
    moon.setColorAt(1, QColor(200, 110, 20));
    painter.setPen(QPen(QColor(120, 60, 10), 0.5));
    painter.setBrush(moon);
    // The moon sits on the ring: at x -10.2 the ellipse passes y 4.9.
    painter.drawEllipse(QPointF(-10.2, 4.8), 1.9, 1.9);
    painter.restore();
}

namespace {

// Strokes one path four times: an offset shadow, a dark edge, the coloured body and a thin gloss
// shifted towards the light. The edge is 6.4 wide and the body 5, so 0.7 of it shows on either
// side. The brush stays empty because an open path would otherwise be filled.
void PaintMark(QPainter& painter, const QPainterPath& mark, QColor light, QColor dark, QColor edge)
{
    QPen pen(kFaceShadow, 6.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    painter.drawPath(mark.translated(1.1, 1.3));
    pen.setColor(edge);
    pen.setWidthF(6.4);
    painter.setPen(pen);
    painter.drawPath(mark);
    // The gradient spans the mark's own bounds, so both marks run through the full range from
    // light to dark whatever their size.
    QLinearGradient fill(mark.boundingRect().topLeft(), mark.boundingRect().bottomRight());
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    pen.setBrush(fill);
    pen.setWidthF(5);
    painter.setPen(pen);
    painter.drawPath(mark);
    pen = QPen(QColor(255, 255, 255, 120), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPath(mark.translated(-0.8, -0.9));
}

}  // namespace

void PaintCheckMark(QPainter& painter)
{
    QPainterPath check;
    check.moveTo(17.4, 19.6);
    check.lineTo(24.2, 27);
    check.lineTo(37.8, 10.6);
    PaintMark(painter, check, QColor(130, 220, 90), QColor(26, 140, 40), QColor(14, 80, 24));
}

void PaintCrossMark(QPainter& painter)
{
    // Both bars belong to one path. Painted as two marks, the dark edge of the second would cut
    // across the first where they meet.
    QPainterPath cross;
    cross.moveTo(20, 11.5);
    cross.lineTo(35, 26.5);
    cross.moveTo(35, 11.5);
    cross.lineTo(20, 26.5);
    PaintMark(painter, cross, QColor(250, 110, 80), QColor(180, 24, 18), QColor(110, 12, 8));
}

}  // namespace artwork
