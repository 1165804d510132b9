#pragma once

#include "play/kept_game.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace play {

/// The whole game as the window showed it when it closed for a change of
/// size, handed to the program that starts afresh at the new size. A game
/// under way goes on from the kept games as at any start; what the kept
/// games do not hold is here: a stopped or won game, its clock, the clock's
/// news, and where the window stood on the screen.
struct RestartSnapshot {
    enum class State { Running, Stopped, Won };
    State state = State::Running;
    std::int32_t elapsedSeconds = 0;  ///< -1 before the first tick of a game
    bool showTime = true;             ///< the clock shows the time, not "TIME"
    /// As shown: "00:00" for a game stopped by the lamp, else the time.
    std::string clockText = "00:00";
    /// The window's centre in the running scale's units times its quarters:
    /// divided by the new scale's quarters, the same point on the screen.
    QPoint centre;
    std::string clockTip;  ///< one line; may be empty
    /// A stopped or won game: its board, tray and shapes.
    std::optional<KeptGame> game;
};

/// The file in the player's folder, beside settings.dat.
inline constexpr char kRestartSnapshotFile[] = "restart.dat";
inline constexpr std::string_view kRestartSnapshotFormat = "quiltara-restart 1";
/// One full 10 x 10 game with the longest path and tooltip fits well within this.
inline constexpr std::size_t kLongestRestartSnapshot = 64 * 1024;
inline constexpr std::size_t kLongestClockTip = 512;

std::string FormatRestartSnapshot(const RestartSnapshot& snapshot);
/// Nothing unless the text is whole and sound: the right first line, every
/// line in its place and range, a game (sound, as a kept game must be) for
/// a stopped or won state and none for a running one, and a clock text
/// that is either "00:00" or the clock's seconds as the clock shows them.
std::optional<RestartSnapshot> ParseRestartSnapshot(std::string_view text);

/// Reads the snapshot once and removes it, whatever it held; nothing when
/// there was none or it is not sound.
std::optional<RestartSnapshot> TakeRestartSnapshot(const std::string& file = kRestartSnapshotFile);
/// A snapshot left by a run that never started afresh is of no use.
void RemoveRestartSnapshot(const std::string& file = kRestartSnapshotFile);

/// The window's top-left for a window of `size` centred on `centre` (in the
/// running scale's units), kept wholly on the screen that holds the centre,
/// or the first screen when none does, as far as it fits.
QPoint PlaceAroundCentre(QPoint centre, QSize size, const std::vector<QRect>& screens);

}  // namespace play
