// The help page goes to the desktop's handler; where none opens it, our own
// viewer shows it.
#include "tests/support/chooser_driver.h"
#include "tests/support/temp_folder.h"
#include "toolkit/file_names.h"
#include "ui/desktop_opener.h"
#include "ui/help_viewer.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include "toolkit/contrast.h"
#include <map>
#include <QWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using testing_support::TempFolder;

/// PATH holds only a folder with a stand-in for xdg-open, for the test's length.
class FakeHandler {
public:
    explicit FakeHandler(const std::string& script) : saved_(qgetenv("PATH"))
    {
        folder.Write("bin/xdg-open", "#!/bin/sh\necho \"$1\" > " + folder.File("asked") + "\n" + script + "\n");
        chmod(folder.File("bin/xdg-open").c_str(), 0755);
        qputenv("PATH", QByteArray::fromStdString(folder.File("bin") + ":/usr/bin:/bin"));
    }
    ~FakeHandler() { qputenv("PATH", saved_); }
    TempFolder folder;

private:
    QByteArray saved_;
};

struct HandlerCase {
    const char* script;
    bool opened;
};

TEST(OpenWithDesktop, FallsBackOnlyWhenTheHandlerReportsFailure)
{
    // "exit 3" is what xdg-open says when it finds no browser.
    for (const HandlerCase& c : {HandlerCase{"exit 0", true}, HandlerCase{"exit 3", false},
                                 HandlerCase{"kill -9 $$", false}}) {
        SCOPED_TRACE(c.script);
        FakeHandler handler(c.script);
        QObject context;
        bool fellBack = false;
        ui::OpenWithDesktop(QStringLiteral("/some where/help.htm"), &context, [&] { fellBack = true; });
        // The handler ran and was asked for the page, by its URL.
        ASSERT_TRUE(testing_support::WaitUntil([&] { return !handler.folder.Read("asked").empty(); }));
        EXPECT_EQ(handler.folder.Read("asked"), "file:///some%20where/help.htm\n");
        if (c.opened) {
            testing_support::RunEventsFor(600);  // several polls after the handler has ended
            EXPECT_FALSE(fellBack);
        } else {
            EXPECT_TRUE(testing_support::WaitUntil([&] { return fellBack; }));
        }
    }
}

TEST(ShowPageInViewer, ShowsThePageUnderItsTitleInOneWindowPerOwner)
{
    TempFolder folder;
    folder.Write("help.htm", "<html><head><title>Quiltara help</title></head><body><p>Drag the piece.</p></body></html>");
    QWidget owner;
    ui::ShowPageInViewer(QString::fromStdString(folder.File("help.htm")), &owner);
    ui::ShowPageInViewer(QString::fromStdString(folder.File("help.htm")), &owner);
    const auto viewers = owner.findChildren<QTextBrowser*>();
    ASSERT_EQ(viewers.size(), 1);
    EXPECT_TRUE(viewers[0]->isVisible());
    EXPECT_TRUE(viewers[0]->isWindow());
    EXPECT_EQ(viewers[0]->windowTitle(), "Quiltara help");
    EXPECT_TRUE(viewers[0]->toPlainText().contains("Drag the piece."));
}

// The program's folder may have any name Linux allows, and a missing page
// opens no empty window.
TEST(ShowPageInViewer, ReadsAPageInAFolderWhoseNameIsNotUtf8AndShowsNothingForNoPage)
{
    TempFolder folder;
    folder.Write("caf\xE9/help.htm", "<html><head><title>Quiltara help</title></head><body><p>Drag the piece.</p></body></html>");
    QWidget owner;
    ui::ShowPageInViewer(toolkit::NameFromBytes(folder.File("caf\xE9/help.htm")), &owner);
    const auto viewers = owner.findChildren<QTextBrowser*>();
    ASSERT_EQ(viewers.size(), 1);
    EXPECT_EQ(viewers[0]->windowTitle(), "Quiltara help");
    EXPECT_TRUE(viewers[0]->toPlainText().contains("Drag the piece."));

    QWidget alone;
    ui::ShowPageInViewer(toolkit::NameFromBytes(folder.File("caf\xE9/none.htm")), &alone);
    EXPECT_TRUE(alone.findChildren<QTextBrowser*>().isEmpty());
}

// A band of rows of the rendered page that hold anything but paper: a line
// of text, and the strongest contrast any of its pixels has with the paper.
struct InkBand {
    int top = 0;
    int height = 0;
    double contrast = 1;
};

std::vector<InkBand> InkBands(const QImage& shot, QRgb paper)
{
    std::vector<InkBand> bands;
    bool inBand = false;
    for (int y = 0; y < shot.height(); ++y) {
        double strongest = 1;
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != paper)
                strongest = std::max(strongest, toolkit::ContrastRatio(QColor(shot.pixel(x, y)), QColor(paper)));
        if (strongest == 1) {
            inBand = false;
            continue;
        }
        if (!inBand)
            bands.push_back({y, 0, 1});
        inBand = true;
        bands.back().height++;
        bands.back().contrast = std::max(bands.back().contrast, strongest);
    }
    return bands;
}

