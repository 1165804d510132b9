#include "puzzle/puzzle_build.h"

#include "toolkit/jpeg_file.h"
#include "puzzle/board_picture.h"

namespace puzzle {
namespace {

QImage DecodeTopLeft(const std::string& path, QSize area)
{
    return toolkit::DecodeJpegTopLeft(path, area.width(), area.height());
}

}  // namespace

QSize BackgroundArea(GridSize grid)
{
    return BoardPictureSize(grid).expandedTo(CutArea(grid));
}

void BuildPuzzle(const BuildInput& input, PieceCutter& cutter, RandomGenerator& random, BuildOutput& output,
                 const std::function<void(const QImage&)>& boardDrawn)
{
    output.lists.pieces.Clear();
    output.lists.backgrounds.Clear();
    AssignEdgeCodes(output.board, input.grid.columns, input.grid.rows, random);

    const QImage background = input.backgroundJustDecoded
                                  ? input.boardBackground
                                  : DecodeTopLeft(input.backgroundPath, BoardPictureSize(input.grid));
    output.boardPicture = DrawBoardPicture(background, output.board, input.grid, cutter.MaskList(), input.windowWidth);
    if (boardDrawn)
        boardDrawn(output.boardPicture);

    // Only the part of the picture that the pieces show is decoded: a large
    // photo costs little more than a small one.
    const QImage picture = DecodeTopLeft(input.picturePath, CutArea(input.grid));
    cutter.CutPieces(picture, input.boardBackground, output.board, input.grid, output.lists);
}

}  // namespace puzzle
