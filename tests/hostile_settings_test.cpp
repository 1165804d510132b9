// settings.dat as the player may leave it: not a plain file at all.
#include "toolkit/failure.h"
#include "toolkit/text_file.h"
#include "tests/support/failure_text.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using testing_support::FailureText;
using testing_support::Names;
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

constexpr int kCannotSetUp = 77;

uid_t Owner(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 ? info.st_uid : static_cast<uid_t>(-1);
}

/// The exit code of a child process, or -1 when it did not exit normally.
int ExitCode(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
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
        EXPECT_EQ(Outcome([&] { return toolkit::ReadFirstLine(folder.File(c.name)).value_or("(too long)"); }), c.outcome)
            << c.name;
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

TEST(HostileSettingsFile, LongestFirstLineOrOneWithNulBytesRoundTripsWhole)
{
    TempFolder folder;
    // Written with its carriage return, that fills the bound.
    const std::string longest = "pics/" + std::string(toolkit::kLongestFirstLine - 10, 'y') + ".jpg";
    const std::string nul("pics/a\0b.jpg", 12);
    for (const std::string& line : {longest, nul}) {
        toolkit::ReplaceWithLine(folder.File("settings.dat"), line);
        EXPECT_EQ(folder.Read("settings.dat"), line + "\r\n");
        EXPECT_EQ(toolkit::ReadFirstLine(folder.File("settings.dat")), line);
    }
}

TEST(HostileSettingsFile, WhereTheFileCannotBeReplacedItIsWrittenInPlace)
{
    // Each set-up makes the renaming of a new file over the old one fail or
    // change more than the contents; the file itself may be written.
    const std::string longName = std::string(246, 'n') + ".dat";  // 250 bytes
    struct Case {
        const char* name;
        std::function<void(const TempFolder&)> setUp;
        const char* written;  ///< the file that must hold the new line
        bool link = false;    ///< settings.dat is a symbolic link
    };
    const Case cases[] = {
        {"link to a file with a long name",
         [&](const TempFolder& f) {
             f.Write(longName, "old.jpg\r\n");
             std::filesystem::create_symlink(longName, f.File("settings.dat"));
         },
         longName.c_str(), true},
        {"folder marked read-only",
         [](const TempFolder& f) {
             f.Write("settings.dat", "old.jpg\r\n");
             chmod(f.Path().c_str(), 0555);
         },
         "settings.dat"},
        {"second hard link",
         [](const TempFolder& f) {
             f.Write("settings.dat", "old.jpg\r\n");
             std::filesystem::create_hard_link(f.File("settings.dat"), f.File("other-name.dat"));
         },
         "other-name.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.setUp(folder);
        const std::vector<std::string> before = Names(folder.Path());
        EXPECT_EQ(Outcome([&] { toolkit::ReplaceWithLine(folder.File("settings.dat"), "new.jpg"); return "written"; }),
                  "written");
        EXPECT_EQ(folder.Read(c.written), "new.jpg\r\n");
        EXPECT_EQ(folder.Read("settings.dat"), "new.jpg\r\n");
        EXPECT_EQ(Names(folder.Path()), before) << "no scratch file, and the link stays a link";
        EXPECT_EQ(std::filesystem::is_symlink(folder.File("settings.dat")), c.link);
    }
}

TEST(HostileSettingsFile, BindMountedFileIsWrittenInPlace)
{
    // As container volumes and sandboxes do: a file mounted over another.
    // The mount lives in a private namespace of a child process.
    TempFolder folder;
    folder.Write("host.dat", "old.jpg\r\n");
    folder.Write("settings.dat", "");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount(folder.File("host.dat").c_str(), folder.File("settings.dat").c_str(), nullptr, MS_BIND, nullptr) != 0)
            _exit(kCannotSetUp);
        const std::string text = FailureText([&] { toolkit::ReplaceWithLine(folder.File("settings.dat"), "new.jpg"); });
        _exit(text == "(no failure)" ? 0 : 1);
    }
    const int code = ExitCode(child);
    if (code == kCannotSetUp)
        GTEST_SKIP() << "no private mount namespace may be made here";
    EXPECT_EQ(code, 0) << "the write through the mount failed";
    EXPECT_EQ(folder.Read("host.dat"), "new.jpg\r\n");
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string> {"host.dat", "settings.dat"}));
}

