/*
 * Takes a census of the pieces on a form without changing it. Comparisons of sizes come first,
 * because the loops after them index by those sizes. Then each piece is counted in the stack's
 * slots, on the board's cells and in the hand, and must have turned up exactly once.
 */
#pragma once

#include "app/main_window.h"
#include "play/piece_window.h"

#include <string>
#include <vector>

namespace testing_support {

/// What must hold between any two events of play: the grid, the board's
/// occupants, the piece lists, the stack and the piece window agree. Returns
/// the first rule broken, or an empty text when all hold.
inline std::string BrokenPlayRule(const TForm1& form)
{
    const int cols = form.ColCount;
    const int rows = form.RowCount;
    if (cols < 0 || cols > puzzle::MaxGridSize || rows < 0 || rows > puzzle::MaxGridSize)
        return "grid " + std::to_string(cols) + " x " + std::to_string(rows);
    const int pieces = form.ImageList1.Count();
    // No pictures at all is accepted with a grid of any size; otherwise a 3 x 3 grid needs exactly
    // 9.
    if (pieces != 0 && pieces != cols * rows)
        return std::to_string(pieces) + " piece pictures for a " + std::to_string(cols) + " x " + std::to_string(rows)
               + " grid";
    if (form.ImageList_bg.Count() != pieces)
        return "background cut-outs and pieces differ in number";
    const puzzle::TrayStack& tray = form.Tray;
    if (tray.StackSize != pieces)
        return "stack of " + std::to_string(tray.StackSize) + " slots for " + std::to_string(pieces) + " pieces";
    if (tray.StackSize > 0 && (tray.StackTop < 0 || tray.StackTop >= tray.StackSize))
        return "StackTop " + std::to_string(tray.StackTop) + " outside the stack";

    std::vector<int> places(pieces, 0);
    // A negative number means an empty place and is passed over. The upper bound is tested before
    // `places` is indexed.
    auto count = [&](int piece, const std::string& where) -> std::string {
        if (piece < 0)
            return {};
        if (piece >= pieces)
            return "piece " + std::to_string(piece) + " in " + where + " does not exist";
        ++places[piece];
        return {};
    };
    for (int slot = 0; slot < tray.StackSize; ++slot)
        if (std::string broken = count(tray.PieceStack[slot], "slot " + std::to_string(slot)); !broken.empty())
            return broken;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            if (std::string broken = count(form.Board.Cell(c, r).Occupant, "a cell"); !broken.empty())
                return broken;
    const int current = form.PieceWindow->CurrentPiece;
    // A piece lifted with LiftedFrom at 0 or above is counted as being in the hand. In any other
    // state the piece window must agree with the tray, whose slots are counted already, so
    // counting it again would make two places.
    const bool liftedInHand = form.Dragging && form.LiftedFrom >= 0;
    if (liftedInHand) {
        if (std::string broken = count(current, "hand"); !broken.empty())
            return broken;
    } else if (current != tray.Shown()) {
        return "the tray shows piece " + std::to_string(current) + ", its slot holds "
               + std::to_string(tray.Shown());
    }
    if (current >= pieces)
        return "the piece window shows piece " + std::to_string(current) + " of " + std::to_string(pieces);
    // 0 places means a piece was lost, 2 or more that it was duplicated.
    for (int piece = 0; piece < pieces; ++piece)
        if (places[piece] != 1)
            return "piece " + std::to_string(piece) + " is in " + std::to_string(places[piece]) + " places";
    return {};
}

}  // namespace testing_support
