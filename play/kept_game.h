#pragma once

#include "puzzle/board.h"
#include "puzzle/piece_stack.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace play {

/// What tells cheaply, without reading the picture, that it is the file a
/// game was cut from: a changed file almost always differs in one of these.
struct PictureStamp {
    std::int64_t size = -1;
    std::int64_t modifiedNs = 0;  ///< modification time, nanoseconds since the epoch
    std::uint64_t inode = 0;
    bool operator==(const PictureStamp&) const = default;
};

/// The picture's stamp now; nothing when it cannot be looked at.
std::optional<PictureStamp> StampOfPicture(const std::string& path);

/// A game in progress as the player left it: enough to show the same
/// shapes, the same pieces in the same cells and the tray at the same piece.
struct KeptGame {
    std::string picture;  ///< path bytes exactly as settings.dat holds them
    PictureStamp stamp;
    puzzle::GridSize grid;
    /// Per cell, in piece order (column by column): left, right, top, bottom.
    std::vector<std::array<puzzle::EdgeCode, 4>> edges;
    std::vector<std::int32_t> occupants;  ///< per cell: piece or NoPiece
    std::vector<std::int32_t> stack;      ///< the tray's live slots
    std::int32_t stackTop = 0;
    std::int32_t elapsedSeconds = 0;
    /// Cut from the picture scaled down whole rather than from its top-left
    /// corner: the same file and grid can make either puzzle.
    bool scaled = false;
    /// Cut at a scaled grid by an earlier version, whose scaling left part
    /// of the picture out: the game goes on cut as it was (see
    /// puzzle::EarlierScaledUse). Only with `scaled`.
    bool earlierScaling = false;
};

/// The longest game a kept clock may hold: far beyond what the clock shows.
inline constexpr std::int32_t kLongestKeptSeconds = 100 * 24 * 3600;
/// No path the system can open is longer.
inline constexpr std::size_t kLongestKeptPath = 4096;

/// True when the game can be shown as it is: a grid of at least one cell and
/// at most 10 x 10, every side a code of its own side that matches its
/// neighbour and is flat on the border, every piece in exactly one place
/// (a cell whose four sides are its own, or a slot), the top slot live, the
/// clock in range and a path that settings.dat could hold.
bool IsSound(const KeptGame& game);

/// A piece lifted off the board and still in hand is kept in the cell it
/// came from: a game closed or cut off in mid-drag comes back as if the drag
/// had been let go where it began.
struct PieceInHand {
    std::int32_t piece = puzzle::NoPiece;
    std::int32_t liftedFrom = -1;  ///< cell index, or -1 when nothing is in hand
};

KeptGame CaptureGame(const std::string& picture, const PictureStamp& stamp, const puzzle::Board& board,
                     puzzle::GridSize grid, const puzzle::TrayStack& tray, std::int32_t elapsedSeconds,
                     PieceInHand inHand = {});

/// Writes the kept edge codes and occupants into the board's cells of the
/// game's grid, and the kept slots into the tray.
void PutOnBoard(const KeptGame& game, puzzle::Board& board);
puzzle::TrayStack TrayOf(const KeptGame& game);

/// True when at least one piece lies on the board.
bool AnyPiecePlaced(const puzzle::Board& board, puzzle::GridSize grid);

}  // namespace play
