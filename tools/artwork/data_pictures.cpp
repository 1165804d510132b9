#include "tools/artwork/data_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace artwork {
namespace {

QImage Background()
{
    QImage felt(900, 620, QImage::Format_RGB32);
    QPainter painter(&felt);
    QRadialGradient light(450, 250, 700);
    light.setColorAt(0, QColor(18, 128, 74));
    light.setColorAt(1, QColor(4, 88, 48));
    painter.fillRect(felt.rect(), light);
    return felt;
}

QImage Landscape()
{
    QImage scene(640, 480, QImage::Format_RGB32);
    QPainter painter(&scene);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(40, 90, 180));
    sky.setColorAt(1, QColor(250, 180, 120));
    painter.fillRect(0, 0, 640, 300, sky);
    painter.setBrush(QColor(250, 220, 90));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(460, 190), 50, 50);
    QLinearGradient hills(0, 240, 0, 480);
    hills.setColorAt(0, QColor(60, 140, 60));
    hills.setColorAt(1, QColor(20, 70, 30));
    painter.setBrush(hills);
    QPainterPath land;
    land.moveTo(0, 300);
    land.cubicTo(160, 220, 320, 340, 640, 260);
    land.lineTo(640, 480);
    land.lineTo(0, 480);
    painter.drawPath(land);
    return scene;
}

}  // namespace

std::vector<DataPicture> DataPictures()
{
    return {
        {QStringLiteral("bg.jp_"), Background(), {}},
        {QStringLiteral("puzzle/washington.jpg"), Landscape(), {}},
    };
}

}  // namespace artwork
