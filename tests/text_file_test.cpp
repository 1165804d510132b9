/*
 * Checks the reading and replacing of small text files against real files in a temporary folder.
 * The readers are tried on odd line ends, foreign bytes, lengths at the limit and things that are
 * not regular files. The writers are then checked for exact bytes, kept permissions, no stray
 * files and old contents that survive a failed write.
 */
#include "toolkit/failure.h"
#include "toolkit/text_file.h"
#include "tests/support/temp_folder.h"

#include "tests/support/failure_text.h"
#include "tests/support/resource_probe.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testing_support::FailureText;
using testing_support::TempFolder;

// Each case passes through a real file. An empty string means the line is there but empty, nullopt
// that it was given up. The last three cases pin the limit: kLongestFirstLine bytes before a line
// feed are accepted, while the same bytes before CR LF, or with one byte more, are not.
TEST(ReadFirstLine, TakesTheFirstLineOfAnyShape)
{
    const std::string longest(toolkit::kLongestFirstLine, 'x');
    const std::string foreign = "bilder/\xE9t\xE9\xFF.jpg";  // Latin-1 bytes, not UTF-8
    const std::string bom = "\xEF\xBB\xBF";
    struct Case { std::string contents; std::optional<std::string> line; };
    // The case with a NUL states its lengths, 9 and 8, because a string made from a bare literal
    // would end at the NUL.
    const Case cases[] = {
        {"", ""},
        {"puzzle/a.jpg\r\n", "puzzle/a.jpg"},
        {"puzzle/a.jpg\n", "puzzle/a.jpg"},
        {"puzzle/a.jpg", "puzzle/a.jpg"},
        {"first\r\nsecond\r\nthird\r\n", "first"},
        {"first\nsecond", "first"},
        {"\r\nsecond", ""},
        {"a\rb\n", "a\rb"},
        {"  spaced  \r\n", "  spaced  "},
        {foreign + "\r\n", foreign},
        {std::string("nul\0byte\n", 9), std::string("nul\0byte", 8)},
        // What editors and text-mode writers add is no part of a path.
        {"puzzle/a.jpg\r\r\n", "puzzle/a.jpg"},
        {bom + "puzzle/a.jpg\r\n", "puzzle/a.jpg"},
        {"x" + bom + "\n", "x" + bom},
        // Beyond any path: given up, not read on.
        {longest + "\nnext", longest},
        {longest + "\r\nnext", std::nullopt},
        {longest + "y", std::nullopt},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        folder.Write("settings.dat", c.contents);
        // Only 30 bytes of the contents go into the message, since some cases are as long as the
        // limit.
        EXPECT_EQ(toolkit::ReadFirstLine(folder.File("settings.dat")), c.line) << c.contents.substr(0, 30);
    }
}

TEST(ReadFirstLine, FirstLineOfAGigabyteCostsNeitherMemoryNorTime)
{
    // A sparse file: a gigabyte of NUL bytes and no line end, taking no disk.
    TempFolder folder;
    folder.Write("settings.dat", "");
    // Extending by truncate writes nothing: the 1,073,741,824 bytes read as NULs from a hole.
    ASSERT_EQ(truncate(folder.File("settings.dat").c_str(), off_t {1} << 30), 0);
    testing_support::ResourceProbe probe;
    // Without a reset peak the growth below would measure nothing, so the test stops here.
    ASSERT_TRUE(probe.Valid());
    EXPECT_FALSE(toolkit::ReadFirstLine(folder.File("settings.dat")).has_value());  // never printed: it may be huge
    EXPECT_LT(probe.PeakGrowthMegabytes(), 8);
}

TEST(ReadFirstLine, MissingFileIsNotFound)
{
    TempFolder folder;
    EXPECT_EQ(FailureText([&] { toolkit::ReadFirstLine(folder.File("settings.dat")); }), "File not found");
    // A folder can be found but not read as a file, hence the different text.
    EXPECT_EQ(FailureText([&] { toolkit::ReadFirstLine(folder.Path()); }), "File access denied");
}

TEST(ReplaceWithLine, WritesOneLineEndedByCrLfAndRoundTripsBytes)
{
    TempFolder folder;
    const std::string foreign = "/home/x/\xE9t\xE9 \xFF.jpg";
    folder.Write("settings.dat", "old\r\nmore lines\r\n");
    toolkit::ReplaceWithLine(folder.File("settings.dat"), foreign);
    EXPECT_EQ(folder.Read("settings.dat"), foreign + "\r\n");
    EXPECT_EQ(toolkit::ReadFirstLine(folder.File("settings.dat")), foreign);

    // This file does not exist yet, so the call must create it, and an empty line still gets its
    // CR LF.
    toolkit::ReplaceWithLine(folder.File("new.dat"), "");
    EXPECT_EQ(folder.Read("new.dat"), "\r\n");
}

