// The pause: the player puts a running game aside and takes it up again.
// The rules are play::GamePause's; here the covers go on and off.
#include "app/main_window.h"

#include "app/window_layout.h"
#include "ui/error_box.h"
#include "ui/pause_cover.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "play/piece_box.h"
#include "play/piece_window.h"

#include <QApplication>
#include <algorithm>

void TForm1::CreatePauseCovers()
{
    boardCover_ = new ui::PauseCover(this, play::PausedTitle(),
                                     play::ResumeHint());
    boardCover_->setObjectName(QStringLiteral("BoardCover"));
    // The tray's cover is too narrow for the title; its hint fills it instead.
    trayCover_ = new ui::PauseCover(this, QString(), play::ResumeHint());
    trayCover_->setObjectName(QStringLiteral("TrayCover"));
    for (ui::PauseCover* cover : {boardCover_, trayCover_})
        cover->OnClick = [this] { ui::RunHandler([this] { ResumeGame(); }); };
}

void TForm1::PauseGame()
{
    // A piece that a key lifted goes home first, as when the mouse comes back.
    if (cursor_.Carrying())
        RunKeyAction(play::KeyAction::SendPieceBack);
    if (!pause_.Pause(!GameStopped, Dragging))
        return;
    hold_.paused = true;
    if (Image3->isVisible()) {
        Button1MouseUp(nullptr);
        ImLook->ShowHeldByKey(false);
    }
    pieceWindowWasShown_ = PieceWindow->isVisible();
    PieceWindow->hide();
    boardCover_->Cover(BoardPanel(width(), RowCount));
    trayCover_->Cover(Image2->geometry());
    setFocus();
}

void TForm1::ResumeGame()
{
    if (!pause_.Resume())
        return;
    RemovePauseCovers();
}

void TForm1::RemovePauseCovers()
{
    hold_.paused = false;
    boardCover_->hide();
    trayCover_->hide();
    if (pieceWindowWasShown_ && PieceWindow)
        PieceWindow->show();
    if (PieceBoxView() && PieceBoxView()->isVisible())
        PieceBoxView()->setFocus();
}

// A game that ends, whatever ends it, is paused no more.
void TForm1::EndPause()
{
    if (pause_.Resume())
        RemovePauseCovers();
}

// Every window of the game in front of this one asks the player's
// attention: the chooser, the help viewer, a question or an error box.
// Tooltips and the news beside the clock do not.
bool TForm1::OtherWindowUp() const
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [this](const QWidget* window) {
        const Qt::WindowType type = window->windowType();
        return window != this && window->isVisible() && !window->isMinimized()
               && (type == Qt::Window || type == Qt::Dialog);
    });
}
