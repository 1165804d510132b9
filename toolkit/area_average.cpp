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
    // Worked out once rather than for every row, so that a row is summed
    // target column by target column in registers: adding each source pixel
    // straight into memory made every add wait for the one before it.
    const std::int64_t sourceWidth = source_.width();
    const std::int64_t targetWidth = target_.width();
    spans_.reserve(static_cast<std::size_t>(targetWidth));
    for (std::int64_t column = 0; column < targetWidth; ++column) {
        const std::int64_t begin = column * sourceWidth;
        const std::int64_t end = begin + sourceWidth;
        const std::int64_t first = begin / targetWidth;
        const std::int64_t last = (end - 1) / targetWidth;
        ColumnSpan span {static_cast<int>(first), static_cast<int>(last), 0, 0};
        span.firstPart = static_cast<std::uint32_t>(std::min(end, (first + 1) * targetWidth) - begin);
        if (last > first)
            span.lastPart = static_cast<std::uint32_t>(end - last * targetWidth);
        spans_.push_back(span);
    }
}

void AreaAverager::SumAcross(const QRgb* row)
{
    const std::uint64_t whole = static_cast<std::uint64_t>(target_.width());
    double* out = across_.data();
    for (const ColumnSpan& span : spans_) {
        const QRgb first = row[span.first], last = row[span.last];
        std::uint64_t red = 0, green = 0, blue = 0;
        for (int x = span.first + 1; x < span.last; ++x) {
            red += static_cast<std::uint64_t>(qRed(row[x]));
            green += static_cast<std::uint64_t>(qGreen(row[x]));
            blue += static_cast<std::uint64_t>(qBlue(row[x]));
        }
        // A span of one source column has no last part: it counts once.
        out[0] = double(whole * red + span.firstPart * std::uint64_t(qRed(first)) +
                        span.lastPart * std::uint64_t(qRed(last)));
        out[1] = double(whole * green + span.firstPart * std::uint64_t(qGreen(first)) +
                        span.lastPart * std::uint64_t(qGreen(last)));
        out[2] = double(whole * blue + span.firstPart * std::uint64_t(qBlue(first)) +
                        span.lastPart * std::uint64_t(qBlue(last)));
        out += 3;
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