TEST(ReplaceWithLine, KeepsTheFilesPermissionsAndLeavesNoScratchFile)
{
    TempFolder folder;
    folder.Write("settings.dat", "old\r\n");
    // 0640 differs from the 0644 a new file gets under the common umask of 022, so a replacement
    // that did not carry the mode over would show.
    chmod(folder.File("settings.dat").c_str(), 0640);
    toolkit::ReplaceWithLine(folder.File("settings.dat"), "new");
    struct stat info {};
    stat(folder.File("settings.dat").c_str(), &info);
    // The mask drops the file type, which st_mode holds above the nine permission bits.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        entries += entry.is_regular_file();
    EXPECT_EQ(entries, 1);
}

// Root can open a 0444 file for writing all the same, so the refusal cannot rest on the open
// failing.
TEST(ReplaceWithLine, ReadOnlyFileIsRefusedEvenForRoot)
{
    TempFolder folder;
    folder.Write("settings.dat", "kept\r\n");
    chmod(folder.File("settings.dat").c_str(), 0444);
    EXPECT_EQ(FailureText([&] { toolkit::ReplaceWithLine(folder.File("settings.dat"), "new"); }),
              "File access denied");
    EXPECT_EQ(folder.Read("settings.dat"), "kept\r\n");
}

TEST(ReplaceWithLine, FailedWriteKeepsTheOldContents)
{
    // A file-size limit makes the write fail part way, as a full disk would;
    // it holds for root too. Run in a child so the limit stays there. The
    // write goes beside the file, or in place where the folder is locked.
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "in place" : "beside");
        TempFolder folder;
        folder.Write("settings.dat", "puzzle/old.jpg\r\n");
        // Mode 0555 keeps an ordinary user from creating a new file in the folder, which leaves
        // only writing in place.
        if (locked)
            chmod(folder.Path().c_str(), 0555);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // By default this signal kills a process that writes past its limit. Ignored, it lets
            // the write fail with an error that the code under test can report.
            signal(SIGXFSZ, SIG_IGN);
            // The 5000 characters written below go well past these 100 bytes.
            const rlimit limit {100, 100};
            setrlimit(RLIMIT_FSIZE, &limit);
            const std::string text =
                FailureText([&] { toolkit::ReplaceWithLine(folder.File("settings.dat"), std::string(5000, 'n')); });
            // The verdict travels as the exit status, because a failed expectation in the child
            // would not reach the parent. _exit also skips destructors: the child's copy of
            // `folder` would otherwise delete the directory that the parent still inspects.
            _exit(text == "Disk full" ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child killed by a signal has no exit status to judge.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should fail with \"Disk full\"";
        EXPECT_EQ(folder.Read("settings.dat"), "puzzle/old.jpg\r\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
            << "no scratch file left behind";
    }
}

TEST(ReadSmallFile, GivesTheWholeFileUpToItsLimitAndNothingElse)
{
    TempFolder folder;
    // The length of 23 takes in the NUL in the middle and the literal's own closing one, so the
    // contents also end in a NUL.
    const std::string bytes = std::string("two\r\nlines\0with a nul\n", 23);
    folder.Write("exact", bytes);
    folder.Write("over", bytes + "x");
    mkdir(folder.File("folder").c_str(), 0755);
    ASSERT_EQ(mkfifo(folder.File("pipe").c_str(), 0644), 0);
    // The limit is inclusive: 23 bytes pass with a limit of 23, and 24 do not.
    EXPECT_EQ(toolkit::ReadSmallFile(folder.File("exact"), bytes.size()), bytes);
    EXPECT_FALSE(toolkit::ReadSmallFile(folder.File("over"), bytes.size())) << "one byte beyond the limit";
    EXPECT_FALSE(toolkit::ReadSmallFile(folder.File("missing"), 100));
    EXPECT_FALSE(toolkit::ReadSmallFile(folder.File("folder"), 100));
    EXPECT_FALSE(toolkit::ReadSmallFile(folder.File("pipe"), 100)) << "a pipe without a writer must not block";
    // This device never ends, so a reader that waited for the end of the file would not return.
    EXPECT_FALSE(toolkit::ReadSmallFile("/dev/zero", 100));
}

TEST(ReplaceWithText, WritesTheBytesExactlyAndWholeAndLeavesNoScratchFile)
{
    TempFolder folder;
    // 29 counts the NUL written at the end but not the literal's closing one, so a writer that
    // stopped at a NUL would lose a byte.
    const std::string text = std::string("quiltara-games 1\nno line end\0", 29);
    toolkit::ReplaceWithText(folder.File("games.dat"), text);
    EXPECT_EQ(folder.Read("games.dat"), text);
    // The second text is shorter, so anything left over from the first would show after it.
    toolkit::ReplaceWithText(folder.File("games.dat"), "short");
    EXPECT_EQ(folder.Read("games.dat"), "short");
    EXPECT_EQ(testing_support::Names(folder.Path()), std::vector<std::string> {"games.dat"});
}
