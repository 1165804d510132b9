#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <cstdint>
#include <vector>

namespace toolkit {

/// Shrinks a picture that arrives a row at a time, top down, by averaging
/// the area of source pixels that each target pixel covers, parts of pixels
/// weighted by how much of them it covers: no row or column is dropped.
/// Holds the target, two rows of sums and where each target column starts
/// and ends in the source, never the source.
class AreaAverager {
public:
    /// `target` no larger than `source` either way (larger is clamped to it).
    AreaAverager(QSize source, QSize target);

    /// The next source row, `source.width()` pixels; rows past the last are ignored.
    void AddRow(const QRgb* row);

    /// Format_RGB32 at the target size, complete once every source row came.
    const QImage& Result() const { return target_; }

private:
    void SumAcross(const QRgb* row);
    void FinishTargetRow();

    /// The source columns under one target column: the first and the last,
    /// each weighted by how much of it the target column covers, and whole
    /// ones between.
    struct ColumnSpan {
        int first;
        int last;
        std::uint32_t firstPart;
        std::uint32_t lastPart;
    };

    QSize source_;
    QImage target_;
    std::vector<ColumnSpan> spans_;  ///< one per target column
    std::vector<double> across_;     ///< the current source row shrunk to the target's width
    std::vector<double> sums_;       ///< the current target row, weighted
    int sourceRow_ = 0;
    int targetRow_ = 0;
};

}  // namespace toolkit
