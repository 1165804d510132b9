// The player's files as the folder's owner finds them: made with the mode
// the umask gives, no scratch file left by a killed run, a file nobody could
// read set aside rather than replaced, and one picture's game never lost to
// another name of it.
#include "toolkit/file_writer.h"
#include "toolkit/text_file.h"
#include "play/best_times.h"
#include "play/game_keeper.h"
#include "play/kept_games_file.h"
#include "puzzle/picture_choices.h"
#include "puzzle/random.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace play;
using testing_support::Names;
using testing_support::ScopedCurrentDir;
using testing_support::TempFolder;

namespace {

// The picture is stamped by its name and the result dereferenced unchecked, so the file must
// already be written, and the current directory set to its folder, before this is called.
KeptGame GameOf(const std::string& picture)
{
    puzzle::Board board;
    puzzle::RandomGenerator random;
    puzzle::AssignEdgeCodes(board, 4, 3, random);
    puzzle::TrayStack tray;
    // Twelve pieces because the board is 4 x 3; the two must change together.
    puzzle::DealPieces(tray, 12, random);
    return CaptureGame(picture, *StampOfPicture(picture), board, {4, 3}, tray, 30);
}

// Masking with 07777 drops the file type bits, so a regular file's 0100644 compares as 0644.
mode_t ModeOf(const std::string& path)
{
    // Zeroed first, so a file that stat cannot find yields mode 0, which matches none of the modes
    // expected below.
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

/// The names in the folder that a file was set aside under.
std::vector<std::string> SetAside(const TempFolder& folder)
{
    std::vector<std::string> found;
    for (const std::string& name : Names(folder.Path()))
        if (name.find(".unreadable-") != std::string::npos)
            found.push_back(name);
    return found;
}

// The umask belongs to the whole process, so the destructor puts the earlier one back even when a
// fatal assertion leaves the test early.
class ScopedUmask {
public:
    // umask() returns the mask it replaces, so one call both sets the new mask and remembers the
    // old one.
    explicit ScopedUmask(mode_t mask) : before_(umask(mask)) {}
    ~ScopedUmask() { umask(before_); }

private:
    mode_t before_;
};

}  // namespace

TEST(PlayerFiles, ANewFileHasTheModeTheUmaskGivesAndAnOldOneKeepsItsOwn)
{
    TempFolder folder;
    for (const mode_t mask : {077, 022, 002}) {
        SCOPED_TRACE(mask);
        ScopedUmask scoped(mask);
        // Each mask gets its own name, so the first write creates a file rather than replacing
        // one. The number is decimal: 077 gives new-63.dat.
        const std::string file = folder.File("new-" + std::to_string(mask) + ".dat");
        toolkit::ReplaceWithText(file, "text");
        // The three masks give 0600, 0644 and 0664.
        EXPECT_EQ(ModeOf(file), 0666 & ~mask);
        // None of the masks can produce 0604, so finding it after the second write shows that the
        // mode came from the old file.
        chmod(file.c_str(), 0604);
        toolkit::ReplaceWithText(file, "again");
        EXPECT_EQ(ModeOf(file), 0604u);
    }
}

TEST(PlayerFiles, OnlyOurOwnScratchFilesAreRemoved)
{
    TempFolder folder;
    // Only the first two names fit: a leading dot and exactly six letters or digits after the
    // dash. The others have five, seven, no leading dot, a dot among the six, or another name
    // altogether.
    for (const char* name : {".settings-Ab3xZ9", ".settings-000000", ".settings-short", ".settings-Ab3xZ9x",
                             "settings-Ab3xZ9", ".settings-Ab.xZ9", "games.dat"})
        folder.Write(name, "x");
    // "Folder" and "LinkAB" are six letters long too, so these two are spared for being a
    // directory and a link, not for their names.
    std::filesystem::create_directory(folder.File(".settings-Folder"));
    std::filesystem::create_symlink("games.dat", folder.File(".settings-LinkAB"));
    EXPECT_EQ(toolkit::RemoveScratchFiles(folder.Path()), 2);
    EXPECT_EQ(Names(folder.Path()),
              (std::vector<std::string> {".settings-Ab.xZ9", ".settings-Ab3xZ9x", ".settings-Folder",
                                         ".settings-LinkAB", ".settings-short", "games.dat", "settings-Ab3xZ9"}));
}

// Whatever the first move finds, the game it keeps is added to what was
// there; a file that could not be read whole is kept aside, byte for byte.
TEST(PlayerFiles, AGamesFileThatCannotBeReadWholeIsSetAsideNotReplaced)
{
    TempFolder folder;
    ScopedCurrentDir inside(folder.Path());
    folder.Write("a.jpg", "picture a");
    folder.Write("b.jpg", "picture b");
    // A well-formed file holding b's game, from which the last three cases are built.
    const std::string ours = FormatKeptGames({GameOf("b.jpg")});
    struct Case {
        const char* name;
        std::string contents;
        bool setAside;
    };
    const Case cases[] = {
        {"of a newer version", "quiltara-games 2\ngame whatever comes next\n", true},
        {"of another program", "player=ada\nlevel=3\n", true},
        {"longer than any of ours", ours + std::string(kLongestKeptGamesFile, '#'), true},
        {"with a byte-order mark", "\xEF\xBB\xBF" + ours, false},
        {"with line ends of another system", std::string(kKeptGamesFormat) + "\r\n" + ours.substr(ours.find('\n') + 1),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files set aside in an earlier round would spoil the count of exactly one below.
        for (const std::string& name : SetAside(folder))
            std::filesystem::remove(folder.File(name));
        folder.Write(kKeptGamesFile, c.contents);
        toolkit::FileWriter writer;
        GameKeeper keeper(kKeptGamesFile, writer);
        ASSERT_TRUE(keeper.Keep(GameOf("a.jpg")));
        // The checks read the disk, so the writer has to finish before they start.
        writer.Flush();
        const std::vector<KeptGame> kept = ParseKeptGames(folder.Read(kKeptGamesFile));
        const std::vector<std::string> aside = SetAside(folder);
        if (c.setAside) {
            ASSERT_EQ(aside.size(), 1u);
            // rfind from position 0 can match only at the start, which makes this a prefix test.
            EXPECT_EQ(aside[0].rfind("games.dat.unreadable-", 0), 0u) << aside[0];
            EXPECT_EQ(folder.Read(aside[0]), c.contents);
            ASSERT_EQ(kept.size(), 1u);
        } else {
            EXPECT_TRUE(aside.empty());
            // Fatal, because kept[1] on the next line needs a second entry. The newly kept game
            // comes first and the older one follows.
            ASSERT_EQ(kept.size(), 2u) << "the game that was there is lost";
            EXPECT_EQ(kept[1].picture, "b.jpg");
        }
        EXPECT_EQ(kept.at(0).picture, "a.jpg");
    }
}

TEST(PlayerFiles, TimesAndChoicesOfANewerVersionAreSetAsideNotReplaced)
{
    TempFolder folder;
    ScopedCurrentDir inside(folder.Path());
    folder.Write("a.jpg", "picture a");
    folder.Write(kBestTimesFile, "quiltara-times 7\nbest of a kind we do not know\n");
    folder.Write(puzzle::kChoicesFile, "quiltara-choices 9\nwhole-picture maybe\n");
    toolkit::FileWriter writer;
    ASSERT_TRUE(RecordWinInFile("a.jpg", {3, 3}, 50, false, kBestTimesFile, writer));
    // A file of an unknown version gives the default, not a guess from its "maybe".
    EXPECT_FALSE(puzzle::ReadPictureChoices(puzzle::kChoicesFile, writer).wholePicture);
    puzzle::PictureChoices whole;
    whole.wholePicture = true;
    puzzle::WritePictureChoices(whole, puzzle::kChoicesFile, writer);
    writer.Flush();
    EXPECT_EQ(ParseBestTimes(folder.Read(kBestTimesFile)).best.size(), 1u);
    EXPECT_TRUE(puzzle::ReadPictureChoices(puzzle::kChoicesFile, writer).wholePicture);
    std::vector<std::string> kept;
    for (const std::string& name : SetAside(folder))
        kept.push_back(folder.Read(name));
    // The order of the set-aside names doesn't matter here; sorting by contents puts "quiltara-c"
    // before "quiltara-t".
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string> {"quiltara-choices 9\nwhole-picture maybe\n",
                                               "quiltara-times 7\nbest of a kind we do not know\n"}));
}

