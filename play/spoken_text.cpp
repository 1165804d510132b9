/*
 * Builds the sentences for the tray, the board and a wrongly filled board by counting slots or
 * cells afresh on each call. The texts go through Qt's translation with the count passed along, so
 * that a language can pick its own plural form.
 */
#include "play/spoken_text.h"

#include <QCoreApplication>

namespace play {

std::string TrayText(const puzzle::TrayStack& tray)
{
    int left = 0;
    for (int slot = 0; slot < tray.StackSize; ++slot)
        left += tray.Holds(slot) ? 1 : 0;
    // Zero has a sentence of its own instead of a plural form with 0.
    if (left == 0)
        return QCoreApplication::translate("SpokenText", "No pieces left").toStdString();
    return QCoreApplication::translate("SpokenText", "%n piece(s) left", nullptr, left).toStdString();
}

// Each sentence whole, so that a translation can order its parts freely.
std::string BoardText(const puzzle::Board& board, int cols, int rows, const puzzle::CellIndex* cursor)
{
    int placed = 0;
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            placed += board.Cell(c, r).Occupant >= 0 ? 1 : 0;
    const int pieces = cols * rows;
    // Without a cursor, or with one off the grid, the shorter sentence is used, so the lookup
    // below only asks for a cell of the grid.
    if (!cursor || !puzzle::IsOnGrid(*cursor, cols, rows))
        return QCoreApplication::translate("SpokenText", "%1 by %2, %3 of %n piece(s) placed", nullptr, pieces)
            .arg(cols)
            .arg(rows)
            .arg(placed)
            .toStdString();
    // The macro only marks the two texts for extraction; the translate call below looks up the
    // chosen one.
    const char* const sentence =
        board.Cell(cursor->col, cursor->row).Occupant >= 0
            ? QT_TRANSLATE_N_NOOP("SpokenText",
                                "%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, a piece")
            : QT_TRANSLATE_N_NOOP("SpokenText", "%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, empty");
    // The plural follows the total number of pieces, not the number placed. Column and row are
    // spoken from 1, so cell (0, 0) is column 1, row 1.
    return QCoreApplication::translate("SpokenText", sentence, nullptr, pieces)
        .arg(cols)
        .arg(rows)
        .arg(placed)
        .arg(cursor->col + 1)
        .arg(cursor->row + 1)
        .toStdString();
}

std::string MisplacedText(int count)
{
    return QCoreApplication::translate("SpokenText", "The board is full, but %n piece(s) are not in their places",
                                       nullptr, count)
        .toStdString();
}

}  // namespace play
