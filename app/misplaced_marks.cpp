// A full board that is not the picture: the pieces that are not at home are
// marked, so that the player need not guess among pieces that look alike,
// until one of them moves.
#include "app/main_window.h"

#include "ui/cell_frame.h"
#include "ui/picture_control.h"
#include "play/placement.h"

void TForm1::MarkMisplacedPieces()
{
    ClearMisplacedMarks();
    misplaced_ = play::MisplacedOnFullBoard(Board, ColCount, RowCount);
    for (const puzzle::CellIndex cell : misplaced_) {
        auto* frame = new ui::CellFrame(this, ui::CellFrame::Style::Warning);
        frame->setObjectName(QStringLiteral("MisplacedMark"));
        frame->Outline(play::CellCore(cell).translated(Image1->pos()));
        frame->raise();
        frame->show();
        misplacedMarks_.push_back(frame);
    }
    DescribePlay();
}

void TForm1::ClearMisplacedMarks()
{
    if (misplaced_.empty() && misplacedMarks_.empty())
        return;
    for (ui::CellFrame* frame : misplacedMarks_)
        delete frame;
    misplacedMarks_.clear();
    misplaced_.clear();
    DescribePlay();
}
