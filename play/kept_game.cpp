/*
 * Turns a game in progress into a KeptGame and back, and judges whether such a record can be
 * played. CaptureGame copies board, tray and clock into it; PutOnBoard and TrayOf go the other way
 * without checking anything, so a record from outside must pass IsSound first. IsSound settles
 * sizes and ranges before the edge and piece checks, which index by them. StampOfPicture gives the
 * file details kept beside the game.
 */
#include "play/kept_game.h"

#include <sys/stat.h>

namespace play {
namespace {

using puzzle::EdgeCode;
// Indexes both the rows of kSideCodes and the four codes of a cell in KeptGame::edges; CaptureGame
// pushes them in this same order, so the three change together.
enum Side { Left, Right, Top, Bottom };

// Flat, tab and blank of each side, in that order.
constexpr std::array<std::array<EdgeCode, 3>, 4> kSideCodes {{
    {puzzle::edge::FlatLeft, puzzle::edge::TabLeft, puzzle::edge::BlankLeft},
    {puzzle::edge::FlatRight, puzzle::edge::TabRight, puzzle::edge::BlankRight},
    {puzzle::edge::FlatTop, puzzle::edge::TabTop, puzzle::edge::BlankTop},
    {puzzle::edge::FlatBottom, puzzle::edge::TabBottom, puzzle::edge::BlankBottom},
}};

// A tab faces a blank across a shared side, and a side is flat exactly on
// the border: anything else would cut shapes that no cell could ever take.
bool SideIsRight(EdgeCode code, Side side, bool onBorder)
{
    const auto& codes = kSideCodes[side];
    return onBorder ? code == codes[0] : (code == codes[1] || code == codes[2]);
}

// Compares two yes-or-no answers, so tab to blank and blank to tab both pass, while two blanks
// give false against true and fail. Flat sides are left to SideIsRight.
bool Faces(EdgeCode first, EdgeCode second, Side firstSide, Side secondSide)
{
    const bool firstIsTab = first == kSideCodes[firstSide][1];
    const bool secondIsBlank = second == kSideCodes[secondSide][2];
    return firstIsTab == secondIsBlank;
}

bool EdgesAreSound(const KeptGame& game)
{
    const int cols = game.grid.columns, rows = game.grid.rows;
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            const auto& cell = game.edges[puzzle::PieceNumber(c, r, rows)];
            if (!SideIsRight(cell[Left], Left, c == 0) || !SideIsRight(cell[Right], Right, c == cols - 1)
                || !SideIsRight(cell[Top], Top, r == 0) || !SideIsRight(cell[Bottom], Bottom, r == rows - 1))
                return false;
            // Looking only right and down compares each shared side once.
            if (c + 1 < cols && !Faces(cell[Right], game.edges[puzzle::PieceNumber(c + 1, r, rows)][Left], Right, Left))
                return false;
            if (r + 1 < rows && !Faces(cell[Bottom], game.edges[puzzle::PieceNumber(c, r + 1, rows)][Top], Bottom, Top))
                return false;
        }
    }
    return true;
}

bool PiecesAreEachInOnePlace(const KeptGame& game)
{
    const int pieces = game.grid.columns * game.grid.rows;
    std::vector<bool> seen(static_cast<std::size_t>(pieces), false);
    // Ticks a piece off: an empty place passes, a number out of range or met before fails. The
    // range test comes first because it guards the index into seen.
    auto take = [&](std::int32_t piece) {
        if (piece == puzzle::NoPiece)
            return true;
        if (piece < 0 || piece >= pieces || seen[static_cast<std::size_t>(piece)])
            return false;
        seen[static_cast<std::size_t>(piece)] = true;
        return true;
    };
    for (int cell = 0; cell < pieces; ++cell) {
        const std::int32_t piece = game.occupants[static_cast<std::size_t>(cell)];
        if (!take(piece))
            return false;
        // The board only ever takes a piece whose four sides are the cell's.
        if (piece != puzzle::NoPiece && game.edges[static_cast<std::size_t>(piece)] != game.edges[static_cast<std::size_t>(cell)])
            return false;
    }
    for (const std::int32_t piece : game.stack)
        if (!take(piece))
            return false;
    // Duplicates are already refused, so a number still unseen is a piece missing from both board
    // and stack.
    for (const bool found : seen)
        if (!found)
            return false;
    return true;
}

}  // namespace

