#include "ui/help_viewer.h"

#include "toolkit/contrast.h"
#include "toolkit/file_names.h"
#include "toolkit/text_file.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <vector>

namespace ui {

namespace {

const char* const kViewerName = "PageViewer";
/// Far more than our one self-contained page; a larger file is no help page.
constexpr std::size_t kLargestPage = 4 * 1024 * 1024;

/// WCAG AA asks 4.5 : 1 for body text. Thin anti-aliased strokes seldom
/// reach their full colour on screen, so text is made a little stronger.
constexpr double kMinimumContrast = 5.0;

/// A text browser that Escape closes.
class PageViewer : public QTextBrowser {
public:
    explicit PageViewer(QWidget* owner) : QTextBrowser(owner) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }
};

QColor Paper(const QTextCharFormat& format, const QColor& page)
{
    const QBrush background = format.background();
    return background.style() == Qt::SolidPattern ? background.color() : page;
}

// Every run of text keeps its own colour where that reads well on what lies
// behind it, and is darkened (or lightened) just enough where it does not.
void MakeTextReadable(QTextDocument& document, const QColor& page, const QColor& defaultText)
{
    // Found first and changed afterwards: a change can merge a run with its
    // neighbour, which would pull the run being walked from under the walk.
    struct Recolour {
        int position;
        int length;
        QColor colour;
    };
    std::vector<Recolour> changes;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QColor text = format.foreground().style() == Qt::SolidPattern ? format.foreground().color()
                                                                                 : defaultText;
            const QColor readable = toolkit::ReadableOn(text, Paper(format, page), kMinimumContrast);
            if (readable != text || format.foreground().style() != Qt::SolidPattern)
                changes.push_back({fragment.position(), fragment.length(), readable});
        }
    }
    QTextCursor cursor(&document);
    for (const Recolour& change : changes) {
        QTextCharFormat format;
        format.setForeground(change.colour);
        cursor.setPosition(change.position);
        cursor.setPosition(change.position + change.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
}

}  // namespace

bool ShowPageInViewer(const QString& path, QWidget* owner, const QString& section)
{
    auto* viewer = owner->findChild<QTextBrowser*>(QLatin1String(kViewerName), Qt::FindDirectChildrenOnly);
    if (!viewer) {
        // Read by its exact bytes: Qt's own file access cannot open a path
        // whose folder names are not UTF-8. The page is self-contained.
        const std::optional<std::string> page = toolkit::ReadSmallFile(toolkit::NameToBytes(path), kLargestPage);
        if (!page)
            return false;
        // A window of its own that closes with its owner.
        viewer = new PageViewer(owner);
        viewer->setObjectName(QLatin1String(kViewerName));
        viewer->setWindowFlags(Qt::Window);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setOpenExternalLinks(true);
        viewer->resize(640, 560);
        viewer->setHtml(QString::fromUtf8(*page));
        ShowOnPaper(*viewer);
        const QString title = viewer->documentTitle();
        viewer->setWindowTitle(title.isEmpty() ? QCoreApplication::translate("HelpViewer", "Quiltara Help") : title);
    }
    viewer->show();
    if (!section.isEmpty())
        viewer->scrollToAnchor(section);
    viewer->raise();
    viewer->activateWindow();
    // The page scrolls from the keyboard at once.
    viewer->setFocus();
    return true;
}

// The page's cards are pale yellow paper under dark text; the rich text
// engine cannot draw the felt and the cards, so the whole page is shown on
// that paper, whatever the desktop's colours are.
void ShowOnPaper(QTextBrowser& viewer)
{
    const QColor paper(0xff, 0xf9, 0xd0);
    const QColor ink(0x1d, 0x2a, 0x17);
    QPalette colours = viewer.palette();
    colours.setColor(QPalette::Base, paper);
    colours.setColor(QPalette::Text, ink);
    viewer.setPalette(colours);
    QTextDocument& document = *viewer.document();
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setBackground(paper);
    document.rootFrame()->setFrameFormat(root);
    MakeTextReadable(document, paper, ink);
}

}  // namespace ui
