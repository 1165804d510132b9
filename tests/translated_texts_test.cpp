// The game in the player's language: its own texts, its boxes' buttons and
// its failures, and every text that stands in a fixed place fitting there.
#include "app/main_window.h"
#include "app/window_layout.h"
#include "chooser/image_chooser.h"
#include "chooser/preview_fit.h"
#include "chooser/preview_marking.h"
#include "play/clock_text.h"
#include "play/pause_rules.h"
#include "play/spoken_text.h"
#include "puzzle/board_picture.h"
#include "toolkit/player_language.h"
#include "ui/error_box.h"
#include "ui/pause_cover.h"
#include "ui/picture_control.h"
#include "ui/picture_button.h"
#include "ui/text_label.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

namespace {

// Every test leaves the English texts in place for the tests after it.
class TranslatedTexts : public testing::Test {
protected:
    ~TranslatedTexts() override { toolkit::UseLanguage(QStringLiteral("en")); }
};

TEST_F(TranslatedTexts, BoxesAndFailuresSpeakTheLanguageAndKeepWhatTheyQuote)
{
    toolkit::UseLanguage(QStringLiteral("de"));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Quiltara"), QString(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
    EXPECT_EQ(ui::ErrorBoxText("Disk full"), QStringLiteral("Datenträger voll."));
    // A path that looks like a place holder stays as it is.
    EXPECT_EQ(ui::ErrorBoxText("Cannot open file \"/tmp/a %2.jpg\". No such file or directory"),
              QStringLiteral("Die Datei „/tmp/a %2.jpg“ lässt sich nicht öffnen. No such file or directory."));
    EXPECT_EQ(ui::ErrorBoxText("Something new"), QStringLiteral("Something new."));
    toolkit::UseLanguage(QStringLiteral("ja"));
    EXPECT_EQ(ui::ErrorBoxText("Disk full"), QStringLiteral("ディスクがいっぱいです。"));
    EXPECT_EQ(ui::ErrorBoxText("Cannot open file \"/x.jpg\". E"), QStringLiteral("ファイル「/x.jpg」を開けません。E."));
}

TEST_F(TranslatedTexts, CountedWordsTakeEachLanguagesPluralForms)
{
    const struct {
        const char* language;
        int count;
        const char* text;
    } cases[] = {
        {"en", 1, "The board is full, but 1 piece is not in its place"},
        {"en", 2, "The board is full, but 2 pieces are not in their places"},
        {"de", 1, "Das Spielfeld ist voll, aber 1 Teil liegt nicht an seinem Platz"},
        {"ru", 1, "Поле заполнено, но 1 деталь лежит не на своём месте"},
        {"ru", 3, "Поле заполнено, но 3 детали лежат не на своих местах"},
        {"ru", 11, "Поле заполнено, но 11 деталей лежат не на своих местах"},
        {"pl", 22, "Plansza jest pełna, ale 22 elementy nie leżą na swoich miejscach"},
        {"pl", 5, "Plansza jest pełna, ale 5 elementów nie leży na swoich miejscach"},
        {"ja", 2, "盤面は埋まりましたが、2 ピースが正しい位置にありません"},
    };
    for (const auto& c : cases) {
        toolkit::UseLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(play::MisplacedText(c.count), c.text) << c.language << ' ' << c.count;
    }
}

TEST_F(TranslatedTexts, ALanguageWithoutTranslationFallsBackToEnglish)
{
    toolkit::UseLanguage(QStringLiteral("xx"));
    EXPECT_EQ(play::PausedTitle(), QStringLiteral("Paused"));
    EXPECT_EQ(play::ClockText(0, false), "TIME");
}

// The clock's face is one it names (Tahoma, or the DejaVu Sans the game
// depends on), never the font configuration's pick for the session's
// language, which in Japanese is a thinner face.
TEST_F(TranslatedTexts, TheClockKeepsOneFaceInEveryLanguage)
{
    TForm1 english;
    const QString face = QFontInfo(english.Label1->font()).family();
    EXPECT_TRUE(english.Label1->font().families().contains(face)) << face.toStdString();
    for (const QString& language : toolkit::ShippedLanguages()) {
        toolkit::UseLanguage(language);
        TForm1 form;
        EXPECT_EQ(QFontInfo(form.Label1->font()).family(), face) << language.toStdString();
    }
}

// The widest run of text that the line breaker may not break, as a wrapped
// line holds it: words, and in Japanese the runs between break points.
int WidestUnbreakable(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype from = 0, to = breaks.toNextBoundary(); to != -1; from = to, to = breaks.toNextBoundary())
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(from, to - from).trimmed()));
    return widest;
}

