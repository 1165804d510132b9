/*
 * Turns the kept games, best times and win notes into the entries of the games window.
 * ReadYourGames fetches the three texts and EntriesFrom joins them: a record finds its name
 * through its picture key, and recent wins also get a day. Whether a picture is still there is
 * looked up at that moment, so the entries are a snapshot and do not follow later changes.
 */
#include "play/your_games.h"

#include "toolkit/player_file.h"
#include "play/kept_games_file.h"
#include "puzzle/grid_choice.h"

#include <sys/stat.h>

namespace play {
namespace {

RecordEntry RecordOf(const WinTime& time, const WinNotes& notes)
{
    RecordEntry record;
    record.grid = time.grid;
    record.seconds = time.seconds;
    // Without a noted name the record's name stays empty and gone stays false, as there is no path
    // to look up.
    if (const auto path = NoteName(notes, time.picture)) {
        record.name = PictureName(*path);
        struct stat info {};
        // Any failure of stat counts as gone, a folder that cannot be searched included.
        record.gone = ::stat(path->c_str(), &info) != 0;
    }
    return record;
}

std::optional<std::string> ReadText(toolkit::FileWriter& writer, const char* file, std::size_t limit,
                                    std::string_view format)
{
    return toolkit::ReadPlayerFile(writer, file, limit, format).text;
}

}  // namespace

std::string PictureName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

GameEntry EntryOf(const KeptGame& game)
{
    GameEntry entry;
    entry.game = game;
    entry.name = PictureName(game.picture);
    const std::optional<PictureStamp> stamp = StampOfPicture(game.picture);
    entry.state = !stamp ? PictureState::Gone : *stamp != game.stamp ? PictureState::Changed : PictureState::Present;
    entry.pieces = game.grid.columns * game.grid.rows;
    // An occupant of 0 counts as a placed piece; only negative values are left out.
    for (const std::int32_t occupant : game.occupants)
        entry.placed += occupant >= 0 ? 1 : 0;
    return entry;
}

YourGames EntriesFrom(const std::optional<std::string>& gamesText, const std::optional<std::string>& timesText,
                      const std::optional<std::string>& notesText)
{
    YourGames entries;
    if (gamesText)
        for (const KeptGame& game : ParseKeptGames(*gamesText))
            entries.games.push_back(EntryOf(game));
    const BestTimes times = timesText ? ParseBestTimes(*timesText) : BestTimes {};
    const WinNotes notes = notesText ? ParseWinNotes(*notesText) : WinNotes {};
    for (const WinTime& time : times.best)
        entries.best.push_back(RecordOf(time, notes));
    // DaysOfWins gives one element per recent win in the same order, so days[i] belongs to
    // recent[i].
    const std::vector<std::optional<std::int64_t>> days = DaysOfWins(notes, times.recent);
    for (std::size_t i = 0; i < times.recent.size(); ++i) {
        entries.recent.push_back(RecordOf(times.recent[i], notes));
        entries.recent.back().when = days[i];
    }
    return entries;
}

YourGames ReadYourGames(toolkit::FileWriter& writer)
{
    return EntriesFrom(ReadText(writer, kKeptGamesFile, kLongestKeptGamesFile, kKeptGamesFormat),
                       ReadText(writer, kBestTimesFile, kLongestBestTimesFile, kBestTimesFormat),
                       ReadText(writer, kWinNotesFile, kLongestWinNotesFile, kWinNotesFormat));
}

std::optional<bool> WholePictureForGame(const toolkit::JpegHeader& header, const KeptGame& game, bool whole)
{
    // For whole = true the order is true, then false, so when both fit, the player's choice
    // stands. Grid and scaled must both agree: the same grid cut the other way is another puzzle.
    for (const bool choice : {whole, !whole}) {
        const puzzle::PictureUse use = puzzle::UsePicture(header, choice, game.grid);
        if (puzzle::SameGrid(use.grid, game.grid) && use.scaled == game.scaled)
            return choice;
    }
    return std::nullopt;
}

}  // namespace play
