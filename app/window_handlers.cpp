// What the main window does with presses that move it, and with its
// close, minimise, help and homepage buttons.
#include "app/main_window.h"

#include "toolkit/file_names.h"
#include "toolkit/player_language.h"
#include "toolkit/program_folder.h"
#include "ui/desktop_opener.h"
#include "ui/help_viewer.h"
#include "ui/question_box.h"
#include "ui/picture_control.h"
#include "ui/window_mover.h"

#include <QMouseEvent>
#include <QUrl>

#ifndef QUILTARA_HOMEPAGE
#define QUILTARA_HOMEPAGE ""
#endif

namespace {

// In the player's language where the page has been translated.
QString HelpPage()
{
    return toolkit::NameFromBytes(toolkit::HelpPageIn(toolkit::ProgramFolder(), toolkit::CurrentLanguage()));
}

}  // namespace

void TForm1::StartWindowMove(QMouseEvent* press)
{
    mover_->Start(press->globalPosition().toPoint());
}

void TForm1::FormMouseDown(QMouseEvent* event)
{
    StartWindowMove(event);
}

void TForm1::ImLogo1MouseDown(QMouseEvent* event)
{
    StartWindowMove(event);
}

void TForm1::Image3MouseDown(QMouseEvent* event)
{
    StartWindowMove(event);
}

void TForm1::ImCloseClick()
{
    close();
}

void TForm1::ImMinimizeClick()
{
    showMinimized();
}

void TForm1::ImQuestionClick()
{
    // Beside the program, wherever the current directory is; the desktop's
    // handler reports a missing page in its own way, if at all. Where nothing
    // opens the page (no browser installed), our own viewer shows it.
    const QString page = HelpPage();
    ui::OpenWithDesktop(page, this, [this, page] { ui::ShowPageInViewer(page, this); });
}

// A build that names no homepage shows the help page's About section; where
// nothing opens the address, the player hears why nothing appeared.
const char* TForm1::WebButtonText()
{
    return sizeof(QUILTARA_HOMEPAGE) > 1 ? QT_TRANSLATE_NOOP("TForm1", "Quiltara Homepage")
                                         : QT_TRANSLATE_NOOP("TForm1", "About Quiltara");
}

void TForm1::ImWebClick()
{
    const QString homepage = QStringLiteral(QUILTARA_HOMEPAGE);
    if (!homepage.isEmpty()) {
        ui::OpenWithDesktop(QUrl(homepage), this, [this, homepage] {
            ui::TellPlayer(tr("No program on this computer could open the homepage, %1.").arg(homepage), this);
        });
        return;
    }
    const QString page = HelpPage();
    QUrl about = toolkit::FileUrl(page);
    about.setFragment(QStringLiteral("about"));
    ui::OpenWithDesktop(about, this, [this, page] {
        if (!ui::ShowPageInViewer(page, this, QStringLiteral("about")))
            ui::TellPlayer(tr("The help page, which tells about Quiltara, could not be opened."), this);
    });
}
