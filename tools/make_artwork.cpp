// Draws the pictures that ship with the game into a folder:
//   make-artwork <folder>
// writes <folder>/bg.jp_ and <folder>/puzzle/washington.jpg.
#include "tools/jpeg_writer.h"

#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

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

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-artwork <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("puzzle"));
    const bool ok = tools::WriteJpeg(out.filePath(QStringLiteral("bg.jp_")).toStdString(), Background())
                    && tools::WriteJpeg(out.filePath(QStringLiteral("puzzle/washington.jpg")).toStdString(),
                                        Landscape());
    if (!ok)
        std::fprintf(stderr, "make-artwork: cannot write into %s\n", argv[1]);
    return ok ? 0 : 1;
}
