#include "toolkit/failure.h"
#include "toolkit/text_file.h"
#include "tests/support/temp_folder.h"

#include "tests/support/failure_text.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testing_support::FailureText;
using testing_support::TempFolder;

TEST(ReadFirstLine, TakesTheFirstLineOfAnyShape)
{
    const std::string longLine(1 << 20, 'x');
    const std::string foreign = "bilder/\xE9t\xE9\xFF.jpg";  // Latin-1 bytes, not UTF-8
    struct Case { std::string contents, line; };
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
        {longLine + "\r\nnext", longLine},
        {foreign + "\r\n", foreign},
        {std::string("nul\0byte\n", 9), std::string("nul\0byte", 8)},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        folder.Write("settings.dat", c.contents);
        EXPECT_EQ(toolkit::ReadFirstLine(folder.File("settings.dat")), c.line);
    }
}

TEST(ReadFirstLine, MissingFileIsNotFound)
{
    TempFolder folder;
    EXPECT_EQ(FailureText([&] { toolkit::ReadFirstLine(folder.File("settings.dat")); }), "File not found");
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

    toolkit::ReplaceWithLine(folder.File("new.dat"), "");
    EXPECT_EQ(folder.Read("new.dat"), "\r\n");
}

TEST(ReplaceWithLine, KeepsTheFilesPermissionsAndLeavesNoScratchFile)
{
    TempFolder folder;
    folder.Write("settings.dat", "old\r\n");
    chmod(folder.File("settings.dat").c_str(), 0640);
    toolkit::ReplaceWithLine(folder.File("settings.dat"), "new");
    struct stat info {};
    stat(folder.File("settings.dat").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        entries += entry.is_regular_file();
    EXPECT_EQ(entries, 1);
}

TEST(ReplaceWithLine, ReadOnlyFileOrFolderIsRefusedEvenForRoot)
{
    TempFolder folder;
    folder.Write("settings.dat", "kept\r\n");
    chmod(folder.File("settings.dat").c_str(), 0444);
    EXPECT_EQ(FailureText([&] { toolkit::ReplaceWithLine(folder.File("settings.dat"), "new"); }),
              "File access denied");
    EXPECT_EQ(folder.Read("settings.dat"), "kept\r\n");

    TempFolder locked;
    locked.Write("settings.dat", "kept\r\n");
    chmod(locked.Path().c_str(), 0555);
    EXPECT_EQ(FailureText([&] { toolkit::ReplaceWithLine(locked.File("settings.dat"), "new"); }),
              "File access denied");
    EXPECT_EQ(locked.Read("settings.dat"), "kept\r\n");
}

TEST(ReplaceWithLine, FailedWriteKeepsTheOldContents)
{
    // A file-size limit makes the write fail part way, as a full disk would;
    // it holds for root too. Run in a child so the limit stays there.
    TempFolder folder;
    folder.Write("settings.dat", "puzzle/old.jpg\r\n");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit {100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string text =
            FailureText([&] { toolkit::ReplaceWithLine(folder.File("settings.dat"), std::string(5000, 'n')); });
        _exit(text == "Disk full" ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should fail with \"Disk full\"";
    EXPECT_EQ(folder.Read("settings.dat"), "puzzle/old.jpg\r\n");
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        entries += entry.is_regular_file();
    EXPECT_EQ(entries, 1) << "no scratch file left behind";
}
