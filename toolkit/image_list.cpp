#include "toolkit/image_list.h"

#include "toolkit/failure.h"
#include "toolkit/true_colour.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace toolkit {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kOpaque = 0xFF000000u;
constexpr QRgb kRgb = 0x00FFFFFFu;

}  // namespace

ImageList::ImageList(int width, int height) : width_(width), height_(height) {}

int ImageList::AddMasked(const QImage& picture, QRgb maskColour)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    Stored entry {QImage(width_, height_, QImage::Format_RGB32), {}};
    entry.pixels.fill(kWhite);
    const QRgb mask = maskColour & kRgb;
    const int rows = std::min(height_, source.height());
    const int columns = std::min(width_, source.width());
    for (int y = 0; y < rows; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(entry.pixels.scanLine(y));
        int runStart = -1;
        for (int x = 0; x < columns; ++x) {
            const QRgb rgb = in[x] & kRgb;
            const bool opaque = rgb != mask;
            out[x] = opaque ? (rgb | kOpaque) : kWhite;
            if (opaque && runStart < 0) {
                runStart = x;
            } else if (!opaque && runStart >= 0) {
                entry.opaqueRuns.push_back({y, runStart, x - runStart});
                runStart = -1;
            }
        }
        if (runStart >= 0)
            entry.opaqueRuns.push_back({y, runStart, columns - runStart});
    }
    entries_.push_back(std::move(entry));
    return Count() - 1;
}

const ImageList::Stored& ImageList::At(int index) const
{
    if (index < 0 || index >= Count())
        throw Failure("Image list index " + std::to_string(index) + " out of range");
    return entries_[static_cast<std::size_t>(index)];
}

void ImageList::Delete(int index)
{
    At(index);
    entries_.erase(entries_.begin() + index);
}

void ImageList::Clear()
{
    while (!entries_.empty())
        entries_.pop_back();
}

QImage ImageList::Entry(int index) const
{
    const Stored& entry = At(index);
    QImage picture(width_, height_, QImage::Format_ARGB32);
    picture.fill(kRgb);
    for (const Run& run : entry.opaqueRuns)
        std::memcpy(reinterpret_cast<QRgb*>(picture.scanLine(run.y)) + run.x,
                    reinterpret_cast<const QRgb*>(entry.pixels.constScanLine(run.y)) + run.x,
                    static_cast<std::size_t>(run.length) * sizeof(QRgb));
    return picture;
}

void ImageList::Draw(QImage& target, int x, int y, int index, DrawStyle style) const
{
    if (index == -1)
        return;
    const Stored& entry = At(index);
    MakeTrueColour(target);
    const int left = std::max(0, -x);
    const int right = std::min(width_, target.width() - x);
    const int top = std::max(0, -y);
    const int bottom = std::min(height_, target.height() - y);
    if (left >= right || top >= bottom)
        return;
    uchar* const bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    // Entry column i of entry row `row` lands at targetRow(row)[x + i].
    const auto targetRow = [&](int row) { return reinterpret_cast<QRgb*>(bits + (y + row) * stride); };

    if (style == DrawStyle::Opaque) {
        for (int row = top; row < bottom; ++row) {
            const auto* in = reinterpret_cast<const QRgb*>(entry.pixels.constScanLine(row));
            std::memcpy(targetRow(row) + x + left, in + left, static_cast<std::size_t>(right - left) * sizeof(QRgb));
        }
        return;
    }
    for (const Run& run : entry.opaqueRuns) {
        if (run.y < top || run.y >= bottom)
            continue;
        const int from = std::max(run.x, left);
        const int to = std::min(run.x + run.length, right);
        if (from >= to)
            continue;
        const auto* in = reinterpret_cast<const QRgb*>(entry.pixels.constScanLine(run.y));
        std::memcpy(targetRow(run.y) + x + from, in + from, static_cast<std::size_t>(to - from) * sizeof(QRgb));
    }
}

}  // namespace toolkit
