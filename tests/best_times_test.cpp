// Best times: recorded by the picture's content and grid, a slower win never
// replacing a faster one, and a damaged file losing only its damaged lines.
#include "play/best_times.h"
#include "play/game_keeper.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace play;

namespace {

// 64 characters is the key length that parses; a key one shorter, or one made of G, is dropped in
// the damaged-line test.
const std::string kKey(64, 'a');
const std::string kOtherKey(64, 'b');

}  // namespace

// Wins of 100, 120 and 80 seconds on one grid leave 80 as the best. bestBefore reports the record
// as it stood before the win, so the third one still gives 100.
TEST(BestTimes, AFasterWinReplacesTheBestASlowerOneDoesNot)
{
    BestTimes times;
    WinOutcome first = RecordWin(times, {kKey, {4, 3}, 100});
    EXPECT_TRUE(first.newBest);
    EXPECT_FALSE(first.bestBefore);
    WinOutcome slower = RecordWin(times, {kKey, {4, 3}, 120});
    EXPECT_FALSE(slower.newBest);
    EXPECT_EQ(slower.bestBefore, 100);
    WinOutcome faster = RecordWin(times, {kKey, {4, 3}, 80});
    EXPECT_TRUE(faster.newBest);
    EXPECT_EQ(faster.bestBefore, 100);
    EXPECT_EQ(BestTimeFor(times, kKey, {4, 3}), 80);
    EXPECT_FALSE(BestTimeFor(times, kKey, {3, 4})) << "each grid has its own";
    EXPECT_FALSE(BestTimeFor(times, kOtherKey, {4, 3}));
    // The slower win is in the recent list too, which has the latest win first.
    ASSERT_EQ(times.recent.size(), 3u);
    EXPECT_EQ(times.recent.front().seconds, 80);

    const BestTimes back = ParseBestTimes(FormatBestTimes(times));
    EXPECT_EQ(BestTimeFor(back, kKey, {4, 3}), 80);
    EXPECT_EQ(back.recent.size(), 3u);
}

TEST(BestTimes, OnlyTheFewMostRecentWinsAreKept)
{
    BestTimes times;
    // Times rise from 100 to 124, so a front of 124 is the last win, while 25 wins on one key and
    // grid still make a single best record.
    for (int i = 0; i < 25; ++i)
        RecordWin(times, {kKey, {3, 3}, 100 + i});
    EXPECT_EQ(times.recent.size(), kMostRecentWins);
    EXPECT_EQ(times.recent.front().seconds, 124);
    EXPECT_EQ(times.best.size(), 1u);
}

TEST(BestTimes, DamagedLinesAreDroppedTheRestKept)
{
    // Follows the damaged line in the text, so it is found only if parsing goes on past the
    // damage.
    const std::string good = "best " + kKey + " 4 3 90\n";
    const std::string damaged[] = {
        "best " + kKey + " 11 3 50",          // grid out of range
        "best " + kKey + " 4 3 -5",           // negative time
        "best " + kKey + " 4 3 99999999999",  // beyond the range
        "best " + kKey.substr(1) + " 4 3 50", // short key
        "best " + std::string(64, 'G') + " 4 3 50",
        "best " + kKey + " 4 3",
        "best " + kKey + " 4 3 50 7",
        std::string(1 << 20, 'w'),
    };
    for (const std::string& line : damaged) {
        const BestTimes times = ParseBestTimes("quiltara-times 1\n" + line + "\n" + good);
        // A damaged line taken for another key or grid would raise the count of best times; one
        // taken for 4 x 3 could displace the 90.
        EXPECT_EQ(BestTimeFor(times, kKey, {4, 3}), 90) << line.substr(0, 80);
        EXPECT_EQ(times.best.size(), 1u);
    }
    // Another number in the first line drops even the good line after it.
    EXPECT_TRUE(ParseBestTimes("quiltara-times 2\n" + good).best.empty());
}

TEST(BestTimes, TheRecordFollowsThePictureContentNotItsName)
{
    testing_support::TempFolder folder;
    testing_support::ScopedCurrentDir inside(folder.Path());
    folder.Write("a.jpg", "picture bytes");
    ASSERT_TRUE(RecordWinInFile("a.jpg", {3, 3}, 70));
    // Same bytes under a new name: the record must still be found.
    std::rename("a.jpg", "moved.jpg");
    EXPECT_EQ(BestTimeInFile("moved.jpg", {3, 3}), 70);
    EXPECT_FALSE(BestTimeInFile("moved.jpg", {3, 3}, true)) << "the picture scaled down whole is another puzzle";
    ASSERT_TRUE(RecordWinInFile("moved.jpg", {3, 3}, 90, true));
    // The slower 90 belongs to the scaled-down puzzle's record and must not touch the 70.
    EXPECT_EQ(BestTimeInFile("moved.jpg", {3, 3}), 70);
    EXPECT_EQ(BestTimeInFile("moved.jpg", {3, 3}, true), 90);
    ASSERT_TRUE(RecordWinInFile("moved.jpg", {4, 3}, 50, true));
    EXPECT_EQ(BestTimeInFile("moved.jpg", {4, 3}, true), 50) << "another grid, a record of its own";
    EXPECT_EQ(BestTimeInFile("moved.jpg", {3, 3}, true), 90);
    // Same name, new bytes: the old record no longer applies.
    folder.Write("moved.jpg", "other bytes");
    EXPECT_FALSE(BestTimeInFile("moved.jpg", {3, 3}));
    EXPECT_FALSE(RecordWinInFile("gone.jpg", {3, 3}, 10)) << "an unreadable picture records nothing";
}

// Field by field: the outcome has more fields than these cases name.
static WinOutcome Outcome(bool newBest, std::optional<std::int32_t> bestBefore, puzzle::GridSize grid = {})
{
    WinOutcome outcome;
    outcome.newBest = newBest;
    outcome.bestBefore = bestBefore;
    outcome.grid = grid;
    return outcome;
}

TEST(BestTimes, DurationsReadAsThePlayerWrites)
{
    // Minutes are padded only when hours stand before them: 75 is 1:15, but 3662 is 1:01:02.
    EXPECT_EQ(DurationText(0), "0:00");
    EXPECT_EQ(DurationText(75), "1:15");
    EXPECT_EQ(DurationText(3600 + 62), "1:01:02");
    // The second argument is the time of this win and bestBefore the earlier record: 80 reads 1:20
    // and 100 reads 1:40.
    EXPECT_EQ(WinNewsText(Outcome(true, 100), 80), "New best time: 1:20 (best before: 1:40).");
    EXPECT_EQ(WinNewsText(Outcome(false, 80), 100), "Solved in 1:40. Best time: 1:20.");
    // Records are kept for each grid: a first win says which.
    EXPECT_EQ(WinNewsText(Outcome(true, std::nullopt, {4, 3}), 100), "Solved in 1:40: your first time for this picture at 4 x 3.");
}
