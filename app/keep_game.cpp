// The game kept from run to run, the clock that stands while nobody plays,
// and the best times.
#include "app/main_window.h"

#include "ui/cell_frame.h"
#include "ui/news_popup.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "play/clock_text.h"
#include "play/kept_game.h"
#include "play/piece_window.h"
#include "play/win_notes.h"
#include "puzzle/edge_order.h"

#include <QDateTime>
#include <QEvent>
#include <QTimer>

namespace {

/// How long the news of a win stays beside the clock.
constexpr int kWinNewsMs = 20000;

QString TimeText(int seconds)
{
    return QString::fromStdString(play::DurationText(seconds));
}

}  // namespace

void TForm1::KeepGame()
{
    keepPending_ = false;
    // Only a game under way is kept; one that ended is forgotten where it ended.
    if (GameStopped || !laidOutStamp_ || laidOutFor_ != ImagePath || Tray.StackSize != ColCount * RowCount)
        return;
    play::PieceInHand inHand;
    if (Dragging && LiftedFrom >= 0)
        inHand = {PieceWindow->CurrentPiece, LiftedFrom};
    play::KeptGame game =
        play::CaptureGame(ImagePath, *laidOutStamp_, Board, {ColCount, RowCount}, Tray, ElapsedSeconds, inHand);
    game.scaled = laidOutScaled_;
    game.earlierScaling = laidOutScaled_ && laidOutEarlier_;
    keeper_.Keep(std::move(game));
}

void TForm1::KeepGameSoon()
{
    if (keepPending_ || GameStopped)
        return;
    keepPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (keepPending_)
            KeepGame();
    });
}

void TForm1::ForgetGame()
{
    keepPending_ = false;
    keeper_.Forget(ImagePath, {ColCount, RowCount}, laidOutScaled_);
}

void TForm1::PlayerIsBack()
{
    hold_.waitingForPlayer = false;
}

bool TForm1::ResumeKeptGame()
{
    const puzzle::GridSize grid {ColCount, RowCount};
    const std::optional<play::KeptGame> kept = keeper_.Resume(ImagePath, grid, laidOutScaled_);
    if (!kept)
        return false;
    if (WinNews)
        WinNews->hide();
    laidOutEarlier_ = kept->earlierScaling;
    ShowKeptGame(*kept);
    ImLamp->SetPicture(lamp1->Picture());
    GameStopped = false;
    ClockRunning = true;
    ShowWaitingCount();
    // The seconds spent finding the window again are not the game's.
    hold_.waitingForPlayer = true;
    MarkMisplacedPieces();
    return true;
}

void TForm1::ShowKeptGame(const play::KeptGame& kept)
{
    play::PutOnBoard(kept, Board);
    CutPuzzle(Background::JustDecoded, EdgeCodes::AsOnBoard);
    for (int c = 0; c < ColCount; ++c) {
        for (int r = 0; r < RowCount; ++r) {
            const int piece = Board.Cell(c, r).Occupant;
            if (piece >= 0)
                ImageList1.Draw(Image1->Canvas(), c * puzzle::CellPitchX, r * puzzle::CellPitchY, piece,
                                toolkit::DrawStyle::Transparent);
        }
    }
    Image1->update();
    Tray = play::TrayOf(kept);
    if (edgesFirst_)
        puzzle::PutEdgesFirst(Tray, ColCount, RowCount);
    ShowTrayPiece();
    ShowBuiltPuzzle();
    ElapsedSeconds = kept.elapsedSeconds;
    Label1->setText(QString::fromStdString(play::ClockText(ElapsedSeconds, ShowTime)));
}

void TForm1::Win()
{
    StopGame();
    // The final time stays on show, in red, until the next build.
    Label1->SetTextColour(QColor(200, 0, 0));
    // Nothing is left to play: the keyboard's frame leaves the finished picture.
    cursor_.Hide();
    cursorFrame_->hide();
    DescribePlay();
    ForgetGame();
    sounds_.Hear(RecordWinTime() ? play::GameEvent::WonWithBestTime : play::GameEvent::Won);
}

// The news goes beside the clock, where it covers nothing of the finished
// picture and asks for no answer.
bool TForm1::RecordWinTime()
{
    const int seconds = std::max(0, ElapsedSeconds);
    const std::optional<play::WinOutcome> outcome = play::RecordWinInFile(ImagePath, {ColCount, RowCount}, seconds, laidOutScaled_);
    bestTimeToFind_ = false;
    if (!outcome)
        return false;
    // The name and the day of the win, for the player's records.
    play::NoteWinInFile({outcome->picture, {ColCount, RowCount}, seconds}, ImagePath, QDateTime::currentSecsSinceEpoch());
    const QString news = QString::fromStdString(play::WinNewsText(*outcome, seconds));
    Label1->setToolTip(news);
    if (!WinNews)
        WinNews = new ui::NewsPopup(this);
    WinNews->Show(news, Label1->mapToGlobal(QPoint(0, Label1->height() + 4)), kWinNewsMs);
    // The first win of a grid is its best by default: only a beaten record is news.
    return outcome->newBest && outcome->bestBefore.has_value();
}

void TForm1::NoticeClockTooltip(QObject* watched, QEvent* event)
{
    if (watched == Label1 && event->type() == QEvent::ToolTip && bestTimeToFind_)
        ShowBestTimeOnClock();
}

// The news says what the clock's tooltip says: a hover over the clock adds
// no second copy over it. A tooltip window floats above every other window,
// so the news goes away as soon as another window of the game opens.
bool TForm1::KeepWinNewsAlone(QObject* watched, QEvent* event)
{
    if (!WinNews || !WinNews->isVisible())
        return false;
    if (watched == Label1 && event->type() == QEvent::ToolTip)
        return true;
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        const auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        if (window != this && window->isWindow() && (type == Qt::Window || type == Qt::Dialog))
            WinNews->hide();
    }
    return false;
}

void TForm1::ShowBestTimeOnClock()
{
    bestTimeToFind_ = false;
    const std::optional<int> best = play::BestTimeInFile(ImagePath, {ColCount, RowCount}, laidOutScaled_);
    Label1->setToolTip(best ? tr("Best time: %1").arg(TimeText(*best)) : QString());
}

void TForm1::NoteWindowAway()
{
    hold_.windowAway = isMinimized() || !isVisible();
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        NoteWindowAway();
    QWidget::changeEvent(event);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    NoteWindowAway();
}

void TForm1::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    NoteWindowAway();
}