TEST(HostileSettingsFile, AnOrdinaryUserMayWriteOnlyWhatTheSystemLetsThemWrite)
{
    // The tests run as root; the case runs in a child as the user nobody.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to make files of two users";
    constexpr uid_t kNobody = 65534;
    TempFolder folder;
    chmod(folder.Path().c_str(), 0777);
    // Another user's file in a folder anybody may write: the rename would
    // replace it, and make it ours.
    folder.Write("theirs.dat", "kept.jpg\r\n");
    chmod(folder.File("theirs.dat").c_str(), 0644);
    // Our own file in a folder we may not write: the rename cannot work.
    folder.Write("locked/mine.dat", "old.jpg\r\n");
    chmod(folder.File("locked").c_str(), 0755);
    ASSERT_EQ(chown(folder.File("locked/mine.dat").c_str(), kNobody, kNobody), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(kCannotSetUp);
        const std::string theirs = FailureText([&] { toolkit::ReplaceWithLine(folder.File("theirs.dat"), "new.jpg"); });
        const std::string mine =
            FailureText([&] { toolkit::ReplaceWithLine(folder.File("locked/mine.dat"), "new.jpg"); });
        _exit((theirs == "File access denied" ? 0 : 1) | (mine == "(no failure)" ? 0 : 2));
    }
    const int code = ExitCode(child);
    ASSERT_NE(code, kCannotSetUp);
    EXPECT_EQ(code & 1, 0) << "another user's file was not refused";
    EXPECT_EQ(code & 2, 0) << "one's own file in a locked folder was not written";
    EXPECT_EQ(folder.Read("theirs.dat"), "kept.jpg\r\n");
    EXPECT_EQ(Owner(folder.File("theirs.dat")), 0u);
    EXPECT_EQ(folder.Read("locked/mine.dat"), "new.jpg\r\n");
    EXPECT_EQ(Owner(folder.File("locked/mine.dat")), kNobody);
    EXPECT_EQ(Names(folder.Path()), (std::vector<std::string> {"locked", "theirs.dat"}));
    EXPECT_EQ(Names(folder.File("locked")), (std::vector<std::string> {"mine.dat"}));
}

TEST(HostileSettingsFile, LinkIsFollowedOnlyWhenItIsTheRunningUsersOwn)
{
    // Someone who may plant a link in the player's folder, the folder's
    // owner too, must not aim the close at a file of their choosing. Links
    // owned by somebody else can only be made here by root.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give a link to another user";
    constexpr uid_t kStranger = 65534;
    struct Case {
        const char* name;
        uid_t linkOwner;    ///< of settings.dat
        uid_t folderOwner;  ///< of the folder that holds it
        uid_t hopOwner;     ///< of a second link on the way
        bool followed;
    };
    const uid_t me = geteuid();
    const Case cases[] = {
        {"my own link", me, me, me, true},
        {"a stranger's link in my folder", kStranger, me, me, false},
        {"a stranger's link in the stranger's folder", kStranger, kStranger, kStranger, false},
        {"my link to a stranger's link in my folder", me, me, kStranger, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder system, player;
        system.Write("passwd", "root:x:0:0\n");
        std::filesystem::create_symlink(system.File("passwd"), player.File("hop"));
        std::filesystem::create_symlink(player.File("hop"), player.File("settings.dat"));
        ASSERT_EQ(lchown(player.File("hop").c_str(), c.hopOwner, static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(lchown(player.File("settings.dat").c_str(), c.linkOwner, static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(chown(player.Path().c_str(), c.folderOwner, static_cast<gid_t>(-1)), 0);
        EXPECT_EQ(Outcome([&] { toolkit::ReplaceWithLine(player.File("settings.dat"), "pics/a.jpg"); return "written"; }),
                  c.followed ? "written" : "File access denied");
        EXPECT_EQ(system.Read("passwd"), c.followed ? "pics/a.jpg\r\n" : "root:x:0:0\n");
        EXPECT_TRUE(std::filesystem::is_symlink(player.File("settings.dat")));
        EXPECT_EQ(Names(player.Path()), (std::vector<std::string> {"hop", "settings.dat"}));
    }
}
