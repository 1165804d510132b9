// Finding a piece among many: the piece box over the board, the tray's
// order with edge pieces first, the wheel over the tray and the count of the
// waiting pieces beside it.
#include "app/main_window.h"

#include "app/window_layout.h"
#include "ui/error_box.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/skin_picture.h"
#include "ui/text_label.h"
#include "play/piece_box.h"
#include "play/piece_box_text.h"
#include "play/piece_window.h"
#include "puzzle/edge_order.h"
#include "puzzle/picture_choices.h"

#include <QFont>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

// One notch of an ordinary wheel, in eighths of a degree.
constexpr int kWheelNotch = 120;

ui::PictureButton* NewSmallButton(QWidget* parent, const char* skin)
{
    auto* button = new ui::PictureButton(parent);
    button->resize(19, 19);
    button->SetPicture(ui::SkinPicture(skin));
    button->hide();
    return button;
}

}  // namespace

void TForm1::CreatePieceFinding()
{
    WaitingCount = new ui::TextLabel(QString(), this);
    WaitingCount->setObjectName(QStringLiteral("WaitingCount"));
    WaitingCount->resize(48, 19);
    QFont countFont(QStringLiteral("Tahoma"));
    countFont.setPixelSize(13);
    countFont.setBold(true);
    WaitingCount->setFont(countFont);
    WaitingCount->hide();
    ImEdgesFirst = NewSmallButton(this, "ImEdgesFirst");
    ImPieceBox = NewSmallButton(this, "ImPieceBox");
    ImPieceBox->setToolTip(tr("Show all waiting pieces (B)"));
    ImPieceBox->setAccessibleName(tr("Piece box"));
    ImPieceBox->setAccessibleDescription(tr("Shows every waiting piece to choose from (B)"));
    ImEdgesFirst->setAccessibleName(tr("Edge pieces first"));
    WaitingCount->setAccessibleName(tr("Waiting pieces"));
    ImPieceBox->OnClick = [this] { TogglePieceBox(); };
    ImEdgesFirst->OnClick = [this] { ToggleEdgesFirst(); };

    pieceBox_ = new PieceBox(this);
    pieceBox_->setAccessibleName(tr("Piece box"));
    pieceBox_->Pieces = &ImageList1;
    pieceBox_->OnPick = [this](int slot) { ui::RunHandler([&] { TakePieceFromBox(slot); }); };
    pieceBox_->OnDismiss = [this] { ui::RunHandler([&] { ClosePieceBox(); }); };
    pieceBox_->OnDragOut = [this](int slot, QMouseEvent* press, QPoint grab) {
        ui::RunHandler([&] { StartDragFromBox(slot, press, grab); });
    };
    // From here on the drag is the tray's own.
    pieceBox_->OnDragMove = [this](QMouseEvent* e) { ui::RunHandler([&] { Panel1MouseMove(e); }); };
    pieceBox_->OnDragEnd = [this](QMouseEvent* e) {
        ui::RunHandler([&] {
            ClosePieceBox();
            Panel1MouseUp(e);
        });
    };
    edgesFirst_ = puzzle::ReadPictureChoices().edgesFirst;
    ImEdgesFirst->SetPicture(ui::SkinPicture(edgesFirst_ ? "ImEdgesFirstOn" : "ImEdgesFirst"));
    ImEdgesFirst->setToolTip(play::EdgesFirstText(edgesFirst_));
    ImEdgesFirst->setAccessibleDescription(play::EdgesFirstText(edgesFirst_));
}

void TForm1::LayOutPieceFinding(puzzle::GridSize grid)
{
    const MainWindowLayout layout = LayOutMainWindow(grid);
    WaitingCount->move(layout.waitingCount);
    ImEdgesFirst->SetLayoutPos(layout.edgesFirst);
    ImPieceBox->SetLayoutPos(layout.pieceBox);
    ImEdgesFirst->show();
    ImPieceBox->show();
    ClosePieceBox();
}

void TForm1::ShowWaitingCount()
{
    if (!WaitingCount)
        return;
    const int waiting = static_cast<int>(puzzle::SlotsInTrayOrder(Tray).size());
    WaitingCount->setText(play::WaitingCountText(waiting));
    WaitingCount->setToolTip(Image2->accessibleDescription());
    WaitingCount->setAccessibleDescription(Image2->accessibleDescription());
    WaitingCount->setVisible(!GameStopped);
    if (pieceBox_ && pieceBox_->isVisible())
        pieceBox_->Follow(Tray);
}

// Part of play, not a pause: the clock runs on while it is open.
void TForm1::TogglePieceBox()
{
    if (pieceBox_->isVisible()) {
        ClosePieceBox();
        return;
    }
    if (GameStopped || Paused() || Dragging || cursor_.Carrying() || Tray.Shown() < 0)
        return;
    PlayerIsBack();
    pieceBox_->Cols = ColCount;
    pieceBox_->Rows = RowCount;
    pieceBox_->Open(Tray, BoardPanel(width(), RowCount));
}

void TForm1::ClosePieceBox()
{
    if (!pieceBox_ || pieceBox_->isHidden())
        return;
    pieceBox_->Close();
    setFocus();
}

void TForm1::TakePieceFromBox(int slot)
{
    ClosePieceBox();
    if (slot < 0 || slot >= Tray.StackSize || !Tray.Holds(slot))
        return;
    PlayerIsBack();
    Tray.StackTop = slot;
    ShowTrayPiece();
    KeepGameSoon();
}

// The piece leaves the box as it would leave the tray: it becomes the tray's
// piece and the tray's drag takes it from the press on.
void TForm1::StartDragFromBox(int slot, QMouseEvent* press, QPoint grab)
{
    if (GameStopped || slot < 0 || slot >= Tray.StackSize || !Tray.Holds(slot))
        return;
    PlayerIsBack();
    Tray.StackTop = slot;
    ShowTrayPiece();
    Dragging = true;
    LiftedFrom = -1;
    GrabX = grab.x();
    GrabY = grab.y();
    PieceWindow->move(PointerOnMainWindow(press) - grab);
}

void TForm1::ToggleEdgesFirst()
{
    edgesFirst_ = !edgesFirst_;
    ImEdgesFirst->SetPicture(ui::SkinPicture(edgesFirst_ ? "ImEdgesFirstOn" : "ImEdgesFirst"));
    ImEdgesFirst->setToolTip(play::EdgesFirstText(edgesFirst_));
    ImEdgesFirst->setAccessibleDescription(play::EdgesFirstText(edgesFirst_));
    KeepChoices();
    // Turned off, the pieces stay where they stand; the next deal is the designed one.
    if (!edgesFirst_ || GameStopped || Dragging || cursor_.Carrying() || Tray.StackSize != ColCount * RowCount)
        return;
    puzzle::PutEdgesFirst(Tray, ColCount, RowCount);
    ShowTrayPiece();
    KeepGameSoon();
}

// Over the tray or its piece, the wheel steps as the right button and Tab do.
bool TForm1::NoticeTrayWheel(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || (watched != Image2 && watched != PieceWindow))
        return false;
    if (GameStopped || Paused() || Dragging || cursor_.Carrying())
        return true;
    wheelSteps_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
    ui::RunHandler([&] {
        while (wheelSteps_ <= -kWheelNotch) {
            wheelSteps_ += kWheelNotch;
            CycleBack();
        }
        while (wheelSteps_ >= kWheelNotch) {
            wheelSteps_ -= kWheelNotch;
            CycleForward();
        }
    });
    return true;
}