// The covers of a pause, on the narrowest and the widest board and on the
// tray (the same at every grid), in the fonts the cover chooses: the title
// on one line, the hint wrapped at break points, all of it on the sheet.
void ExpectPauseSheetsFit(const TForm1& form)
{
    const auto* tray = form.findChild<ui::PauseCover*>(QStringLiteral("TrayCover"));
    ASSERT_NE(tray, nullptr);
    const struct {
        const char* sheet;
        QSize size;
        QString title;
    } sheets[] = {
        {"board 3 x 3", LayOutMainWindow({3, 3}).boardPanel.size(), play::PausedTitle()},
        {"board 10 x 10", LayOutMainWindow({10, 10}).boardPanel.size(), play::PausedTitle()},
        {"tray", form.Image2->size(), QString()},
    };
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.sheet);
        const ui::PauseCover::Words words = ui::PauseCover::LayOut(sheet.size, sheet.title, play::ResumeHint(), tray->font());
        const QRect whole(QPoint(0, 0), sheet.size);
        const QFontMetrics title(words.titleFont);
        EXPECT_LE(title.horizontalAdvance(sheet.title), words.titleArea.width()) << "pause title";
        EXPECT_LE(title.height(), words.titleArea.height()) << "pause title";
        const QFontMetrics hint(words.hintFont);
        EXPECT_LE(WidestUnbreakable(hint, play::ResumeHint()), words.hintArea.width()) << "pause hint";
        const QRect wrapped = hint.boundingRect(words.hintArea, words.hintAlignment, play::ResumeHint());
        EXPECT_LE(wrapped.height(), words.hintArea.height()) << "pause hint";
        EXPECT_TRUE(whole.contains(words.hintArea)) << "pause hint";
    }
}

// Rendered with the fonts the skin asks for, in the places the smallest
// window gives them; tooltips and boxes grow with their text and are free.
TEST_F(TranslatedTexts, EveryTranslatedTextFitsItsPlace)
{
    const puzzle::GridSize smallest {3, 3};
    const MainWindowLayout layout = LayOutMainWindow(smallest);
    for (const QString& language : QStringList {QStringLiteral("en")} + toolkit::ShippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        toolkit::UseLanguage(language);

        TForm1 form;
        const QString clock = QString::fromStdString(play::ClockText(0, false));
        EXPECT_LE(QFontMetrics(form.Label1->font()).horizontalAdvance(clock), form.Label1->width()) << "clock";

        ExpectPauseSheetsFit(form);

        QFont waiting(QStringLiteral("Verdana"));
        waiting.setPointSize(16);
        const QPoint waitingAt = puzzle::WaitingTextPosition(layout.window.width(), smallest.rows);
        EXPECT_LE(waitingAt.x() + QFontMetrics(waiting).horizontalAdvance(TForm1::tr("Wait a moment...")),
                  layout.boardPanel.right())
            << "waiting";

        TForm2 chooser(nullptr);
        EXPECT_LE(chooser.WholePictureBox->geometry().right(), chooser.width() - 4) << "whole picture";
        EXPECT_LE(QFontMetrics(chooser.RefusalLabel->font()).horizontalAdvance(chooser::RefusalReason({2, 2})),
                  chooser.RefusalLabel->width())
            << "refusal";
        // A best time beside the widest grid label, where the chooser's edge
        // pushes it left: clear of the label and of the preview above.
        chooser.Label1->setText(QStringLiteral("10 x 10"));
        chooser.Label1->adjustSize();
        chooser.Label1->move(chooser::CentredInPreviewPart(chooser.Label1->width()), chooser.Label1->y());
        chooser.BestTimeLabel->setText(TForm1::tr("best %1").arg(QStringLiteral("12:34")));
        chooser.BestTimeLabel->adjustSize();
        const QSize best = chooser.BestTimeLabel->size();
        const QRect bestPlace(chooser.width() - 4 - best.width(), chooser.Label1->geometry().bottom() - best.height() - 2,
                              best.width(), best.height());
        EXPECT_FALSE(bestPlace.intersects(chooser.Label1->geometry())) << "best time";
        EXPECT_FALSE(bestPlace.intersects(chooser.Image1->geometry())) << "best time";
    }
}

}  // namespace
