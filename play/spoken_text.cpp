#include "play/spoken_text.h"

namespace play {
namespace {

std::string Pieces(int count)
{
    return std::to_string(count) + (count == 1 ? " piece" : " pieces");
}

}  // namespace

std::string TrayText(const puzzle::TrayStack& tray)
{
    int left = 0;
    for (int slot = 0; slot < tray.StackSize; ++slot)
        left += tray.Holds(slot) ? 1 : 0;
    return left == 0 ? "No pieces left" : Pieces(left) + " left";
}

std::string BoardText(const puzzle::Board& board, int cols, int rows, const puzzle::CellIndex* cursor)
{
    int placed = 0;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            placed += board.Cell(c, r).Occupant >= 0 ? 1 : 0;
    std::string text = std::to_string(cols) + " by " + std::to_string(rows) + ", " + std::to_string(placed)
                       + " of " + Pieces(cols * rows) + " placed";
    if (cursor && puzzle::IsOnGrid(*cursor, cols, rows)) {
        text += "; cursor on column " + std::to_string(cursor->col + 1) + ", row " + std::to_string(cursor->row + 1)
                + (board.Cell(cursor->col, cursor->row).Occupant >= 0 ? ", a piece" : ", empty");
    }
    return text;
}

std::string MisplacedText(int count)
{
    return "The board is full, but " + Pieces(count) + (count == 1 ? " is" : " are") + " not in " + (count == 1 ? "its place" : "their places");
}

}  // namespace play
