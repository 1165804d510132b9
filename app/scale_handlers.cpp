// Ctrl+plus, Ctrl+minus and Ctrl+0: the window a step larger, smaller, or
// back to the screen's own choice. The program starts afresh at the new size
// once the window has closed, and the game goes on where it stood.
#include "app/main_window.h"

#include "app/window_scale_start.h"
#include "play/window_scale.h"
#include "puzzle/picture_choices.h"

void TForm1::ChangeWindowScale(int step)
{
    puzzle::PictureChoices choices = puzzle::ReadPictureChoices();
    const int now = window_scale::InEffect();
    const int wanted = step == 0 ? 0 : play::SteppedScale(now, step);
    if (step != 0 && wanted == now)
        return;  // at the end of the steps already
    if (step == 0 && choices.windowScale == 0)
        return;  // automatic already
    choices.windowScale = wanted;
    puzzle::WritePictureChoices(choices);
    restartAsked_ = true;
    if (!close())
        restartAsked_ = false;
}
