// A coral reef: shafts of light, corals, sea fans and fish. The largest
// picture, for a 10 x 10 puzzle, with something to find in every piece.
#include "tools/artwork/paint_kit.h"
#include "tools/artwork/scenes.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace artwork {
namespace {

// The scene mixes these sizes with fixed positions, such as coral roots near y 520 and a sand edge
// near 470, so changing the size alone would leave things out of place.
constexpr int kW = 800;
constexpr int kH = 600;

// The shafts get a layer of their own so that the blur softens them without touching the water
// already painted in the scene.
void PaintLightShafts(QImage& scene)
{
    QImage shafts = Layer(kW, kH);
    QPainter p(&shafts);
    p.setRenderHint(QPainter::Antialiasing);
    Dice dice(141);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        const double x = dice.Range(-100, kW);
        const double spread = dice.Range(20, 60);
        QPainterPath shaft;
        // A shaft leans right and widens by 60 on its way down. With x 100 and spread 40 it runs
        // from 100–140 at the top to 220–320 at y 480.
        shaft.moveTo(x, 0);
        shaft.lineTo(x + spread, 0);
        shaft.lineTo(x + spread + 180, kH * 0.8);
        shaft.lineTo(x + 120, kH * 0.8);
        shaft.closeSubpath();
        // The fade reaches zero alpha at the same height where the shape ends, so no lower edge
        // shows.
        QLinearGradient fade(0, 0, 0, kH * 0.8);
        fade.setColorAt(0, QColor(220, 250, 255, 70));
        fade.setColorAt(1, QColor(220, 250, 255, 0));
        p.setBrush(fade);
        p.drawPath(shaft);
    }
    // The painter must let go of the layer before Blur works on the same image.
    p.end();
    Blur(shafts, 6);
    QPainter onto(&scene);
    onto.drawImage(0, 0, shafts);
}

