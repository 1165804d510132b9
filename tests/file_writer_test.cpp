// The writer of the player's files: nobody waits for it, the newest text of
// each file is the one that lands, and nothing handed over is lost at the end.
#include "toolkit/file_writer.h"
#include "toolkit/text_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using testing_support::TempFolder;

namespace {

/// A disk whose every write takes `delay`, as a slow sync makes it; keeps
/// what was written to each file (by its name), in order.
class SlowDisk {
public:
    explicit SlowDisk(std::chrono::milliseconds delay) : delay_(delay) {}

    // The returned function holds a pointer to this disk, so the disk must be declared before the
    // writer and outlive it.
    toolkit::FileWriter::WriteFunction Hook()
    {
        return [this](const std::string& path, const std::string& text) {
            // Counted before the sleep, so WaitForBegun can return while the write is still under
            // way. The lock is taken only after the sleep, so Written does not have to wait for a
            // slow write.
            begun_ += 1;
            std::this_thread::sleep_for(delay_);
            std::lock_guard lock(mutex_);
            written_[std::filesystem::path(path).filename().string()].push_back(text);
        };
    }
    std::vector<std::string> Written(const std::string& path)
    {
        // A file that was never written gives an empty list. The key is the bare file name, so
        // callers pass that and not a full path.
        std::lock_guard lock(mutex_);
        return written_[path];
    }
    /// Waits until `count` writes have begun.
    bool WaitForBegun(int count)
    {
        // Gives up after about 5 seconds (1000 times 5 ms), so a writer that never begins fails
        // the test instead of hanging it.
        for (int i = 0; i < 1000 && begun_ < count; ++i)
            std::this_thread::sleep_for(5ms);
        return begun_ >= count;
    }

private:
    std::chrono::milliseconds delay_;
    std::atomic<int> begun_ {0};
    std::mutex mutex_;
    std::map<std::string, std::vector<std::string>> written_;
};

}  // namespace

TEST(FileWriter, WhileAWriteIsUnderWayOnlyTheNewestTextOfEachFileWaitsAndLandsNext)
{
    // The delay has to outlast the whole posting loop below, as the test needs all those posts to
    // arrive during the first write.
    SlowDisk disk(150ms);
    toolkit::FileWriter writer(disk.Hook(), 0ms);
    writer.Post("games.dat", "move 1");
    ASSERT_TRUE(disk.WaitForBegun(1)) << "an idle writer begins at once";
    // Each post replaces the text still waiting for the same file, and the two files wait
    // independently: of 19 posts to each, only "move 20" and "win 20" reach the disk.
    for (int move = 2; move <= 20; ++move) {
        writer.Post("games.dat", "move " + std::to_string(move));
        writer.Post("times.dat", "win " + std::to_string(move));
    }
    EXPECT_EQ(writer.Unwritten("games.dat"), "move 20") << "what a reader in the program must see";
    writer.Flush();
    EXPECT_EQ(disk.Written("games.dat"), (std::vector<std::string> {"move 1", "move 20"}));
    EXPECT_EQ(disk.Written("times.dat"), (std::vector<std::string> {"win 20"}));
    EXPECT_EQ(writer.Unwritten("games.dat"), std::nullopt);
}

TEST(FileWriter, ChangesSoonAfterAWriteWaitForTheGapUnlessFlushed)
{
    SlowDisk disk(0ms);
    // A gap far longer than the test: only a flush that skips it can end it.
    toolkit::FileWriter writer(disk.Hook(), std::chrono::hours(1));
    // The first text of a file has no earlier write to keep a gap from, so it begins at once. "b"
    // and "c" then fall into the hour's gap, where "c" replaces "b".
    writer.Post("choices.dat", "a");
    ASSERT_TRUE(disk.WaitForBegun(1));
    writer.Post("choices.dat", "b");
    writer.Post("choices.dat", "c");
    writer.Post("settings.dat", "first of its file");
    writer.Flush();
    EXPECT_EQ(disk.Written("choices.dat"), (std::vector<std::string> {"a", "c"}));
    EXPECT_EQ(disk.Written("settings.dat"), (std::vector<std::string> {"first of its file"}));
}

TEST(FileWriter, TheEndWritesTheNewestTextOfEveryFile)
{
    SlowDisk disk(100ms);
    {
        // The inner scope ends the writer while the disk lives on, so its destructor has to write
        // what still waits, without sitting out the hour.
        toolkit::FileWriter writer(disk.Hook(), std::chrono::hours(1));
        for (const char* file : {"games.dat", "times.dat", "choices.dat"})
            for (int n = 1; n <= 3; ++n)
                writer.Post(file, std::string(file) + " " + std::to_string(n));
    }
    // How many of the earlier texts also landed depends on timing, so only the last one is
    // checked.
    for (const char* file : {"games.dat", "times.dat", "choices.dat"})
        EXPECT_EQ(disk.Written(file).back(), std::string(file) + " 3");
}

TEST(FileWriter, AFailedWriteIsDroppedAndTheNextTextOfTheFileTriesAgain)
{
    std::vector<std::string> written;
    bool failNext = true;
    toolkit::FileWriter writer(
        [&](const std::string&, const std::string& text) {
            // Yields the old value and clears the flag in one step: the first write throws and all
            // later ones succeed. Had the writer tried "lost" again by itself, it would stand in
            // the list before "kept".
            if (std::exchange(failNext, false))
                throw std::runtime_error("disk full");
            written.push_back(text);
        },
        0ms);
    writer.Post("games.dat", "lost");
    writer.Flush();
    writer.Post("games.dat", "kept");
    writer.Flush();
    EXPECT_EQ(written, (std::vector<std::string> {"kept"}));
}

