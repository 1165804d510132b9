/*
 * Keeps two lists about won games, a name for each picture key and a run of dated wins, and turns
 * them to and from line-based text. NoteWinInFile runs the whole cycle: read the file, parse it,
 * note the new win, format and post. The steps share the newest-first order: trimming cuts the
 * tail, a repeated key resolves to its first line, and DaysOfWins walks forward through the wins.
 * Parsing drops a line it cannot accept and goes on, so one damaged entry costs only itself.
 */
#include "play/win_notes.h"

#include "toolkit/player_file.h"
#include "play/kept_game.h"
#include "play/number_field.h"

#include <algorithm>

namespace play {
namespace {

constexpr std::size_t kKeyLength = 64;  ///< as PictureContentKey gives it

bool IsKey(std::string_view text)
{
    return text.size() == kKeyLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

/// "<key> <path>": the path is the rest of the line, spaces and all.
std::optional<WinNotes::Name> ParseName(std::string_view text)
{
    // The shortest accepted text has 66 characters: the key's 64, the space and one character of
    // path. Testing the length first keeps the substr and the index inside the text.
    if (text.size() < kKeyLength + 2 || !IsKey(text.substr(0, kKeyLength)) || text[kKeyLength] != ' ')
        return std::nullopt;
    const std::string_view path = text.substr(kKeyLength + 1);
    // No path that NoteWin would refuse: what is read is written back the same.
    if (path.size() > kLongestKeptPath || path.find_first_of(std::string_view("\r\0", 2)) != std::string_view::npos)
        return std::nullopt;
    return WinNotes::Name {std::string(text.substr(0, kKeyLength)), std::string(path)};
}

/// A space, then a number in range.
bool SpacedNumber(const char*& at, const char* end, long long lowest, long long highest, long long& out)
{
    if (at == end || *at != ' ')
        return false;
    ++at;
    return ReadNumberInRange(at, end, lowest, highest, out);
}

/// "<when> <key> <columns> <rows> <seconds>".
std::optional<DatedWin> ParseWin(std::string_view text)
{
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    long long when = 0;
    if (!ReadNumberInRange(at, end, 0, 1LL << 40, when) || at == end || *at != ' ')
        return std::nullopt;
    ++at;
    // The remaining length is tested first, so the view over the key cannot reach past the end of
    // the line.
    if (end - at < static_cast<std::ptrdiff_t>(kKeyLength) || !IsKey(std::string_view(at, kKeyLength)))
        return std::nullopt;
    DatedWin dated;
    dated.when = when;
    dated.win.picture = std::string(at, kKeyLength);
    at += kKeyLength;
    long long columns = 0, rows = 0, seconds = 0;
    // The || chain reads the fields strictly from left to right, each call moving `at` past its
    // own. With at != end tested last, a line ending in "10 10 95 x" is refused for what trails
    // the seconds.
    if (!SpacedNumber(at, end, 1, puzzle::MaxGridSize, columns) || !SpacedNumber(at, end, 1, puzzle::MaxGridSize, rows)
        || !SpacedNumber(at, end, 0, kLongestKeptSeconds, seconds) || at != end)
        return std::nullopt;
    dated.win.grid = {static_cast<std::int32_t>(columns), static_cast<std::int32_t>(rows)};
    dated.win.seconds = static_cast<std::int32_t>(seconds);
    return dated;
}

bool SameWin(const WinTime& a, const WinTime& b)
{
    return a.picture == b.picture && a.grid.columns == b.grid.columns && a.grid.rows == b.grid.rows
        && a.seconds == b.seconds;
}

}  // namespace

WinNotes ParseWinNotes(std::string_view text)
{
    WinNotes notes;
    ForEachLineAfter(text, kWinNotesFormat, [&notes](std::string_view line) {
        if (line.substr(0, 5) == "name ") {
            const auto name = ParseName(line.substr(5));
            // The first line for a key wins, which is the newest one, as names are written newest
            // first. Names past the limit are ignored rather than pushing out earlier ones.
            if (name && notes.names.size() < kMostBestTimes && !NoteName(notes, name->key))
                notes.names.push_back(*name);
        } else if (line.substr(0, 4) == "win ") {
            const auto win = ParseWin(line.substr(4));
            if (win && notes.wins.size() < kMostRecentWins)
                notes.wins.push_back(*win);
        }
    });
    return notes;
}

std::string FormatWinNotes(const WinNotes& notes)
{
    std::string text(kWinNotesFormat);
    text += '\n';
    for (const WinNotes::Name& name : notes.names)
        text += "name " + name.key + ' ' + name.path + '\n';
    for (const DatedWin& dated : notes.wins)
        text += "win " + std::to_string(dated.when) + ' ' + dated.win.picture + ' ' + std::to_string(dated.win.grid.columns)
            + ' ' + std::to_string(dated.win.grid.rows) + ' ' + std::to_string(dated.win.seconds) + '\n';
    return text;
}

void NoteWin(WinNotes& notes, const WinTime& win, const std::string& path, std::int64_t when)
{
    // A path that the file could not give back whole is not noted: the
    // record keeps the name it had.
    const bool pathFits = !path.empty() && path.size() <= kLongestKeptPath
        && path.find_first_of(std::string_view("\n\r\0", 3)) == std::string::npos;
    if (pathFits) {
        // Erasing before inserting keeps one entry per key and moves a picture won again to the
        // front, under its latest path.
        std::erase_if(notes.names, [&](const WinNotes::Name& n) { return n.key == win.picture; });
        notes.names.insert(notes.names.begin(), {win.picture, path});
        if (notes.names.size() > kMostBestTimes)
            notes.names.resize(kMostBestTimes);
    }
    // The win is noted even when its path was refused, so its day is kept either way.
    notes.wins.insert(notes.wins.begin(), {win, when});
    if (notes.wins.size() > kMostRecentWins)
        notes.wins.resize(kMostRecentWins);
}

std::optional<std::string> NoteName(const WinNotes& notes, const std::string& key)
{
    for (const WinNotes::Name& name : notes.names)
        if (name.key == key)
            return name.path;
    return std::nullopt;
}

// Each search goes on from just after the last match. With noted A, B, C and recent A, X, C, the
// first match sets next to 1, X finds nothing and leaves it at 1, and C matches at index 2. Two
// equal recent wins thus take two different notes, and the result has one element for each recent
// win, in the same order.
std::vector<std::optional<std::int64_t>> DaysOfWins(const WinNotes& notes, const std::vector<WinTime>& recent)
{
    std::vector<std::optional<std::int64_t>> days;
    std::size_t next = 0;  // both lists are newest first: a match never lies before the last one
    for (const WinTime& win : recent) {
        std::optional<std::int64_t> day;
        for (std::size_t i = next; i < notes.wins.size(); ++i) {
            if (SameWin(notes.wins[i].win, win)) {
                day = notes.wins[i].when;
                next = i + 1;
                break;
            }
        }
        days.push_back(day);
    }
    return days;
}

void NoteWinInFile(const WinTime& win, const std::string& path, std::int64_t when, const std::string& file,
                   toolkit::FileWriter& writer)
{
    const toolkit::PlayerFileText read = toolkit::ReadPlayerFile(writer, file, kLongestWinNotesFile, kWinNotesFormat);
    WinNotes notes = read.text ? ParseWinNotes(*read.text) : WinNotes {};
    NoteWin(notes, win, path, when);
    if (read.writable)
        writer.Post(file, FormatWinNotes(notes));
}

WinNotes ReadWinNotes(const std::string& file, toolkit::FileWriter& writer)
{
    const toolkit::PlayerFileText read = toolkit::ReadPlayerFile(writer, file, kLongestWinNotesFile, kWinNotesFormat);
    return read.text ? ParseWinNotes(*read.text) : WinNotes {};
}

}  // namespace play
