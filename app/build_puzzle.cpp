#include "app/main_window.h"

#include "toolkit/jpeg_file.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "play/piece_window.h"
#include "puzzle/board_picture.h"
#include "puzzle/cutter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr double kInchesPerMetre = 1 / 0.0254;

// The text is sized in points, so the picture takes the window's resolution:
// it then looks as if written on the window itself.
QImage WaitingPicture(const QImage& background, const QWidget& window, int rows)
{
    QImage picture = puzzle::DrawWaitingPicture(background, window.width(), rows);
    if (picture.isNull())
        return picture;
    picture.setDotsPerMeterX(qRound(window.logicalDpiX() * kInchesPerMetre));
    picture.setDotsPerMeterY(qRound(window.logicalDpiY() * kInchesPerMetre));
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(16);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QPoint topLeft = puzzle::WaitingTextPosition(window.width(), rows);
    painter.drawText(topLeft.x(), topLeft.y() + QFontMetrics(font, &picture).ascent(),
                     QStringLiteral("Wait a moment..."));
    return picture;
}

QImage DecodeTopLeft(const std::string& path, QSize area)
{
    return toolkit::DecodeJpegTopLeft(path, area.width(), area.height());
}

}  // namespace

void TForm1::Button2Click()
{
    PieceWindow->hide();
    Label1->setText(QStringLiteral("00:00"));
    Label1->SetTextColour(Qt::black);

    // The cut blocks the thread, so the text must be on the screen before it.
    Image1->SetPicture(WaitingPicture(BoardBackground, *this, RowCount));
    Image1->repaint();

    ImageList1.Clear();
    ImageList2.Clear();
    ImageList_bg.Clear();
    puzzle::AssignEdgeCodes(Board, ColCount, RowCount, Random);
    const puzzle::GridSize grid {ColCount, RowCount};

    Image1->SetPicture(
        puzzle::DrawBoardPicture(DecodeTopLeft(BackgroundPath, puzzle::BoardPictureSize(grid)), Board, grid,
                                 MaskList, width()));

    // Only the part of the picture that the pieces show is decoded: a large
    // photo costs little more than a small one.
    const QImage picture = DecodeTopLeft(ImagePath, puzzle::CutArea(grid));
    Cutter.CutPieces(picture, BoardBackground, Board, grid, {ImageList1, ImageList2, ImageList_bg});
    DealPieces();

    Image3->setGeometry(QRect(Image1->pos(), puzzle::HintPictureSize(grid)));
    Image3->SetPicture(puzzle::DrawHintPicture(ImageList1, grid));
    PieceWindow->show();
}
