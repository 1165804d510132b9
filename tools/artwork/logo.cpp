// The logo (a light-blue jigsaw piece over the name) and the application icon.
// The letters are our own strokes, so the logo needs no font.
#include "tools/artwork/paint_kit.h"
#include "tools/artwork/skin_parts.h"

#include <QRadialGradient>
#include <QTransform>

namespace artwork {
namespace {

// Each letter is drawn from its left edge at x 0; `width` is its own width.
struct Letter {
    // Centre lines only, on a baseline at y 0 with up as negative y: capitals rise to -14, small
    // letters to -10. Half the pen's thickness falls outside `width` on each side, which Lettering
    // allows for in its gap.
    QPainterPath strokes;
    double width;
};

// The bowl is 12.4 wide, but the tail runs on to x 12.6 and dips 1.4 below the baseline, so the
// tail sets the width.
Letter CapitalQ()
{
    QPainterPath p;
    p.addEllipse(QRectF(0, -14, 12.4, 14));
    p.moveTo(7.4, -3.6);
    p.lineTo(12.6, 1.4);
    return {p, 12.6};
}

Letter SmallU()
{
    QPainterPath p;
    p.moveTo(0, -10);
    p.lineTo(0, -4);
    p.cubicTo(0, -1.3, 1.7, 0, 3.8, 0);
    p.cubicTo(5.9, 0, 7.6, -1.3, 7.6, -4);
    p.moveTo(7.6, -10);
    p.lineTo(7.6, 0);
    return {p, 7.6};
}

Letter SmallI()
{
    QPainterPath p;
    p.moveTo(0, -10);
    p.lineTo(0, 0);
    // The dot is a stroke just 0.05 long; the round caps of Logo's pen swell it into a disc as
    // wide as the pen.
    p.moveTo(0, -14);
    p.lineTo(0, -13.95);
    // A single upright at x 0 has no extent of its own, so its spacing comes wholly from the gap
    // Lettering adds.
    return {p, 0};
}

Letter SmallL()
{
    QPainterPath p;
    p.moveTo(0, -15);
    p.lineTo(0, -2.4);
    p.cubicTo(0, -0.6, 0.8, 0, 2.2, 0);
    return {p, 2.2};
}

// The stem stands at x 1.8 so that the crossbar, which reaches out to its left, can start at the
// letter's edge.
Letter SmallT()
{
    QPainterPath p;
    p.moveTo(1.8, -13.6);
    p.lineTo(1.8, -2.6);
    p.cubicTo(1.8, -0.7, 2.8, 0, 4.6, 0);
    p.moveTo(0, -10);
    p.lineTo(4.8, -10);
    return {p, 4.8};
}

Letter SmallA()
{
    QPainterPath p;
    p.addEllipse(QRectF(0, -10, 7.8, 10));
    p.moveTo(7.8, -10);
    p.lineTo(7.8, 0);
    return {p, 7.8};
}

Letter SmallR()
{
    QPainterPath p;
    p.moveTo(0, -10);
    p.lineTo(0, 0);
    p.moveTo(0, -5.4);
    p.cubicTo(0, -8.6, 2, -10, 5.4, -10);
    return {p, 5.4};
}

// Gradients run along the diagonal of the piece's bounding box, so the light follows the piece at
// whatever size or tilt. The painter comes back with this function's pen and brush still set;
// callers must choose their own before drawing on.
void PaintPiece(QPainter& painter, const QPainterPath& piece, double bevel)
{
    const QRectF box = piece.boundingRect();
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, QColor(196, 236, 255));
    fill.setColorAt(0.45, QColor(120, 196, 244));
    fill.setColorAt(1, QColor(52, 128, 208));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(piece);

    // The bevel: the piece's own outline stroked inside it, light at the top-left.
    painter.save();
    painter.setClipPath(piece);
    QLinearGradient rim(box.topLeft(), box.bottomRight());
    rim.setColorAt(0, QColor(255, 255, 255, 230));
    rim.setColorAt(0.5, QColor(255, 255, 255, 30));
    rim.setColorAt(0.55, QColor(10, 50, 120, 40));
    rim.setColorAt(1, QColor(10, 50, 120, 190));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(rim), bevel * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(piece);
    painter.restore();
    painter.setPen(QPen(QColor(16, 60, 120), bevel * 0.45));
    painter.drawPath(piece);
}

}  // namespace

