// The games file: what a game is kept as, and what a damaged or hostile file
// gives back.
#include "play/best_times.h"
#include "play/game_keeper.h"
#include "play/kept_games_file.h"
#include "puzzle/random.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace play;

namespace {

/// A 4 x 3 game half played: pieces 0 and 5 at home, the rest in the tray.
KeptGame HalfPlayed(const std::string& picture = "pics/a.jpg")
{
    // The game is built the way play leaves it: sides for the grid, a full tray dealt, then two
    // pieces moved to the board. It has 4 * 3 = 12 pieces, numbered 0 to 11.
    puzzle::Board board;
    puzzle::RandomGenerator random;
    puzzle::AssignEdgeCodes(board, 4, 3, random);
    puzzle::TrayStack tray;
    puzzle::DealPieces(tray, 12, random);
    for (const int piece : {0, 5}) {
        // With 3 rows, piece 0 belongs in column 0, row 0 and piece 5 in column 1, row 2.
        const puzzle::CellIndex home = puzzle::HomeCell(piece, 3);
        board.Cell(home.col, home.row).Occupant = piece;
        // A placed piece has to leave its slot in the tray, for a game that names a piece in both
        // places is refused when it is read.
        for (int slot = 0; slot < tray.StackSize; ++slot)
            if (tray.PieceStack[slot] == piece)
                tray.PieceStack[slot] = puzzle::NoPiece;
    }
    // The stamp belongs to no real file, so tests that go through GameKeeper replace it with that
    // of a file they wrote. Its second number needs 64 bits, which also tries the width of what is
    // read back.
    return CaptureGame(picture, {1234, 1'700'000'000'123'456'789, 42}, board, {4, 3}, tray, 75);
}

// The fields are compared one at a time, and without stopping, so that a failure names whichever
// of them differ.
void ExpectSame(const KeptGame& a, const KeptGame& b)
{
    EXPECT_EQ(a.picture, b.picture);
    EXPECT_EQ(a.stamp, b.stamp);
    EXPECT_EQ(a.grid.columns, b.grid.columns);
    EXPECT_EQ(a.grid.rows, b.grid.rows);
    EXPECT_EQ(a.edges, b.edges);
    EXPECT_EQ(a.occupants, b.occupants);
    EXPECT_EQ(a.stack, b.stack);
    EXPECT_EQ(a.stackTop, b.stackTop);
    EXPECT_EQ(a.elapsedSeconds, b.elapsedSeconds);
    EXPECT_EQ(a.scaled, b.scaled);
    EXPECT_EQ(a.earlierScaling, b.earlierScaling);
}

/// The text of one game with one of its lines replaced.
std::string WithLine(const KeptGame& game, const std::string& key, const std::string& line)
{
    // The key is looked for right after a line end, so neither the header nor text inside a line
    // can match. The found position is that line end; the replacement runs from the character
    // after it up to the next line end, which stays. The key must be in the text: otherwise at + 1
    // wraps round to 0 and the header would be replaced.
    std::string text = FormatKeptGames({game});
    const std::size_t at = text.find("\n" + key + " ");
    const std::size_t end = text.find('\n', at + 1);
    return text.replace(at + 1, end - at - 1, line);
}

}  // namespace

TEST(KeptGames, AGameReadsBackExactlyAndSeveralKeepTheirOrder)
{
    const KeptGame a = HalfPlayed("pics/a.jpg");
    // A full path with a space in it, so the name has to be read to the end of its line and not to
    // the first blank.
    KeptGame b = HalfPlayed("/home/p/b c.jpg");
    b.scaled = true;
    ASSERT_TRUE(IsSound(a));
    const std::vector<KeptGame> back = ParseKeptGames(FormatKeptGames({a, b}));
    ASSERT_EQ(back.size(), 2u);
    ExpectSame(back[0], a);
    ExpectSame(back[1], b);
    // Line ends as an editor on another system may leave them.
    std::string crlf;
    for (const char c : FormatKeptGames({a}))
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_EQ(ParseKeptGames(crlf).size(), 1u);
}

