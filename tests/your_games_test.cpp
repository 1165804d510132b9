// The player's games as the window lists them: kept games of pictures that
// are there, gone or changed; records with the names and days of their wins;
// and the small pictures, decoded beside the window.
#include "play/small_pictures.h"
#include "play/win_notes.h"
#include "play/your_games.h"
#include "play/kept_games_file.h"
#include "toolkit/jpeg_file.h"
#include "puzzle/grid_choice.h"
#include "puzzle/random.h"
#include "tests/support/temp_folder.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

using namespace play;
using testing_support::ScopedCurrentDir;
using testing_support::TempFolder;

namespace {

/// A game of the picture at the grid with the first `placed` pieces at home.
KeptGame GameOf(const std::string& picture, puzzle::GridSize grid, int placed, bool scaled = false, int seconds = 75)
{
    // Board and tray are dealt as for a fresh game first, then edited below, so the captured game
    // carries edge codes and a tray order like one being played.
    puzzle::Board board;
    puzzle::RandomGenerator random;
    puzzle::AssignEdgeCodes(board, grid.columns, grid.rows, random);
    puzzle::TrayStack tray;
    puzzle::DealPieces(tray, grid.columns * grid.rows, random);
    // Pieces count from zero: with placed at 2, pieces 0 and 1 go to their home cells and the
    // others stay in the tray. Placed must not exceed columns times rows.
    for (int piece = 0; piece < placed; ++piece) {
        const puzzle::CellIndex home = puzzle::HomeCell(piece, grid.rows);
        board.Cell(home.col, home.row).Occupant = piece;
        // A piece on the board must leave the tray as well, or the captured game would hold it
        // twice. Its slot is emptied in place, so the other pieces keep their positions.
        for (int slot = 0; slot < tray.StackSize; ++slot)
            if (tray.PieceStack[slot] == piece)
                tray.PieceStack[slot] = puzzle::NoPiece;
    }
    // A picture that is not there yields no stamp, as with pics/gone.jpg. The made-up stamp lets a
    // game of it be captured all the same.
    const PictureStamp stamp = StampOfPicture(picture).value_or(PictureStamp {1, 2, 3});
    KeptGame game = CaptureGame(picture, stamp, board, grid, tray, seconds);
    // CaptureGame is not told about scaling, so the flag is set on its result.
    game.scaled = scaled;
    return game;
}

std::string Key(char c)
{
    // The parentheses matter: they ask for 64 copies of c. Braces would pick the list constructor
    // and give a string of two characters.
    return std::string(64, c);
}

class YourGamesFiles : public testing::Test {
protected:
    // The folder is declared before inside_, so it exists when its path is read here, and it is
    // destroyed after inside_. The relative paths in the tests are then found both through the
    // folder and through the current directory.
    YourGamesFiles() : inside_(folder.Path())
    {
        // This comes to 294 by 187 pixels, and the tests use the picture with a 4 by 3 grid.
        folder.WritePicture("pics/here.jpg", 71 * 4 + 10, 59 * 3 + 10);
        folder.WritePicture("pics/changed.jpg", 71 * 4 + 10, 59 * 3 + 10);
        folder.WritePicture("pics/large.jpg", 1600, 1200);
    }

    TempFolder folder;

private:
    ScopedCurrentDir inside_;
};

}  // namespace

