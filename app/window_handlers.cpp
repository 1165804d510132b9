// What the main window does with presses that move it, and with its
// close, minimise, help and homepage buttons.
#include "app/main_window.h"

#include "toolkit/file_names.h"
#include "toolkit/program_folder.h"
#include "ui/desktop_opener.h"
#include "ui/help_viewer.h"
#include "ui/picture_control.h"
#include "ui/window_mover.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

#ifndef QUILTARA_HOMEPAGE
#define QUILTARA_HOMEPAGE "https://quiltara.example.org/"
#endif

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
    const QString page = toolkit::NameFromBytes(toolkit::ProgramFolder() + "/HELP/help.htm");
    ui::OpenWithDesktop(page, this, [this, page] { ui::ShowPageInViewer(page, this); });
}

void TForm1::ImWebClick()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral(QUILTARA_HOMEPAGE)));
}