// A game kept at a scaled grid before every scaled grid showed the whole
// picture says so in its file, and keeps saying so when it is kept again, so
// that it goes on cut as it was; a game cut now reads back as one of now.
TEST(KeptGames, AGameCutAsScaledBeforeGoesOnAsItWasLeft)
{
    KeptGame now = HalfPlayed();
    now.scaled = true;
    const std::string nowText = FormatKeptGames({now});
    // The game line holds the seconds, the columns, the rows, the top slot and the mark of the
    // cut: 75, 4, 3, 11 and 2 for a scaled cut made now.
    ASSERT_NE(nowText.find("\ngame 75 4 3 11 2\n"), std::string::npos) << nowText;
    ASSERT_EQ(ParseKeptGames(nowText).size(), 1u);
    EXPECT_FALSE(ParseKeptGames(nowText)[0].earlierScaling);

    // As the games file of an earlier version has it: 1 for a scaled cut.
    std::string before = nowText;
    // The six characters are the top slot, the mark and the line end, so only the mark changes,
    // from 2 to 1, and the rest of the game stays sound.
    before.replace(before.find(" 11 2\n"), 6, " 11 1\n");
    const std::vector<KeptGame> read = ParseKeptGames(before);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(read[0].scaled);
    EXPECT_TRUE(read[0].earlierScaling);
    EXPECT_EQ(FormatKeptGames(read), before) << "kept again as it was";

    KeptGame corner = HalfPlayed();
    EXPECT_NE(FormatKeptGames({corner}).find("\ngame 75 4 3 11 0\n"), std::string::npos);
}

TEST(KeptGames, APieceInHandIsKeptInTheCellItCameFrom)
{
    KeptGame game = HalfPlayed();
    puzzle::Board board;
    PutOnBoard(game, board);
    // The board alone now lacks piece 5, and the tray does not hold it either.
    board.Cell(1, 2).Occupant = puzzle::NoPiece;  // piece 5 lifted
    // The last argument names piece 5 and cell 5, which is column 1, row 2 (1 * 3 + 2). With it
    // the capture can put the piece back, and no piece is missing from the kept game.
    const KeptGame kept = CaptureGame(game.picture, game.stamp, board, game.grid, TrayOf(game), 75, {5, 5});
    EXPECT_TRUE(IsSound(kept));
    EXPECT_EQ(kept.occupants, game.occupants);
}

TEST(KeptGames, ADamagedEntryIsDroppedAndTheOthersKept)
{
    const KeptGame game = HalfPlayed();
    const KeptGame other = HalfPlayed("other.jpg");
    // The sound game without its header line, so that it can be put after a damaged text as a
    // further entry of the same file.
    const std::string good = FormatKeptGames({other}).substr(std::string("quiltara-games 1\n").size());
    struct Case {
        const char* what;
        std::string text;
    };
    std::string twoInOneCell = WithLine(game, "board", "board 0 -1 -1 -1 -1 0 -1 -1 -1 -1 -1 -1");
    // The tray lists all twelve pieces, 0 and 5 among them, while the board still has those two
    // placed.
    std::string trayHoldsPlaced = WithLine(game, "tray", "tray 0 1 2 3 4 5 6 7 8 9 10 11");
    // Twelve pieces are numbered 0 to 11, so 12 is the first number too high.
    std::string pieceOutOfRange = WithLine(game, "board", "board 12 -1 -1 -1 -1 5 -1 -1 -1 -1 -1 -1");
    // Piece 0 is the top-left corner, but index 1 is column 0, row 1, a cell at the left edge
    // whose upper side is not flat.
    std::string wrongCell = WithLine(game, "board", "board -1 0 -1 -1 -1 5 -1 -1 -1 -1 -1 -1");
    std::string tooFew = WithLine(game, "board", "board 0 -1 -1");
    // More digits than 64 bits can hold, so a plain conversion would overflow.
    std::string hugeNumber = WithLine(game, "board", "board 99999999999999999999999 -1");
    KeptGame flat = game;
    flat.edges[0] = {3, 4, 1, 2};  // cell (0, 0) flat all round, its neighbours not
    std::string flatInside = FormatKeptGames({flat});
    // The name alone is 1,048,576 characters long, and the entry ends with it, lacking its
    // remaining lines.
    std::string megabyteLine = "quiltara-games 1\ngame 75 4 3 11 0\npicture " + std::string(1 << 20, 'x') + "\n";
    std::string cut = FormatKeptGames({game});
    // Without its last 20 characters the text stops before the entry is complete.
    cut.resize(cut.size() - 20);
    const Case cases[] = {
        {"two pieces in one cell", twoInOneCell},
        {"a cell names a piece the tray also holds", trayHoldsPlaced},
        {"a piece number out of range", pieceOutOfRange},
        {"a piece in a cell of other sides", wrongCell},
        {"too few cells", tooFew},
        {"a number beyond any type", hugeNumber},
        {"a flat side inside the grid", flatInside},
        {"a path of a megabyte", megabyteLine},
        {"truncated", cut},
        {"a grid of 11 columns", WithLine(game, "game", "game 75 11 3 11 0")},
        {"a clock beyond its range", WithLine(game, "game", "game 999999999 4 3 11 0")},
        {"the top slot beyond the stack", WithLine(game, "game", "game 75 4 3 12 0")},
        {"a cut mark other than 0, 1 or 2", WithLine(game, "game", "game 75 4 3 11 3")},
        {"no scaled mark", WithLine(game, "game", "game 75 4 3 11")},
    };
    for (const Case& c : cases) {
        // The same checks run for each case, so the trace is what tells which damage a failure
        // belongs to.
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(ParseKeptGames(c.text).empty());
        // The same damage ahead of a sound game leaves that one readable.
        const std::vector<KeptGame> both = ParseKeptGames(c.text + "\n" + good);
        ASSERT_EQ(both.size(), 1u);
        EXPECT_EQ(both[0].picture, "other.jpg");
        // And right after it, as the game writes entries, with no line between.
        if (c.text.back() == '\n') {
            // Only a text that ends in a line end gets this check; after any other, the first line
            // of the sound game would be joined to the damaged one.
            const std::vector<KeptGame> next = ParseKeptGames(c.text + good);
            ASSERT_EQ(next.size(), 1u);
            EXPECT_EQ(next[0].picture, "other.jpg");
        }
    }
}

