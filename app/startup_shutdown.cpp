#include "app/main_window.h"
#include "app/early_start.h"
#include "app/unkept_files.h"

#include "toolkit/failure.h"
#include "toolkit/file_writer.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/text_file.h"
#include "ui/picture_button.h"
#include "play/piece_window.h"
#include "puzzle/picture_choices.h"
#include "puzzle/picture_grids.h"
#include "puzzle/puzzle_build.h"

void TForm1::FormShow()
{
    // The stored picture may be gone or broken, or the line too long to be a
    // path at all; the default one replaces it silently, and the next close
    // stores the default's path.
    toolkit::RemoveScratchFiles(".");  // what a killed run's write left
    TakeRestartState();
    // Read beside the toolkit's start when it could be; otherwise, or when
    // that failed, here, where a failure shows its box.
    std::optional<EarlyFiles> early = early_ ? early_->TakeFiles() : std::nullopt;
    ImagePath = early ? early->imagePath : StartPicture();
    ShowTime = true;
    const puzzle::PictureChoices choices = early ? early->choices : puzzle::ReadPictureChoices();
    WholePicture = choices.wholePicture;
    sounds_.SetMuted(!choices.sounds);
    ChosenGrid = early ? early->chosenGrid
                       : puzzle::RememberedGrid(puzzle::ReadPictureGrids(), ImagePath).value_or(puzzle::GridSize {});
    const std::string storedPicture = ImagePath;
    const puzzle::GridSize storedGrid = ChosenGrid;
    TakeStartPicture();
    ShowSoundSwitch();
    // These paint every pixel they cover, so nothing is erased beneath them.
    ImLook->setAttribute(Qt::WA_OpaquePaintEvent);
    Image1->setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_OpaquePaintEvent);
    ColCount = 6;
    RowCount = 6;
    ClockRunning = false;
    Dragging = false;
    CreatePieceWindow();
    BackgroundPath = start_files::kBackground;
    // Read once, in the area that the largest grid uses: the face shows it
    // unscaled from its top-left corner until the first layout, which keeps
    // its grid's part as BoardBackground, and the first build draws on that.
    // Read beside the toolkit's start, its pixels became that build's board
    // picture: the window has none until it needs them (see CutPuzzle).
    const bool backgroundWithEarlyBuild = early.has_value();
    const QImage background = early ? QImage() : DecodeStartBackground(BackgroundPath);
    early.reset();
    Image1->resize(size());
    Image1->SetPicture(background);

    // From here on the window can be laid out; whatever fails later leaves a
    // window the player can still use, so it may show.
    startupFailed_ = false;

    PieceBuffer = QImage(113, 99, QImage::Format_RGB32);
    PieceBuffer.fill(Qt::white);
    BoardBackground = background;
    GameStopped = true;
    try {
        NewImage(Background::JustDecoded);
    } catch (...) {
        if (backgroundWithEarlyBuild && laidOutFor_.empty())
            ShowStartBackground();
        // The picture from the command line is not taken: the stored one
        // stays the current one for the close to keep.
        if (tookStartPicture_) {
            ImagePath = storedPicture;
            ChosenGrid = storedGrid;
            tookStartPicture_ = false;
        }
        throw;
    }
    if (tookStartPicture_) {
        StorePictureAhead();
        KeepGridChoice();
    }
}

// The picture could not be laid out: the face shows the background as it
// would have from the start.
void TForm1::ShowStartBackground()
{
    try {
        Image1->SetPicture(DecodeStartBackground(BackgroundPath));
    } catch (...) {
        // What failed first is what the player is told.
    }
}

void TForm1::FormClose()
{
    KeepGame();
    KeepWindowPlace();
    if (restartAsked_)
        KeepForRestart();
    // Every file the play handed over lands first; the picture's line is
    // written here and now, so that a failure reaches the close's box.
    toolkit::PlayerFileWriter().Flush();
    UnkeptFiles::Failures unkept = toolkit::PlayerFileWriter().Failures();
    try {
        toolkit::ReplaceWithLine(start_files::kSettings, ImagePath);
    } catch (const toolkit::Failure& failure) {
        // Where the folder is gone no try can ever succeed: the close goes
        // on and names what is lost.
        if (!UnkeptFiles::FolderGone())
            throw;
        unkept[start_files::kSettings] = failure.what();
    }
    unkeptAtClose_ = UnkeptFiles::CloseText(unkept);
    // A drag under way ends here: its next move or release must find no
    // piece window to move.
    Dragging = false;
    ImageList1.Clear();
    ImageList_bg.Clear();
    delete PieceWindow;
    PieceWindow = nullptr;
    BoardBackground = QImage();
    PieceBuffer = QImage();
}

// Ahead of the close, which writes it again and reports a failure; here a
// failure only leaves the line the close will write.
void TForm1::StorePictureAhead()
{
    toolkit::PlayerFileWriter().Post(start_files::kSettings, ImagePath + "\r\n");
}
