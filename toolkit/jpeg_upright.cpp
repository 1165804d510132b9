#include "toolkit/jpeg_upright.h"

#include "toolkit/area_average.h"
#include "toolkit/failure.h"
#include "toolkit/jpeg_colour.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_guard.h"
#include "toolkit/nearest_stretch.h"

#include <algorithm>
#include <csetjmp>
#include <numeric>
#include <vector>

#include <jerror.h>

namespace toolkit {
namespace {

bool TurnsQuarter(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

QSize UprightOf(int orientation, QSize stored)
{
    return TurnsQuarter(orientation) ? stored.transposed() : stored;
}

/// Receives the wanted rows of a decode, as 32-bit RGB.
struct RowSink {
    virtual void Row(int storedRow, const QRgb* pixels) = 0;

protected:
    ~RowSink() = default;
};

/// What the decoding function reads; plain pointers, so that it holds
/// nothing with a destructor.
struct RowReading {
    const int* rows = nullptr;  ///< output rows wanted, ascending, each once
    int count = 0;
    unsigned char* decoded = nullptr;  ///< one output row as libjpeg gives it
    QRgb* converted = nullptr;         ///< the same row as RGB
    RowSink* sink = nullptr;
};

// The setjmp functions: every local is trivially destructible, and libjpeg's
// error_exit jumps back here, never across a C++ frame.
bool PrepareOutput(Decompressor* d, int scaleNum)
{
    if (setjmp(d->guard.jump))
        return false;
    j_decompress_ptr cinfo = &d->cinfo;
    ChooseOutputColours(cinfo);
    cinfo->scale_num = static_cast<unsigned>(scaleNum);
    cinfo->scale_denom = 8;
    jpeg_calc_output_dimensions(cinfo);
    return true;
}

void ConvertRow(const jpeg_decompress_struct& cinfo, const RowReading& r)
{
    const int width = static_cast<int>(cinfo.output_width);
    switch (cinfo.out_color_space) {
    case JCS_GRAYSCALE:
        for (int x = 0; x < width; ++x)
            r.converted[x] = qRgb(r.decoded[x], r.decoded[x], r.decoded[x]);
        break;
    case JCS_CMYK: InksToRgb(r.decoded, r.converted, width, cinfo.saw_Adobe_marker); break;
    default:  // blue, green, red, 0xFF: already QImage's 32-bit RGB
        std::copy_n(reinterpret_cast<const QRgb*>(r.decoded), width, r.converted);
        break;
    }
}

bool ReadWantedRows(Decompressor* d, const RowReading* r)
{
    if (setjmp(d->guard.jump))
        return false;
    j_decompress_ptr cinfo = &d->cinfo;
    RefuseOversizedBuffers(cinfo);
    jpeg_start_decompress(cinfo);
    for (int i = 0; i < r->count; ++i) {
        const auto wanted = static_cast<JDIMENSION>(r->rows[i]);
        while (cinfo->output_scanline < wanted) {
            if (jpeg_skip_scanlines(cinfo, wanted - cinfo->output_scanline) == 0)
                break;
        }
        JSAMPROW row = r->decoded;
        jpeg_read_scanlines(cinfo, &row, 1);
        ConvertRow(*cinfo, *r);
        r->sink->Row(r->rows[i], r->converted);
    }
    jpeg_abort_decompress(cinfo);
    return true;
}

/// A started decode of one file at one of libjpeg's scales.
class ScaledDecode {
public:
    explicit ScaledDecode(const std::string& path) : file_(OpenJpegFile(path))
    {
        if (!ReadHeader(&d_, file_.get()))
            ThrowDecodeFailure(d_);
    }

    QSize Stored() const { return {static_cast<int>(d_.cinfo.image_width), static_cast<int>(d_.cinfo.image_height)}; }
    int Orientation() const { return OrientationOf(d_); }

    /// The output size at scale `num` / 8.
    QSize Prepare(int scaleNum)
    {
        if (!PrepareOutput(&d_, scaleNum))
            ThrowDecodeFailure(d_);
        return {static_cast<int>(d_.cinfo.output_width), static_cast<int>(d_.cinfo.output_height)};
    }

    /// Hands `sink` each of `rows` (ascending, each once) of the prepared output.
    void Read(const std::vector<int>& rows, RowSink& sink)
    {
        const auto width = static_cast<std::size_t>(d_.cinfo.output_width);
        std::vector<unsigned char> decoded(width * static_cast<std::size_t>(std::max(d_.cinfo.output_components, 4)));
        std::vector<QRgb> converted(width);
        const RowReading reading {rows.data(), static_cast<int>(rows.size()), decoded.data(), converted.data(), &sink};
        if (!ReadWantedRows(&d_, &reading))
            ThrowDecodeFailure(d_);
    }

private:
    FileHandle file_;
    Decompressor d_;
};

std::vector<int> RowsFrom(int first, int end)
{
    std::vector<int> rows(static_cast<std::size_t>(std::max(end - first, 0)));
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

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
            const QPoint at = UprightPointOf(x, storedRow);
            reinterpret_cast<QRgb*>(target_.scanLine(at.y()))[at.x()] = pixels[x];
        }
    }

private:
    // The inverse of StoredPoint.
    QPoint UprightPointOf(int x, int y) const
    {
        const int w = stored_.width(), h = stored_.height();
        switch (orientation_) {
        case 2: return {w - 1 - x, y};
        case 3: return {w - 1 - x, h - 1 - y};
        case 4: return {x, h - 1 - y};
        case 5: return {y, x};
        case 6: return {h - 1 - y, x};
        case 7: return {h - 1 - y, w - 1 - x};
        case 8: return {y, w - 1 - x};
        default: return {x, y};
        }
    }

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

QPoint StoredPoint(int orientation, QSize stored, QPoint upright)
{
    const int w = stored.width(), h = stored.height();
    const int x = upright.x(), y = upright.y();
    switch (orientation) {
    case 2: return {w - 1 - x, y};
    case 3: return {w - 1 - x, h - 1 - y};
    case 4: return {x, h - 1 - y};
    case 5: return {y, x};
    case 6: return {y, h - 1 - x};
    case 7: return {w - 1 - y, h - 1 - x};
    case 8: return {w - 1 - y, x};
    default: return {x, y};
    }
}

QRect StoredRect(int orientation, QSize stored, QRect upright)
{
    if (upright.isEmpty())
        return {};
    const QPoint a = StoredPoint(orientation, stored, upright.topLeft());
    const QPoint b = StoredPoint(orientation, stored, upright.bottomRight());
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QImage UprightCopy(const QImage& stored, int orientation)
{
    const QImage source = stored.convertToFormat(QImage::Format_RGB32);
    QImage upright(UprightOf(orientation, source.size()), QImage::Format_RGB32);
    for (int y = 0; y < upright.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(upright.scanLine(y));
        for (int x = 0; x < upright.width(); ++x)
            row[x] = source.pixel(StoredPoint(orientation, source.size(), {x, y}));
    }
    return upright;
}

QImage DecodeUprightTopLeft(const std::string& path, int width, int height)
{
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
    const QRect storedArea = StoredRect(orientation, stored, area);
    AreaSink sink(orientation, stored, storedArea, target);
    decode.Read(RowsFrom(storedArea.top(), storedArea.bottom() + 1), sink);
    return target;
}

JpegPreview DecodeUprightPreview(const std::string& path, PreviewSizeRule sizeFor)
{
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
