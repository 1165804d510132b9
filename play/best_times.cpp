/*
 * Keeps the times of solved puzzles and words them for the player. ParseBestTimes and
 * FormatBestTimes turn the records from and to text lines, and a change to one needs the same
 * change in the other. RecordWin updates the records in place, and its outcome goes to
 * WinNewsText. A record is found by grid and picture key, which PictureContentKey hashes from the
 * file's bytes. The records are not written to disk here, so a caller must save the formatted text
 * itself.
 */
#include "play/best_times.h"

#include "toolkit/open_file.h"
#include "play/kept_game.h"
#include "play/number_field.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <algorithm>
#include <cstdio>

namespace play {
namespace {

constexpr std::string_view kFirstLine = kBestTimesFormat;
constexpr std::size_t kKeyLength = 64;  ///< SHA-256 in hexadecimal
constexpr std::size_t kLongestHashedPicture = 64 * 1024 * 1024;

// Accepts lower-case digits only, the form that toHex gives in PictureContentKey.
bool IsKey(std::string_view text)
{
    return text.size() == kKeyLength
        && std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Reads one space and one number, and moves `at` past them for the next call. `out` is set only on
// success, and the bounds must fit 32 bits because the cast does not check.
bool Number(const char*& at, const char* end, long long lowest, long long highest, std::int32_t& out)
{
    if (at == end || *at != ' ')
        return false;
    ++at;
    long long n = 0;
    if (!ReadNumberInRange(at, end, lowest, highest, n))
        return false;
    out = static_cast<std::int32_t>(n);
    return true;
}

/// "<key> <columns> <rows> <seconds>" after the line's word and a space.
std::optional<WinTime> ParseTime(std::string_view text)
{
    if (text.size() < kKeyLength || !IsKey(text.substr(0, kKeyLength)))
        return std::nullopt;
    WinTime time;
    time.picture = std::string(text.substr(0, kKeyLength));
    const char* at = text.data() + kKeyLength;
    const char* const end = text.data() + text.size();
    // The calls run left to right, each going on where the last stopped. Requiring `at` to reach
    // the end refuses a line with anything after its seconds.
    if (!Number(at, end, 1, puzzle::MaxGridSize, time.grid.columns) || !Number(at, end, 1, puzzle::MaxGridSize, time.grid.rows)
        || !Number(at, end, 0, kLongestKeptSeconds, time.seconds) || at != end)
        return std::nullopt;
    return time;
}

bool Same(const WinTime& a, const std::string& picture, puzzle::GridSize grid)
{
    return a.picture == picture && a.grid.columns == grid.columns && a.grid.rows == grid.rows;
}

void AppendTime(std::string& text, const char* word, const WinTime& time)
{
    text += word;
    text += ' ' + time.picture + ' ' + std::to_string(time.grid.columns) + ' ' + std::to_string(time.grid.rows) + ' '
        + std::to_string(time.seconds) + '\n';
}

}  // namespace

BestTimes ParseBestTimes(std::string_view text)
{
    BestTimes times;
    ForEachLineAfter(text, kFirstLine, [&times](std::string_view line) {
        const bool isBest = line.substr(0, 5) == "best ";
        const bool isWin = line.substr(0, 4) == "win ";
        const auto time = isBest ? ParseTime(line.substr(5)) : isWin ? ParseTime(line.substr(4)) : std::nullopt;
        if (!time)
            return;
        // Of two best lines for one picture and grid the first wins, which in a formatted file is
        // the more recently won. Lines beyond a list's limit are dropped.
        if (isBest && times.best.size() < kMostBestTimes && !BestTimeFor(times, time->picture, time->grid))
            times.best.push_back(*time);
        else if (isWin && times.recent.size() < kMostRecentWins)
            times.recent.push_back(*time);
    });
    return times;
}

std::string FormatBestTimes(const BestTimes& times)
{
    std::string text(kFirstLine);
    text += '\n';
    for (const WinTime& time : times.best)
        AppendTime(text, "best", time);
    for (const WinTime& time : times.recent)
        AppendTime(text, "win", time);
    return text;
}

std::optional<std::int32_t> BestTimeFor(const BestTimes& times, const std::string& picture, puzzle::GridSize grid)
{
    for (const WinTime& time : times.best)
        if (Same(time, picture, grid))
            return time.seconds;
    return std::nullopt;
}

// A win of 120 seconds against a best of 90 gives newBest false and bestBefore 90; the record
// stays at 90 but moves to the front, and the 120 goes into the recent wins. An equal time is no
// new best.
WinOutcome RecordWin(BestTimes& times, const WinTime& win)
{
    WinOutcome outcome;
    // Must be read before the erase below removes the old record.
    outcome.bestBefore = BestTimeFor(times, win.picture, win.grid);
    outcome.grid = win.grid;
    outcome.picture = win.picture;
    outcome.newBest = !outcome.bestBefore || win.seconds < *outcome.bestBefore;
    WinTime best = win;
    if (!outcome.newBest)
        best.seconds = *outcome.bestBefore;
    times.best.erase(std::remove_if(times.best.begin(), times.best.end(),
                                    [&](const WinTime& t) { return Same(t, win.picture, win.grid); }),
                     times.best.end());
    times.best.insert(times.best.begin(), best);
    // The front holds the latest win, so cutting the tail drops the records won longest ago.
    if (times.best.size() > kMostBestTimes)
        times.best.resize(kMostBestTimes);
    times.recent.insert(times.recent.begin(), win);
    if (times.recent.size() > kMostRecentWins)
        times.recent.resize(kMostRecentWins);
    return outcome;
}

std::string DurationText(std::int32_t seconds)
{
    // A negative count shows as 0:00. 65 gives 1:05 and 3725 gives 1:02:05.
    seconds = std::max(0, seconds);
    char text[32];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

// The win's own time comes in `seconds`, since the outcome holds only the best before it.
std::string WinNewsText(const WinOutcome& outcome, std::int32_t seconds)
{
    const QString time = QString::fromStdString(DurationText(seconds));
    if (!outcome.bestBefore)
        return QCoreApplication::translate("WinNews", "Solved in %1: your first time for this picture at %2.")
            .arg(time, QStringLiteral("%1 x %2").arg(outcome.grid.columns).arg(outcome.grid.rows))
            .toStdString();
    const QString best = QString::fromStdString(DurationText(*outcome.bestBefore));
    if (outcome.newBest)
        return QCoreApplication::translate("WinNews", "New best time: %1 (best before: %2).")
            .arg(time, best)
            .toStdString();
    return QCoreApplication::translate("WinNews", "Solved in %1. Best time: %2.").arg(time, best).toStdString();
}

std::optional<std::string> PictureContentKey(const std::string& path, bool scaled)
{
    int error = 0;
    const toolkit::FileHandle file = toolkit::OpenForReading(path, toolkit::FileKind::PlainOnly, error);
    if (!file)
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[64 * 1024];
    std::size_t total = 0;
    std::size_t n;
    // The limit is tested before each read, so files that differ only beyond it share a key.
    while (total < kLongestHashedPicture && (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        hash.addData(QByteArrayView(buffer, static_cast<qsizetype>(n)));
        total += n;
    }
    // fread returns 0 both at the end and on an error, so ferror tells them apart. An empty file
    // gets no key either.
    if (std::ferror(file.get()) || total == 0)
        return std::nullopt;
    // Hashed after the file's bytes to give the scaled puzzle its own key. Changing this text
    // would cut scaled pictures off from their stored records.
    if (scaled)
        hash.addData(QByteArrayView("\nscaled down whole"));
    return hash.result().toHex().toStdString();
}

}  // namespace play
