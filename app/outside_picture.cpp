// Pictures handed to the game from outside the chooser: the command line,
// a file dropped on the window, and a later start's hand-over.
#include "app/main_window.h"

#include "chooser/outside_picture.h"
#include "toolkit/failure.h"
#include "toolkit/file_names.h"
#include "ui/error_box.h"
#include "puzzle/picture_grids.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

// The first local file among the dragged items; nothing for a drag of text,
// of a web address or of nothing but folders' names.
std::optional<std::string> DroppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return std::nullopt;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            return toolkit::NameToBytes(url.toLocalFile());
    return std::nullopt;
}

}  // namespace

void TForm1::TakePictureFromOutside(const std::string& path)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    ui::RunHandler([&] {
        const puzzle::GridSize grid =
            chooser::CheckOutsidePicture(path, WholePicture, puzzle::RememberedGrid(puzzle::ReadPictureGrids(), path));
        TakeChosenPicture(path, WholePicture, grid);
    });
}

// Start-up's picture from the command line, laid out by the first show in
// place of the stored one: the window opens at its grid and builds once.
// The stored picture's game needs no keeping, it was kept when the last run
// closed. Why one the game cannot play is refused is kept for its box,
// which shows once the window is up.
void TForm1::TakeStartPicture()
{
    if (!startPicture_)
        return;
    try {
        const puzzle::GridSize grid = chooser::CheckOutsidePicture(
            *startPicture_, WholePicture, puzzle::RememberedGrid(puzzle::ReadPictureGrids(), *startPicture_));
        ImagePath = *startPicture_;
        ChosenGrid = grid;
        tookStartPicture_ = true;
    } catch (const toolkit::Failure& refusal) {
        startPictureRefusal_ = refusal.what();
    }
    startPicture_.reset();
}

void TForm1::ShowStartPictureRefusal()
{
    if (const std::optional<std::string> refusal = std::exchange(startPictureRefusal_, std::nullopt))
        ui::ShowErrorBox(*refusal);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    // Whether it is a picture is told by reading it, at the drop.
    if (DroppedFile(event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const std::optional<std::string> path = DroppedFile(event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    // After the drop is answered: the file manager that dragged it must not
    // wait on the build, nor on a box that refuses the file.
    QTimer::singleShot(0, this, [this, picture = *path] { TakePictureFromOutside(picture); });
}

void TForm1::TakeHandedPicture(const std::string& path)
{
    const bool waiting = handedPicture_.has_value();
    handedPicture_ = path;
    if (!waiting)
        TakeHandedPictureWhenFree();
}

void TForm1::TakeHandedPictureWhenFree()
{
    // A box's or the chooser's own loop runs events too: a picture taken
    // there would build under the box. Look again a moment later.
    if (QApplication::activeModalWidget() != nullptr || Dragging) {
        QTimer::singleShot(200, this, [this] { TakeHandedPictureWhenFree(); });
        return;
    }
    const std::string path = std::move(*handedPicture_);
    handedPicture_.reset();
    TakePictureFromOutside(path);
}