TEST_F(YourGamesFiles, EachKeptGameIsListedInOrderWithItsPictureHereGoneOrChanged)
{
    // The order counts: the expected table and the check of the seconds both go by index. The
    // large picture appears three times, differing in grid or scaling, and each must stay an entry
    // of its own.
    const std::vector<KeptGame> games = {
        GameOf("pics/here.jpg", {4, 3}, 2),
        GameOf("pics/gone.jpg", {5, 5}, 0),
        GameOf("pics/changed.jpg", {4, 3}, 12),
        GameOf("pics/large.jpg", {10, 10}, 3, false, 4000),
        GameOf("pics/large.jpg", {10, 10}, 0, true),
        GameOf("pics/large.jpg", {6, 5}, 1, true),
    };
    // The file changes after its game was kept.
    folder.WritePicture("pics/changed.jpg", 71 * 4 + 10, 59 * 3 + 11);
    // The games pass through the file's text instead of being handed over directly, so writing and
    // reading are tested together. The two nullopt arguments stand for the texts of the best times
    // and the win notes.
    const YourGames listed = EntriesFrom(FormatKeptGames(games), std::nullopt, std::nullopt);

    const struct {
        const char* name;
        PictureState state;
        int placed;
        int pieces;
        bool scaled;
    } expected[] = {
        {"here.jpg", PictureState::Present, 2, 12, false},  {"gone.jpg", PictureState::Gone, 0, 25, false},
        {"changed.jpg", PictureState::Changed, 12, 12, false}, {"large.jpg", PictureState::Present, 3, 100, false},
        {"large.jpg", PictureState::Present, 0, 100, true},  {"large.jpg", PictureState::Present, 1, 30, true},
    };
    // An assertion rather than an expectation, because the loop below indexes the list up to this
    // size.
    ASSERT_EQ(listed.games.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const GameEntry& entry = listed.games[i];
        EXPECT_EQ(entry.name, expected[i].name);
        EXPECT_EQ(entry.state, expected[i].state);
        EXPECT_EQ(entry.placed, expected[i].placed);
        EXPECT_EQ(entry.pieces, expected[i].pieces);
        EXPECT_EQ(entry.game.scaled, expected[i].scaled);
        // Compared with the game that went in: 4000 seconds for the fourth, the default 75 for the
        // others.
        EXPECT_EQ(entry.game.elapsedSeconds, games[i].elapsedSeconds);
    }
    EXPECT_TRUE(EntriesFrom(std::string("quiltara-games 9\n"), std::nullopt, std::nullopt).games.empty())
        << "a file of another version lists nothing";
}

