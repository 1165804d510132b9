#pragma once

#include "toolkit/jpeg_preview.h"
#include "puzzle/grid_choice.h"

#include <QSize>
#include <cstdint>
#include <string>

namespace chooser {

/// numerator / denominator for a positive denominator, rounded to the nearest
/// integer with an exact half going to the even neighbour: 437 / 2 gives 218,
/// 439 / 2 gives 220, -51 / 2 gives -26.
std::int64_t RoundHalfToEven(std::int64_t numerator, std::int64_t denominator);

/// The box a preview must fit into.
constexpr int PreviewMaxWidth = 225;
constexpr int PreviewMaxHeight = 285;

struct PreviewFit {
    int percent = 100;
    int width = 0;   ///< the preview's size in pixels
    int height = 0;
};

/// The largest whole percentage, 100 down to 1, at which the picture fits the
/// preview box; a picture that fits is never enlarged, and one that does not
/// fit even at 1 percent is shown at 1 percent. Sizes are rounded half to even.
PreviewFit FitPreview(int width, int height);

/// FitPreview's size, as the preview decode takes it.
QSize PreviewSize(int width, int height);

/// The chooser's preview of the JPEG file at `path` (bytes), decoded row by
/// row at PreviewSize, turned upright as a viewer shows it. Throws toolkit::Failure as toolkit::DecodeJpeg does.
toolkit::JpegPreview DecodePreview(const std::string& path);

/// The left edge that centres something this wide in the preview part of the
/// chooser (250 pixels from x 443), the half rounded to even.
int CentredInPreviewPart(int width);

/// Only a grid of at least 3 x 3 makes a puzzle worth taking.
constexpr bool IsAcceptableGrid(int columns, int rows)
{
    return puzzle::IsPlayableGrid({columns, rows});
}

}  // namespace chooser
