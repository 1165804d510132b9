/*
 * Stores pictures as runs of opaque pixels and copies those runs back out. Adding a picture finds
 * its runs, then packs their pixels into the last memory block; drawing and copying walk runs and
 * pixels in step. Entries hold plain pointers into blocks that the list owns, so a block has to
 * outlive the entries that point into it. Blocks are therefore released only once no entry is
 * left.
 */
#include "toolkit/image_list.h"

#include "toolkit/backed_image.h"
#include "toolkit/failure.h"
#include "toolkit/true_colour.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

namespace toolkit {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kOpaque = 0xFF000000u;
constexpr QRgb kRgb = 0x00FFFFFFu;

// Calls found(y, x, length) for each run of pixels in the top-left
// `columns` x `rows` of `source` (32-bit) whose colour is not `mask`.
template <class Found>
void ForEachOpaqueRun(const QImage& source, int columns, int rows, QRgb mask, Found found)
{
    // With mask M, a row M A B M C gives two runs: start 1, length 2, and start 4, length 1.
    for (int y = 0; y < rows; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        int x = 0;
        while (x < columns) {
            while (x < columns && (in[x] & kRgb) == mask)
                ++x;
            const int start = x;
            while (x < columns && (in[x] & kRgb) != mask)
                ++x;
            if (x > start)
                found(y, start, x - start);
        }
    }
}

}  // namespace

ImageList::ImageList(int width, int height) : width_(width), height_(height) {}

int ImageList::AddMasked(const QImage& picture, QRgb maskColour)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    // The alpha byte is dropped here because the run search compares colours without it.
    const QRgb mask = maskColour & kRgb;
    const int rows = std::min(height_, source.height());
    const int columns = std::min(width_, source.width());

    // One pass finds the runs; the entry then takes storage of its final size.
    foundRuns_.clear();
    std::size_t opaquePixels = 0;
    ForEachOpaqueRun(source, columns, rows, mask, [&](int y, int x, int length) {
        foundRuns_.push_back({y, x, length});
        opaquePixels += static_cast<std::size_t>(length);
    });
    Stored entry;
    entry.opaqueRuns.assign(foundRuns_.begin(), foundRuns_.end());
    // Storage is taken before the entry joins the list, so a failed allocation leaves the entries
    // as they were.
    QRgb* out = TakePixels(opaquePixels);
    entry.pixels = out;
    for (const Run& run : entry.opaqueRuns) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(run.y)) + run.x;
        for (int i = 0; i < run.length; ++i)
            out[i] = in[i] | kOpaque;
        out += run.length;
    }
    entries_.push_back(std::move(entry));
    return Count() - 1;
}

// The blocks come from AllocateBackedBytes, so they go back through its counterpart and not
// through the delete[] that unique_ptr would use by default.
void ImageList::FreeBlock::operator()(QRgb* pixels) const
{
    FreeBackedBytes(reinterpret_cast<unsigned char*>(pixels));
}

void ImageList::Reserve(std::size_t pixels)
{
    // Only the last block counts. With 16384 pixels of capacity and 10000 used, a request for 6000
    // is already met, while one for 7000 starts a new block and leaves the remaining 6384 unused.
    if (pixels == 0 || (!blocks_.empty() && blocks_.back().capacity - blocks_.back().used >= pixels))
        return;
    auto* memory = reinterpret_cast<QRgb*>(AllocateBackedBytes(pixels * sizeof(QRgb)));
    if (!memory)
        throw std::bad_alloc();
    blocks_.push_back({std::unique_ptr<QRgb[], FreeBlock>(memory), pixels, 0});
}

// Without a reservation, blocks of 64 KB at least: a few pieces each, and
// little left unused in the last one.
QRgb* ImageList::TakePixels(std::size_t count)
{
    // A wholly transparent entry has no runs, so its null pointer is never read.
    if (count == 0)
        return nullptr;
    constexpr std::size_t kLeastBlockPixels = 16 * 1024;
    if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < count)
        Reserve(std::max(count, kLeastBlockPixels));
    Block& block = blocks_.back();
    QRgb* taken = block.pixels.get() + block.used;
    block.used += count;
    return taken;
}

