#pragma once

#include "puzzle/board.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace play {

/// The file of best times, beside settings.dat.
inline constexpr char kBestTimesFile[] = "times.dat";
/// Its first line: the format and its version.
inline constexpr std::string_view kBestTimesFormat = "quiltara-times 1";
inline constexpr std::size_t kMostBestTimes = 500;  ///< pictures and grids; the least recently won go first
inline constexpr std::size_t kMostRecentWins = 10;
inline constexpr std::size_t kLongestBestTimesFile = 128 * 1024;

/// One time for one picture, told by its content, and one grid.
struct WinTime {
    std::string picture;  ///< PictureContentKey
    puzzle::GridSize grid;
    std::int32_t seconds = 0;
};

struct BestTimes {
    std::vector<WinTime> best;    ///< one per picture and grid, most recently won first
    std::vector<WinTime> recent;  ///< the latest wins, newest first
};

/// What a win did to the records.
struct WinOutcome {
    bool newBest = false;
    std::optional<std::int32_t> bestBefore;
    puzzle::GridSize grid;  ///< the grid the win was at; a picture keeps a record for each
    std::string picture;    ///< the picture's key, as the win's record has it
};

/// The records of a times file. A file of another format or version gives
/// none; a damaged line is left out and the others are kept.
BestTimes ParseBestTimes(std::string_view text);
std::string FormatBestTimes(const BestTimes& times);

std::optional<std::int32_t> BestTimeFor(const BestTimes& times, const std::string& picture, puzzle::GridSize grid);
WinOutcome RecordWin(BestTimes& times, const WinTime& win);

/// A count of seconds for the player: "m:ss", or "h:mm:ss" from an hour on.
std::string DurationText(std::int32_t seconds);
/// What a win tells the player: a new best and the best before it, or the
/// best that still stands; a first win names its grid, since the picture
/// may have records at others.
std::string WinNewsText(const WinOutcome& outcome, std::int32_t seconds);

/// The picture's content as a short key: a renamed or moved file keeps its
/// records, a changed one starts afresh. The same file scaled down whole is
/// another puzzle than its top-left corner, and has a key of its own. Reads
/// at most the first 64 MiB; nothing when the file cannot be read.
std::optional<std::string> PictureContentKey(const std::string& path, bool scaled = false);

}  // namespace play
