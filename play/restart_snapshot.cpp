/*
 * Writes the state of a closing window as lines of text, reads it back under strict checks, and
 * works out where the new window goes. FormatRestartSnapshot and ParseRestartSnapshot must agree
 * on the order and wording of the lines: format, state, clock, clock-text, centre, tip, then the
 * game if there is one. The parser consumes the text from the front, line by line, and gives up at
 * the first mismatch, so a partly filled snapshot is never returned. TakeRestartSnapshot ties
 * reading, removal and parsing together.
 */
#include "play/restart_snapshot.h"

#include "play/clock_text.h"
#include "play/kept_games_file.h"
#include "play/number_field.h"
#include "toolkit/text_file.h"
#include "toolkit/text_lines.h"

#include <algorithm>
#include <cstdio>

namespace play {
namespace {

// Bounds both centre coordinates of a parsed snapshot, so that their casts to int lose nothing.
constexpr long long kFarthestPlace = 4'000'000;

/// Hands out a text's lines, each without its line end; the rest stays.
bool NextLine(std::string_view& rest, std::string_view& line)
{
    if (rest.empty())
        return false;
    line = toolkit::TakeLine(rest);
    return true;
}

/// `key` followed by exactly `count` numbers in [lowest, highest].
bool NumbersLine(std::string_view line, std::string_view key, std::vector<long long>& out, std::size_t count,
                 long long lowest, long long highest)
{
    // The size test comes first so that line[key.size()] exists; the space test stops "clock" from
    // matching a "clock-text" line.
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ') {
        out.clear();
        return false;
    }
    return ReadNumbers(line.substr(key.size() + 1), count, out, lowest, highest);
}

bool IsPlainLine(std::string_view text)
{
    return std::none_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, the bytes of non-ASCII UTF-8 letters are negative and would pass
        // for control characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

const char* StateWord(RestartSnapshot::State state)
{
    // These words must match the state lines that ParseRestartSnapshot compares.
    switch (state) {
    case RestartSnapshot::State::Stopped: return "stopped";
    case RestartSnapshot::State::Won: return "won";
    case RestartSnapshot::State::Running: break;
    }
    return "running";
}

}  // namespace

std::string FormatRestartSnapshot(const RestartSnapshot& snapshot)
{
    std::string text(kRestartSnapshotFormat);
    text += "\nstate ";
    text += StateWord(snapshot.state);
    text += "\nclock " + std::to_string(snapshot.elapsedSeconds) + (snapshot.showTime ? " 1" : " 0");
    text += "\nclock-text " + snapshot.clockText;
    text += "\ncentre " + std::to_string(snapshot.centre.x()) + ' ' + std::to_string(snapshot.centre.y());
    text += "\ntip " + snapshot.clockTip + '\n';
    // The parser accepts a game only after a stopped or won state, so a running snapshot must
    // leave it unset to be read back.
    if (snapshot.game)
        text += FormatKeptGames({*snapshot.game});
    return text;
}

std::optional<RestartSnapshot> ParseRestartSnapshot(std::string_view text)
{
    if (text.size() > kLongestRestartSnapshot)
        return std::nullopt;
    RestartSnapshot snapshot;
    std::string_view rest = text, line;
    if (!NextLine(rest, line) || line != kRestartSnapshotFormat)
        return std::nullopt;
    if (!NextLine(rest, line))
        return std::nullopt;
    if (line == "state stopped")
        snapshot.state = RestartSnapshot::State::Stopped;
    else if (line == "state won")
        snapshot.state = RestartSnapshot::State::Won;
    else if (line != "state running")
        return std::nullopt;
    std::vector<long long> numbers;
    if (!NextLine(rest, line) || !NumbersLine(line, "clock", numbers, 2, -1, kLongestKeptSeconds) || numbers[1] > 1)
        return std::nullopt;
    snapshot.elapsedSeconds = static_cast<std::int32_t>(numbers[0]);
    snapshot.showTime = numbers[1] == 1;
    if (!NextLine(rest, line) || line.substr(0, 11) != "clock-text ")
        return std::nullopt;
    snapshot.clockText = std::string(line.substr(11));
    // The text must agree with the seconds and the switch read above; "00:00" alone passes
    // whatever they are.
    if (snapshot.clockText != "00:00" && snapshot.clockText != ClockText(snapshot.elapsedSeconds, snapshot.showTime))
        return std::nullopt;
    if (!NextLine(rest, line) || !NumbersLine(line, "centre", numbers, 2, -kFarthestPlace, kFarthestPlace))
        return std::nullopt;
    snapshot.centre = QPoint(static_cast<int>(numbers[0]), static_cast<int>(numbers[1]));
    // The space after the key is written even for an empty tip, so the line has at least four
    // bytes.
    if (!NextLine(rest, line) || line.substr(0, 4) != "tip " || line.size() - 4 > kLongestClockTip
        || !IsPlainLine(line.substr(4)))
        return std::nullopt;
    snapshot.clockTip = std::string(line.substr(4));

    // A running game comes from the kept games; the others are here, whole.
    if (snapshot.state == RestartSnapshot::State::Running)
        return rest.empty() ? std::optional(snapshot) : std::nullopt;
    const std::vector<KeptGame> games = ParseKeptGames(rest);
    // A game that is not sound is left out by the parse, which then may
    // still find a sound one after it: only one game, and nothing else, will do.
    if (games.size() != 1 || FormatKeptGames(games) != rest)
        return std::nullopt;
    snapshot.game = games.front();
    return snapshot;
}

std::optional<RestartSnapshot> TakeRestartSnapshot(const std::string& file)
{
    const std::optional<std::string> text = toolkit::ReadSmallFile(file, kLongestRestartSnapshot);
    // Removed before the text is parsed, so a snapshot that is refused is not met again at the
    // next start.
    RemoveRestartSnapshot(file);
    return text ? ParseRestartSnapshot(*text) : std::nullopt;
}

void RemoveRestartSnapshot(const std::string& file)
{
    std::remove(file.c_str());
}

QPoint PlaceAroundCentre(QPoint centre, QSize size, const std::vector<QRect>& screens)
{
    QPoint topLeft = centre - QPoint(size.width() / 2, size.height() / 2);
    if (screens.empty())
        return topLeft;
    const auto holding = std::find_if(screens.begin(), screens.end(), [&](const QRect& s) { return s.contains(centre); });
    const QRect screen = holding != screens.end() ? *holding : screens.front();
    // The right and bottom first: a window larger than the screen keeps its top-left corner on it.
    topLeft.setX(std::max(std::min(topLeft.x(), screen.right() + 1 - size.width()), screen.left()));
    // QRect::bottom() is the last row inside the screen, hence the + 1. On a screen of rows 0 to
    // 1079, a window 600 high centred on 1000 would start at 700 and is moved up to 480.
    topLeft.setY(std::max(std::min(topLeft.y(), screen.bottom() + 1 - size.height()), screen.top()));
    return topLeft;
}

}  // namespace play
