// The game's sounds: the switch that the M key and the muted mark turn, and
// the choice kept in the player's folder. What is heard when is up to
// play/sound_cues; playing it is up to play/event_sounds.
#include "app/main_window.h"

#include "ui/picture_button.h"
#include "puzzle/picture_choices.h"

void TForm1::ToggleSounds()
{
    sounds_.SetMuted(!sounds_.Muted());
    ShowSoundSwitch();
    KeepChoices();
}

void TForm1::ShowSoundSwitch()
{
    ImMuted->setVisible(sounds_.Muted());
}

// Every choice is written together, so that keeping one keeps the others.
// A folder that cannot take them loses only that; they hold for this run.
void TForm1::KeepChoices()
{
    try {
        puzzle::PictureChoices choices = puzzle::ReadPictureChoices();
        choices.wholePicture = WholePicture;
        choices.sounds = !sounds_.Muted();
        choices.edgesFirst = edgesFirst_;
        puzzle::WritePictureChoices(choices);
    } catch (const std::exception&) {
    }
}