QRgb CommonestColour(const QImage& shot)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ++counts[shot.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

void Tap(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Measured on what the viewer paints, screen by screen down the shipped
// page: every line of text stands at least 4.5 : 1 from the paper, on
// light paper whatever the desktop's colours, the big heading included.
TEST(ShowPageInViewer, TheHelpPageIsReadableScrollsByKeysAndEscapeCloses)
{
    QWidget owner;
    QPalette dark = owner.palette();
    dark.setColor(QPalette::Base, Qt::black);  // the desktop's dark colours that hid the page
    owner.setPalette(dark);
    ui::ShowPageInViewer(QStringLiteral(QUILTARA_HELP_PAGE), &owner);
    QPointer<QTextBrowser> viewer = owner.findChild<QTextBrowser*>();
    ASSERT_TRUE(viewer);
    QScrollBar* scroll = viewer->verticalScrollBar();
    ASSERT_GT(scroll->maximum(), 0) << "the page is longer than the window";

    int screens = 0;
    for (int last = -1; scroll->value() != last; ++screens) {
        last = scroll->value();
        const QImage shot = viewer->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb paper = CommonestColour(shot);
        EXPECT_GT(qGray(paper), 200) << "screen " << screens << ": dark paper";
        const std::vector<InkBand> bands = InkBands(shot, paper);
        ASSERT_FALSE(bands.empty());
        if (screens == 0) {
            ASSERT_GE(bands.size(), 2u);
            EXPECT_GT(bands.front().height, bands[1].height + 4) << "the first line is the big heading";
            EXPECT_GE(bands.front().contrast, 4.5) << "the heading cannot be seen";
        }
        for (const InkBand& band : bands)
            EXPECT_GE(band.contrast, 4.5) << "screen " << screens << ", line at y " << band.top;
        Tap(viewer, Qt::Key_PageDown);
    }
    EXPECT_GE(screens, 3);
    EXPECT_EQ(scroll->value(), scroll->maximum()) << "Page Down reaches the end";

    Tap(viewer, Qt::Key_Home);
    EXPECT_EQ(scroll->value(), 0);
    Tap(viewer, Qt::Key_Down);
    EXPECT_GT(scroll->value(), 0) << "the arrow keys scroll";

    Tap(viewer, Qt::Key_Escape);
    EXPECT_TRUE(!viewer || !viewer->isVisible()) << "Escape closes the viewer";
}

// The globe opens the page at its About section; the footer is a line of
// its own below the last card, not run into it.
TEST(ShowPageInViewer, OpensAtTheAboutSectionAndTheFooterStandsApart)
{
    QWidget owner;
    ASSERT_TRUE(ui::ShowPageInViewer(QStringLiteral(QUILTARA_HELP_PAGE), &owner, QStringLiteral("about")));
    QTextBrowser* viewer = owner.findChild<QTextBrowser*>();
    ASSERT_TRUE(viewer);
    QApplication::processEvents();
    EXPECT_GT(viewer->verticalScrollBar()->value(), 0);
    const QTextCursor heading = viewer->document()->find(QStringLiteral("About Quiltara"));
    ASSERT_FALSE(heading.isNull());
    EXPECT_TRUE(viewer->viewport()->rect().contains(viewer->cursorRect(heading))) << "the About section is not on show";

    QTextDocument& page = *viewer->document();
    const QTextCursor footer = page.find(QStringLiteral("Quiltara 1.0"), page.characterCount(), QTextDocument::FindBackward);
    ASSERT_FALSE(footer.isNull());
    EXPECT_EQ(footer.block().text().trimmed(), QStringLiteral("Quiltara 1.0"));
    const QTextBlock above = footer.block().previous();
    ASSERT_TRUE(above.isValid());
    const QRectF footerBox = page.documentLayout()->blockBoundingRect(footer.block());
    const QRectF aboveBox = page.documentLayout()->blockBoundingRect(above);
    EXPECT_GE(footerBox.top() - aboveBox.bottom(), 12) << "the footer runs into the line above it";
}

// Each translation of the page is read by the same viewer: it takes the
// page's own title and opens at its About section.
TEST(ShowPageInViewer, EachTranslationOpensAtItsAboutSection)
{
    struct Translation {
        const char* language;
        const char* title;
        const char* about;
    };
    const Translation translations[] = {
        {"de", "Quiltara-Hilfe", "Über Quiltara"},
        {"fr", "Aide de Quiltara", "À propos de Quiltara"},
        {"es", "Ayuda de Quiltara", "Acerca de Quiltara"},
        {"it", "Guida di Quiltara", "Informazioni su Quiltara"},
        {"nl", "Quiltara-hulp", "Over Quiltara"},
        {"pl", "Quiltara – pomoc", "O Quiltarze"},
        {"pt_BR", "Ajuda do Quiltara", "Sobre o Quiltara"},
        {"ru", "Справка Quiltara", "О Quiltara"},
        {"ja", "Quiltara ヘルプ", "Quiltara について"},
    };
    const QString folder = QFileInfo(QStringLiteral(QUILTARA_HELP_PAGE)).path();
    for (const Translation& t : translations) {
        SCOPED_TRACE(t.language);
        QWidget owner;
        const QString page = folder + '/' + QString::fromLatin1(t.language) + QStringLiteral("/help.htm");
        ASSERT_TRUE(ui::ShowPageInViewer(page, &owner, QStringLiteral("about")));
        QTextBrowser* viewer = owner.findChild<QTextBrowser*>();
        ASSERT_TRUE(viewer);
        QApplication::processEvents();
        EXPECT_EQ(viewer->windowTitle(), QString::fromUtf8(t.title));
        EXPECT_GT(viewer->verticalScrollBar()->value(), 0);
        const QTextCursor heading = viewer->document()->find(QString::fromUtf8(t.about));
        ASSERT_FALSE(heading.isNull());
        EXPECT_TRUE(viewer->viewport()->rect().contains(viewer->cursorRect(heading)))
            << "the About section is not on show";
    }
}

}  // namespace