const ImageList::Stored& ImageList::At(int index) const
{
    if (index < 0 || index >= Count())
        throw Failure("Image list index " + std::to_string(index) + " out of range");
    return entries_[static_cast<std::size_t>(index)];
}

void ImageList::Delete(int index)
{
    // Called for its range check alone, which has to pass before the erase. Later entries then
    // move down by one index.
    At(index);
    entries_.erase(entries_.begin() + index);
    if (entries_.empty())
        blocks_.clear();
}

void ImageList::Clear()
{
    while (!entries_.empty())
        entries_.pop_back();
    blocks_.clear();
}

// The whole order is checked before any entry moves, so a refusal leaves the list unchanged. Equal
// size, no index out of range and none named twice together mean that every entry is named. For
// entries A, B, C the order {2, 0, 1} gives C, A, B. The pixels stay where they are in their
// blocks.
void ImageList::Reorder(const std::vector<int>& order)
{
    const auto refuse = [] { throw Failure("Image list order does not name each entry once"); };
    if (order.size() != entries_.size())
        refuse();
    std::vector<bool> named(entries_.size(), false);
    for (int index : order) {
        if (index < 0 || index >= Count() || named[static_cast<std::size_t>(index)])
            refuse();
        named[static_cast<std::size_t>(index)] = true;
    }
    std::vector<Stored> reordered;
    reordered.reserve(entries_.size());
    for (int index : order)
        reordered.push_back(std::move(entries_[static_cast<std::size_t>(index)]));
    entries_ = std::move(reordered);
}

QImage ImageList::Entry(int index) const
{
    const Stored& entry = At(index);
    QImage picture(width_, height_, QImage::Format_ARGB32);
    // White with alpha 0 everywhere first; the runs then overwrite the opaque pixels.
    picture.fill(kRgb);
    const QRgb* pixels = entry.pixels;
    for (const Run& run : entry.opaqueRuns) {
        std::memcpy(reinterpret_cast<QRgb*>(picture.scanLine(run.y)) + run.x, pixels,
                    static_cast<std::size_t>(run.length) * sizeof(QRgb));
        pixels += run.length;
    }
    return picture;
}

void ImageList::Draw(QImage& target, int x, int y, int index, DrawStyle style) const
{
    if (index == -1)
        return;
    // Looked up before the conversion, so a bad index throws with the target untouched.
    const Stored& entry = At(index);
    MakeTrueColour(target);
    // These bounds are in the entry's own coordinates. An entry 50 wide drawn at x = -10 on a
    // target 30 wide gets left 10 and right 40, so its columns 10 to 39 land on target columns 0
    // to 29.
    const int left = std::max(0, -x);
    const int right = std::min(width_, target.width() - x);
    const int top = std::max(0, -y);
    const int bottom = std::min(height_, target.height() - y);
    if (left >= right || top >= bottom)
        return;
    // Taken after MakeTrueColour, since a conversion can give the image other storage.
    uchar* const bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    // Entry column i of entry row `row` lands at targetRow(row)[x + i].
    const auto targetRow = [&](int row) { return reinterpret_cast<QRgb*>(bits + (y + row) * stride); };

    if (style == DrawStyle::Opaque) {
        for (int row = top; row < bottom; ++row)
            std::fill(targetRow(row) + x + left, targetRow(row) + x + right, kWhite);
    }
    const QRgb* pixels = entry.pixels;  // the current run's first pixel
    for (const Run& run : entry.opaqueRuns) {
        // A run at x 5 of length 10 with left at 8 skips its first 3 pixels and copies up to 7.
        const int from = std::max(run.x, left);
        const int to = std::min(run.x + run.length, right);
        if (run.y >= top && run.y < bottom && from < to)
            std::memcpy(targetRow(run.y) + x + from, pixels + (from - run.x),
                        static_cast<std::size_t>(to - from) * sizeof(QRgb));
        // Advances for clipped runs too, or the next run would be drawn with the wrong pixels.
        pixels += run.length;
    }
}

}  // namespace toolkit
