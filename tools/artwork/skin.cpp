/*
 * Draws the button faces, their shadows and the smoothing that the skin pictures rest on, and
 * gathers the finished pictures under their names. A drawing function is handed to Supersampled,
 * which runs it on an enlarged image and averages the result down. Button goes through the same
 * path, laying a symbol over the common face. The two list functions at the end build their
 * pictures anew on each call and keep nothing between calls.
 */
#include "tools/artwork/skin.h"

#include "tools/artwork/paint_kit.h"
#include "tools/artwork/skin_parts.h"

namespace artwork {
namespace {

// Sets both the enlargement and the block averaged back into one pixel. PaintGlobe sizes its
// sphere for a factor of 4 as well.
constexpr int kScale = 4;

// Exact box average, so that a block of one colour stays that colour.
QImage Downsampled(const QImage& large, int width, int height)
{
    // The large image must be 32-bit and kScale times this size both ways, as its rows are read
    // directly as QRgb.
    QImage small(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(small.scanLine(y));
        for (int x = 0; x < width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < kScale; ++dy) {
                const auto* in = reinterpret_cast<const QRgb*>(large.constScanLine(y * kScale + dy));
                for (int dx = 0; dx < kScale; ++dx) {
                    const QRgb p = in[x * kScale + dx];
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                    sum[3] += qAlpha(p);
                }
            }
            constexpr int n = kScale * kScale;
            // Adding half of n rounds to nearest: eight samples of 255 and eight of 0 give 2048 /
            // 16 = 128. The channels stay premultiplied, so transparent samples add no tint.
            out[x] = qRgba((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n, (sum[3] + n / 2) / n);
        }
    }
    return small;
}

// The face comes first because the symbol is painted over it; the skin green remains visible
// around the rounded corners.
QImage Button(const Drawing& symbol, bool glowing = false)
{
    return Supersampled(55, 40, kSkinGreen, [&](QPainter& painter) {
        PaintButtonFace(painter, QSizeF(55, 40), glowing);
        symbol(painter);
    });
}

}  // namespace

QImage Supersampled(int width, int height, QColor ground, const Drawing& draw, QImage::Format format)
{
    QImage large(width * kScale, height * kScale, QImage::Format_ARGB32_Premultiplied);
    large.fill(ground);
    {
        // The block closes the painter before the pixels are read. Its scale lets drawings think
        // in output pixels, so a pen of 1 covers 4 here.
        QPainter painter(&large);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(kScale, kScale);
        draw(painter);
    }
    return Downsampled(large, width, height).convertToFormat(format);
}

// The caller paints the shape itself afterwards, on top. Pen widths run from 0.35 to 1.7; the
// outermost rim gets one quarter-strength layer, while the inside collects all four.
void CastShadow(QPainter& painter, const QPainterPath& shape, QColor colour, double offset)
{
    // A few widening outlines of falling strength stand in for a blur.
    painter.save();
    painter.translate(offset, offset * 1.2);
    const int layers = 4;
    QColor layer = colour;
    layer.setAlphaF(colour.alphaF() / layers);
    painter.setBrush(layer);
    for (int i = 0; i < layers; ++i) {
        painter.setPen(QPen(layer, 0.35 + 0.45 * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(shape);
    }
    painter.restore();
}

void PaintButtonFace(QPainter& painter, QSizeF size, bool glowing)
{
    // Leaves 1.6 free on the right and 1.8 below, against 0.6 on the other sides, to make room for
    // the shadow.
    const QRectF face(0.6, 0.6, size.width() - 2.2, size.height() - 2.4);
    QPainterPath outline;
    outline.addRoundedRect(face, 6.5, 6.5);
    CastShadow(painter, outline, QColor(0, 45, 20, 150), 0.9);

    QLinearGradient fill(face.topLeft(), face.bottomRight());
    fill.setColorAt(0, glowing ? QColor(255, 251, 214) : QColor(255, 249, 208));
    fill.setColorAt(0.55, glowing ? QColor(255, 236, 150) : QColor(248, 232, 160));
    fill.setColorAt(1, glowing ? QColor(244, 206, 100) : QColor(226, 200, 112));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(outline);

    // A bevel: a bright rim towards the light, a darker one away from it.
    QLinearGradient rim(face.topLeft(), face.bottomRight());
    rim.setColorAt(0, QColor(255, 255, 245, 230));
    rim.setColorAt(0.5, QColor(255, 250, 220, 60));
    rim.setColorAt(0.6, QColor(150, 120, 40, 60));
    rim.setColorAt(1, QColor(130, 100, 30, 200));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(rim), 1.1));
    // Inset and corner radius shrink by the same 0.9, which keeps the rim parallel to the outline.
    painter.drawRoundedRect(face.adjusted(0.9, 0.9, -0.9, -0.9), 5.6, 5.6);
    painter.setPen(QPen(QColor(70, 80, 20, 170), 0.7));
    painter.drawPath(outline);
}

std::vector<SkinPicture> SkinPictures()
{
    QImage icon = ApplicationIcon();
    return {
        {QStringLiteral("ImClose"), CloseButton()},
        {QStringLiteral("ImMinimize"), MinimizeButton()},
        {QStringLiteral("ImQuestion"), QuestionButton()},
        {QStringLiteral("ImMuted"), MutedMark()},
        {QStringLiteral("ImGames"), GamesButton()},
        {QStringLiteral("ImPieceBox"), PieceBoxButton()},
        {QStringLiteral("ImEdgesFirst"), EdgesFirstButton(false)},
        {QStringLiteral("ImEdgesFirstOn"), EdgesFirstButton(true)},
        {QStringLiteral("ImLook"), Button(PaintBinoculars)},
        {QStringLiteral("lamp1"), Button([](QPainter& p) { PaintBulb(p, true); }, true)},
        {QStringLiteral("lamp2"), Button([](QPainter& p) { PaintBulb(p, false); })},
        {QStringLiteral("ImSettings"), Button(PaintCogWithTick)},
        {QStringLiteral("ImWeb"), Button(PaintGlobe)},
        {QStringLiteral("ImLogo1"), Logo()},
        {QStringLiteral("ImYes"), Button(PaintCheckMark)},
        {QStringLiteral("ImNo"), Button(PaintCrossMark)},
        {QStringLiteral("icon"), icon},
    };
}

std::vector<SkinPicture> DesktopIcons()
{
    std::vector<SkinPicture> icons;
    // The one argument fills both markers, so 64 gives "64x64/apps/quiltara".
    for (const int size : {48, 64, 128, 256})
        icons.push_back({QStringLiteral("%1x%1/apps/quiltara").arg(size), ApplicationIcon(size)});
    return icons;
}

}  // namespace artwork
