#include "puzzle/piece_shape.h"

#include "toolkit/flood_fill.h"
#include "puzzle/geometry.h"

#include <vector>

namespace puzzle {

QImage PieceShapePicture(const toolkit::ImageList& pieces, int piece)
{
    // Taller than the box: the rows below 98 stay white, so the shape never
    // reaches below the piece's box.
    QImage scratch(PieceBoxWidth, 130, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    pieces.Draw(scratch, 0, 0, piece, toolkit::DrawStyle::Opaque);
    toolkit::FloodFill(scratch, 5, 5, qRgb(0, 0, 0), qRgb(255, 255, 255));
    return scratch;
}

namespace {

struct Span {
    int left;
    int right;  ///< exclusive
    bool operator==(const Span&) const = default;
};

void NonWhiteSpans(const QImage& bitmap, int y, std::vector<Span>& spans)
{
    spans.clear();
    const auto* row = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y));
    const int width = bitmap.width();
    int x = 0;
    while (x < width) {
        while (x < width && (row[x] & 0xFFFFFF) == 0xFFFFFF)
            ++x;
        const int left = x;
        while (x < width && (row[x] & 0xFFFFFF) != 0xFFFFFF)
            ++x;
        if (x > left)
            spans.push_back({left, x});
    }
}

void EmitBand(const std::vector<Span>& spans, int top, int height, std::vector<QRect>& rects)
{
    for (const Span& span : spans)
        rects.emplace_back(span.left, top, span.right - span.left, height);
}

}  // namespace

QRegion RegionFromBitmap(const QImage& source)
{
    const QImage bitmap = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                              ? source
                              : source.convertToFormat(QImage::Format_RGB32);
    // Rows with the same spans merge into one band, the form QRegion keeps
    // for itself, so the rectangles can be handed over as they are.
    std::vector<QRect> rects;
    std::vector<Span> band;
    std::vector<Span> spans;
    int bandTop = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        NonWhiteSpans(bitmap, y, spans);
        if (spans != band) {
            EmitBand(band, bandTop, y - bandTop, rects);
            band.swap(spans);
            bandTop = y;
        }
    }
    EmitBand(band, bandTop, bitmap.height() - bandTop, rects);
    QRegion region;
    region.setRects(rects.data(), static_cast<int>(rects.size()));
    return region;
}

}  // namespace puzzle