TEST(FileWriter, WritesRealFilesWholeAndReadersSeeTheNewestTextBeforeItLands)
{
    TempFolder folder;
    const std::string file = folder.File("games.dat");
    folder.Write("games.dat", "old");
    std::atomic<bool> release {false};
    toolkit::FileWriter writer(
        [&](const std::string& path, const std::string& text) {
            // Holds the write back so that the test can look at the moment when the new text is
            // posted but the file is still old.
            while (!release)
                std::this_thread::sleep_for(1ms);
            toolkit::ReplaceWithText(path, text);
        },
        0ms);
    writer.Post(file, "new");
    EXPECT_EQ(folder.Read("games.dat"), "old");
    EXPECT_EQ(toolkit::ReadNewest(writer, file, 100), "new");
    // No check above may leave the test early: with the flag still false, the hook would never
    // return and the writer could not end.
    release = true;
    writer.Flush();
    EXPECT_EQ(folder.Read("games.dat"), "new");
    // Nothing waits any more, so this time the text has to come from the file itself.
    EXPECT_EQ(toolkit::ReadNewest(writer, file, 100), "new");
    EXPECT_EQ(testing_support::Names(folder.Path()), (std::vector<std::string> {"games.dat"})) << "no scratch file left";
}

TEST(FileWriter, ATextLandsWithoutWaitingForTheFlushOfTheOneBefore)
{
    // A disk that does not flush at all until the test lets it: a kill at any
    // moment must find the newest text in place all the same.
    TempFolder folder;
    const std::string file = folder.File("games.dat");
    std::atomic<bool> diskFree {false};
    std::atomic<int> flushed {0};
    // With an empty write function the writer uses its own, which puts real files in place. The
    // third argument is called with the path of a file to be flushed.
    toolkit::FileWriter writer({}, 0ms, [&](const std::string& path) {
        // Bounded at about 10 seconds, so the writer can still end if the test never frees the
        // disk.
        for (int i = 0; i < 2000 && !diskFree; ++i)
            std::this_thread::sleep_for(5ms);
        toolkit::SyncToDisk(path);
        ++flushed;
    });
    writer.Post(file, "move 1");
    writer.Flush();
    EXPECT_EQ(folder.Read("games.dat"), "move 1");
    for (int move = 2; move <= 20; ++move) {
        writer.Post(file, "move " + std::to_string(move));
        // The pause gives the writer time to take up single moves while the first flush is held,
        // instead of finding only the last one.
        std::this_thread::sleep_for(10ms);
    }
    // Returns once the texts are in place and does not wait for the held flush, as the count of 0
    // below shows.
    writer.Flush();
    EXPECT_EQ(toolkit::ReadSmallFile(file, 100), "move 20") << "a text waited for a flush";
    EXPECT_EQ(flushed.load(), 0) << "the flushes go on beside";
    // Lets the held flush finish, or the writer's end would have to wait out the hook's bound.
    diskFree = true;
}

TEST(FileWriter, TheEndFlushesWhatWasWrittenToTheDisk)
{
    TempFolder folder;
    std::vector<std::string> flushed;
    {
        // The list has no lock of its own, so it may be read only after the inner scope has ended
        // the writer.
        toolkit::FileWriter writer({}, std::chrono::hours(1), [&](const std::string& path) { flushed.push_back(path); });
        writer.Post(folder.File("games.dat"), "a");
        writer.Post(folder.File("times.dat"), "b");
    }
    // The order in which the files are flushed is no part of what is tested, but each must appear
    // exactly once.
    std::sort(flushed.begin(), flushed.end());
    EXPECT_EQ(flushed, (std::vector<std::string> {folder.File("games.dat"), folder.File("times.dat")}));
    EXPECT_EQ(testing_support::Names(folder.Path()), (std::vector<std::string> {"games.dat", "times.dat"}));
}

TEST(FileWriter, FailuresAreToldFileByFileUntilAWriteSucceeds)
{
    std::atomic<bool> fail {true};
    std::atomic<int> told {0};
    toolkit::FileWriter writer(
        [&](const std::string&, const std::string&) {
            if (fail)
                throw std::runtime_error("Disk full");
        },
        0ms);
    // Expected calls: games.dat fails (1), times.dat fails (2), games.dat fails again with the
    // same message (none), games.dat succeeds (3).
    writer.OnFailuresChanged([&] { ++told; });
    writer.Post("/p/games.dat", "1");
    writer.Post("/p/times.dat", "1");
    writer.Flush();
    writer.Post("/p/games.dat", "2");  // the same failure again is no news
    writer.Flush();
    EXPECT_EQ(writer.Failures(), (std::map<std::string, std::string> {{"/p/games.dat", "Disk full"},
                                                                       {"/p/times.dat", "Disk full"}}));
    EXPECT_EQ(told.load(), 2);
    fail = false;
    writer.Post("/p/games.dat", "3");
    writer.Flush();
    // Success clears the entry of that file only; times.dat stays listed, as nothing has been
    // written to it since.
    EXPECT_EQ(writer.Failures(), (std::map<std::string, std::string> {{"/p/times.dat", "Disk full"}}));
    EXPECT_EQ(told.load(), 3);
}

TEST(FileWriter, AFolderRemovedUnderTheWriterIsAFailureNotASilence)
{
    std::string file;
    std::map<std::string, std::string> failures;
    toolkit::FileWriter writer({}, 0ms);
    {
        // The folder goes with this scope, and only the path of a file in it is left to post to.
        TempFolder folder;
        file = folder.File("games.dat");
    }
    writer.Post(file, "move 1");
    writer.Flush();
    failures = writer.Failures();
    ASSERT_EQ(failures.count(file), 1u);
    EXPECT_EQ(failures[file], "File not found");
}
