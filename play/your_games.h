#pragma once

#include "play/best_times.h"
#include "play/kept_game.h"
#include "play/win_notes.h"
#include "toolkit/file_writer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {
struct JpegHeader;
}

namespace play {

/// Whether a kept game's picture is still the file it was cut from.
enum class PictureState { Present, Gone, Changed };

/// One game in progress as the games window lists it.
struct GameEntry {
    KeptGame game;
    std::string name;  ///< the picture's file name, for the player
    PictureState state = PictureState::Present;
    int placed = 0;    ///< pieces on the board
    int pieces = 0;    ///< of all
};

/// One record: a best time, or a recent win with its day.
struct RecordEntry {
    std::string name;  ///< the file name the picture was last won under; empty when never noted
    bool gone = false; ///< no file under that name any more
    puzzle::GridSize grid;
    std::int32_t seconds = 0;
    std::optional<std::int64_t> when;  ///< recent wins: seconds since 1970, when noted
};

struct YourGames {
    std::vector<GameEntry> games;      ///< most recently played first
    std::vector<RecordEntry> best;     ///< most recently won first
    std::vector<RecordEntry> recent;   ///< newest first
};

/// The last part of a path: what the player calls the picture.
std::string PictureName(const std::string& path);

/// A kept game as the window lists it; looks at the picture's file (its
/// stamp only, never its pixels).
GameEntry EntryOf(const KeptGame& game);

/// The window's entries from the texts of games.dat, times.dat and wins.dat
/// (any of them missing or foreign gives no entries of its own). Reads no
/// picture: only whether each is still there.
YourGames EntriesFrom(const std::optional<std::string>& gamesText, const std::optional<std::string>& timesText,
                      const std::optional<std::string>& notesText);

/// The same from the files beside settings.dat, as the program last wrote them.
YourGames ReadYourGames(toolkit::FileWriter& writer = toolkit::PlayerFileWriter());

/// The "whole picture" choice that makes this picture (its header now) at
/// the kept game's grid into the kept game's puzzle, the player's own
/// choice `whole` first; nothing when neither does: the picture is not the
/// one the game was cut from.
std::optional<bool> WholePictureForGame(const toolkit::JpegHeader& header, const KeptGame& game, bool whole);

}  // namespace play
