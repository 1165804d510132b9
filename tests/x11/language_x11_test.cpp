// The real program in the session's language: the chooser's title, the
// board's name as a screen reader hears it, and the toolkit's own Yes and No
// in the lamp's question.
#include "tests/x11/program_test.h"

#include "play/kept_games_file.h"
#include "puzzle/random.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <fstream>
#include <sstream>
#include <thread>

using namespace x11_harness;

namespace {

struct Language {
    const char* code;      ///< as in LANGUAGE
    const char* lang;      ///< as in LANG
    const char* board;     ///< the board's accessible name
    const char* settings;  ///< the chooser's title
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.code;
}

const Language kLanguages[] = {
    {"de", "de_DE.UTF-8", "Spielfeld", "Puzzle-Einstellungen"},
    {"ja", "ja_JP.UTF-8", "盤面", "パズルの設定"},
    {"ru", "ru_RU.UTF-8", "Поле", "Настройки пазла"},
};

const char* const kPicture = "pictures/puzzle.jpg";  // 250 x 200: 3 x 3
const QPoint kLamp(204 + 80 + 27, 265 + 20);
const QPoint kClose(204 + 120 + 9, 10 + 9);

// A button's text as Qt's own translation for the language gives it, without
// the mark of its key, as a screen reader hears it.
QString ToolkitButton(const char* code, const char* english)
{
    QTranslator translator;
    if (!translator.load(QStringLiteral("qtbase_") + QLatin1String(code),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return {};
    return translator.translate("QPlatformTheme", english).remove(QLatin1Char('&'));
}

class LanguageOnX : public ProgramTest, public testing::WithParamInterface<Language> {
protected:
    // One piece on the board, so that the lamp asks before it stops the game.
    void WriteGameWithAPiecePlaced()
    {
        WriteFlatBackground(qRgb(120, 170, 140));
        folder.WritePicture(kPicture, 250, 200);
        folder.Write("settings.dat", std::string(kPicture) + "\r\n");
        puzzle::Board board;
        puzzle::RandomGenerator random;
        puzzle::AssignEdgeCodes(board, 3, 3, random);
        puzzle::TrayStack tray;
        tray.StackSize = 9;
        tray.StackTop = 8;
        for (int slot = 0; slot < 9; ++slot)
            tray.PieceStack[slot] = slot;
        board.Cell(1, 1).Occupant = 4;
        tray.PieceStack[4] = puzzle::NoPiece;
        const std::vector<play::KeptGame> games {
            play::CaptureGame(kPicture, *play::StampOfPicture(folder.File(kPicture)), board, {3, 3}, tray, 30)};
        folder.Write(play::kKeptGamesFile, play::FormatKeptGames(games));
    }
};

TEST_P(LanguageOnX, ChooserQuestionAndNamesSpeakTheSessionsLanguage)
{
    const Language& language = GetParam();
    const QString yes = ToolkitButton(language.code, "&Yes");
    const QString no = ToolkitButton(language.code, "&No");
    ASSERT_FALSE(yes.isEmpty()) << "no toolkit translation for " << language.code;
    ASSERT_NE(yes, QStringLiteral("Yes"));
    WriteGameWithAPiecePlaced();
    extraEnvironment = {std::string("LANGUAGE=") + language.code, std::string("LANG=") + language.lang};
    StartServer({1280, 1024});
    // The walker reads the tree once the question's Yes is there.
    const std::string tree = folder.File("tree.txt");
    const std::string script =
        "export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; unset NO_AT_BRIDGE; \"$0\" & game=$!; "
        "\"$1\" Quiltara 60 \"$3\" '.*' > \"$2.part\"; status=$?; mv \"$2.part\" \"$2\"; wait $game; exit $status";
    StartProgram({"/usr/bin/dbus-run-session", "--", "/bin/sh", "-c", script, QUILTARA_PROGRAM,
                  QUILTARA_ACCESSIBILITY_TREE, tree, yes.toStdString()},
                 folder.Path(), folder.File("home"));
    const auto window = WaitForWindow();
    ASSERT_TRUE(window);
    const QRect place = X().Geometry(*window);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the first paint
    ClickAt(place.topLeft() + kLamp);
    ASSERT_TRUE(WaitForWindow(kBoxTitle)) << "no question";
    ASSERT_TRUE(WaitUntil([&] { return std::ifstream(tree).good(); }, std::chrono::seconds(70)))
        << "the walker did not finish";
    std::ifstream in(tree);
    std::stringstream read;
    read << in.rdbuf();
    const QString text = QString::fromStdString(read.str());
    EXPECT_TRUE(text.contains(QStringLiteral("push button\t") + yes + QLatin1Char('\t'))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("push button\t") + no + QLatin1Char('\t'))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1Char('\t') + QString::fromUtf8(language.board) + QLatin1Char('\t')))
        << text.toStdString();

    X().TapKey("Escape");  // No: the game goes on
    ASSERT_TRUE(WaitUntil([&] { return X().ViewableWindowsTitled(kBoxTitle).empty(); }));
    X().TapKey("o");
    EXPECT_TRUE(WaitForWindow(language.settings)) << "no chooser titled " << language.settings;
    X().TapKey("Escape");
    ASSERT_TRUE(WaitUntil([&] { return X().ViewableWindowsTitled(language.settings).empty(); }));
    ClickAt(place.topLeft() + kClose);
    EXPECT_TRUE(Program().WaitForExit(kPatience)) << "the program still runs after a close";
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageOnX, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

}  // namespace
