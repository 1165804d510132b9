#include "toolkit/jpeg_upright.h"

#include "toolkit/area_average.h"
#include "toolkit/failure.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_rows.h"
#include "toolkit/nearest_stretch.h"
#include "toolkit/orientation.h"
#include "toolkit/picture_reader.h"

#include <algorithm>
#include <vector>

#include <jerror.h>

namespace toolkit {
namespace {

/// Writes the stored pixels of an upright area where they show.
class AreaSink final : public RowSink {
public:
    AreaSink(int orientation, QSize stored, QRect storedArea, QImage& target)
        : orientation_(orientation), stored_(stored), area_(storedArea), target_(target)
    {
    }

    void Row(int storedRow, const QRgb* pixels) override
    {
        for (int x = area_.left(); x <= area_.right(); ++x) {
            const QPoint at = UprightPoint(orientation_, stored_, {x, storedRow});
            reinterpret_cast<QRgb*>(target_.scanLine(at.y()))[at.x()] = pixels[x];
        }
    }

private:
    int orientation_;
    QSize stored_;
    QRect area_;
    QImage& target_;
};

/// Samples the preview's pixels out of the stored rows that hold them.
class PreviewSink final : public RowSink {
public:
    struct Line {
        int storedRow;
        int index;  ///< the preview row, or column for a picture turned a quarter
    };

    PreviewSink(int orientation, QSize stored, QImage& preview)
        : orientation_(orientation), stored_(stored), upright_(UprightOf(orientation, stored)), preview_(preview)
    {
        for (int y = 0; y < preview.height(); ++y)
            rowsUsed_.push_back(SampledIndex(y, preview.height(), upright_.height()));
        for (int x = 0; x < preview.width(); ++x)
            columnsUsed_.push_back(SampledIndex(x, preview.width(), upright_.width()));
        const std::vector<int>& along = TurnsQuarter(orientation) ? columnsUsed_ : rowsUsed_;
        for (int i = 0; i < static_cast<int>(along.size()); ++i) {
            const QPoint at = TurnsQuarter(orientation) ? QPoint(along[i], 0) : QPoint(0, along[i]);
            lines_.push_back({StoredPoint(orientation, stored, at).y(), i});
        }
        std::stable_sort(lines_.begin(), lines_.end(),
                         [](const Line& a, const Line& b) { return a.storedRow < b.storedRow; });
    }

    std::vector<int> StoredRows() const
    {
        std::vector<int> rows;
        for (const Line& line : lines_)
            if (rows.empty() || rows.back() != line.storedRow)
                rows.push_back(line.storedRow);
        return rows;
    }

    void Row(int storedRow, const QRgb* pixels) override
    {
        for (; next_ < lines_.size() && lines_[next_].storedRow == storedRow; ++next_)
            FillLine(lines_[next_].index, pixels);
    }

private:
    void FillLine(int index, const QRgb* pixels)
    {
        const bool quarter = TurnsQuarter(orientation_);
        const int length = quarter ? preview_.height() : preview_.width();
        for (int i = 0; i < length; ++i) {
            const QPoint target = quarter ? QPoint(index, i) : QPoint(i, index);
            const QPoint source(columnsUsed_[static_cast<std::size_t>(target.x())],
                                rowsUsed_[static_cast<std::size_t>(target.y())]);
            reinterpret_cast<QRgb*>(preview_.scanLine(target.y()))[target.x()] =
                pixels[StoredPoint(orientation_, stored_, source).x()];
        }
    }

    int orientation_;
    QSize stored_;
    QSize upright_;
    QImage& preview_;
    std::vector<int> rowsUsed_;
    std::vector<int> columnsUsed_;
    std::vector<Line> lines_;
    std::size_t next_ = 0;
};

/// Feeds every row of a scaled decode to the averager.
class AveragingSink final : public RowSink {
public:
    explicit AveragingSink(AreaAverager& averager) : averager_(averager) {}
    void Row(int, const QRgb* pixels) override { averager_.AddRow(pixels); }

private:
    AreaAverager& averager_;
};

// The smallest of libjpeg's scales (num / 8) whose output is still at least
// `wanted`, so that averaging only ever shrinks.
int ScaleFor(ScaledDecode& decode, QSize wanted)
{
    for (int num = 1; num < 8; ++num) {
        const QSize out = decode.Prepare(num);
        if (out.width() >= wanted.width() && out.height() >= wanted.height())
            return num;
    }
    return 8;
}

}  // namespace

QImage DecodeUprightTopLeft(const std::string& path, int width, int height)
{
    if (const std::string format = OtherPictureFormat(path); !format.empty())
        return DecodeOtherArea(path, format, QRect(0, 0, std::max(width, 0), std::max(height, 0)));
    if (ReadJpegHeader(path).orientation == 1)
        return DecodeJpegTopLeft(path, width, height);
    ScaledDecode decode(path);
    const int orientation = decode.Orientation();
    const QSize stored = decode.Stored();
    const QRect area = QRect(QPoint(0, 0), QSize(width, height)) & QRect(QPoint(0, 0), UprightOf(orientation, stored));
    if (area.isEmpty())
        return QImage();
    if (std::int64_t {area.width()} * area.height() > kMaxDecodedPixels)
        throw Failure(JpegErrorText(JERR_IMAGE_TOO_BIG));
    decode.Prepare(8);
    QImage target(area.size(), QImage::Format_RGB32);
    if (target.isNull())
        throw Failure(JpegErrorText(JERR_OUT_OF_MEMORY));
    const QRect storedArea = StoredRect(orientation, stored, area);
    AreaSink sink(orientation, stored, storedArea, target);
    decode.Read(RowsFrom(storedArea.top(), storedArea.bottom() + 1), sink);
    return target;
}

JpegPreview DecodeUprightPreview(const std::string& path, PreviewSizeRule sizeFor)
{
    if (const std::string format = OtherPictureFormat(path); !format.empty())
        return DecodeOtherPreview(path, format, sizeFor);
    if (ReadJpegHeader(path).orientation == 1)
        return DecodeJpegPreview(path, sizeFor);
    ScaledDecode decode(path);
    const int orientation = decode.Orientation();
    const QSize stored = decode.Stored();
    const QSize upright = UprightOf(orientation, stored);
    JpegPreview result;
    result.width = upright.width();
    result.height = upright.height();
    const QSize size = sizeFor(upright.width(), upright.height());
    if (!size.isEmpty())
        result.preview = QImage(size, QImage::Format_RGB32);
    decode.Prepare(8);
    PreviewSink sink(orientation, stored, result.preview);
    decode.Read(sink.StoredRows(), sink);
    return result;
}

QImage DecodeUprightScaled(const std::string& path, QSize size)
{
    if (const std::string format = OtherPictureFormat(path); !format.empty())
        return DecodeOtherScaled(path, format, size);
    ScaledDecode decode(path);
    const int orientation = decode.Orientation();
    const QSize stored = decode.Stored();
    const QSize wanted = TurnsQuarter(orientation) ? size.transposed() : size;
    const QSize target = wanted.boundedTo(stored).expandedTo(QSize(0, 0));
    if (target.isEmpty())
        return QImage();
    const QSize scaled = decode.Prepare(ScaleFor(decode, target));
    AreaAverager averager(scaled, target);
    AveragingSink sink(averager);
    decode.Read(RowsFrom(0, scaled.height()), sink);
    return orientation == 1 ? averager.Result() : UprightCopy(averager.Result(), orientation);
}

}  // namespace toolkit