// `width` is an output: the letters' widths plus the seven gaps between them, 48.2 + 7 * gap,
// without the pen's overhang at either end.
QPainterPath Lettering(double& width)
{
    const Letter word[] = {CapitalQ(), SmallU(), SmallI(), SmallL(), SmallT(), SmallA(), SmallR(), SmallA()};
    // Neighbouring strokes each overhang by half the pen, so a whole pen width plus 2.2 leaves 2.2
    // of clear ground between upright stems.
    const double gap = kLetterStroke + 2.2;
    QPainterPath path;
    double x = 0;
    for (const Letter& letter : word) {
        path.addPath(letter.strokes.translated(x, 0));
        x += letter.width + gap;
    }
    width = x - gap;
    return path;
}

QImage Logo()
{
    return Supersampled(117, 60, kSkinGreen, [](QPainter& painter) {
        // Tilted a little, as if just picked up from the table.
        QTransform tilt;
        // Read from the bottom up: the pivot moves to the origin, the turn happens there, and the
        // pivot moves back. Without the two shifts the piece would swing around the picture's
        // corner.
        tilt.translate(58.5, 19.5);
        tilt.rotate(-8);
        tilt.translate(-58.5, -19.5);
        const QPainterPath piece = tilt.map(JigsawPiece(QRectF(41, 2.5, 35, 35)));
        CastShadow(painter, piece, QColor(0, 50, 22, 170), 1.3);
        PaintPiece(painter, piece, 1.2);

        double width = 0;
        const QPainterPath word = Lettering(width);
        const double scale = 0.98;
        painter.save();
        // Centres the word by its scaled width and puts the baseline at y 55.2.
        painter.translate((117 - width * scale) / 2, 55.2);
        painter.scale(scale, scale);
        QPen pen(QColor(120, 210, 150, 110), kLetterStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        // PaintPiece leaves a gradient brush behind, which would fill the bowls and the open
        // strokes.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(pen);
        // Three passes in this order: a pale edge up and to the left, a dark one down and to the
        // right, then the ink over both, so just their rims show.
        painter.drawPath(word.translated(-0.6, -0.6));
        pen.setColor(QColor(0, 50, 24, 150));
        painter.setPen(pen);
        painter.drawPath(word.translated(0.8, 1));
        pen.setColor(QColor(8, 10, 8));
        painter.setPen(pen);
        painter.drawPath(word);
        painter.restore();
    });
}

QImage ApplicationIcon(int size)
{
    return Supersampled(size, size, Qt::transparent, [size](QPainter& painter) {
        // The layout below is in units of a 128-pixel icon. At size 32 the scale is 0.25, and the
        // 114-unit tile comes out 28.5 pixels wide.
        if (size != 128)
            painter.scale(size / 128.0, size / 128.0);
        const QRectF tile(6, 5, 114, 114);
        QPainterPath square;
        square.addRoundedRect(tile, 24, 24);
        CastShadow(painter, square, QColor(0, 0, 0, 110), 2.5);
        // The light sits at (36, 29), and the skin green is reached 90 units away. The tile's far
        // corner is about 123 units off, so it stops short of the darkest stop at 150.
        QRadialGradient felt(tile.topLeft() + QPointF(30, 24), 150);
        felt.setColorAt(0, QColor(40, 170, 100));
        felt.setColorAt(0.6, kSkinGreen);
        felt.setColorAt(1, QColor(0, 78, 42));
        painter.setPen(QPen(QColor(0, 60, 30), 2));
        painter.setBrush(felt);
        painter.drawPath(square);

        const QPainterPath piece = JigsawPiece(QRectF(22, 22, 80, 80));
        CastShadow(painter, piece, QColor(0, 40, 18, 170), 3);
        PaintPiece(painter, piece, 3);
    }, QImage::Format_ARGB32);
}

}  // namespace artwork
