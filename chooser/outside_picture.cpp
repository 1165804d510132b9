/*
 * Vets a picture in order: its path, its decode, then the grid it yields. A failed path or grid
 * check throws, so a returned value means the picture can be played.
 */
#include "chooser/outside_picture.h"

#include "chooser/picture_names.h"
#include "chooser/preview_fit.h"
#include "puzzle/grid_choice.h"
#include "toolkit/failure.h"
#include "toolkit/file_names.h"

#include <QCoreApplication>

namespace chooser {

// Shown in the error box, which translates it.
const char* const kTooSmallRefusal =
    QT_TRANSLATE_NOOP("Failure", "This picture is too small to play: a puzzle needs 3 x 3 pieces");

puzzle::GridSize CheckOutsidePicture(const std::string& path, bool wholePicture,
                                     std::optional<puzzle::GridSize> remembered)
{
    if (HoldsLineBreak(toolkit::NameFromBytes(path)))
        throw toolkit::Failure(kLineBreakRefusal);
    const toolkit::JpegPreview preview = DecodePreview(path);
    const QSize upright(preview.width, preview.height);
    const puzzle::GridSize wanted = remembered.value_or(puzzle::GridSize {});
    const puzzle::GridSize grid = puzzle::UsePicture(upright, wholePicture, wanted).grid;
    if (!puzzle::IsPlayableGrid(grid))
        throw toolkit::Failure(kTooSmallRefusal);
    // 0 x 0 stands for the largest grid, returned when nothing was remembered or the picture gives
    // another grid than the remembered one.
    return puzzle::SameGrid(grid, wanted) ? wanted : puzzle::GridSize {};
}

}  // namespace chooser
