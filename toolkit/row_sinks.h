#pragma once

// What the row-by-row decodes do with each row they hand on: write it into
// an upright area, sample a preview out of it, or average it down. Each
// holds only what it makes. Only the decoders include this.

#include "toolkit/area_average.h"
#include "toolkit/jpeg_rows.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <vector>

namespace toolkit {

/// Writes the stored pixels of an upright area where they show, the upright
/// point `origin` at the target's top left.
class AreaSink final : public RowSink {
public:
    AreaSink(int orientation, QSize stored, QRect storedArea, QImage& target, QPoint origin = {0, 0});
    void Row(int storedRow, const QRgb* pixels) override;

private:
    int orientation_;
    QSize stored_;
    QRect area_;
    QImage& target_;
    QPoint origin_;
};

/// Samples the preview's pixels out of the stored rows that hold them.
class PreviewSink final : public RowSink {
public:
    PreviewSink(int orientation, QSize stored, QImage& preview);

    /// The stored rows the preview needs, ascending, each once.
    std::vector<int> StoredRows() const;
    void Row(int storedRow, const QRgb* pixels) override;

private:
    struct Line {
        int storedRow;
        int index;  ///< the preview row, or column for a picture turned a quarter
    };

    void FillLine(int index, const QRgb* pixels);

    int orientation_;
    QSize stored_;
    QSize upright_;
    QImage& preview_;
    std::vector<int> rowsUsed_;
    std::vector<int> columnsUsed_;
    std::vector<Line> lines_;
    std::size_t next_ = 0;
};

/// Feeds every row of a decode to the averager.
class AveragingSink final : public RowSink {
public:
    explicit AveragingSink(AreaAverager& averager) : averager_(averager) {}
    void Row(int, const QRgb* pixels) override { averager_.AddRow(pixels); }

private:
    AreaAverager& averager_;
};

}  // namespace toolkit
