/*
 * Works out how large the chooser's preview is and where it sits, in whole numbers. FitPreview
 * finds the size, PreviewSize passes it to the toolkit's decode as a callback, and
 * CentredInPreviewPart places it. Sizes and position share RoundHalfToEven.
 */
#include "chooser/preview_fit.h"

#include "toolkit/jpeg_upright.h"
#include "puzzle/key_colour.h"

namespace chooser {

std::int64_t RoundHalfToEven(std::int64_t numerator, std::int64_t denominator)
{
    std::int64_t quotient = numerator / denominator;
    std::int64_t remainder = numerator % denominator;
    if (remainder < 0) {  // floor division, so that the remainder is never negative
        --quotient;
        remainder += denominator;
    }
    const std::int64_t twice = 2 * remainder;
    // For -51 / 2 the floor step has left quotient -26 and remainder 1: an exact half, and -26 is
    // even, so it stays.
    if (twice > denominator || (twice == denominator && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

PreviewFit FitPreview(int width, int height)
{
    PreviewFit fit;
    // 1000 x 500 stops at 22 percent, 220 x 110, since 23 percent is 230 wide. The return at 1
    // percent ends the loop.
    for (fit.percent = 100;; --fit.percent) {
        fit.width = static_cast<int>(RoundHalfToEven(std::int64_t {width} * fit.percent, 100));
        fit.height = static_cast<int>(RoundHalfToEven(std::int64_t {height} * fit.percent, 100));
        const bool fits = fit.width <= PreviewMaxWidth && fit.height <= PreviewMaxHeight;
        if (fits || fit.percent == 1)
            return fit;
    }
}

QSize PreviewSize(int width, int height)
{
    const PreviewFit fit = FitPreview(width, height);
    return {fit.width, fit.height};
}

toolkit::JpegPreview DecodePreview(const std::string& path)
{
    toolkit::JpegPreview preview = toolkit::DecodeUprightPreview(path, PreviewSize);
    // Shown as the cut shows it: nothing of a player's picture is see-through.
    puzzle::MakeKeyColourSolid(preview.preview);
    return preview;
}

int CentredInPreviewPart(int width)
{
    return static_cast<int>(RoundHalfToEven(250 - std::int64_t {width}, 2)) + 443;
}

}  // namespace chooser
