#include "puzzle/puzzle_build.h"

#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_upright.h"
#include "puzzle/board_picture.h"
#include "puzzle/grid_choice.h"
#include "puzzle/key_colour.h"
#include "puzzle/picture_use.h"
#include "puzzle/whole_cut.h"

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

namespace {

// Decodes the top-left area of the picture that the cut reads, upright, and
// cuts it into the lists.
void CutPicture(const BuildInput& input, PieceCutter& cutter, BuildOutput& output)
{
    const QSize area = CutArea(input.grid);
    const toolkit::JpegHeader header = toolkit::ReadJpegHeader(input.picturePath);
    const PictureUse use = input.earlierScaling ? EarlierScaledUse(header, input.wholePicture, input.grid)
                                                : UsePicture(header, input.wholePicture, input.grid);
    if (use.scaled || header.orientation != 1) {
        // Turned or scaled, the area is no larger than the largest grid's and
        // is held whole for the cut; the picture itself never is.
        QImage picture = use.scaled ? toolkit::DecodeUprightScaled(input.picturePath, use.used)
                                    : toolkit::DecodeUprightTopLeft(input.picturePath, area.width(), area.height());
        if (use.offset != QPoint(0, 0))
            picture = PlaceForCut(picture, use.offset, input.grid);
        MakeKeyColourSolid(picture);
        cutter.CutPieces(picture, input.boardBackground, output.board, input.grid, output.lists);
        return;
    }
    // Only the part of the picture that the pieces show is decoded: a large
    // photo costs little more than a small one. It is cut as it is decoded,
    // a row of pieces at a time, so it is never held whole.
    toolkit::JpegAreaReader picture(input.picturePath, area.width(), area.height());
    const auto band = [&](int top, int rows) {
        QImage rowsOfPicture = picture.Band(top, rows);
        MakeKeyColourSolid(rowsOfPicture);
        return rowsOfPicture;
    };
    cutter.CutPieces(band, input.boardBackground,
                     output.board, input.grid, output.lists);
}

void StartBuild(const BuildInput& input, RandomGenerator& random, BuildOutput& output)
{
    output.lists.pieces.Clear();
    output.lists.backgrounds.Clear();
    if (!input.keepEdgeCodes)
        AssignEdgeCodes(output.board, input.grid.columns, input.grid.rows, random);
}

}  // namespace

void BuildPuzzle(const BuildInput& input, PieceCutter& cutter, RandomGenerator& random, BuildOutput& output,
                 const std::function<void(const QImage&)>& boardDrawn)
{
    StartBuild(input, random, output);
    const QImage background = input.backgroundJustDecoded
                                  ? input.boardBackground
                                  : DecodeTopLeft(input.backgroundPath, BoardPictureSize(input.grid));
    output.boardPicture = DrawBoardPicture(background, output.board, input.grid, cutter.MaskList(), input.windowWidth);
    if (boardDrawn)
        boardDrawn(output.boardPicture);
    CutPicture(input, cutter, output);
}

void BuildPuzzleOverBackground(QImage& background, const BuildInput& input, PieceCutter& cutter,
                               RandomGenerator& random, BuildOutput& output)
{
    StartBuild(input, random, output);
    CutPicture(input, cutter, output);
    output.boardPicture = DrawBoardPictureOver(std::move(background), output.board, input.grid, cutter.MaskList(),
                                               input.windowWidth);
    background = QImage();
}

}  // namespace puzzle
