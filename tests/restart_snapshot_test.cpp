// What the window showed, carried across the fresh start of a change of
// size: read back exactly, refused whole when damaged, read only once.
#include "play/kept_games_file.h"
#include "play/restart_snapshot.h"
#include "puzzle/random.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace play;

namespace {

/// A won 3 x 2 game: every piece at home, the tray's slots empty.
RestartSnapshot Won()
{
    puzzle::Board board;
    puzzle::RandomGenerator random;
    puzzle::AssignEdgeCodes(board, 3, 2, random);
    puzzle::TrayStack tray;
    puzzle::DealPieces(tray, 6, random);
    // Dealing filled the tray; this loop empties it again and fills the board. Slots and pieces
    // are both numbered 0 to 5, so one counter serves for both, although slot 2 need not have held
    // piece 2.
    for (int piece = 0; piece < 6; ++piece) {
        const puzzle::CellIndex home = puzzle::HomeCell(piece, 2);
        board.Cell(home.col, home.row).Occupant = piece;
        tray.PieceStack[static_cast<std::size_t>(piece)] = puzzle::NoPiece;
    }
    RestartSnapshot snapshot;
    snapshot.state = RestartSnapshot::State::Won;
    // 83 seconds is 01:23, and the two must agree, because the parser refuses a clock text that
    // does not fit its seconds.
    snapshot.elapsedSeconds = 83;
    snapshot.clockText = "01:23";
    snapshot.centre = {2400, -36};
    snapshot.clockTip = "Solved in 01:23. Best time: 01:10";
    // The space in the picture's name and the size of the stamp's second number test the reader:
    // 1'700'000'000'123'456'789 needs 64 bits and would lose its last digits if it passed through
    // a double.
    snapshot.game = CaptureGame("pictures/a b.jpg", {1234, 1'700'000'000'123'456'789, 42}, board, {3, 2}, tray, 0);
    return snapshot;
}

// Changes the first occurrence only. A pattern that is not found fails the test and the text comes
// back unchanged, so a later change of the format cannot leave a damage case quietly parsing an
// undamaged text.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

}  // namespace

TEST(RestartSnapshot, ReadsBackExactly)
{
    RestartSnapshot stopped = Won();
    stopped.state = RestartSnapshot::State::Stopped;
    stopped.clockText = "00:00";
    // -1 is the lowest count the parser takes; -2 is among the damaged texts of the next test.
    stopped.elapsedSeconds = -1;
    stopped.clockTip.clear();
    // It gets no game, so the form without a board is covered too; a running snapshot that has a
    // board is refused.
    RestartSnapshot running;
    running.showTime = false;
    running.clockText = "TIME";
    running.centre = {-5, 7};
    for (const RestartSnapshot& written : {Won(), stopped, running}) {
        const std::string text = FormatRestartSnapshot(written);
        const std::optional<RestartSnapshot> read = ParseRestartSnapshot(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(read->state, written.state);
        EXPECT_EQ(read->elapsedSeconds, written.elapsedSeconds);
        EXPECT_EQ(read->showTime, written.showTime);
        EXPECT_EQ(read->clockText, written.clockText);
        EXPECT_EQ(read->centre, written.centre);
        EXPECT_EQ(read->clockTip, written.clockTip);
        // Both must have a game, or neither, before the block below looks inside them.
        ASSERT_EQ(read->game.has_value(), written.game.has_value());
        if (written.game) {
            EXPECT_EQ(read->game->picture, written.game->picture);
            EXPECT_EQ(read->game->stamp, written.game->stamp);
            EXPECT_EQ(read->game->edges, written.game->edges);
            EXPECT_EQ(read->game->occupants, written.game->occupants);
            EXPECT_EQ(read->game->stack, written.game->stack);
        }
    }
}

TEST(RestartSnapshot, ADamagedSnapshotGivesNothing)
{
    const std::string good = FormatRestartSnapshot(Won());
    // The same game formatted on its own, as a source for the cases that need its board line or a
    // whole game block. The board line must also occur in the good text; it does, since both calls
    // put each piece in its home cell.
    const std::string gameText = FormatKeptGames({*Won().game});
    const std::string board = gameText.substr(gameText.find("board "), gameText.find('\n', gameText.find("board ")) - gameText.find("board "));
    // Each text starts from the good one, apart from the empty one, so that a refusal points at
    // the damage named. For the lines out of order, the inner call takes the state line out and
    // the outer one puts it back before the clock text. The last row adds as many line breaks as
    // the size limit itself, which is too long whatever the good text measures.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another version", Replaced(good, "quiltara-restart 1", "quiltara-restart 2")},
        {"an unknown state", Replaced(good, "state won", "state paused")},
        {"a clock beyond range", Replaced(good, "clock 83 1", "clock 99999999999 1")},
        {"a clock below -1", Replaced(good, "clock 83 1", "clock -2 1")},
        {"a time switch not 0 or 1", Replaced(good, "clock 83 1", "clock 83 2")},
        {"a clock text not of its seconds", Replaced(good, "clock-text 01:23", "clock-text 59:59")},
        {"a clock text of other characters", Replaced(good, "clock-text 01:23", "clock-text <b>01:23")},
        {"a place far off", Replaced(good, "centre 2400 -36", "centre 2400 -360000000")},
        {"a place of one number", Replaced(good, "centre 2400 -36", "centre 2400")},
        {"a tip with a control character", Replaced(good, "Solved in", "Solved\x1b in")},
        {"a tip far too long", Replaced(good, "Solved in", std::string(600, 'x'))},
        {"lines out of order", Replaced(Replaced(good, "state won\n", ""), "clock-text", "state won\nclock-text")},
        {"a won game without its board", good.substr(0, good.find("quiltara-games"))},
        {"a running game with a board", Replaced(good, "state won", "state running")},
        {"a piece twice on the board", Replaced(good, board, "board 0 0 2 3 4 5")},
        {"a second game after the first", good + gameText.substr(gameText.find("game "))},
        {"a damaged game before a sound one",
         Replaced(good, "\ngame ", "\ngame 1 3 2 0 0\npicture x.jpg\n" + std::string("game "))},
        {"cut short", good.substr(0, good.size() - 5)},
        {"beyond the size limit", good + std::string(kLongestRestartSnapshot, '\n')},
    };
    // Without this check a parser that refused everything would pass all the cases.
    ASSERT_TRUE(ParseRestartSnapshot(good));
    for (const auto& c : cases)
        EXPECT_FALSE(ParseRestartSnapshot(c.text)) << c.what;
}

