#include "play/game_keeper.h"

#include "toolkit/text_file.h"
#include "play/kept_games_file.h"

#include <algorithm>
#include <filesystem>

namespace play {
namespace {

template <class Write>
bool WriteQuietly(Write write)
{
    try {
        write();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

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

BestTimes ReadBestTimes(const std::string& file)
{
    const auto text = toolkit::ReadSmallFile(file, kLongestBestTimesFile);
    return text ? ParseBestTimes(*text) : BestTimes {};
}

}  // namespace

void GameKeeper::LoadOnce()
{
    if (loaded_)
        return;
    loaded_ = true;
    if (const auto text = toolkit::ReadSmallFile(file_, kLongestKeptGamesFile))
        games_ = ParseKeptGames(*text);
}

bool GameKeeper::Write()
{
    return WriteQuietly([&] { toolkit::ReplaceWithText(file_, FormatKeptGames(games_)); });
}

std::optional<KeptGame> GameKeeper::Resume(const std::string& picture, puzzle::GridSize grid, bool scaled)
{
    LoadOnce();
    const auto found = std::find_if(games_.begin(), games_.end(),
                                    [&](const KeptGame& g) { return SameGame(g, picture, grid, scaled); });
    if (found == games_.end())
        return std::nullopt;
    if (StampOfPicture(picture) == found->stamp)
        return *found;
    // The file changed since: none of its games can be shown as they were.
    Drop(games_, [&](const KeptGame& g) { return SamePicture(g.picture, picture); });
    return std::nullopt;
}

bool GameKeeper::Keep(KeptGame game)
{
    LoadOnce();
    if (!IsSound(game))
        return false;
    Drop(games_, [&](const KeptGame& g) { return SameGame(g, game.picture, game.grid, game.scaled); });
    PutFirst(games_, std::move(game));
    return Write();
}

void GameKeeper::Forget(const std::string& picture, puzzle::GridSize grid, bool scaled)
{
    LoadOnce();
    if (Drop(games_, [&](const KeptGame& g) { return SameGame(g, picture, grid, scaled); }))
        Write();
}

std::optional<WinOutcome> RecordWinInFile(const std::string& picture, puzzle::GridSize grid, std::int32_t seconds,
                                          bool scaled, const std::string& file)
{
    const auto key = PictureContentKey(picture, scaled);
    if (!key)
        return std::nullopt;
    BestTimes times = ReadBestTimes(file);
    const WinOutcome outcome = RecordWin(times, {*key, grid, seconds});
    WriteQuietly([&] { toolkit::ReplaceWithText(file, FormatBestTimes(times)); });
    return outcome;
}

std::optional<std::int32_t> BestTimeInFile(const std::string& picture, puzzle::GridSize grid, bool scaled,
                                           const std::string& file)
{
    // The small file first: with no record of this grid at all, the picture
    // need not be read whole to be known.
    const BestTimes times = ReadBestTimes(file);
    const bool anyOfGrid = std::any_of(times.best.begin(), times.best.end(), [&](const WinTime& t) {
        return t.grid.columns == grid.columns && t.grid.rows == grid.rows;
    });
    if (!anyOfGrid)
        return std::nullopt;
    const auto key = PictureContentKey(picture, scaled);
    return key ? BestTimeFor(times, *key, grid) : std::nullopt;
}

}  // namespace play
