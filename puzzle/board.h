#pragma once

#include "puzzle/geometry.h"

#include <array>
#include <cstdint>

namespace puzzle {

class RandomGenerator;

/// The shape of one side of a cell, and at the same time the number of the
/// outline template that draws it.
using EdgeCode = std::uint8_t;

namespace edge {
constexpr EdgeCode FlatTop = 1, FlatBottom = 2, FlatLeft = 3, FlatRight = 4;
constexpr EdgeCode TabTop = 5, TabBottom = 6, TabLeft = 7, TabRight = 8;
constexpr EdgeCode BlankTop = 9, BlankBottom = 10, BlankLeft = 11, BlankRight = 12;
}  // namespace edge

constexpr std::int32_t NoPiece = -1;

struct BoardCell {
    EdgeCode LeftEdge = 0;
    EdgeCode RightEdge = 0;
    EdgeCode TopEdge = 0;
    EdgeCode BottomEdge = 0;
    std::int32_t Occupant = NoPiece;  ///< piece lying in the cell, or NoPiece
};

/// Cells indexed by column, then row. Only the current grid's cells mean
/// anything; cells beyond it keep what a larger grid left there.
class Board {
public:
    BoardCell& Cell(int col, int row) { return cells_[col][row]; }
    const BoardCell& Cell(int col, int row) const { return cells_[col][row]; }

private:
    std::array<std::array<BoardCell, MaxGridSize + 1>, MaxGridSize + 1> cells_ {};
};

struct GridSize {
    std::int32_t columns = 0;
    std::int32_t rows = 0;
};

/// The grid a picture of this size is cut into: 71 pixels a column and 59 a
/// row after a 10-pixel margin, at most 10 each, with no lower bound.
GridSize GridFromPictureSize(std::int32_t width, std::int32_t height);

/// Fresh random sides for every cell of a cols x rows grid, matching across
/// every shared side and flat on the border; every cell becomes empty. Two
/// draws per cell, each after a reseed, column by column.
void AssignEdgeCodes(Board& board, int cols, int rows, RandomGenerator& random);

struct CellIndex {
    int col = 0;
    int row = 0;
};

/// The cell under a board point, truncating toward zero; the caller checks
/// the range.
CellIndex CellAtBoardPoint(int x, int y);

inline bool IsOnGrid(CellIndex cell, int cols, int rows)
{
    return cell.col >= 0 && cell.col < cols && cell.row >= 0 && cell.row < rows;
}

/// Pieces are numbered column by column; piece p was cut from its home cell.
inline int PieceNumber(int col, int row, int rows) { return col * rows + row; }
inline CellIndex HomeCell(int piece, int rows) { return {piece / rows, piece % rows}; }

}  // namespace puzzle
