#include "app/main_window.h"

#include "app/ui/picture_control.h"

#include <QPainter>
#include <algorithm>

// Shows the board background until the cutter builds the board picture.
void TForm1::Button2Click()
{
    QImage board(68 * ColCount + 218, std::max(56 * RowCount + 56, 520), QImage::Format_RGB32);
    board.fill(Qt::white);
    QPainter(&board).drawImage(0, 0, BoardBackground);
    Image1->SetPicture(board);
}
