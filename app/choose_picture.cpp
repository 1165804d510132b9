// The choose-image button: the image chooser, and taking the chosen picture.
#include "app/main_window.h"

#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "chooser/image_chooser.h"
#include "play/best_times.h"
#include "play/game_keeper.h"

#include <QFile>
#include <memory>

void TForm1::Button5Click()
{
    QString chosen;
    int result = 0;
    {
        // A new chooser for every opening, gone as soon as it has answered.
        // Modal, but its loop still runs this window's timers, so a running
        // clock counts on meanwhile.
        const auto chooser = std::make_unique<TForm2>(this);
        chooser->BestTimeOf = [](const std::string& path, int columns, int rows) {
            const std::optional<int> best = play::BestTimeInFile(path, {columns, rows});
            return best ? QStringLiteral("best %1").arg(QString::fromStdString(play::DurationText(*best))) : QString();
        };
        result = chooser->exec();
        chosen = chooser->ChosenPath();
    }
    if (result != TForm2::Accepted || chosen == TForm2::NoFile)
        return;
    // The chooser's place on the screen is painted before the long build.
    repaint();
    // The game left behind waits for its picture to be chosen again.
    KeepGame();
    const std::string previous = ImagePath;
    ImagePath = QFile::encodeName(chosen).toStdString();
    try {
        NewImage();
    } catch (...) {
        // The game the player left is over whatever failed. A picture that
        // could not be read is not taken: the window and the puzzle on it
        // still belong to the picture before, and it stays the current one.
        if (laidOutFor_ != ImagePath)
            ImagePath = previous;
        StopGameAndClearClock();
        throw;
    }
    // A game of the chosen picture that was kept goes on where it was left.
    if (!hold_.waitingForPlayer)
        StopGameAndClearClock();
}