// a.jpg becomes a link to b.jpg: a's game is stale, b's is not, whichever
// name asks and whichever game was kept last.
TEST(PlayerFiles, AStaleGameOfANameNowLinkedToAnotherPictureNeverCostsThatPictureItsGame)
{
    for (const char* asked : {"a.jpg", "b.jpg"}) {
        SCOPED_TRACE(asked);
        TempFolder folder;
        ScopedCurrentDir inside(folder.Path());
        // The two contents differ in length as well as wording, so a's game cannot pass for one of
        // b's picture.
        folder.Write("a.jpg", "picture a, the longer");
        folder.Write("b.jpg", "picture b");
        toolkit::FileWriter writer;
        {
            // This keeper is gone before a.jpg changes, so the one created after the link starts
            // with none of its state.
            GameKeeper keeper(kKeptGamesFile, writer);
            ASSERT_TRUE(keeper.Keep(GameOf("b.jpg")));
            ASSERT_TRUE(keeper.Keep(GameOf("a.jpg")));  // first in the file
        }
        std::filesystem::remove("a.jpg");
        // The target is relative and resolves within the link's own folder.
        std::filesystem::create_symlink("b.jpg", "a.jpg");
        GameKeeper keeper(kKeptGamesFile, writer);
        const std::optional<KeptGame> resumed = keeper.Resume(asked, {4, 3});
        ASSERT_TRUE(resumed);
        // Asking for a.jpg also gives b's game under b's own name, although a's stale game was
        // kept last.
        EXPECT_EQ(resumed->picture, "b.jpg");
    }
}
