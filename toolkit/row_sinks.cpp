/*
 * Puts the stored pixels of a picture decoded row by row where they belong in an upright image,
 * copying an area or sampling a preview. The preview sink works out at construction which stored
 * row feeds each of its lines, and must then receive those rows in ascending order.
 */
#include "toolkit/row_sinks.h"

#include "toolkit/nearest_stretch.h"
#include "toolkit/orientation.h"

#include <algorithm>

namespace toolkit {

AreaSink::AreaSink(int orientation, QSize stored, QRect storedArea, QImage& target, QPoint origin)
    : orientation_(orientation), stored_(stored), area_(storedArea), target_(target), origin_(origin)
{
}

void AreaSink::Row(int storedRow, const QRgb* pixels)
{
    for (int x = area_.left(); x <= area_.right(); ++x) {
        // With the origin at (10, 20), the upright point (12, 21) lands at (2, 1) of the target.
        const QPoint at = UprightPoint(orientation_, stored_, {x, storedRow}) - origin_;
        reinterpret_cast<QRgb*>(target_.scanLine(at.y()))[at.x()] = pixels[x];
    }
}

PreviewSink::PreviewSink(int orientation, QSize stored, QImage& preview)
    : orientation_(orientation), stored_(stored), upright_(UprightOf(orientation, stored)), preview_(preview)
{
    // A null preview has no rows or columns, so no lines are made and no stored rows are asked
    // for.
    for (int y = 0; y < preview.height(); ++y)
        rowsUsed_.push_back(SampledIndex(y, preview.height(), upright_.height()));
    for (int x = 0; x < preview.width(); ++x)
        columnsUsed_.push_back(SampledIndex(x, preview.width(), upright_.width()));
    // In a picture turned a quarter, a stored row shows as an upright column, so the lines are
    // preview columns. The other coordinate does not affect the stored row and stays 0.
    const std::vector<int>& along = TurnsQuarter(orientation) ? columnsUsed_ : rowsUsed_;
    for (int i = 0; i < static_cast<int>(along.size()); ++i) {
        const QPoint at = TurnsQuarter(orientation) ? QPoint(along[i], 0) : QPoint(0, along[i]);
        lines_.push_back({StoredPoint(orientation, stored, at).y(), i});
    }
    // A mirrored or turned picture can give the stored rows in falling order, while StoredRows and
    // Row both need them rising.
    std::stable_sort(lines_.begin(), lines_.end(),
                     [](const Line& a, const Line& b) { return a.storedRow < b.storedRow; });
}

std::vector<int> PreviewSink::StoredRows() const
{
    std::vector<int> rows;
    for (const Line& line : lines_)
        if (rows.empty() || rows.back() != line.storedRow)
            rows.push_back(line.storedRow);
    return rows;
}

void PreviewSink::Row(int storedRow, const QRgb* pixels)
{
    // An enlarged preview uses one stored row for several lines, and all are filled now, since the
    // row is not handed over again.
    for (; next_ < lines_.size() && lines_[next_].storedRow == storedRow; ++next_)
        FillLine(lines_[next_].index, pixels);
}

void PreviewSink::FillLine(int index, const QRgb* pixels)
{
    const bool quarter = TurnsQuarter(orientation_);
    const int length = quarter ? preview_.height() : preview_.width();
    for (int i = 0; i < length; ++i) {
        const QPoint target = quarter ? QPoint(index, i) : QPoint(i, index);
        // This point is in the upright picture; its stored row is the one in hand, so only its
        // stored column is looked up.
        const QPoint source(columnsUsed_[static_cast<std::size_t>(target.x())],
                            rowsUsed_[static_cast<std::size_t>(target.y())]);
        reinterpret_cast<QRgb*>(preview_.scanLine(target.y()))[target.x()] =
            pixels[StoredPoint(orientation_, stored_, source).x()];
    }
}

}  // namespace toolkit
