#pragma once

#include "play/kept_game.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace play {

/// The file of games in progress, beside settings.dat.
inline constexpr char kKeptGamesFile[] = "games.dat";
/// Its first line: the format and its version.
inline constexpr std::string_view kKeptGamesFormat = "quiltara-games 1";
/// This many games are kept, each of one picture, grid and kind of cut; the
/// least recently played goes first.
inline constexpr std::size_t kMostKeptGames = 16;
/// Sixteen full 10 x 10 games with the longest paths fit well within this; a
/// larger file is none of ours and is not read.
inline constexpr std::size_t kLongestKeptGamesFile = 256 * 1024;

/// The sound games of a games file, most recently played first, at most
/// kMostKeptGames of them. A file of another format or version gives none;
/// a damaged entry is left out and the others are kept.
std::vector<KeptGame> ParseKeptGames(std::string_view text);

/// The text ParseKeptGames reads back.
std::string FormatKeptGames(const std::vector<KeptGame>& games);

/// Both are games of one picture (by name), one grid and one kind of cut.
bool SameGame(const KeptGame& a, const KeptGame& b);

/// Puts `game` first, in place of an older game of the same picture, grid
/// and cut, and drops the least recently played beyond kMostKeptGames.
void PutFirst(std::vector<KeptGame>& games, KeptGame game);

/// Removes every game of this picture; true when there was one.
bool Forget(std::vector<KeptGame>& games, const std::string& picture);

}  // namespace play