TEST(RestartSnapshot, IsReadOnceAndRemovedWhateverItHeld)
{
    testing_support::TempFolder folder;
    const std::string file = folder.File(kRestartSnapshotFile);
    folder.Write(kRestartSnapshotFile, FormatRestartSnapshot(Won()));
    const std::optional<RestartSnapshot> first = TakeRestartSnapshot(file);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->state, RestartSnapshot::State::Won);
    EXPECT_FALSE(std::filesystem::exists(file));
    // The first call removed the file, so a second start finds nothing to restore.
    EXPECT_FALSE(TakeRestartSnapshot(file));

    // The opening lines are sound but the rest is absent. The file must go all the same, or each
    // later start would meet it again.
    folder.Write(kRestartSnapshotFile, "quiltara-restart 1\nstate won\n");
    EXPECT_FALSE(TakeRestartSnapshot(file));
    EXPECT_FALSE(std::filesystem::exists(file)) << "a damaged snapshot stays behind";

    folder.Write(kRestartSnapshotFile, FormatRestartSnapshot(Won()));
    RemoveRestartSnapshot(file);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(RestartSnapshot, TheWindowKeepsItsCentreWithinItsScreen)
{
    const std::vector<QRect> screens {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)};
    // The expected corner is the centre less half the size, then moved to fit the screen. In the
    // second row 1250 - 200 = 1050 would end at 1450, past the edge at 1280, so x becomes 1280 -
    // 400 = 880; 100 - 150 = -50 becomes 0. In the last row the window cannot fit, and the
    // top-left corner takes precedence over the bottom-right.
    const struct {
        QPoint centre;
        QSize size;
        QPoint topLeft;
    } cases[] = {
        {{640, 512}, {400, 300}, {440, 362}},    // wholly on the screen: centred there
        {{1250, 100}, {400, 300}, {880, 0}},     // pushed back left and down onto its own screen
        {{1300, 1050}, {400, 300}, {1280, 780}}, // by a corner of the second screen: wholly on that one
        {{-500, 2000}, {400, 300}, {0, 724}},    // off every screen: onto the first
        {{3100, 500}, {400, 300}, {2800, 350}},  // the right edge of the second screen
        {{640, 512}, {1500, 1200}, {0, 0}},      // larger than its screen: the top-left on it
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceAroundCentre(c.centre, c.size, screens), c.topLeft) << c.centre.x() << ", " << c.centre.y();
}
