#include "toolkit/row_picture.h"

#include "toolkit/area_average.h"
#include "toolkit/failure.h"
#include "toolkit/orientation.h"
#include "toolkit/picture_reader.h"
#include "toolkit/row_sinks.h"

#include <cstring>

namespace toolkit {
namespace {

/// Copies the columns of an area out of the rows under it, for a picture
/// stored upright: a row at a time rather than a pixel at a time.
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

QImage DecodeRowsArea(RowSource& source, const std::string& path, QRect area)
{
    const int orientation = source.Orientation();
    const QSize stored = source.Stored();
    const QRect clipped = area & QRect(QPoint(0, 0), UprightOf(orientation, stored));
    // As the whole decode, no pixel is read for an empty area.
    if (clipped.isEmpty())
        return QImage();
    QImage target(clipped.size(), QImage::Format_RGB32);
    if (target.isNull())
        throw Failure(UnreadablePictureText(path));
    const QRect storedArea = StoredRect(orientation, stored, clipped);
    if (orientation == 1) {
        CopySink sink(clipped, target);
        source.Read(RowsFrom(clipped.top(), clipped.bottom() + 1), sink);
    } else {
        AreaSink sink(orientation, stored, storedArea, target, clipped.topLeft());
        source.Read(RowsFrom(storedArea.top(), storedArea.bottom() + 1), sink);
    }
    return target;
}

QImage DecodeRowsScaled(RowSource& source, QSize size)
{
    const int orientation = source.Orientation();
    const QSize stored = source.Stored();
    const QSize wanted = TurnsQuarter(orientation) ? size.transposed() : size;
    const QSize target = wanted.boundedTo(stored).expandedTo(QSize(0, 0));
    if (target.isEmpty()) {
        NoSink none;  // still read through, so that a damaged file is refused
        source.Read({}, none);
        return QImage();
    }
    AreaAverager averager(stored, target);
    AveragingSink sink(averager);
    source.Read(RowsFrom(0, stored.height()), sink);
    return orientation == 1 ? averager.Result() : UprightCopy(averager.Result(), orientation);
}

JpegPreview DecodeRowsPreview(RowSource& source, PreviewSizeRule sizeFor)
{
    const int orientation = source.Orientation();
    const QSize stored = source.Stored();
    const QSize upright = UprightOf(orientation, stored);
    JpegPreview result;
    result.width = upright.width();
    result.height = upright.height();
    const QSize size = sizeFor(upright.width(), upright.height());
    if (!size.isEmpty())
        result.preview = QImage(size, QImage::Format_RGB32);
    PreviewSink sink(orientation, stored, result.preview);
    source.Read(sink.StoredRows(), sink);
    return result;
}

}  // namespace toolkit
