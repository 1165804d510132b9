// The choose-image button: the image chooser, and taking the chosen picture.
#include "app/main_window.h"

#include "toolkit/file_names.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "chooser/image_chooser.h"
#include "play/best_times.h"
#include "play/game_keeper.h"
#include "puzzle/picture_choices.h"
#include "puzzle/picture_grids.h"

#include <memory>

void TForm1::Button5Click()
{
    QString chosen;
    bool wholePicture = WholePicture;
    puzzle::GridSize grid;
    int result = 0;
    {
        // A new chooser for every opening, gone as soon as it has answered.
        // Modal, but its loop still runs this window's timers, so a running
        // clock counts on meanwhile.
        const auto chooser = std::make_unique<TForm2>(this);
        chooser->SetWholePicture(WholePicture);
        chooser->GridProposedFor = [grids = puzzle::ReadPictureGrids()](const std::string& path) {
            return puzzle::RememberedGrid(grids, path);
        };
        chooser->BestTimeOf = [](const std::string& path, int columns, int rows, bool scaled) {
            const std::optional<int> best = play::BestTimeInFile(path, {columns, rows}, scaled);
            return best ? tr("best %1").arg(QString::fromStdString(play::DurationText(*best))) : QString();
        };
        result = chooser->exec();
        chosen = chooser->ChosenPath();
        wholePicture = chooser->WholePictureChosen();
        grid = chooser->ChosenGrid();
    }
    if (result != TForm2::Accepted || chosen == TForm2::NoFile)
        return;
    TakePicture(toolkit::NameToBytes(chosen), wholePicture, grid);
}

void TForm1::TakePicture(const std::string& path, bool wholePicture, puzzle::GridSize grid)
{
    // The chooser's place on the screen is painted before the long build.
    repaint();
    // The game left behind waits for its picture to be chosen again.
    KeepGame();
    const std::string previous = ImagePath;
    const bool previousWhole = WholePicture;
    const puzzle::GridSize previousGrid = ChosenGrid;
    ImagePath = path;
    WholePicture = wholePicture;
    ChosenGrid = grid;
    try {
        NewImage();
    } catch (...) {
        // The game the player left is over whatever failed. A picture that
        // could not be read is not taken: the window and the puzzle on it
        // still belong to the picture before, and it stays the current one.
        if (laidOutFor_ != ImagePath || laidOutWhole_ != WholePicture) {
            ImagePath = previous;
            WholePicture = previousWhole;
            ChosenGrid = previousGrid;
        }
        StopGameAndClearClock();
        if (ImagePath != previous)
            StorePictureAhead();
        KeepWholePictureChoice(previousWhole);
        throw;
    }
    // A game of the chosen picture that was kept goes on where it was left.
    if (!hold_.waitingForPlayer)
        StopGameAndClearClock();
    StorePictureAhead();
    KeepWholePictureChoice(previousWhole);
    KeepGridChoice();
}

// A window laid out with a changed choice keeps it for the next run, even
// when its cut then failed: the picture it belongs to stays the current one.
// A folder that cannot take it loses only that; it holds for this run.
void TForm1::KeepWholePictureChoice(bool before)
{
    if (WholePicture != before)
        KeepChoices();
}

// The grid the picture is played at is proposed for it at the next choice.
// A folder that cannot take it loses only that proposal.
void TForm1::KeepGridChoice()
{
    std::vector<puzzle::PictureGrid> grids = puzzle::ReadPictureGrids();
    puzzle::RememberGrid(grids, ImagePath, {ColCount, RowCount});
    try {
        puzzle::WritePictureGridsFile(puzzle::kPictureGridsFile, puzzle::FormatPictureGrids(grids));
    } catch (const std::exception&) {
    }
}
