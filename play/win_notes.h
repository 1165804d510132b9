#pragma once

#include "play/best_times.h"
#include "toolkit/file_writer.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace play {

/// What the records in times.dat do not say: the name each picture was last
/// won under, and the day of each recent win. Beside settings.dat.
inline constexpr char kWinNotesFile[] = "wins.dat";
inline constexpr std::string_view kWinNotesFormat = "quiltara-wins 1";
/// Names for every record of times.dat, each path at its longest, fit well within this.
inline constexpr std::size_t kLongestWinNotesFile = 3 * 1024 * 1024;

struct DatedWin {
    WinTime win;
    std::int64_t when = 0;  ///< seconds since 1970
};

struct WinNotes {
    struct Name {
        std::string key;   ///< PictureContentKey
        std::string path;  ///< path bytes as the game had them
    };
    std::vector<Name> names;      ///< most recently won first, one per key
    std::vector<DatedWin> wins;   ///< newest first
};

/// The notes of a wins file. A file of another format or version gives
/// none; a damaged line is left out and the others are kept.
WinNotes ParseWinNotes(std::string_view text);
std::string FormatWinNotes(const WinNotes& notes);

/// Notes the win's picture under `path` and the win's day, dropping the
/// oldest beyond what times.dat keeps.
void NoteWin(WinNotes& notes, const WinTime& win, const std::string& path, std::int64_t when);

/// The name noted for a picture's key; nothing when none was.
std::optional<std::string> NoteName(const WinNotes& notes, const std::string& key);

/// The day of each of `recent` (times.dat's recent wins, newest first): the
/// noted win of the same picture, grid and time, each noted win matched
/// once and in order; nothing for a win won before notes were kept.
std::vector<std::optional<std::int64_t>> DaysOfWins(const WinNotes& notes, const std::vector<WinTime>& recent);

/// Notes a win (its record, keyed by the picture's content as the best times
/// key it) of the picture at `path` in the file beside settings.dat, through
/// the writer. A file that cannot be written keeps what it had.
void NoteWinInFile(const WinTime& win, const std::string& path, std::int64_t when,
                   const std::string& file = kWinNotesFile,
                   toolkit::FileWriter& writer = toolkit::PlayerFileWriter());

/// The notes as the program last wrote them.
WinNotes ReadWinNotes(const std::string& file = kWinNotesFile, toolkit::FileWriter& writer = toolkit::PlayerFileWriter());

}  // namespace play
