/*
 * Turns the list of games in progress into text and back, and keeps that list in order of play.
 * Reading goes through one line cursor: a "game" line opens an entry, the picture, stamp, edges,
 * board and tray lines follow in that order, and only an entry that passes every check joins the
 * list. Writing uses the same order, so the two must change together. What counts as the same game
 * is decided in one place, for reading and for putting a game first alike.
 */
#include "play/kept_games_file.h"

#include "play/number_field.h"
#include "toolkit/text_lines.h"

#include <algorithm>

namespace play {
namespace {

constexpr std::string_view kFirstLine = kKeptGamesFormat;

/// Hands out a text's lines, each without its line end.
class Lines {
public:
    explicit Lines(std::string_view text) : rest_(text) {}
    bool Next(std::string_view& line)
    {
        if (rest_.empty())
            return false;
        line = toolkit::TakeLine(rest_);
        return true;
    }

private:
    std::string_view rest_;
};

/// The line's words after `key` and a space; false when it is another line.
bool Value(std::string_view line, std::string_view key, std::string_view& value)
{
    // The length test comes first, so that the character after the key exists when it is looked
    // at. "game 5" gives "5", while "games 5" and a bare "game" are refused.
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ')
        return false;
    value = line.substr(key.size() + 1);
    return true;
}

constexpr long long kLargest = 0x7fffffffffffffffLL;

// The kind of cut, last on an entry's "game" line. Games kept before every
// scaled grid showed the whole picture have 1 there, and go on as they were.
constexpr long long kCornerCut = 0;
constexpr long long kEarlierScaledCut = 1;
constexpr long long kWholeCut = 2;

long long CutNumber(const KeptGame& game)
{
    if (!game.scaled)
        return kCornerCut;
    return game.earlierScaling ? kEarlierScaledCut : kWholeCut;
}

/// One entry: the six lines after its "game" line. `line` is left at the
/// last line read.
bool ParseEntry(std::string_view head, Lines& lines, std::string_view& line, KeptGame& game)
{
    std::vector<long long> numbers;
    // The five numbers are seconds, columns, rows, the tray's top and the cut, as in "game 754 4 3
    // 11 2". They share one wide range here; the cut is narrowed at once and the grid below.
    if (!ReadNumbers(head, 5, numbers, -1, kLongestKeptSeconds) || numbers[4] < kCornerCut || numbers[4] > kWholeCut)
        return false;
    game.scaled = numbers[4] != kCornerCut;
    game.earlierScaling = numbers[4] == kEarlierScaledCut;
    game.elapsedSeconds = static_cast<std::int32_t>(numbers[0]);
    game.grid = {static_cast<std::int32_t>(numbers[1]), static_cast<std::int32_t>(numbers[2])};
    game.stackTop = static_cast<std::int32_t>(numbers[3]);
    // Must come before `cells`, which sizes every later read: a 4 x 3 grid asks for 48 edge codes
    // and for 12 numbers each on the board and tray lines.
    if (game.grid.columns < 1 || game.grid.rows < 1 || game.grid.columns > puzzle::MaxGridSize
        || game.grid.rows > puzzle::MaxGridSize)
        return false;
    const auto cells = static_cast<std::size_t>(game.grid.columns * game.grid.rows);

    std::string_view value;
    if (!lines.Next(line) || !Value(line, "picture", value))
        return false;
    game.picture = std::string(value);
    if (!lines.Next(line) || !Value(line, "stamp", value) || !ReadNumbers(value, 3, numbers, 0, kLargest))
        return false;
    game.stamp = {numbers[0], numbers[1], static_cast<std::uint64_t>(numbers[2])};
    std::vector<puzzle::EdgeCode> codes;
    if (!lines.Next(line) || !Value(line, "edges", value) || !ReadNumbers(value, 4 * cells, codes, 1, 12))
        return false;
    game.edges.resize(cells);
    // Cell i takes the codes from 4 * i on, so cell 2 takes numbers 8 to 11.
    for (std::size_t i = 0; i < cells; ++i)
        std::copy_n(codes.begin() + static_cast<std::ptrdiff_t>(4 * i), 4, game.edges[i].begin());
    const long long lastPiece = static_cast<long long>(cells) - 1;
    if (!lines.Next(line) || !Value(line, "board", value) || !ReadNumbers(value, cells, game.occupants, -1, lastPiece))
        return false;
    if (!lines.Next(line) || !Value(line, "tray", value) || !ReadNumbers(value, cells, game.stack, -1, lastPiece))
        return false;
    // The ranges above still let through a piece named twice, which only a look at the whole game
    // can tell.
    return IsSound(game);
}

template <class Number>
void AppendNumbers(std::string& text, const char* key, const std::vector<Number>& numbers)
{
    // A space goes before each number, so "tray" with 3 and 1 becomes "tray 3 1", the form Value
    // and ReadNumbers take apart again.
    text += key;
    for (const Number n : numbers)
        text += ' ' + std::to_string(static_cast<long long>(n));
    text += '\n';
}

}  // namespace

std::vector<KeptGame> ParseKeptGames(std::string_view text)
{
    std::vector<KeptGame> games;
    Lines lines(text);
    std::string_view line;
    if (!lines.Next(line) || line != kFirstLine)
        return games;
    // While `pending` is true, `line` holds a line that has not been dealt with yet.
    bool pending = lines.Next(line);
    while (pending && games.size() < kMostKeptGames) {
        std::string_view head;
        if (!Value(line, "game", head)) {
            pending = lines.Next(line);
            continue;
        }
        KeptGame game;
        // Remembered by address, not by content: an entry refused on its "game" line alone leaves
        // `line` there, and taking it up again would loop for ever.
        const char* const headLine = line.data();
        const bool sound = ParseEntry(head, lines, line, game);
        // The first of two equal games stays, which is the one played more recently.
        const bool again = std::any_of(games.begin(), games.end(), [&](const KeptGame& g) { return SameGame(g, game); });
        if (sound && !again)
            games.push_back(std::move(game));
        // After a damaged entry, the next one starts at its own "game" line,
        // also where the damaged one, short of lines, ran into it.
        const bool atNextGame = !sound && line.data() != headLine && Value(line, "game", head);
        // If an entry lacks its tray line, the read for it lands on the next "game" line, which is
        // then used without reading on. Other leftovers are skipped line by line.
        pending = atNextGame || lines.Next(line);
    }
    return games;
}

std::string FormatKeptGames(const std::vector<KeptGame>& games)
{
    std::string text(kFirstLine);
    text += '\n';
    for (const KeptGame& game : games) {
        text += "game " + std::to_string(game.elapsedSeconds) + ' ' + std::to_string(game.grid.columns) + ' '
            + std::to_string(game.grid.rows) + ' ' + std::to_string(game.stackTop) + ' ' + std::to_string(CutNumber(game))
            + '\n';
        text += "picture " + game.picture + '\n';
        text += "stamp " + std::to_string(game.stamp.size) + ' ' + std::to_string(game.stamp.modifiedNs) + ' '
            + std::to_string(game.stamp.inode) + '\n';
        std::vector<int> codes;
        for (const auto& cell : game.edges)
            codes.insert(codes.end(), cell.begin(), cell.end());
        AppendNumbers(text, "edges", codes);
        AppendNumbers(text, "board", game.occupants);
        AppendNumbers(text, "tray", game.stack);
    }
    return text;
}

bool SameGame(const KeptGame& a, const KeptGame& b)
{
    // The stamp and `earlierScaling` don't count, so games with cut numbers 1 and 2 replace each
    // other.
    return a.picture == b.picture && a.grid.columns == b.grid.columns && a.grid.rows == b.grid.rows
        && a.scaled == b.scaled;
}

void PutFirst(std::vector<KeptGame>& games, KeptGame game)
{
    // `game` is a copy, so it stays whole even if the caller passed an element of `games`.
    games.erase(std::remove_if(games.begin(), games.end(), [&](const KeptGame& g) { return SameGame(g, game); }),
                games.end());
    games.insert(games.begin(), std::move(game));
    if (games.size() > kMostKeptGames)
        games.resize(kMostKeptGames);
}

bool Forget(std::vector<KeptGame>& games, const std::string& picture)
{
    const auto gone = std::remove_if(games.begin(), games.end(), [&](const KeptGame& g) { return g.picture == picture; });
    // Asked before the erase, which makes `gone` invalid.
    const bool found = gone != games.end();
    games.erase(gone, games.end());
    return found;
}

}  // namespace play
