// The three small buttons at the top of the side panel: close, minimise, help;
// and the mark beside them that shows the game's sounds are off.
#include "tools/artwork/paint_kit.h"
#include "tools/artwork/skin_parts.h"

namespace artwork {
namespace {

const QRectF kSquare(0.6, 0.6, 17.6, 17.6);

QPainterPath Square()
{
    QPainterPath path;
    path.addRoundedRect(kSquare, 4.6, 4.6);
    return path;
}

// A glossy rounded square: lit from the top-left, with a bevel and a sheen.
void PaintSquare(QPainter& painter, QColor light, QColor dark)
{
    const QPainterPath square = Square();
    QLinearGradient fill(kSquare.topLeft(), kSquare.bottomRight());
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(square);

    QPainterPath sheen;
    sheen.addRoundedRect(QRectF(2.2, 1.6, 14.4, 7.4), 3.6, 3.4);
    QLinearGradient gloss(0, 1.6, 0, 9);
    gloss.setColorAt(0, QColor(255, 255, 255, 120));
    gloss.setColorAt(1, QColor(255, 255, 255, 10));
    painter.setBrush(gloss);
    painter.drawPath(sheen);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Shade(dark, -0.45), 0.8));
    painter.drawPath(square);
}

// The white sign on a button, with a faint shadow so that it stands up.
void PaintSign(QPainter& painter, const QPainterPath& strokes, double width, QColor shadow)
{
    QPen pen(shadow, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    painter.drawPath(strokes.translated(0.5, 0.7));
    pen.setColor(QColor(252, 252, 250));
    painter.setPen(pen);
    painter.drawPath(strokes);
}

}  // namespace

QImage CloseButton()
{
    return Supersampled(19, 19, kSkinGreen, [](QPainter& painter) {
        PaintSquare(painter, QColor(246, 104, 84), QColor(176, 28, 22));
        QPainterPath cross;
        cross.moveTo(6.1, 6.1);
        cross.lineTo(12.9, 12.9);
        cross.moveTo(12.9, 6.1);
        cross.lineTo(6.1, 12.9);
        PaintSign(painter, cross, 2.5, QColor(100, 10, 5, 150));
    });
}

QImage MinimizeButton()
{
    return Supersampled(19, 19, kSkinGreen, [](QPainter& painter) {
        PaintSquare(painter, QColor(255, 192, 88), QColor(214, 110, 14));
        QPainterPath bar;
        bar.moveTo(5.8, 13.2);
        bar.lineTo(13.2, 13.2);
        PaintSign(painter, bar, 2.6, QColor(120, 55, 0, 150));
    });
}

QImage QuestionButton()
{
    return Supersampled(19, 19, kSkinGreen, [](QPainter& painter) {
        PaintSquare(painter, QColor(120, 212, 92), QColor(24, 128, 44));
        QPainterPath mark;
        mark.moveTo(6.6, 6.9);
        mark.cubicTo(6.6, 4.6, 8.2, 3.9, 9.6, 3.9);
        mark.cubicTo(11.3, 3.9, 12.6, 5.0, 12.6, 6.6);
        mark.cubicTo(12.6, 8.4, 10.9, 8.8, 10.0, 9.8);
        mark.cubicTo(9.6, 10.3, 9.6, 10.8, 9.6, 11.2);
        mark.moveTo(9.6, 14.4);
        mark.lineTo(9.6, 14.45);
        PaintSign(painter, mark, 2.2, QColor(0, 70, 20, 150));
    });
}

// A slate square, quieter than the buttons, with a speaker and a small cross.
QImage MutedMark()
{
    return Supersampled(19, 19, kSkinGreen, [](QPainter& painter) {
        PaintSquare(painter, QColor(150, 170, 204), QColor(58, 78, 128));
        QPainterPath speaker;
        speaker.moveTo(3.9, 7.7);
        speaker.lineTo(6.0, 7.7);
        speaker.lineTo(9.0, 5.0);
        speaker.lineTo(9.0, 14.0);
        speaker.lineTo(6.0, 11.3);
        speaker.lineTo(3.9, 11.3);
        speaker.closeSubpath();
        QPainterPath cross;
        cross.moveTo(11.6, 7.6);
        cross.lineTo(15.0, 11.0);
        cross.moveTo(15.0, 7.6);
        cross.lineTo(11.6, 11.0);
        const QColor shadow(20, 30, 70, 150);
        PaintSign(painter, speaker, 1.5, shadow);
        // A solid speaker reads at this size; an outline alone looks like a letter.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(252, 252, 250));
        painter.drawPath(speaker);
        PaintSign(painter, cross, 1.7, shadow);
    });
}

// The piece box's control: a slate square with four small tiles.
QImage PieceBoxButton()
{
    return Supersampled(19, 19, kSkinGreen, [](QPainter& painter) {
        PaintSquare(painter, QColor(150, 170, 204), QColor(58, 78, 128));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(252, 252, 250));
        for (const QPointF corner : {QPointF(4.6, 4.6), QPointF(10.2, 4.6), QPointF(4.6, 10.2), QPointF(10.2, 10.2)})
            painter.drawRoundedRect(QRectF(corner, QSizeF(4.2, 4.2)), 0.9, 0.9);
    });
}

// Edge pieces first: a frame with an empty middle; lit gold while on.
QImage EdgesFirstButton(bool on)
{
    return Supersampled(19, 19, kSkinGreen, [on](QPainter& painter) {
        if (on)
            PaintSquare(painter, QColor(255, 236, 150), QColor(214, 160, 40));
        else
            PaintSquare(painter, QColor(150, 170, 204), QColor(58, 78, 128));
        QPainterPath frame;
        frame.addRect(QRectF(5.2, 5.2, 8.6, 8.6));
        PaintSign(painter, frame, 2.2, on ? QColor(120, 80, 0, 150) : QColor(20, 30, 70, 150));
    });
}

}  // namespace artwork

namespace artwork {

// Your games: a violet square with a list of three, each with its bullet.
QImage GamesButton()
{
    return Supersampled(19, 19, kSkinGreen, [](QPainter& painter) {
        PaintSquare(painter, QColor(186, 150, 230), QColor(96, 52, 150));
        QPainterPath lines;
        for (const double y : {5.6, 9.5, 13.4}) {
            lines.moveTo(5.0, y);
            lines.lineTo(5.05, y);
            lines.moveTo(8.0, y);
            lines.lineTo(14.2, y);
        }
        PaintSign(painter, lines, 1.9, QColor(50, 20, 90, 150));
    });
}

}  // namespace artwork
