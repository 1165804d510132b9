// Where the window opens: where the player left it, when that place is still
// wholly on a screen (the screens may have changed since), or else centred.
#include "app/main_window.h"

#include "play/window_place.h"
#include "puzzle/picture_choices.h"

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
    if (kept && play::WhollyOnScreens(QRect(QPoint(kept->x, kept->y), size()), screens)) {
        move(kept->x, kept->y);
        return;
    }
    // The first show centres once more, keeping the window's corner on screen.
    CentreOnScreen(true);
}

// A folder that cannot take it loses only the place; the close goes on.
void TForm1::KeepWindowPlace()
{
    puzzle::PictureChoices choices = puzzle::ReadPictureChoices();
    const puzzle::PictureChoices::Place now {x(), y()};
    if (choices.windowPlace && choices.windowPlace->x == now.x && choices.windowPlace->y == now.y)
        return;
    choices.windowPlace = now;
    try {
        puzzle::WritePictureChoices(choices);
    } catch (const std::exception&) {
    }
}
