// What the main window does with presses that move it, and with its
// close, minimise, help and homepage buttons.
#include "app/main_window.h"

#include "ui/picture_control.h"
#include "ui/window_mover.h"

#include <QCoreApplication>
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
    // handler reports a missing page in its own way, if at all.
    const QString page = QCoreApplication::applicationDirPath() + QStringLiteral("/HELP/help.htm");
    QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

void TForm1::ImWebClick()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral(QUILTARA_HOMEPAGE)));
}