TEST(KeptGames, AnotherFormatOrVersionGivesNothing)
{
    std::string text = FormatKeptGames({HalfPlayed()});
    for (const char* first : {"quiltara-games 2", "", "QUILTARA-GAMES 1", "\xEF\xBB\xBFquiltara-games"}) {
        std::string changed = text;
        // Only the first line is exchanged and its line end stays, so the entry below is sound and
        // the header alone decides. The four are another number, an empty line, capitals, and a
        // byte order mark with the number left out.
        changed.replace(0, changed.find('\n'), first);
        EXPECT_TRUE(ParseKeptGames(changed).empty()) << first;
    }
}

TEST(KeptGames, TheLeastRecentlyPlayedGoesFirstAndAPuzzleHasOneGame)
{
    std::vector<KeptGame> games;
    // The loop runs once more than the limit, so the last game put in pushes out p0. The games
    // share one stamp, so here their names keep them apart.
    for (std::size_t i = 0; i <= kMostKeptGames; ++i)
        PutFirst(games, HalfPlayed("p" + std::to_string(i) + ".jpg"));
    ASSERT_EQ(games.size(), kMostKeptGames);
    EXPECT_EQ(games.front().picture, "p" + std::to_string(kMostKeptGames) + ".jpg");
    EXPECT_EQ(games.back().picture, "p1.jpg") << "p0 was played least recently";
    // p3 is still in the list, so it moves to the front in place of being added, and no other game
    // is pushed out.
    PutFirst(games, HalfPlayed("p3.jpg"));
    EXPECT_EQ(games.size(), kMostKeptGames);
    EXPECT_EQ(games.front().picture, "p3.jpg");
    EXPECT_EQ(std::count_if(games.begin(), games.end(), [](const KeptGame& g) { return g.picture == "p3.jpg"; }), 1);
}

// The keeper on real files: another grid or cut is another game, which
// leaves this one kept; a changed picture's games leave the file at the next
// write.
TEST(GameKeeper, AChangedPictureIsDroppedAtTheNextWriteAnotherGridIsAnotherGame)
{
    testing_support::TempFolder folder;
    // Declared after folder and so destroyed before it, which means the program leaves the
    // directory before the folder goes.
    testing_support::ScopedCurrentDir inside(folder.Path());
    // The bytes are no picture; the keeper is only asked about the file's stamp and never has to
    // draw it.
    folder.Write("a.jpg", "first");
    folder.Write("b.jpg", "other");
    KeptGame a = HalfPlayed("a.jpg");
    a.stamp = *StampOfPicture("a.jpg");
    KeptGame b = HalfPlayed("b.jpg");
    b.stamp = *StampOfPicture("b.jpg");
    {
        // Each block has a keeper of its own, so a game the next one finds must have come through
        // the file.
        GameKeeper keeper;
        ASSERT_TRUE(keeper.Keep(a));
        ASSERT_TRUE(keeper.Keep(b));
    }
    {
        GameKeeper keeper;
        EXPECT_FALSE(keeper.Resume("a.jpg", {3, 4})) << "another grid";
    }
    {
        GameKeeper keeper;
        EXPECT_FALSE(keeper.Resume("a.jpg", {4, 3}, true)) << "the same grid of the picture scaled down whole";
    }
    {
        GameKeeper keeper;
        ASSERT_TRUE(keeper.Resume("a.jpg", {4, 3}));
        // The new content is 19 bytes where the old had 5, so the file differs in length as well
        // as in content.
        folder.Write("a.jpg", "changed, and longer");
        EXPECT_FALSE(keeper.Resume("a.jpg", {4, 3}));
        // Forgetting a game that was never kept must leave the others alone.
        keeper.Forget("nothing kept", {4, 3});
        // This is the next write after the change, and it leaves out the game of a.jpg, whose
        // stamp no longer fits its file.
        ASSERT_TRUE(keeper.Keep(b));
    }
    const std::vector<KeptGame> left = ParseKeptGames(folder.Read(kKeptGamesFile));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].picture, "b.jpg");
    EXPECT_EQ(testing_support::Names(folder.Path()), (std::vector<std::string> {"a.jpg", "b.jpg", "games.dat"}))
        << "no scratch file left behind";
}

