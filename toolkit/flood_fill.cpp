#include "toolkit/flood_fill.h"

#include "toolkit/true_colour.h"

#include <cstdint>
#include <vector>

namespace toolkit {
namespace {

constexpr QRgb kRgb = 0x00FFFFFFu;

// Scanline fill over a byte map of the pixels still open to it: one pass
// marks every pixel that is not of the border colour, and painting a pixel
// closes it. That keeps pixels that already had the brush colour from
// stopping or looping the fill, and keeps the inner loops on bytes. Each
// popped seed grows into the widest open span of its row, which is painted
// at once; the rows above and below get one seed per open run beneath it.
class Filler {
public:
    Filler(QImage& image, QRgb border)
        : width_(image.width()),
          height_(image.height()),
          bits_(image.bits()),
          stride_(image.bytesPerLine()),
          open_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))
    {
        const QRgb key = border & kRgb;
        for (int y = 0; y < height_; ++y) {
            const QRgb* row = Row(y);
            std::uint8_t* open = OpenRow(y);
            for (int x = 0; x < width_; ++x)
                open[x] = (row[x] & kRgb) != key;
        }
    }

    bool Open(int x, int y) const { return OpenRow(y)[x] != 0; }

    void Fill(int x, int y, QRgb brush)
    {
        seeds_.push_back({x, y});
        while (!seeds_.empty()) {
            const Seed seed = seeds_.back();
            seeds_.pop_back();
            std::uint8_t* open = OpenRow(seed.y);
            if (!open[seed.x])
                continue;
            int left = seed.x;
            while (left > 0 && open[left - 1])
                --left;
            int right = seed.x;
            while (right + 1 < width_ && open[right + 1])
                ++right;
            QRgb* row = Row(seed.y);
            for (int i = left; i <= right; ++i) {
                row[i] = brush;
                open[i] = 0;
            }
            if (seed.y > 0)
                PlantSeeds(left, right, seed.y - 1);
            if (seed.y + 1 < height_)
                PlantSeeds(left, right, seed.y + 1);
        }
    }

private:
    struct Seed {
        int x;
        int y;
    };

    QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }
    std::uint8_t* OpenRow(int y) { return open_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint8_t* OpenRow(int y) const { return open_.data() + static_cast<std::size_t>(y) * width_; }

    void PlantSeeds(int left, int right, int y)
    {
        const std::uint8_t* open = OpenRow(y);
        bool previousOpen = false;
        for (int x = left; x <= right; ++x) {
            if (open[x] && !previousOpen)
                seeds_.push_back({x, y});
            previousOpen = open[x];
        }
    }

    int width_;
    int height_;
    uchar* bits_;
    qsizetype stride_;
    std::vector<std::uint8_t> open_;
    std::vector<Seed> seeds_;
};

}  // namespace

void FloodFill(QImage& image, int x, int y, QRgb border, QRgb brush)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    MakeTrueColour(image);
    Filler filler(image, border);
    if (filler.Open(x, y))
        filler.Fill(x, y, brush | 0xFF000000u);
}

}  // namespace toolkit
