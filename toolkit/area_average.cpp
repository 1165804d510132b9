#include "toolkit/area_average.h"

#include <algorithm>
#include <cstdint>

namespace toolkit {

// Source pixel i covers [i * target, (i + 1) * target) and target pixel j
// covers [j * source, (j + 1) * source) in units of 1 / (source * target)
// of the picture: every overlap is a whole number of units.

AreaAverager::AreaAverager(QSize source, QSize target)
    : source_(source),
      target_(target.boundedTo(source).expandedTo(QSize(0, 0)), QImage::Format_RGB32),
      across_(static_cast<std::size_t>(target_.width()) * 3),
      sums_(across_.size())
{
}

void AreaAverager::SumAcross(const QRgb* row)
{
    std::fill(across_.begin(), across_.end(), 0.0);
    const std::int64_t sourceWidth = source_.width();
    const std::int64_t targetWidth = target_.width();
    // The target column under the source pixel moves on only forward, so it
    // is followed rather than divided out for every pixel.
    double* sum = across_.data();
    std::int64_t columnEnd = sourceWidth;
    std::int64_t begin = 0;
    for (std::int64_t x = 0; x < sourceWidth; ++x) {
        const std::int64_t end = begin + targetWidth;
        const double red = qRed(row[x]), green = qGreen(row[x]), blue = qBlue(row[x]);
        while (begin < end) {
            const std::int64_t part = std::min(end, columnEnd) - begin;
            sum[0] += part * red;
            sum[1] += part * green;
            sum[2] += part * blue;
            begin += part;
            if (begin == columnEnd && begin < sourceWidth * targetWidth) {
                sum += 3;
                columnEnd += sourceWidth;
            }
        }
    }
}

void AreaAverager::AddRow(const QRgb* row)
{
    if (target_.isNull() || sourceRow_ >= source_.height())
        return;
    SumAcross(row);
    const std::int64_t sourceHeight = source_.height();
    std::int64_t begin = std::int64_t {sourceRow_} * target_.height();
    const std::int64_t end = begin + target_.height();
    while (begin < end) {
        const std::int64_t rowEnd = (std::int64_t {targetRow_} + 1) * sourceHeight;
        const std::int64_t part = std::min(end, rowEnd) - begin;
        for (std::size_t i = 0; i < sums_.size(); ++i)
            sums_[i] += part * across_[i];
        begin += part;
        if (begin == rowEnd)
            FinishTargetRow();
    }
    ++sourceRow_;
}

void AreaAverager::FinishTargetRow()
{
    const double area = double(source_.width()) * source_.height();
    auto* out = reinterpret_cast<QRgb*>(target_.scanLine(targetRow_));
    for (int x = 0; x < target_.width(); ++x) {
        const double* sum = &sums_[static_cast<std::size_t>(x) * 3];
        out[x] = qRgb(static_cast<int>(sum[0] / area + 0.5), static_cast<int>(sum[1] / area + 0.5),
                      static_cast<int>(sum[2] / area + 0.5));
    }
    std::fill(sums_.begin(), sums_.end(), 0.0);
    ++targetRow_;
}

}  // namespace toolkit