std::optional<PictureStamp> StampOfPicture(const std::string& path)
{
    struct stat info {};
    // c_str() would end at an embedded NUL and name another path. stat follows links, so the stamp
    // is that of the file a link leads to.
    if (path.find('\0') != std::string::npos || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    PictureStamp stamp;
    stamp.size = info.st_size;
    stamp.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.inode = info.st_ino;
    return stamp;
}

bool IsSound(const KeptGame& game)
{
    const int cols = game.grid.columns, rows = game.grid.rows;
    if (cols < 1 || rows < 1 || cols > puzzle::MaxGridSize || rows > puzzle::MaxGridSize)
        return false;
    const auto pieces = static_cast<std::size_t>(cols * rows);
    // The stack needs one entry per piece too, with NoPiece in its empty slots.
    if (game.edges.size() != pieces || game.occupants.size() != pieces || game.stack.size() != pieces)
        return false;
    if (game.stackTop < 0 || static_cast<std::size_t>(game.stackTop) >= pieces)
        return false;
    if (game.elapsedSeconds < 0 || game.elapsedSeconds > kLongestKeptSeconds)
        return false;
    // The explicit length 3 keeps the NUL in the search set, which would otherwise stop before it.
    if (game.picture.empty() || game.picture.size() > kLongestKeptPath
        || game.picture.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
        return false;
    return EdgesAreSound(game) && PiecesAreEachInOnePlace(game);
}

KeptGame CaptureGame(const std::string& picture, const PictureStamp& stamp, const puzzle::Board& board,
                     puzzle::GridSize grid, const puzzle::TrayStack& tray, std::int32_t elapsedSeconds,
                     PieceInHand inHand)
{
    KeptGame game;
    game.picture = picture;
    game.stamp = stamp;
    game.grid = grid;
    // Pushing column by column puts cell (c, r) at c * rows + r: with 3 rows, (1, 2) lands at 5.
    // PutOnBoard finds it again through PieceNumber, so the two orders must agree.
    for (int c = 0; c < grid.columns; ++c) {
        for (int r = 0; r < grid.rows; ++r) {
            const puzzle::BoardCell& cell = board.Cell(c, r);
            game.edges.push_back({cell.LeftEdge, cell.RightEdge, cell.TopEdge, cell.BottomEdge});
            game.occupants.push_back(cell.Occupant);
        }
    }
    // A piece in the hand is written back to the cell it was lifted from; found in neither board
    // nor stack, it would make IsSound refuse the game.
    if (inHand.liftedFrom >= 0 && static_cast<std::size_t>(inHand.liftedFrom) < game.occupants.size())
        game.occupants[static_cast<std::size_t>(inHand.liftedFrom)] = inHand.piece;
    // Clamped to the grid: on 4 by 3, a size of 20 gives 12 and a negative one gives 0.
    const int live = std::max(0, std::min(tray.StackSize, grid.columns * grid.rows));
    game.stack.assign(tray.PieceStack.begin(), tray.PieceStack.begin() + live);
    game.stackTop = tray.StackTop;
    game.elapsedSeconds = std::max(0, elapsedSeconds);
    return game;
}

void PutOnBoard(const KeptGame& game, puzzle::Board& board)
{
    for (int c = 0; c < game.grid.columns; ++c) {
        for (int r = 0; r < game.grid.rows; ++r) {
            const auto n = static_cast<std::size_t>(puzzle::PieceNumber(c, r, game.grid.rows));
            puzzle::BoardCell& cell = board.Cell(c, r);
            cell.LeftEdge = game.edges[n][Left];
            cell.RightEdge = game.edges[n][Right];
            cell.TopEdge = game.edges[n][Top];
            cell.BottomEdge = game.edges[n][Bottom];
            cell.Occupant = game.occupants[n];
        }
    }
}

// Slots beyond the game's own stay NoPiece, and StackSize counts the game's empty slots as well.
puzzle::TrayStack TrayOf(const KeptGame& game)
{
    puzzle::TrayStack tray;
    tray.PieceStack.fill(puzzle::NoPiece);
    std::copy(game.stack.begin(), game.stack.end(), tray.PieceStack.begin());
    tray.StackSize = static_cast<std::int32_t>(game.stack.size());
    tray.StackTop = game.stackTop;
    return tray;
}

bool AnyPiecePlaced(const puzzle::Board& board, puzzle::GridSize grid)
{
    for (int c = 0; c < grid.columns; ++c)
        for (int r = 0; r < grid.rows; ++r)
            if (board.Cell(c, r).Occupant >= 0)
                return true;
    return false;
}

}  // namespace play
