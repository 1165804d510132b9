#pragma once

#include "play/piece_box_layout.h"
#include "puzzle/piece_stack.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class QKeyEvent;
class QMouseEvent;
namespace toolkit {
class ImageList;
}

/// The piece box: every waiting piece at once, in the tray's order, drawn
/// from the pieces already cut, over the board. A click or Return picks a
/// piece; a press that moves hands the piece to the tray's drag.
class PieceBox : public QWidget {
    Q_OBJECT
public:
    explicit PieceBox(QWidget* parent);

    const toolkit::ImageList* Pieces = nullptr;  ///< the cut pieces, by number
    int Cols = 0;  ///< the grid, for the pieces' kinds
    int Rows = 0;

    /// Opens over `area` showing the tray's waiting pieces, the tray's own selected.
    void Open(const puzzle::TrayStack& tray, QRect area);
    /// The tray changed while open: the box shows it as it now is.
    void Follow(const puzzle::TrayStack& tray);
    void Close();

    /// The box's keys (arrows, Home, End, Return, Escape, B), wherever the
    /// window system delivered them; false for a key that is not the box's.
    bool TakeKey(const QKeyEvent* event);

    /// The waiting pieces' slots, in the order shown.
    const std::vector<int>& Slots() const { return slots_; }
    int SelectedIndex() const { return selected_; }
    const play::PieceBoxLayout& Layout() const { return layout_; }
    /// Tile `index`'s middle on the box, where a press would take it.
    QPoint TileMiddle(int index) const { return layout_.Tile(index).center(); }

    /// A piece picked: the tray's slot that holds it.
    std::function<void(int slot)> OnPick;
    /// A press on a piece moved away from it: the slot, the press and where on
    /// the tray's piece window the pointer holds it. Moves and the release follow.
    std::function<void(int slot, QMouseEvent* press, QPoint grab)> OnDragOut;
    std::function<void(QMouseEvent*)> OnDragMove;
    std::function<void(QMouseEvent*)> OnDragEnd;
    /// Escape, B or a press outside the pieces.
    std::function<void()> OnDismiss;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void TakeOrder(const puzzle::TrayStack& tray);
    const QImage& Scaled(int piece);
    void Select(int index);
    void Describe();

    play::PieceBoxLayout layout_;
    std::vector<int> slots_;
    std::vector<std::int32_t> pieces_;
    int selected_ = -1;
    std::map<std::int32_t, QImage> scaled_;  ///< each piece at the layout's scale, made once per opening
    int pressed_ = -1;  ///< the tile a left press began on
    QPoint pressAt_;
    bool draggingOut_ = false;
};