TEST_F(YourGamesFiles, RecordsCarryTheNamesAndDaysTheirWinsWereNoted)
{
    BestTimes times;
    // This win gets no note further down, so its record must come out without a name or a day.
    RecordWin(times, {Key('a'), {4, 3}, 100});  // won before names were noted
    RecordWin(times, {Key('b'), {5, 5}, 200});
    RecordWin(times, {Key('c'), {4, 3}, 90});
    // A slower second win at the same picture and grid: the best must stay at 200, while the
    // recent list has to show both wins.
    RecordWin(times, {Key('b'), {5, 5}, 250});
    WinNotes notes;
    // The fixture never writes pics/gone.jpg, so the name can come only from the note, not from a
    // file on disk.
    NoteWin(notes, {Key('b'), {5, 5}, 200}, "pics/gone.jpg", 1'700'000'000);
    NoteWin(notes, {Key('c'), {4, 3}, 90}, "pics/here.jpg", 1'700'100'000);
    NoteWin(notes, {Key('b'), {5, 5}, 250}, "pics/gone.jpg", 1'700'200'000);
    // Read back through their own files' text, as the window reads them.
    const YourGames listed = EntriesFrom(std::nullopt, FormatBestTimes(times), FormatWinNotes(ParseWinNotes(FormatWinNotes(notes))));

    ASSERT_EQ(listed.best.size(), 3u);
    EXPECT_EQ(listed.best[0].name, "gone.jpg");
    EXPECT_TRUE(listed.best[0].gone) << "a picture that is gone still shows its name";
    EXPECT_EQ(listed.best[0].seconds, 200) << "the best, not the latest";
    EXPECT_EQ(listed.best[1].name, "here.jpg");
    EXPECT_FALSE(listed.best[1].gone);
    EXPECT_EQ(listed.best[2].name, "") << "a record from before names were noted";

    ASSERT_EQ(listed.recent.size(), 4u);
    // The expected order is newest first, with the win that has no day last. The two wins of the
    // same picture are told apart by their days.
    const std::optional<std::int64_t> days[] = {1'700'200'000, 1'700'100'000, 1'700'000'000, std::nullopt};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(listed.recent[i].when, days[i]) << i;
    EXPECT_EQ(listed.recent[0].seconds, 250);
}

TEST(WinNotes, DamagedLinesAreLeftOutAndTheRestKept)
{
    // The path holds a space on purpose: it has to be read to the end of the line, not to the next
    // blank.
    const std::string good = "name " + Key('a') + " pics/a b.jpg";
    const struct {
        const char* why;
        std::string line;
    } damaged[] = {
        {"short key", "name " + Key('a').substr(1) + " x.jpg"},
        {"no path", "name " + Key('b') + " "},
        {"carriage return in the path", "name " + Key('b') + " a\rb.jpg"},
        {"upper-case key", "name " + std::string(64, 'A') + " x.jpg"},
        {"grid too large", "win 5 " + Key('a') + " 11 3 20"},
        {"negative time", "win 5 " + Key('a') + " 4 3 -1"},
        {"left over", "win 5 " + Key('a') + " 4 3 20 7"},
        {"unknown word", "best " + Key('a') + " 4 3 20"},
    };
    for (const auto& bad : damaged) {
        SCOPED_TRACE(bad.why);
        // The damaged line stands between the header and two good lines. A reader that stopped at
        // it would return nothing, and one that accepted it would return a second name or a second
        // win, so the counts of one catch both mistakes.
        const WinNotes notes = ParseWinNotes("quiltara-wins 1\n" + bad.line + "\n" + good + "\nwin 9 " + Key('a') + " 4 3 20\n");
        ASSERT_EQ(notes.names.size(), 1u);
        EXPECT_EQ(notes.names[0].path, "pics/a b.jpg");
        ASSERT_EQ(notes.wins.size(), 1u);
        EXPECT_EQ(notes.wins[0].when, 9);
    }
    // The name line is valid here, so only the unknown version in the header can make the result
    // empty.
    EXPECT_TRUE(ParseWinNotes("quiltara-wins 2\n" + good + "\n").names.empty());

    // A path the file could not give back is not noted; the win still is.
    WinNotes notes;
    // A line break in the path would split the note into two lines when written out.
    NoteWin(notes, {Key('c'), {3, 3}, 5}, "a\nb.jpg", 1);
    EXPECT_TRUE(notes.names.empty());
    EXPECT_EQ(notes.wins.size(), 1u);
}

TEST_F(YourGamesFiles, AKeptGameIsTakenUpWithTheChoiceOfWholePictureThatMadeIt)
{
    const toolkit::JpegHeader large = toolkit::ReadJpegHeader("pics/large.jpg");
    const toolkit::JpegHeader small = toolkit::ReadJpegHeader("pics/here.jpg");
    // The corner of a large picture, at its largest grid: only without the whole picture.
    EXPECT_EQ(WholePictureForGame(large, GameOf("pics/large.jpg", {10, 10}, 0, false), true), false);
    // The grid is asked for rather than written down, so the game below is one that the whole
    // picture really gives.
    const puzzle::GridSize wholeGrid = puzzle::UsePicture(large, true).grid;
    // The last argument is the player's present choice. In both checks of the large picture it is
    // the opposite of the answer, so simply handing it back would fail.
    EXPECT_EQ(WholePictureForGame(large, GameOf("pics/large.jpg", wholeGrid, 0, true), false), true);
    // A small picture is the same puzzle either way: the player's choice stays.
    EXPECT_EQ(WholePictureForGame(small, GameOf("pics/here.jpg", {4, 3}, 0), true), true);
    EXPECT_EQ(WholePictureForGame(small, GameOf("pics/here.jpg", {4, 3}, 0), false), false);
    EXPECT_EQ(WholePictureForGame(small, GameOf("pics/here.jpg", {9, 9}, 0), false), std::nullopt)
        << "no choice makes this picture that game";
}

TEST_F(YourGamesFiles, SmallPicturesFitTheirBoxAndShowThePuzzlesPart)
{
    const QSize box(96, 72);
    const QImage whole = DecodeSmallPicture("pics/large.jpg", {10, 10}, true, box);
    // The whole picture's cut leaves out a centred sliver: the small picture
    // is that part, filling the box one way.
    const QRect wholePart = puzzle::CutPart(puzzle::UsePicture(toolkit::ReadJpegHeader("pics/large.jpg"), true, {10, 10}));
    // A null image measures 0 by 0, which would leave the ratio and the pixels read further down
    // without meaning.
    ASSERT_FALSE(whole.isNull());
    EXPECT_TRUE(whole.width() == 96 || whole.height() == 72) << whole.width() << " x " << whole.height();
    EXPECT_LE(whole.width(), 96);
    EXPECT_LE(whole.height(), 72);
    // The tolerance allows for rounding to whole pixels: 96 by 72 has the ratio 1.333 and 96 by 71
    // has 1.352, a difference of about 0.019.
    EXPECT_NEAR(double(whole.width()) / whole.height(), double(wholePart.width()) / wholePart.height(), 0.03);
    const QImage corner = DecodeSmallPicture("pics/large.jpg", {10, 10}, false, box);
    ASSERT_FALSE(corner.isNull());
    EXPECT_LE(corner.width(), 96);
    EXPECT_LE(corner.height(), 72);
    // The corner ends where the cut's part ends, the whole where the picture does.
    const QRect part = puzzle::CutPart(puzzle::UsePicture(toolkit::ReadJpegHeader("pics/large.jpg"), false, {10, 10}));
    const QImage source = toolkit::DecodeJpeg("pics/large.jpg");
    // The sum of the differences in red, green and blue, from 0 for equal colours to 765 between
    // black and white.
    auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    // QRect's right and bottom name the last pixel inside the rectangle, so nothing is subtracted
    // here, unlike for the width and height below.
    const QRgb partEnd = source.pixel(part.right(), part.bottom());
    const QRgb pictureEnd = source.pixel(source.width() - 1, source.height() - 1);
    ASSERT_GT(distance(partEnd, pictureEnd), 96) << "the test picture tells the two ends apart";
    const QRgb cornerEnd = corner.pixel(corner.width() - 1, corner.height() - 1);
    const QRgb wholeEnd = whole.pixel(whole.width() - 1, whole.height() - 1);
    // A shrunken pixel need not equal any source pixel, so the test asks which of the two ends it
    // is nearer to.
    EXPECT_LT(distance(cornerEnd, partEnd), distance(cornerEnd, pictureEnd));
    EXPECT_LT(distance(wholeEnd, pictureEnd), distance(wholeEnd, partEnd));
    EXPECT_TRUE(DecodeSmallPicture("pics/gone.jpg", {4, 3}, false, box).isNull());
    folder.Write("pics/broken.jpg", "not a picture");
    EXPECT_TRUE(DecodeSmallPicture("pics/broken.jpg", {4, 3}, false, box).isNull());

    // The loader hands every picture over on the thread that owns it.
    int argc = 0;
    // Qt keeps a reference to argc, so the variable has to outlive the application object. The
    // application is made before the loader and therefore destroyed after it.
    QCoreApplication app(argc, nullptr);
    SmallPictureLoader loader(box);
    std::vector<int> ready;
    // Without a context object the lambda runs in whichever thread emits the signal, so the thread
    // check inside it really tests where Ready is emitted.
    QObject::connect(&loader, &SmallPictureLoader::Ready, [&](int index, const QImage& picture) {
        EXPECT_EQ(QThread::currentThread(), app.thread());
        // The missing picture at index 1 is reported too, as a null image, not passed over.
        EXPECT_EQ(picture.isNull(), index == 1) << index;
        ready.push_back(index);
    });
    loader.Load({{"pics/here.jpg", {4, 3}, false}, {"pics/gone.jpg", {4, 3}, false}, {"pics/large.jpg", {6, 5}, true}});
    loader.WaitForDecodes();
    // Finished decodes are not yet delivered pictures: the results reach this thread through its
    // event loop, which has to run once.
    QCoreApplication::processEvents();
    // The decodes may finish in any order. Sorted, the list shows that each index came exactly
    // once.
    std::sort(ready.begin(), ready.end());
    EXPECT_EQ(ready, (std::vector<int> {0, 1, 2}));
}
