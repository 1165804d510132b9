// A ladybird on a leaf against a soft garden. Its size gives only 2 x 2
// pieces, so the chooser shows it and refuses it.
#include "tools/artwork/paint_kit.h"
#include "tools/artwork/scenes.h"

#include <QPainter>
#include <QRadialGradient>

namespace artwork {

// Paints a sharp leaf and insect over a blurred backdrop. The backdrop is made on a layer of its
// own, so that the blur cannot touch what is drawn later, and is then copied onto the scene. The
// leaf follows with its rib and veins, and the ladybird is drawn last in a shifted and turned
// coordinate system, from its shadow up to the gloss on its shell.
QImage Ladybird()
{
    QImage scene = Canvas(200, 150, QColor(0, 0, 0));
    {
        // Out-of-focus garden: soft blobs of green and a few flowers, blurred.
        QImage garden = Layer(200, 150);
        QPainter g(&garden);
        g.fillRect(garden.rect(), Vertical(QRectF(0, 0, 200, 150), {QColor(150, 200, 120), QColor(60, 120, 60)}));
        Dice dice(101);
        g.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {
            // Six of the forty blobs are flowers: 0, 7, 14, 21, 28 and 35.
            const bool flower = i % 7 == 0;
            g.setBrush(flower ? QColor(240, 160, 200, 160) : Mix(QColor(200, 230, 140, 140), QColor(30, 90, 40, 140), dice.Unit()));
            g.drawEllipse(QPointF(dice.Range(0, 200), dice.Range(0, 150)), dice.Range(6, 20), dice.Range(6, 20));
        }
        // The layer's painter is closed before the blur works on its pixels.
        g.end();
        Blur(garden, 5);
        QPainter p(&scene);
        p.drawImage(0, 0, garden);
    }
    // The block above has ended its own painter on the scene by now; an image takes one active
    // painter at a time.
    QPainter p(&scene);
    p.setRenderHint(QPainter::Antialiasing);
    // The leaf, with a midrib and veins, lit from the top-left.
    QPainterPath leaf;
    leaf.moveTo(10, 128);
    leaf.cubicTo(40, 40, 130, 20, 192, 30);
    leaf.cubicTo(170, 90, 90, 140, 10, 128);
    QLinearGradient green(40, 30, 150, 140);
    green.setColorAt(0, QColor(150, 210, 80));
    green.setColorAt(1, QColor(40, 120, 40));
    p.setPen(QPen(QColor(30, 90, 30), 1.2));
    p.setBrush(green);
    p.drawPath(leaf);
    p.setPen(QPen(QColor(200, 240, 150, 180), 1.4));
    QPainterPath rib;
    rib.moveTo(12, 127);
    rib.cubicTo(60, 95, 120, 60, 190, 31);
    // Without this, drawing the open rib curve would fill it with the leaf's gradient.
    p.setBrush(Qt::NoBrush);
    p.drawPath(rib);
    p.setPen(QPen(QColor(200, 240, 150, 110), 0.8));
    for (int i = 1; i < 8; ++i) {
        // Seven veins start at even steps along the rib and shorten towards the tip: the upper one
        // spans (16.75, -21.25) at t = 1/8 and (13, -19) at t = 1/2.
        const double t = i / 8.0;
        const QPointF on = rib.pointAtPercent(t);
        p.drawLine(on, on + QPointF(18 - 10 * t, -22 + 6 * t));
        p.drawLine(on, on + QPointF(24 - 12 * t, 12 - 3 * t));
    }

    // The ladybird.
    p.save();
    p.translate(104, 74);
    // From here the insect lies along the x axis with its head at positive x; the negative angle
    // turns the head up to the right.
    p.rotate(-28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 40, 0, 90));
    p.drawEllipse(QPointF(3, 4), 22, 17);
    p.setPen(QPen(QColor(20, 20, 20), 1.3, Qt::SolidLine, Qt::RoundCap));
    // Legs and head are drawn before the shell, which then hides their inner ends. The legs start
    // at 12 from the axis, inside the shell's half height of 16.
    for (int side : {-1, 1})
        for (int leg = -1; leg <= 1; ++leg)
            p.drawLine(QPointF(leg * 8, side * 12), QPointF(leg * 10 - 2, side * 19));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 25, 30));
    p.drawEllipse(QPointF(21, 0), 8, 9);
    QRadialGradient shell(QPointF(-6, -8), 30);
    shell.setColorAt(0, QColor(255, 120, 90));
    shell.setColorAt(0.5, QColor(220, 30, 20));
    shell.setColorAt(1, QColor(120, 10, 10));
    p.setBrush(shell);
    p.drawEllipse(QPointF(0, 0), 20, 16);
    p.setPen(QPen(QColor(40, 10, 10), 1.2));
    p.drawLine(QPointF(-20, 0), QPointF(18, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 15, 15));
    for (const QPointF spot : {QPointF(-10, -7), QPointF(3, -9), QPointF(-4, -3), QPointF(-10, 7), QPointF(3, 9),
                               QPointF(-4, 4), QPointF(11, -5), QPointF(11, 5)})
        p.drawEllipse(spot, 2.8, 2.6);
    p.setBrush(QColor(250, 246, 240));
    p.drawEllipse(QPointF(24, -4), 2, 2);
    p.drawEllipse(QPointF(24, 4), 2, 2);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(-7, -9), 5, 2.4);
    // Drops the shift and turn along with the insect's pens and brushes.
    p.restore();
    p.end();
    RemovePureWhite(scene);
    return scene;
}

}  // namespace artwork
