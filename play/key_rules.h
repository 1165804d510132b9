#pragma once

#include "puzzle/board.h"

#include <QPoint>

namespace play {

/// What a key asks of the main window. Each is carried out by the same
/// handler that the matching mouse press runs.
enum class KeyAction {
    None,
    Lamp,             ///< start or stop a game
    ShowCursor,       ///< the cursor appears where it stands, nothing else
    CursorMoved,
    DropTrayPiece,    ///< as a drop of the tray's piece on the cursor's cell
    LiftPiece,        ///< as a press on the cursor's placed piece
    PutDownPiece,     ///< as a release of the lifted piece over the cursor's cell
    SendPieceBack,    ///< the lifted piece goes back where it came from
    NextTrayPiece,    ///< as a right press on the tray
    PreviousTrayPiece,
    HintOn,           ///< as pressing the binoculars
    HintOff,          ///< as letting them go
    Chooser,
    Help,
    Close,
    Minimise,
    ToggleSounds,     ///< the game's sounds off, or on again
    Pause,            ///< put a running game aside
    Resume,           ///< take a paused game up again
    Larger,           ///< the whole window a step larger
    Smaller,
    AutomaticSize,    ///< the size the screen suggests
    YourGames,        ///< the window of games in progress and records
    PieceBox,         ///< the box of every waiting piece opens, or closes
    EdgesFirst,       ///< edge pieces first in the tray, or not
};

/// A key as the window received it, free of the toolkit's event class.
struct KeyStroke {
    int key = 0;  ///< a Qt::Key
    bool ctrl = false;
    bool repeat = false;   ///< sent by the keyboard's auto-repeat
    bool release = false;  ///< the key came up
};

/// What the window is in, as far as the keys care.
struct KeyContext {
    bool gameRunning = false;
    bool pieceInHand = false;   ///< lifted off the board by a key
    bool cellOccupied = false;  ///< the cursor's cell holds a piece
    bool paused = false;        ///< the game is paused: board and tray are covered
};

/// The keyboard's cursor on the board: where it stands, whether it is drawn
/// and whether it carries a piece. It starts hidden and empty-handed on the
/// top-left cell of every new puzzle and never leaves the grid.
class BoardCursor {
public:
    void NewPuzzle(int cols, int rows);
    /// Moves by whole cells, stopping at the edges; false when it could not.
    bool Step(int dCol, int dRow);
    void ToRowStart();
    void ToRowEnd();
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    /// A piece lifted by a key is in hand: it follows the cursor.
    void Carry(bool carrying) { carrying_ = carrying; }
    bool Carrying() const { return carrying_; }

    bool Shown() const { return shown_; }
    puzzle::CellIndex Cell() const { return cell_; }

private:
    puzzle::CellIndex cell_;
    int cols_ = 0;
    int rows_ = 0;
    bool shown_ = false;
    bool carrying_ = false;
};

/// The key table: what a key does in the given context. Cursor keys move
/// `cursor` here; every other action is left to the caller. While a piece
/// lifted by a key is in hand, only the cursor, Return, Escape, Ctrl+Q and
/// Ctrl+M act, as a mouse drag keeps the rest of the window out of reach.
/// P and Pause put a running game aside, piece in hand or not; while it is
/// paused, P, Pause and the lamp's Space take it up again, and only leaving
/// (Ctrl+Q, Ctrl+M) and the help act beside them: nothing reaches the
/// covered board or tray, and the hint stays out of reach.
KeyAction KeyFor(const KeyStroke& stroke, const KeyContext& context, BoardCursor& cursor);

/// The board point at the middle of a cell's core: a press or release there
/// is judged as one on that cell.
inline QPoint CellMiddle(puzzle::CellIndex cell)
{
    return {cell.col * puzzle::CellPitchX + (puzzle::CoreLeft + puzzle::CoreRight) / 2,
            cell.row * puzzle::CellPitchY + (puzzle::CoreTop + puzzle::CoreBottom) / 2};
}

}  // namespace play
