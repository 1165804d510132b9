// A change of size starts the program afresh: what the window showed comes
// back whole, where it stood on the screen. A game under way goes on from
// the kept games, as at any start; a stopped or won game, its clock and the
// clock's news come from a snapshot that only this restart reads.
#include "app/main_window.h"

#include "app/window_scale_start.h"
#include "ui/news_popup.h"
#include "ui/picture_button.h"
#include "ui/text_label.h"
#include "play/piece_window.h"
#include "play/restart_snapshot.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace {

/// The winning time's colour.
const QColor kWonClockColour(200, 0, 0);

}  // namespace

void TForm1::KeepForRestart()
{
    play::RestartSnapshot snapshot;
    const int quarters = window_scale::InEffect();
    const QPoint centre = pos() + QPoint(width() / 2, height() / 2);
    snapshot.centre = centre * quarters;
    snapshot.elapsedSeconds = std::max(-1, ElapsedSeconds);
    snapshot.showTime = ShowTime;
    snapshot.clockText = Label1->text().toStdString();
    snapshot.clockTip = Label1->toolTip().toStdString();
    if (GameStopped && laidOutStamp_ && laidOutFor_ == ImagePath) {
        play::KeptGame game = play::CaptureGame(ImagePath, *laidOutStamp_, Board, {ColCount, RowCount}, Tray, 0);
        game.scaled = laidOutScaled_;
        game.earlierScaling = laidOutScaled_ && laidOutEarlier_;
        if (play::IsSound(game)) {
            snapshot.game = std::move(game);
            snapshot.state = Label1->palette().color(QPalette::WindowText) == kWonClockColour ? play::RestartSnapshot::State::Won
                                                                     : play::RestartSnapshot::State::Stopped;
        }
    }
    toolkit::PlayerFileWriter().Post(play::kRestartSnapshotFile, play::FormatRestartSnapshot(snapshot));
}

void TForm1::TakeRestartState()
{
    if (window_scale::TakeRestartMark())
        restart_ = play::TakeRestartSnapshot();
    else
        play::RemoveRestartSnapshot();  // a run that ended before it started afresh
}

bool TForm1::ResumeFromSnapshot()
{
    if (!restart_ || !restart_->game)
        return false;
    const play::KeptGame game = *restart_->game;
    restart_->game.reset();  // once: a new picture later is a new game
    if (game.picture != ImagePath || game.grid.columns != ColCount || game.grid.rows != RowCount
        || game.scaled != laidOutScaled_ || !laidOutStamp_ || game.stamp != *laidOutStamp_)
        return false;
    if (WinNews)
        WinNews->hide();
    laidOutEarlier_ = game.earlierScaling;
    ShowKeptGame(game);
    if (Tray.Shown() < 0)
        PieceWindow->hide();  // nothing to show: shaped to nothing before it was ever shown, it would show a pixel
    StopGame();
    ElapsedSeconds = restart_->elapsedSeconds;
    ShowTime = restart_->showTime;
    Label1->setText(QString::fromStdString(restart_->clockText));
    if (restart_->state == play::RestartSnapshot::State::Won)
        Label1->SetTextColour(kWonClockColour);
    Label1->setToolTip(QString::fromStdString(restart_->clockTip));
    // The win's news stays on the clock, as it was, until the next game.
    bestTimeToFind_ = restart_->clockTip.empty();
    return true;
}

bool TForm1::PlaceAfterRestart()
{
    if (!restart_)
        return false;
    const QPoint centre = restart_->centre / window_scale::InEffect();
    restart_.reset();
    std::vector<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(screen->geometry());
    move(play::PlaceAroundCentre(centre, size(), screens));
    return true;
}
