// settings.dat as the player may leave it: not a plain file at all.
#include "toolkit/failure.h"
#include "toolkit/text_file.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using testing_support::TempFolder;

namespace {

std::string Outcome(const std::function<std::string()>& step)
{
    try {
        return step();
    } catch (const toolkit::Failure& failure) {
        return failure.what();
    }
}

bool IsPipe(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

}  // namespace

TEST(HostileSettingsFile, WhatIsNoPlainFileIsRefusedAtOnce)
{
    // A pipe would hold the open until a writer came; /dev/zero would feed
    // an endless first line until memory ran out.
    TempFolder folder;
    ASSERT_EQ(mkfifo(folder.File("pipe").c_str(), 0644), 0);
    std::filesystem::create_directory(folder.File("folder"));
    std::filesystem::create_symlink("/dev/zero", folder.File("zeros"));
    std::filesystem::create_symlink("/dev/null", folder.File("null"));
    std::filesystem::create_symlink("pipe", folder.File("link-to-pipe"));
    std::filesystem::create_symlink("missing", folder.File("dangling"));
    struct Case { const char* name; std::string outcome; };
    const Case cases[] = {
        {"pipe", "File access denied"},   {"folder", "File access denied"},
        {"zeros", "File access denied"},  {"null", "File access denied"},
        {"link-to-pipe", "File access denied"}, {"dangling", "File not found"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Outcome([&] { return toolkit::ReadFirstLine(folder.File(c.name)); }), c.outcome) << c.name;
}

TEST(HostileSettingsFile, WritingNeverPutsAPlainFileInPlaceOfAPipeOrADevice)
{
    // The new line is written beside the file and renamed over it: over a
    // link to /dev/null, that would replace the system's /dev/null for root.
    TempFolder folder;
    ASSERT_EQ(mkfifo(folder.File("pipe").c_str(), 0644), 0);
    std::filesystem::create_symlink("pipe", folder.File("settings.dat"));
    EXPECT_EQ(Outcome([&] { toolkit::ReplaceWithLine(folder.File("settings.dat"), "new.jpg"); return "written"; }),
              "File access denied");
    EXPECT_TRUE(IsPipe(folder.File("pipe")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("settings.dat")));

    // A device of our own, where we may make one (root): a null device.
    if (mknod(folder.File("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        EXPECT_EQ(Outcome([&] { toolkit::ReplaceWithLine(folder.File("null"), "new.jpg"); return "written"; }),
                  "File access denied");
        struct stat info {};
        ASSERT_EQ(lstat(folder.File("null").c_str(), &info), 0);
        EXPECT_TRUE(S_ISCHR(info.st_mode));
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "pipe" || name == "settings.dat" || name == "null") << "left behind: " << name;
    }
}

TEST(HostileSettingsFile, FirstLineOfAMegabyteOrWithNulBytesRoundTripsWhole)
{
    TempFolder folder;
    const std::string megabyte = "pics/" + std::string(1 << 20, 'y') + ".jpg";
    const std::string nul("pics/a\0b.jpg", 12);
    for (const std::string& line : {megabyte, nul}) {
        toolkit::ReplaceWithLine(folder.File("settings.dat"), line);
        EXPECT_EQ(folder.Read("settings.dat"), line + "\r\n");
        EXPECT_EQ(toolkit::ReadFirstLine(folder.File("settings.dat")), line);
    }
}
