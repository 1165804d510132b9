#include "app/main_window.h"
#include "app/early_start.h"

#include "ui/news_popup.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "play/piece_window.h"
#include "puzzle/board_picture.h"
#include "puzzle/puzzle_build.h"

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
                     TForm1::tr("Wait a moment..."));
    return picture;
}

}  // namespace

void TForm1::Button2Click(Background background)
{
    hold_.waitingForPlayer = false;
    // The tooltip may still give the last win's news: a new game looks the
    // best time up afresh when the player asks.
    bestTimeToFind_ = true;
    if (WinNews)
        WinNews->hide();
    laidOutEarlier_ = false;  // a new game is cut as every game now is
    CutPuzzle(background, EdgeCodes::Fresh);
    DealPieces();
    ShowBuiltPuzzle();
}

void TForm1::CutPuzzle(Background background, EdgeCodes edges)
{
    NewKeyCursor();
    ClearMisplacedMarks();
    PieceWindow->hide();
    Label1->setText(QStringLiteral("00:00"));
    Label1->SetTextColour(Qt::black);

    const puzzle::GridSize grid {ColCount, RowCount};
    const puzzle::BuildInput input {ImagePath, BackgroundPath, BoardBackground, grid, width(),
                                    background == Background::JustDecoded, WholePicture, edges == EdgeCodes::AsOnBoard,
                                    laidOutEarlier_};
    if (TakeEarlyBuild(input))
        return;
    try {
        DecodeBoardBackgroundIfNone(grid);
    } catch (...) {
        // As when the build's own read of the background fails.
        LeaveNoPuzzle(false);
        throw;
    }
    // The cut blocks the thread, so the text must be on the screen before it.
    // The first build runs before the window appears: no one could see it.
    if (isVisible()) {
        Image1->SetPicture(WaitingPicture(BoardBackground, *this, RowCount));
        Image1->repaint();
    }
    puzzle::BuildOutput built {Board, {ImageList1, ImageList_bg}, {}};
    bool boardDrawn = false;
    try {
        puzzle::BuildPuzzle(input, Cutter, Random, built, [&](const QImage& board) {
                                Image1->SetPicture(board);
                                boardDrawn = true;
                            });
    } catch (...) {
        LeaveNoPuzzle(boardDrawn);
        throw;
    }
}

// The first build made beside the toolkit's start leaves the window no
// background: it is decoded again, as the start decodes it, for the next
// build, whose cut-outs come from it.
void TForm1::DecodeBoardBackgroundIfNone(puzzle::GridSize grid)
{
    if (BoardBackground.isNull())
        BoardBackground = TopLeftArea(DecodeStartBackground(BackgroundPath), puzzle::BackgroundArea(grid));
}

// The first build may have been made beside the toolkit's start; it is taken
// only when it is the very build asked for here. Any other build, or one
// that failed there, is made here, where a failure shows its box.
bool TForm1::TakeEarlyBuild(const puzzle::BuildInput& input)
{
    if (!early_)
        return false;
    const std::unique_ptr<EarlyBuild> early = early_->TakeBuild();
    early_ = nullptr;
    if (!early || !early->Fits(input, Board))
        return false;
    for (int c = 0; c < input.grid.columns; ++c)
        for (int r = 0; r < input.grid.rows; ++r)
            Board.Cell(c, r) = early->board.Cell(c, r);
    ImageList1 = std::move(early->pieces);
    ImageList_bg = std::move(early->backgrounds);
    Image1->SetPicture(early->boardPicture);
    startBuiltEarly_ = true;
    return true;
}

void TForm1::ShowBuiltPuzzle()
{
    // The hint picture is drawn when the hint is first held: nobody may ever
    // ask for it, and the first screen does not show it.
    Image3->setGeometry(QRect(Image1->pos(), puzzle::HintPictureSize({ColCount, RowCount})));
    Image3->SetPicture(QImage());
    hintToDraw_ = true;
    PieceWindow->show();
}

// A build that failed has emptied the piece lists and given the board fresh
// empty cells: no piece is left anywhere, so the stack, the tray and the hint
// hold nothing, and no game can go on. The board shows what is true of
// it: the fresh outlines, or the bare background when they were not drawn.
void TForm1::LeaveNoPuzzle(bool boardDrawn)
{
    for (int c = 0; c < ColCount; ++c)
        for (int r = 0; r < RowCount; ++r)
            Board.Cell(c, r).Occupant = puzzle::NoPiece;
    ImageList1.Clear();
    ImageList_bg.Clear();
    Tray = puzzle::TrayStack();
    Dragging = false;
    LiftedFrom = -1;
    NewKeyCursor();
    StopGame();
    if (!boardDrawn)
        Image1->SetPicture(puzzle::DrawWaitingPicture(BoardBackground, width(), RowCount));
    Image1->repaint();
    Image3->SetPicture(QImage());
    hintToDraw_ = false;
    ShowTrayPiece();  // stays hidden, as the build left it, until a build succeeds
}

// The lists stay as the build left them until the next build, so the picture
// drawn now is the one the build would have drawn.
void TForm1::DrawHintIfNeeded()
{
    if (!hintToDraw_)
        return;
    Image3->SetPicture(puzzle::DrawHintPicture(ImageList1, {ColCount, RowCount}));
    hintToDraw_ = false;
}
