#include "app/main_window.h"

#include "toolkit/jpeg_file.h"
#include "ui/picture_button.h"
#include "ui/text_label.h"
#include "play/piece_window.h"
#include "puzzle/board.h"

#include <algorithm>

void TForm1::NewImage()
{
    PieceWindow->hide();
    const toolkit::JpegHeader picture = toolkit::ReadJpegHeader(ImagePath);
    const puzzle::GridSize grid = puzzle::GridFromPictureSize(picture.width, picture.height);
    ColCount = grid.columns;
    RowCount = grid.rows;
    const int C = ColCount;
    const int R = RowCount;

    Image1->resize(68 * C + 218, std::max(56 * R + 41, 520));
    resize(68 * C + 215, std::max(56 * R + 40, 520));
    CentreOnScreen(false);

    ImLook->SetLayoutPos({68 * C + 80, 220});
    ImLamp->SetLayoutPos({68 * C + 80, 265});
    ImSettings->SetLayoutPos({68 * C + 80, 310});
    ImWeb->SetLayoutPos({68 * C + 80, 355});
    ImLogo1->move(68 * C + 49, 417);
    ImQuestion->SetLayoutPos({68 * C + 76, 10});
    ImMinimize->SetLayoutPos({68 * C + 98, 10});
    ImClose->SetLayoutPos({68 * C + 120, 10});
    Label1->move(68 * C + 68, 45);
    Image2->move(68 * C + 51, 95);
    ImLogo1->show();
    ImWeb->show();
    PieceWindow->move(Image2->pos());

    BoardBackground = toolkit::DecodeJpeg(BackgroundPath).convertToFormat(QImage::Format_RGB32);
    MainWindowRegion();
    Button2Click();
}

void TForm1::MainWindowRegion()
{
    const int W = width();
    // Right and bottom bounds are exclusive.
    const QRegion boardPanel(QRect(21, 19, (W - 191) - 21, (56 * RowCount + 22) - 19));
    const QRegion sidePanel(QRect(W - 170, 0, (W - 45) - (W - 170), 500));
    setMask(boardPanel.united(sidePanel));
}
