#include "toolkit/png_picture.h"

#include "toolkit/area_average.h"
#include "toolkit/failure.h"
#include "toolkit/png_rows.h"
#include "toolkit/picture_reader.h"
#include "toolkit/row_sinks.h"

#include <cstring>

namespace toolkit {
namespace {

/// Copies the columns of an area out of the rows under it.
class CopySink final : public RowSink {
public:
    CopySink(QRect area, QImage& target) : area_(area), target_(target) {}

    void Row(int storedRow, const QRgb* pixels) override
    {
        std::memcpy(target_.scanLine(storedRow - area_.top()), pixels + area_.left(),
                    static_cast<std::size_t>(area_.width()) * sizeof(QRgb));
    }

private:
    QRect area_;
    QImage& target_;
};

/// Takes the rows and does nothing with them.
class NoSink final : public RowSink {
public:
    void Row(int, const QRgb*) override {}
};

}  // namespace

std::optional<QImage> DecodePngArea(const std::string& path, QRect area)
{
    PngRows png(path);
    if (png.Interlaced())
        return std::nullopt;
    const QRect clipped = area & QRect(QPoint(0, 0), png.Stored());
    // As the whole decode, no pixel is read for an empty area.
    if (clipped.isEmpty())
        return QImage();
    QImage target(clipped.size(), QImage::Format_RGB32);
    if (target.isNull())
        throw Failure(UnreadablePictureText(path));
    CopySink sink(clipped, target);
    png.Read(RowsFrom(clipped.top(), clipped.bottom() + 1), sink);
    return target;
}

std::optional<QImage> DecodePngScaled(const std::string& path, QSize size)
{
    PngRows png(path);
    if (png.Interlaced())
        return std::nullopt;
    const QSize stored = png.Stored();
    const QSize target = size.boundedTo(stored).expandedTo(QSize(0, 0));
    if (target.isEmpty()) {
        NoSink none;  // still read through, so that a damaged file is refused
        png.Read({}, none);
        return QImage();
    }
    AreaAverager averager(stored, target);
    AveragingSink sink(averager);
    png.Read(RowsFrom(0, stored.height()), sink);
    return averager.Result();
}

std::optional<JpegPreview> DecodePngPreview(const std::string& path, PreviewSizeRule sizeFor)
{
    PngRows png(path);
    if (png.Interlaced())
        return std::nullopt;
    const QSize stored = png.Stored();
    JpegPreview result;
    result.width = stored.width();
    result.height = stored.height();
    const QSize size = sizeFor(stored.width(), stored.height());
    if (!size.isEmpty())
        result.preview = QImage(size, QImage::Format_RGB32);
    PreviewSink sink(png.Orientation(), stored, result.preview);
    png.Read(sink.StoredRows(), sink);
    return result;
}

}  // namespace toolkit
