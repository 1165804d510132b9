/*
 * Shows the tray's waiting pieces as tiles and turns keys and mouse presses into calls to its
 * owner. Opening or following the tray takes over its order first, then the layout, then the
 * drawing and the spoken description. Slots and pieces are two lists with one index, the tile's
 * number, which the selection and the press use too. The box never changes the tray: it reports a
 * slot through its callbacks and is told of the result by Follow.
 */
#include "play/piece_box.h"

#include "play/piece_box_text.h"
#include "puzzle/edge_order.h"
#include "puzzle/geometry.h"
#include "toolkit/image_list.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace {

const QColor kBoxColour(14, 74, 40);  // the felt, darker: the board is out of sight meanwhile
const QColor kSelection(255, 236, 150);        // the skin's buttons' gold

}  // namespace

PieceBox::PieceBox(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PieceBox"));
    setFocusPolicy(Qt::StrongFocus);
    // Without this a child widget would appear together with its parent.
    hide();
}

void PieceBox::Open(const puzzle::TrayStack& tray, QRect area)
{
    // Images kept from an earlier opening may have another tile size.
    scaled_.clear();
    setGeometry(area);
    // The layout needs the number of slots, so the order is taken first.
    TakeOrder(tray);
    layout_ = play::LayOutPieceBox(static_cast<int>(slots_.size()), area);
    raise();
    show();
    setFocus();
    Describe();
}

void PieceBox::Follow(const puzzle::TrayStack& tray)
{
    if (isHidden())
        return;
    TakeOrder(tray);
    // The pieces keep their size while the box is open, unless a piece sent
    // back finds no tile.
    if (static_cast<int>(slots_.size()) > layout_.Tiles()) {
        // The tile size may change with the new layout, so the images made for the old one must
        // go.
        scaled_.clear();
        layout_ = play::LayOutPieceBox(static_cast<int>(slots_.size()), geometry());
    }
    update();
    Describe();
}

void PieceBox::Close()
{
    // A drag flag left on would make the next opening paint nothing.
    draggingOut_ = false;
    pressed_ = -1;
    hide();
    scaled_.clear();
}

void PieceBox::TakeOrder(const puzzle::TrayStack& tray)
{
    slots_ = puzzle::SlotsInTrayOrder(tray);
    pieces_.clear();
    // The first tile is the fallback. With slots 4, 7, 9 and the tray's top at 7, the selection
    // becomes tile 1.
    selected_ = slots_.empty() ? -1 : 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        pieces_.push_back(tray.PieceStack[slots_[i]]);
        if (slots_[i] == tray.StackTop)
            selected_ = static_cast<int>(i);
    }
}

// Scaled once while the box is open: a change repaints from these.
const QImage& PieceBox::Scaled(int piece)
{
    auto found = scaled_.find(piece);
    if (found == scaled_.end()) {
        QImage image = Pieces ? Pieces->Entry(piece) : QImage();
        if (!image.isNull())
            image = image.scaled(layout_.tile, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // An empty image is kept as well, so a missing piece isn't looked up at each repaint.
        // Adding to a map leaves references to its other entries valid.
        found = scaled_.emplace(piece, std::move(image)).first;
    }
    return found->second;
}

void PieceBox::paintEvent(QPaintEvent*)
{
    // While a piece is dragged out, the board shows through to drop it on.
    if (draggingOut_)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), kBoxColour);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const QRect tile = layout_.Tile(static_cast<int>(i));
        const QImage& piece = Scaled(pieces_[i]);
        // The shape keeps its proportions and may be smaller than the tile: 48 pixels in a tile of
        // 60 start 6 in.
        painter.drawImage(tile.topLeft() + QPoint((tile.width() - piece.width()) / 2, (tile.height() - piece.height()) / 2), piece);
    }
    if (selected_ >= 0) {
        painter.setPen(QPen(kSelection, 2));
        painter.setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on its path, so moving the path in by 1 keeps the frame
        // inside the tile.
        painter.drawRoundedRect(QRectF(layout_.Tile(selected_)).adjusted(1, 1, -1, -1), 5, 5);
    }
}

void PieceBox::Select(int index)
{
    if (index == selected_)
        return;
    selected_ = index;
    update();
    Describe();
}

void PieceBox::Describe()
{
    const int count = static_cast<int>(pieces_.size());
    const QString text = selected_ >= 0
        ? play::BoxPieceText(puzzle::GroupOfPiece(pieces_[selected_], Cols, Rows), selected_ + 1, count)
        : QString();
    setAccessibleDescription(text);
    // The text is always stored, but announced only when a screen reader or the like is listening
    // and the box is on show.
    if (QAccessible::isActive() && isVisible()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void PieceBox::keyPressEvent(QKeyEvent* event)
{
    // The rest is the main window's: the lamp, the pause, leaving.
    if (!TakeKey(event))
        event->ignore();
}

bool PieceBox::TakeKey(const QKeyEvent* event)
{
    if (isHidden())
        return false;
    const int count = static_cast<int>(slots_.size());
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: Select(play::MoveInBox(selected_, event->key(), count, layout_.columns)); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat() && selected_ >= 0 && OnPick)
            OnPick(slots_[selected_]);
        // A repeated Return picks nothing yet still counts as taken, so that it doesn't go on to
        // the main window.
        return true;
    case Qt::Key_Escape:
    case Qt::Key_B:
        // With Ctrl held these keys aren't the box's, and false leaves them to others.
        if (event->modifiers() & Qt::ControlModifier)
            return false;
        if (!event->isAutoRepeat() && OnDismiss)
            OnDismiss();
        return true;
    default: return false;
    }
}

void PieceBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = layout_.TileAt(event->position().toPoint(), static_cast<int>(slots_.size()));
    pressAt_ = event->position().toPoint();
    // A press on a tile only selects it; the pick waits for the release, since the press may still
    // become a drag.
    if (pressed_ >= 0)
        Select(pressed_);
    else if (OnDismiss)
        OnDismiss();
}

void PieceBox::mouseMoveEvent(QMouseEvent* event)
{
    if (draggingOut_) {
        if (OnDragMove)
            OnDragMove(event);
        return;
    }
    // The distance is the sum of both directions: with a threshold of 10, a move of 5 and 4 is
    // still a click, one of 6 and 5 a drag.
    if (pressed_ < 0 || (event->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance())
        return;
    draggingOut_ = true;
    update();
    // The piece is held where the press took it, in the piece window's full-size box.
    const QRect tile = layout_.Tile(pressed_);
    // Dividing by the scale undoes the shrinking: at 0.5, a press 20 right and 12 down in the tile
    // becomes 40 and 24.
    const QPointF inTile = QPointF(pressAt_ - tile.topLeft()) / layout_.scale;
    if (OnDragOut)
        OnDragOut(slots_[pressed_], event, inTile.toPoint());
}

void PieceBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Both marks are reset before any callback runs, so one that closes or reopens the box finds
    // no press left over.
    const int pressed = std::exchange(pressed_, -1);
    if (std::exchange(draggingOut_, false)) {
        if (OnDragEnd)
            OnDragEnd(event);
        return;
    }
    // The release must fall on the tile where the press began; letting go elsewhere picks nothing.
    if (pressed >= 0 && layout_.TileAt(event->position().toPoint(), static_cast<int>(slots_.size())) == pressed && OnPick)
        OnPick(slots_[pressed]);
}
