// Where the window opens: where the player left it, when that place is still
// wholly on a screen (the screens may have changed since), or else centred.
// The place is kept in the screen's own pixels, so that a window left
// anywhere comes back to the pixel at any scale.
#include "app/main_window.h"

#include "play/window_place.h"
#include "puzzle/picture_choices.h"
#include "ui/x_window_place.h"

#include <QGuiApplication>
#include <QScreen>

void TForm1::PlaceAtStart()
{
    if (PlaceAfterRestart())
        return;
    const std::optional<puzzle::PictureChoices::Place> kept = puzzle::ReadPictureChoices().windowPlace;
    std::vector<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(screen->geometry());
    if (kept) {
        const QPoint pixel(kept->x, kept->y);
        const QPoint place = (QPointF(pixel) / devicePixelRatioF()).toPoint();
        if (play::WhollyOnScreens(QRect(place, size()), screens)) {
            move(place);
            // The toolkit's own units round; the X server is told the pixel
            // itself, before the window is first shown.
            if (QGuiApplication::platformName() == QLatin1String("xcb"))
                ui::MoveToScreenPixel(winId(), pixel);
            return;
        }
    }
    // The first show centres once more, keeping the window's corner on screen.
    CentreOnScreen(true);
}

// A folder that cannot take it loses only the place; the close goes on.
void TForm1::KeepWindowPlace()
{
    puzzle::PictureChoices choices = puzzle::ReadPictureChoices();
    const QPoint pixel = ui::ScreenPixelPosition(internalWinId()).value_or((QPointF(pos()) * devicePixelRatioF()).toPoint());
    const puzzle::PictureChoices::Place now {pixel.x(), pixel.y()};
    if (choices.windowPlace && choices.windowPlace->x == now.x && choices.windowPlace->y == now.y)
        return;
    choices.windowPlace = now;
    try {
        puzzle::WritePictureChoices(choices);
    } catch (const std::exception&) {
    }
}