// Leaves its own pen and brush on the caller's painter, so whatever is drawn next has to set both.
// Only the clip and the ripple pens are undone by the restore.
void PaintSand(QPainter& p)
{
    QPainterPath floor;
    // The outline starts 5 outside the picture, which keeps its straight sides and bottom out of
    // view.
    floor.moveTo(-5, kH + 5);
    for (double x = -5; x <= kW + 5; x += 5)
        floor.lineTo(x, 470 + 30 * Noise(x / 140, 0.5, 142, 2) - 20);
    floor.lineTo(kW + 5, kH + 5);
    floor.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Vertical(QRectF(0, 440, 1, 160), {QColor(190, 180, 140), QColor(140, 130, 100)}));
    p.drawPath(floor);
    p.save();
    // The ripples are scattered over a plain rectangle starting at y 450. The clip cuts off the
    // parts that land above the uneven edge of the sand.
    p.setClipPath(floor);
    Dice dice(143);
    for (int i = 0; i < 140; ++i) {
        const double y = dice.Range(450, kH);
        const double x = dice.Range(-20, kW);
        QPainterPath ripple;
        ripple.moveTo(x, y);
        ripple.quadTo(x + 20, y - 4, x + 40, y);
        p.setPen(QPen(QColor(230, 220, 180, 90), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(ripple);
    }
    p.restore();
}

// Draws one segment, then calls itself twice from its end. Depth 4 gives 1 + 2 + 4 + 8 + 16 = 31
// segments and 16 round tips, with the width falling from 9 to about 2.4. The recursion stops only
// at exactly 0, so depth must not start negative.
void Branch(QPainter& p, QPointF from, double angle, double length, double width, int depth, QColor colour, Dice& dice)
{
    // The sine is negated because y grows downwards; an angle of half pi therefore points up.
    const QPointF to = from + QPointF(std::cos(angle), -std::sin(angle)) * length;
    p.setPen(QPen(Shade(colour, -0.2 + 0.1 * depth), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    if (depth == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(Shade(colour, 0.35));
        p.drawEllipse(to, width * 0.8, width * 0.8);
        return;
    }
    // The first child turns right and the second left. The dice are shared by reference, so the
    // two sides draw different throws and do not mirror each other.
    for (int k = 0; k < 2; ++k)
        Branch(p, to, angle + (k ? 1 : -1) * dice.Range(0.25, 0.6), length * dice.Range(0.65, 0.85), width * 0.72,
               depth - 1, colour, dice);
}

// The point is the middle of the flat base, not of the dome. With r 60 at y 560 the dome spans 120
// across and rises 48, to y 512.
void PaintBrainCoral(QPainter& p, QPointF at, double r, QColor colour)
{
    QRadialGradient dome(at + QPointF(-r * 0.35, -r * 0.5), r * 1.4);
    dome.setColorAt(0, Shade(colour, 0.35));
    dome.setColorAt(1, Shade(colour, -0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(dome);
    const QRectF box(at.x() - r, at.y() - r * 0.8, 2 * r, r * 1.6);
    // Chord angles count in sixteenths of a degree, while arcTo below takes whole degrees. Both
    // describe the upper half of the same box.
    p.drawChord(box, 0, 180 * 16);
    p.save();
    QPainterPath clip;
    clip.moveTo(box.left(), at.y());
    clip.arcTo(box, 180, -180);
    clip.closeSubpath();
    p.setClipPath(clip);
    p.setPen(QPen(Shade(colour, -0.35), 1.1));
    p.setBrush(Qt::NoBrush);
    // The first rows lie above the dome, which is only 0.8 r high, and are clipped away. Rows are
    // 4.5 apart and swing by 2 either way, so neighbours never cross, and the y in the sine shifts
    // the wave from row to row.
    for (double y = at.y() - r; y < at.y(); y += 4.5) {
        QPainterPath groove;
        groove.moveTo(box.left(), y);
        for (double x = box.left(); x < box.right(); x += 4)
            groove.lineTo(x, y + 2 * std::sin(x / 3 + y));
        p.drawPath(groove);
    }
    p.restore();
}

// The 24 ribs spread from 27 to 153 degrees, evenly about the vertical. Dividing by 23 puts the
// last rib exactly on the far limit.
void PaintFan(QPainter& p, QPointF at, double size, QColor colour)
{
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 24; ++i) {
        const double a = M_PI * (0.15 + 0.7 * i / 23.0);
        p.setPen(QPen(Shade(colour, (i % 3 - 1) * 0.15), 1));
        QPainterPath rib;
        rib.moveTo(at);
        const QPointF tip = at + QPointF(std::cos(a), -std::sin(a)) * size;
        // The control point lies steeper than the tip for the outer ribs, so they leave the root
        // fairly upright and then bend outwards.
        rib.quadTo(at + QPointF(std::cos(a) * size * 0.4, -size * 0.5), tip);
        p.drawPath(rib);
    }
    p.setPen(QPen(Shade(colour, 0.2), 0.6));
    // Six arcs tie the ribs together, at 0.3 to 0.9 of the size. They run from 30 to 150 degrees,
    // just inside the outermost tips.
    for (double r = size * 0.3; r < size; r += size * 0.12)
        p.drawArc(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
}

// The fish is built facing right around the origin, with its shape in fractions of the length, so
// one outline serves both the large fish and the school.
void PaintFish(QPainter& p, QPointF at, double length, QColor body, QColor stripe, bool facingLeft)
{
    p.save();
    // Moving before mirroring flips the fish about its own middle. The other way round, its
    // position would be mirrored too and land left of the picture.
    p.translate(at);
    if (facingLeft)
        p.scale(-1, 1);
    QPainterPath fish;
    fish.moveTo(length * 0.5, 0);
    fish.cubicTo(length * 0.3, -length * 0.32, -length * 0.25, -length * 0.3, -length * 0.35, 0);
    fish.cubicTo(-length * 0.25, length * 0.3, length * 0.3, length * 0.3, length * 0.5, 0);
    QPainterPath tail;
    tail.moveTo(-length * 0.3, 0);
    tail.lineTo(-length * 0.55, -length * 0.2);
    tail.quadTo(-length * 0.48, 0, -length * 0.55, length * 0.2);
    tail.closeSubpath();
    QLinearGradient shade(0, -length * 0.3, 0, length * 0.3);
    shade.setColorAt(0, Shade(body, 0.3));
    shade.setColorAt(1, Shade(body, -0.35));
    p.setPen(QPen(Shade(body, -0.6), 0.7));
    p.setBrush(shade);
    // The tail goes first so that the body covers the joint, where the two overlap between -0.35
    // and -0.3 of the length.
    p.drawPath(tail);
    p.drawPath(fish);
    // The stripes are drawn far too long and cut to the body by the clip. This inner save lets the
    // clip go before the eye is painted, while the position and mirroring stay.
    p.save();
    p.setClipPath(fish);
    p.setPen(QPen(stripe, length * 0.07));
    for (double x : {length * 0.22, -length * 0.05})
        p.drawLine(QPointF(x, -length), QPointF(x - length * 0.05, length));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 240));
    p.drawEllipse(QPointF(length * 0.32, -length * 0.06), length * 0.06, length * 0.06);
    p.setBrush(QColor(10, 10, 20));
    p.drawEllipse(QPointF(length * 0.335, -length * 0.06), length * 0.035, length * 0.035);
    p.restore();
}

}  // namespace

// Paints from back to front, so the order of the steps decides what hides what: water, light,
// sand, distant reef, corals, anemones, fish, bubbles.
QImage Reef()
{
    QImage scene = Canvas(kW, kH, QColor(0, 0, 0));
    {
        // The block ends this painter before PaintLightShafts opens another on the same image,
        // which can have only one at a time.
        QPainter p(&scene);
        p.fillRect(scene.rect(), Vertical(QRectF(0, 0, 1, kH), {QColor(70, 190, 230), QColor(20, 110, 180), QColor(10, 50, 110)}));
    }
    PaintLightShafts(scene);
    QPainter p(&scene);
    p.setRenderHint(QPainter::Antialiasing);
    PaintSand(p);
    // One run of throws serves the rest of the scene. Adding or removing a throw shifts whatever
    // is placed after it.
    Dice dice(144);
    // Distant reef in the blue, then the near corals.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        p.setBrush(QColor(40, 110, 150, 150));
        p.drawEllipse(QPointF(dice.Range(0, kW), dice.Range(430, 470)), dice.Range(20, 50), dice.Range(10, 30));
    }
    PaintFan(p, QPointF(120, 470), 120, QColor(160, 70, 170));
    PaintFan(p, QPointF(640, 455), 100, QColor(230, 120, 60));
    const QColor corals[] = {QColor(240, 110, 140), QColor(250, 160, 60), QColor(200, 80, 200), QColor(240, 220, 90)};
    const double places[] = {60, 250, 380, 520, 700, 770, 180, 450};
    // The count must match the list of places. Colours repeat after four, so the corals at 60 and
    // 700 share one.
    for (int i = 0; i < 8; ++i) {
        const QPointF root(places[i], 520 + dice.Range(-20, 30));
        for (int stem = 0; stem < 3; ++stem)
            Branch(p, root, M_PI / 2 + dice.Range(-0.5, 0.5), dice.Range(30, 44), 9, 4, corals[i % 4], dice);
    }
    PaintBrainCoral(p, QPointF(320, 560), 60, QColor(170, 160, 90));
    PaintBrainCoral(p, QPointF(600, 580), 48, QColor(120, 170, 140));
    PaintBrainCoral(p, QPointF(40, 590), 40, QColor(190, 120, 100));
    // Anemones: a stout column crowned with swaying tentacles.
    for (const QPointF base : {QPointF(470, 566), QPointF(730, 560), QPointF(150, 578)}) {
        p.setPen(Qt::NoPen);
        p.setBrush(Vertical(QRectF(0, base.y() - 22, 1, 24), {QColor(200, 90, 120), QColor(120, 40, 70)}));
        p.drawRoundedRect(QRectF(base.x() - 12, base.y() - 22, 24, 26), 8, 8);
        for (int k = 0; k < 34; ++k) {
            // The tentacles fan from about 14 to 166 degrees, their roots spread across the top of
            // the column.
            const double a = M_PI * (0.08 + 0.84 * k / 33.0);
            const double reach = dice.Range(22, 38);
            const QPointF root = base + QPointF(std::cos(a) * 11, -22);
            const QPointF tip = root + QPointF(std::cos(a) * reach * 0.9, -std::sin(a) * reach);
            QPainterPath arm;
            arm.moveTo(root);
            // The second control point sits 6 below the tip with a random sideways shift, which
            // gives each arm its own sway.
            arm.cubicTo(root + QPointF(std::cos(a) * 4, -reach * 0.4), tip + QPointF(dice.Range(-8, 8), 6), tip);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(236, 120, 160), 3.2, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(arm);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 200, 220));
            p.drawEllipse(tip, 2, 2);
        }
    }
    const struct {
        QPointF at;
        double length;
        QColor body, stripe;
        bool left;
    } fish[] = {
        {{420, 200}, 80, QColor(250, 140, 30), QColor(245, 240, 230), true},
        {{200, 300}, 60, QColor(250, 220, 40), QColor(40, 40, 60), false},
        {{620, 310}, 70, QColor(60, 110, 220), QColor(250, 210, 40), true},
        {{700, 130}, 46, QColor(240, 90, 60), QColor(250, 230, 200), true},
        {{90, 160}, 50, QColor(150, 90, 210), QColor(250, 220, 80), false},
        {{520, 410}, 40, QColor(250, 170, 40), QColor(245, 240, 230), false},
    };
    for (const auto& f : fish)
        PaintFish(p, f.at, f.length, f.body, f.stripe, f.left);
    // A small school and rising bubbles.
    for (int i = 0; i < 26; ++i)
        PaintFish(p, QPointF(260 + dice.Range(0, 180), 70 + dice.Range(0, 90)), dice.Range(12, 18), QColor(180, 220, 240),
                  QColor(60, 120, 190), true);
    for (int i = 0; i < 70; ++i) {
        const QPointF at(dice.Range(0, kW), dice.Range(0, 460));
        const double r = dice.Range(1.5, 5);
        p.setPen(QPen(QColor(230, 250, 255, 170), 0.8));
        p.setBrush(QColor(230, 250, 255, 40));
        p.drawEllipse(at, r, r);
    }
    // The scene's pixels are handed on for a last change, so the painter has to finish first.
    p.end();
    RemovePureWhite(scene);
    return scene;
}

}  // namespace artwork
