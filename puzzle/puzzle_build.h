#pragma once

#include "puzzle/board.h"
#include "puzzle/cutter.h"
#include "puzzle/random.h"

#include <QImage>
#include <functional>
#include <string>

namespace puzzle {

/// What a build reads.
struct BuildInput {
    std::string picturePath;     ///< the picture that is cut
    std::string backgroundPath;  ///< decoded afresh for the board picture, unless just decoded
    const QImage& boardBackground;  ///< the same background, decoded earlier: the cut-outs come from it
    /// The grid to cut: the picture's largest, or an offered smaller one,
    /// for which the whole picture is scaled down (see OfferedGrids).
    GridSize grid;
    int windowWidth = 0;  ///< places the side panel frame on the board picture
    /// The caller decoded boardBackground from backgroundPath just before the
    /// build: the board picture is drawn on it rather than on a fresh decode.
    bool backgroundJustDecoded = false;
    /// The player asked for the whole picture: one larger than the largest
    /// grid shows is cut scaled down (see UsePicture).
    bool wholePicture = false;
    /// The board already holds the edge codes to cut, those of a game that
    /// is resumed: the same shapes come back instead of fresh ones.
    bool keepEdgeCodes = false;
    /// The game resumed was kept by an earlier version at a scaled grid: its
    /// pieces are cut as they were then (see EarlierScaledUse).
    bool earlierScaling = false;
};

/// What a build writes. A step that fails leaves what the steps before it
/// wrote: fresh edge codes and empty cells, empty lists, the board picture.
struct BuildOutput {
    Board& board;
    PieceLists lists;
    QImage boardPicture;
};

/// The top-left area of the background that a grid's face shows and its cut
/// reads; the largest grid's holds every smaller one's.
QSize BackgroundArea(GridSize grid);

/// Builds a fresh puzzle: empties both lists, gives the board fresh edge
/// codes, draws the board picture, decodes the top-left area of the picture
/// that the cut reads, upright, and cuts it into the lists.
/// `boardDrawn`, when given, receives the board picture as soon as it exists,
/// before the picture is decoded, so that a picture that fails to decode
/// leaves the new board on show. Throws toolkit::Failure when a picture
/// cannot be read.
void BuildPuzzle(const BuildInput& input, PieceCutter& cutter, RandomGenerator& random, BuildOutput& output,
                 const std::function<void(const QImage&)>& boardDrawn = {});

/// The same build for a caller that needs the background no longer:
/// `background` (what input.boardBackground refers to, just decoded) is cut
/// from first, then becomes the board picture, drawn over its own pixels, and
/// is left null. The board picture exists only once the cut is done.
void BuildPuzzleOverBackground(QImage& background, const BuildInput& input, PieceCutter& cutter,
                               RandomGenerator& random, BuildOutput& output);

}  // namespace puzzle
