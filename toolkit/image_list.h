#pragma once

#include <QImage>
#include <memory>
#include <vector>

namespace toolkit {

enum class DrawStyle {
    Opaque,       ///< transparent pixels come out white
    Transparent,  ///< transparent pixels leave the target as it was
};

/// A list of equally sized true-colour pictures, each with its own set of
/// transparent pixels. Entries are drawn often (boards, trays, dragged
/// pieces), so both draws are row copies: each entry keeps its opaque pixels
/// as runs along the rows, and nothing of its transparent ones, which in a
/// piece's box are more than half of it.
///
/// The pixels of the entries are kept one after another in blocks of memory
/// backed when made (see backed_image.h): a build fills two lists with a few
/// megabytes at once. A deleted entry's pixels are given back when the list
/// is next empty.
class ImageList {
public:
    ImageList(int width, int height);

    int Count() const { return static_cast<int>(entries_.size()); }

    /// Adds the picture's top-left area of the list's size; every pixel of
    /// exactly `maskColour` (alpha ignored) becomes transparent, and so does
    /// any part of the area that the picture does not cover. Returns the
    /// new entry's index.
    int AddMasked(const QImage& picture, QRgb maskColour);

    /// Makes room for `pixels` more opaque pixels in one block, so that the
    /// entries added next find their memory ready.
    void Reserve(std::size_t pixels);

    /// Throws Failure for an index outside 0..Count()-1.
    void Delete(int index);
    /// Deletes every entry, the last one first.
    void Clear();

    /// Puts the entries in a new order: entry i becomes what entry order[i]
    /// was. Throws Failure unless `order` names every index once.
    void Reorder(const std::vector<int>& order);

    /// Draws the entry with its top-left corner at (x, y), clipped to the
    /// target. Index -1 draws nothing; any other index outside the list
    /// throws Failure. A target that is not 32-bit RGB is converted to
    /// Format_RGB32 first.
    void Draw(QImage& target, int x, int y, int index, DrawStyle style) const;

    /// A copy of the entry as ARGB32: opaque pixels have alpha 255,
    /// transparent ones are 0x00FFFFFF (white with alpha 0). Throws Failure
    /// as Delete does.
    QImage Entry(int index) const;

private:
    struct Run {
        int y;
        int x;
        int length;
    };
    struct Stored {
        std::vector<Run> opaqueRuns;  ///< row by row, left to right
        const QRgb* pixels = nullptr;  ///< the runs' pixels, one run after another, alpha 255
    };
    struct FreeBlock {
        void operator()(QRgb* pixels) const;
    };
    struct Block {
        std::unique_ptr<QRgb[], FreeBlock> pixels;
        std::size_t capacity = 0;
        std::size_t used = 0;
    };

    const Stored& At(int index) const;
    QRgb* TakePixels(std::size_t count);

    int width_;
    int height_;
    std::vector<Stored> entries_;
    std::vector<Block> blocks_;  ///< the last one is being filled
    std::vector<Run> foundRuns_;  ///< scratch for AddMasked, kept so that it grows only once
};

}  // namespace toolkit
