#include "play/game_keeper.h"

#include "toolkit/player_file.h"
#include "play/kept_games_file.h"

#include <algorithm>
#include <filesystem>

namespace play {
namespace {

// One picture goes by several names: relative to the player's folder as the
// default one is stored, absolute as the chooser gives it, through the links
// to the shared pictures. Its game is one game whatever it is called.
bool SamePicture(const std::string& a, const std::string& b)
{
    if (a == b)
        return true;
    std::error_code errorA, errorB;
    const std::filesystem::path realA = std::filesystem::canonical(a, errorA);
    const std::filesystem::path realB = std::filesystem::canonical(b, errorB);
    return !errorA && !errorB && realA == realB;
}

/// The same puzzle: one picture, one grid, one kind of cut.
bool SameGame(const KeptGame& game, const std::string& picture, puzzle::GridSize grid, bool scaled)
{
    return game.grid.columns == grid.columns && game.grid.rows == grid.rows && game.scaled == scaled
        && SamePicture(game.picture, picture);
}

/// Drops the games that `gone` picks; true when there was one.
template <class Gone>
bool Drop(std::vector<KeptGame>& games, Gone gone)
{
    const auto end = std::remove_if(games.begin(), games.end(), gone);
    const bool found = end != games.end();
    games.erase(end, games.end());
    return found;
}

toolkit::PlayerFileText ReadTimesFile(toolkit::FileWriter& writer, const std::string& file)
{
    return toolkit::ReadPlayerFile(writer, file, kLongestBestTimesFile, kBestTimesFormat);
}

BestTimes ReadBestTimes(toolkit::FileWriter& writer, const std::string& file)
{
    const auto read = ReadTimesFile(writer, file);
    return read.text ? ParseBestTimes(*read.text) : BestTimes {};
}

}  // namespace

void GameKeeper::LoadOnce()
{
    if (loaded_)
        return;
    loaded_ = true;
    const toolkit::PlayerFileText read = toolkit::ReadPlayerFile(writer_, file_, kLongestKeptGamesFile, kKeptGamesFormat);
    writable_ = read.writable;
    if (read.text)
        games_ = ParseKeptGames(*read.text);
}

void GameKeeper::Write()
{
    if (writable_)
        writer_.Post(file_, FormatKeptGames(games_));
}

std::optional<KeptGame> GameKeeper::Resume(const std::string& picture, puzzle::GridSize grid, bool scaled)
{
    LoadOnce();
    // Of the games kept under any name of this picture, the one of this grid
    // and cut goes on when it fits the file as it is now. The picture's games
    // of other grids and cuts stay kept; those that no longer fit the file
    // are dropped at the next write. Each is judged on its own stamp: a stale
    // game of a name that now leads to another kept picture (a link put in
    // place of a file) does not take that picture's games with it.
    const std::optional<PictureStamp> stamp = StampOfPicture(picture);
    std::optional<KeptGame> found;
    for (auto it = games_.begin(); it != games_.end();) {
        if (!SamePicture(it->picture, picture)) {
            ++it;
            continue;
        }
        const bool thisGame = SameGame(*it, picture, grid, scaled);
        if (stamp != it->stamp || (thisGame && found)) {
            it = games_.erase(it);
            continue;
        }
        if (thisGame)
            found = *it;
        ++it;
    }
    return found;
}

bool GameKeeper::Keep(KeptGame game)
{
    LoadOnce();
    if (!IsSound(game))
        return false;
    Drop(games_, [&](const KeptGame& g) { return SameGame(g, game.picture, game.grid, game.scaled); });
    PutFirst(games_, std::move(game));
    Write();
    return true;
}

void GameKeeper::Forget(const std::string& picture, puzzle::GridSize grid, bool scaled)
{
    LoadOnce();
    if (Drop(games_, [&](const KeptGame& g) { return SameGame(g, picture, grid, scaled); }))
        Write();
}

std::optional<WinOutcome> RecordWinInFile(const std::string& picture, puzzle::GridSize grid, std::int32_t seconds,
                                          bool scaled, const std::string& file, toolkit::FileWriter& writer)
{
    const auto key = PictureContentKey(picture, scaled);
    if (!key)
        return std::nullopt;
    const toolkit::PlayerFileText read = ReadTimesFile(writer, file);
    BestTimes times = read.text ? ParseBestTimes(*read.text) : BestTimes {};
    const WinOutcome outcome = RecordWin(times, {*key, grid, seconds});
    if (read.writable)
        writer.Post(file, FormatBestTimes(times));
    return outcome;
}

std::optional<std::int32_t> BestTimeInFile(const std::string& picture, puzzle::GridSize grid, bool scaled,
                                           const std::string& file, toolkit::FileWriter& writer)
{
    // The small file first: with no record of this grid at all, the picture
    // need not be read whole to be known.
    const BestTimes times = ReadBestTimes(writer, file);
    const bool anyOfGrid = std::any_of(times.best.begin(), times.best.end(), [&](const WinTime& t) {
        return t.grid.columns == grid.columns && t.grid.rows == grid.rows;
    });
    if (!anyOfGrid)
        return std::nullopt;
    const auto key = PictureContentKey(picture, scaled);
    return key ? BestTimeFor(times, *key, grid) : std::nullopt;
}

}  // namespace play
