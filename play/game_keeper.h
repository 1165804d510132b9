#pragma once

#include "play/best_times.h"
#include "play/kept_game.h"
#include "play/kept_games_file.h"
#include "toolkit/file_writer.h"

#include <optional>
#include <string>
#include <vector>

namespace play {

/// The games in progress of every picture, in their file beside
/// settings.dat. The file is read once, on first use; each change hands the
/// whole text to the writer, so that no move waits for the disk. The file is
/// outside input: whatever cannot be read is as if it were not there, and a
/// write that fails leaves the game going (the next move tries again), since
/// no box may come between the player and a move.
class GameKeeper {
public:
    explicit GameKeeper(std::string file = kKeptGamesFile, toolkit::FileWriter& writer = toolkit::PlayerFileWriter())
        : file_(std::move(file)), writer_(writer)
    {
    }

    /// The kept game of this picture, grid and kind of cut (scaled down
    /// whole or not): each is a game of its own, and choosing another leaves
    /// this one kept. When the file changed since, every game of the picture
    /// is dropped at the next write.
    std::optional<KeptGame> Resume(const std::string& picture, puzzle::GridSize grid, bool scaled = false);
    /// Keeps the game in place of the one of the same picture, grid and cut.
    /// True when the game is sound and on its way to the file.
    bool Keep(KeptGame game);
    /// Forgets the one game of this picture, grid and cut: it ended.
    void Forget(const std::string& picture, puzzle::GridSize grid, bool scaled = false);

private:
    void LoadOnce();
    void Write();

    std::string file_;
    toolkit::FileWriter& writer_;
    std::vector<KeptGame> games_;
    bool loaded_ = false;
    bool writable_ = true;  ///< false: a file is there that was neither read nor set aside
};

/// Records a win in the times file beside settings.dat, through the writer;
/// nothing when the picture cannot be read. A file that cannot be written
/// keeps the records it had.
/// `scaled`: the puzzle was cut from the picture scaled down whole.
std::optional<WinOutcome> RecordWinInFile(const std::string& picture, puzzle::GridSize grid, std::int32_t seconds,
                                          bool scaled = false, const std::string& file = kBestTimesFile,
                                          toolkit::FileWriter& writer = toolkit::PlayerFileWriter());
std::optional<std::int32_t> BestTimeInFile(const std::string& picture, puzzle::GridSize grid, bool scaled = false,
                                           const std::string& file = kBestTimesFile,
                                           toolkit::FileWriter& writer = toolkit::PlayerFileWriter());

}  // namespace play