TEST(GameKeeper, APictureIsKnownByAnyOfItsNames)
{
    testing_support::TempFolder folder;
    testing_support::ScopedCurrentDir inside(folder.Path());
    folder.Write("a.jpg", "picture");
    KeptGame a = HalfPlayed("a.jpg");
    a.stamp = *StampOfPicture("a.jpg");
    {
        GameKeeper keeper;
        ASSERT_TRUE(keeper.Keep(a));
    }
    GameKeeper keeper;
    ASSERT_TRUE(keeper.Resume(folder.File("a.jpg"), {4, 3})) << "the same file by its full name";
    KeptGame renamed = a;
    // Kept again under the full name, the game replaces the entry with the relative one, and the
    // file then holds the name used last.
    renamed.picture = folder.File("a.jpg");
    ASSERT_TRUE(keeper.Keep(renamed));
    const std::vector<KeptGame> kept = ParseKeptGames(folder.Read(kKeptGamesFile));
    ASSERT_EQ(kept.size(), 1u) << "one game for one picture";
    EXPECT_EQ(kept[0].picture, folder.File("a.jpg"));
}

// One picture played at two grids and as both cuts keeps three games; each
// ends on its own, and none is lost by resuming another.
TEST(GameKeeper, EachGridAndCutOfAPictureKeepsItsOwnGame)
{
    testing_support::TempFolder folder;
    testing_support::ScopedCurrentDir inside(folder.Path());
    folder.Write("a.jpg", "picture");
    KeptGame corner = HalfPlayed("a.jpg");
    corner.stamp = *StampOfPicture("a.jpg");
    // Same picture, same grid, and only the cut differs; the 9 seconds against 75 would betray a
    // mix-up of the two.
    KeptGame scaled = corner;
    scaled.scaled = true;
    scaled.elapsedSeconds = 9;
    KeptGame small;
    {
        puzzle::Board board;
        puzzle::RandomGenerator random;
        puzzle::AssignEdgeCodes(board, 3, 3, random);
        puzzle::TrayStack tray;
        puzzle::DealPieces(tray, 9, random);
        small = CaptureGame("a.jpg", corner.stamp, board, {3, 3}, tray, 20);
    }
    {
        GameKeeper keeper;
        ASSERT_TRUE(keeper.Keep(corner));
        ASSERT_TRUE(keeper.Keep(scaled));
        ASSERT_TRUE(keeper.Keep(small));
        // Asking for a grid without a game must not disturb the games there are, and the write
        // that follows would carry any such loss into the file.
        EXPECT_FALSE(keeper.Resume("a.jpg", {5, 3})) << "a grid never played";
        ASSERT_TRUE(keeper.Keep(small)) << "a write after a miss";
    }
    {
        GameKeeper keeper;
        const auto a = keeper.Resume("a.jpg", {4, 3});
        const auto b = keeper.Resume("a.jpg", {4, 3}, true);
        const auto c = keeper.Resume("a.jpg", {3, 3});
        // The three results are checked together before they are dereferenced.
        ASSERT_TRUE(a && b && c);
        ExpectSame(*a, corner);
        ExpectSame(*b, scaled);
        ExpectSame(*c, small);
        keeper.Forget("a.jpg", {4, 3}, true);  // the scaled game was won
    }
    // A new keeper sees only what the file holds, so the forgotten game must be gone from the disk
    // as well.
    GameKeeper keeper;
    EXPECT_TRUE(keeper.Resume("a.jpg", {4, 3}));
    EXPECT_FALSE(keeper.Resume("a.jpg", {4, 3}, true));
    EXPECT_TRUE(keeper.Resume("a.jpg", {3, 3}));
    EXPECT_EQ(ParseKeptGames(folder.Read(kKeptGamesFile)).size(), 2u);
}
