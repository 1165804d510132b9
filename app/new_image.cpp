#include "app/main_window.h"
#include "app/early_start.h"
#include "app/window_layout.h"

#include "toolkit/jpeg_file.h"
#include "ui/picture_button.h"
#include "ui/text_label.h"
#include "play/piece_window.h"
#include "puzzle/board.h"
#include "puzzle/grid_choice.h"
#include "puzzle/picture_use.h"
#include "puzzle/puzzle_build.h"

void TForm1::NewImage(Background background)
{
    // Both files are read before anything changes: when either cannot be
    // read, the window, the grid and the puzzle stay as they were.
    const toolkit::JpegHeader picture = toolkit::ReadJpegHeader(ImagePath);
    const puzzle::PictureUse use = puzzle::UsePicture(picture, WholePicture, ChosenGrid);
    const puzzle::GridSize grid = use.grid;
    // Only the area that the face shows and the cut reads: a background that
    // claims a huge size costs no more than one of the face's size.
    const QSize usedArea = puzzle::BackgroundArea(grid);
    QImage decoded = background == Background::JustDecoded
                         ? TopLeftArea(BoardBackground, usedArea)
                         : toolkit::DecodeJpegTopLeft(BackgroundPath, usedArea.width(), usedArea.height())
                               .convertToFormat(QImage::Format_RGB32);

    PieceWindow->hide();
    laidOutFor_ = ImagePath;
    laidOutWhole_ = WholePicture;
    laidOutScaled_ = use.scaled;
    laidOutEarlier_ = false;
    ColCount = grid.columns;
    RowCount = grid.rows;
    const MainWindowLayout layout = LayOutMainWindow(grid);

    Image1->resize(layout.face);
    resize(layout.window);
    CentreOnScreen(false);

    ImLook->SetLayoutPos(layout.look);
    ImLamp->SetLayoutPos(layout.lamp);
    ImSettings->SetLayoutPos(layout.settings);
    ImWeb->SetLayoutPos(layout.web);
    ImLogo1->move(layout.logo);
    ImQuestion->SetLayoutPos(layout.question);
    ImMuted->SetLayoutPos(layout.muted);
    ImGames->SetLayoutPos(layout.games);
    ImMinimize->SetLayoutPos(layout.minimize);
    ImClose->SetLayoutPos(layout.close);
    Label1->move(layout.clock);
    Image2->move(layout.tray);
    LayOutPieceFinding(grid);
    ImLogo1->show();
    ImWeb->show();
    PieceWindow->move(Image2->pos());

    BoardBackground = std::move(decoded);
    MainWindowRegion();
    laidOutStamp_ = play::StampOfPicture(ImagePath);
    // Finding the records reads the picture whole: only when the player asks.
    bestTimeToFind_ = true;
    if (!ResumeFromSnapshot() && !ResumeKeptGame())
        Button2Click(Background::JustDecoded);
}

void TForm1::MainWindowRegion()
{
    setMask(QRegion(BoardPanel(width(), RowCount)).united(SidePanel(width())));
}
