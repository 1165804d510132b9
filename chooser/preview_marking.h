#pragma once

#include "puzzle/picture_use.h"

#include <QImage>
#include <QRect>
#include <QString>

namespace chooser {

/// The part of a preview that becomes the puzzle, in the preview's pixels;
/// the whole preview when a corner cut leaves nothing out beyond the grid
/// rule's margins, when a scaled picture's sliver is under a preview pixel,
/// or when the grid is too small to be taken.
QRect PreviewCutPart(QSize preview, const puzzle::PictureUse& use);

/// The preview with the part that the cut leaves out dimmed, so that the
/// player sees what becomes the puzzle. A picture that the grid shows whole
/// comes back untouched.
QImage MarkCutPart(const QImage& preview, const puzzle::PictureUse& use);

/// Why accepting is refused, for a grid under the smallest a puzzle needs;
/// empty for a grid that makes a puzzle.
QString RefusalReason(puzzle::GridSize grid);

}  // namespace chooser
