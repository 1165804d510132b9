#include "app/close_on_signal.h"
#include "app/display_platform.h"
#include "app/early_start.h"
#include "app/main_window.h"
#include "app/second_start.h"
#include "app/thread_shortage.h"
#include "app/window_scale_start.h"
#include "toolkit/folder_lock.h"
#include "toolkit/picture_argument.h"
#include "toolkit/player_language.h"
#include "ui/application.h"
#include "ui/close_signals.h"
#include "ui/skin_picture.h"

#include <QIcon>
#include <QPixmap>
#include <QTimer>

int main(int argc, char** argv)
{
    SpareAddressSpace();
    ui::CloseSignals closeSignals;  // first: noted from here on, answered once running
    // The files, the pictures' decodes and the first cut need no window:
    // they go on beside the toolkit's start and the display's connection.
    const int pictureAt = toolkit::PictureArgumentIndex(argc, argv);
    EarlyStart early(pictureAt != 0 ? EarlyStart::FirstBuild::Left : EarlyStart::FirstBuild::Made);
    if (!display::Prepare())
        return 1;
    // One game per player folder: a later start brings the running one forward.
    toolkit::FolderLock folderLock(".");
    if (folderLock.Held() == toolkit::FolderLock::State::Elsewhere) {
        const std::string picture = pictureAt != 0 ? toolkit::PicturePathOf(argv[pictureAt]) : std::string();
        return HandOverToRunningGame(folderLock, QByteArray::fromStdString(picture));
    }
    ui::Application app(argc, argv);
    toolkit::UseLanguage(toolkit::SessionLanguage());  // before anything can show a box
    display::Opened();
    EndOnThreadShortage();
    window_scale::ApplyAtStart(argv);
    // Out of argv before anything can start the program afresh with it.
    const std::optional<std::string> outsidePicture = toolkit::TakePictureArgument(argc, argv);
    app.setWindowIcon(QIcon(QPixmap::fromImage(ui::SkinPicture("icon"))));
    TForm1 Form1;
    Form1.TakeStartFrom(early);
    if (outsidePicture)
        Form1.StartWithPicture(*outsidePicture);
    bool closeAsked = false;
    const QMetaObject::Connection startUpAnswer = CancelStartUpOnSignals(closeSignals, closeAsked);
    Form1.show();  // runs start-up
    QObject::disconnect(startUpAnswer);
    if (Form1.StartupFailed())
        return 1;
    if (closeAsked)
        return CloseForSignal(Form1);
    TakeSignalsAsClose(closeSignals, Form1);
    RaiseOnLaterStarts(folderLock, Form1, [&Form1](const QByteArray& picture) {
        // After the hand-over is answered: the later start must not wait on the build.
        QTimer::singleShot(0, &Form1, [&Form1, path = picture.toStdString()] { Form1.TakeHandedPicture(path); });
    });
    // One the first show could not take is refused now, over the window.
    Form1.ShowStartPictureRefusal();
    const int status = app.exec();
    if (Form1.RestartAsked())
        window_scale::Restart(argv);
    return status != 0 || !Form1.WriteFailed() ? status : 1;
}
