#include "tools/artwork/skin.h"

#include <QPainter>

namespace artwork {
namespace {

const QColor kSkinGreen(1, 120, 66);

QImage Placeholder(int width, int height, QColor face)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(kSkinGreen);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(1, 1, width - 2, height - 2), 4, 4);
    return image;
}

}  // namespace

std::vector<SkinPicture> SkinPictures()
{
    const QColor yellow(250, 236, 160);
    std::vector<SkinPicture> pictures{
        {QStringLiteral("ImClose"), Placeholder(19, 19, QColor(200, 40, 30))},
        {QStringLiteral("ImMinimize"), Placeholder(19, 19, QColor(240, 140, 30))},
        {QStringLiteral("ImQuestion"), Placeholder(19, 19, QColor(40, 160, 60))},
        {QStringLiteral("ImLook"), Placeholder(55, 40, yellow)},
        {QStringLiteral("lamp1"), Placeholder(55, 40, QColor(255, 246, 120))},
        {QStringLiteral("lamp2"), Placeholder(55, 40, yellow)},
        {QStringLiteral("ImSettings"), Placeholder(55, 40, yellow)},
        {QStringLiteral("ImWeb"), Placeholder(55, 40, yellow)},
        {QStringLiteral("ImLogo1"), Placeholder(117, 60, QColor(120, 200, 240))},
        {QStringLiteral("ImYes"), Placeholder(55, 40, yellow)},
        {QStringLiteral("ImNo"), Placeholder(55, 40, yellow)},
    };
    QImage icon = Placeholder(128, 128, QColor(120, 200, 240)).convertToFormat(QImage::Format_ARGB32);
    pictures.push_back({QStringLiteral("icon"), icon});
    return pictures;
}

}  // namespace artwork
