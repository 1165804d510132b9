// The lamp that starts and stops a game, the clock and the hint.
#include "app/main_window.h"

#include "ui/picture_button.h"
#include "ui/question_box.h"
#include "ui/text_label.h"
#include "play/clock_text.h"
#include "play/kept_game.h"

void TForm1::ImLampClick()
{
    if (Paused()) {
        ResumeGame();
        return;
    }
    if (!GameStopped) {
        // The lamp sits under the binoculars, held again and again: a slip
        // onto it must not throw away the pieces already placed.
        if (play::AnyPiecePlaced(Board, {ColCount, RowCount})
            && !ui::AskYesNo(tr("End this game? The pieces on the board will be lost."), this))
            return;
        ForgetGame();
        StopGameAndClearClock();
        return;
    }
    Button2Click();
    ImLamp->SetPicture(lamp1->Picture());
    ElapsedSeconds = -1;
    ClockRunning = true;
    GameStopped = false;
    ShowWaitingCount();
}

// The board, the stack and the count stay as they are.
void TForm1::StopGame()
{
    EndPause();
    GameStopped = true;
    ClockRunning = false;
    ImLamp->SetPicture(lamp2->Picture());
    ClosePieceBox();
    ShowWaitingCount();
}

// The lamp and a new picture end the game with the clock back at zero.
void TForm1::StopGameAndClearClock()
{
    StopGame();
    Label1->setText(QStringLiteral("00:00"));
}

void TForm1::Timer2Timer()
{
    hold_.otherWindowUp = OtherWindowUp();
    if (!ClockRunning || hold_.Holds())
        return;
    ++ElapsedSeconds;
    Label1->setText(QString::fromStdString(play::ClockText(ElapsedSeconds, ShowTime)));
}

void TForm1::Label1Click()
{
    ShowTime = !ShowTime;
    Label1->setText(QString::fromStdString(play::ClockText(ElapsedSeconds, ShowTime)));
}

void TForm1::Button1MouseDown(QMouseEvent*)
{
    if (Paused())
        return;
    DrawHintIfNeeded();
    Image3->show();
}

void TForm1::Button1MouseUp(QMouseEvent*)
{
    Image3->hide();
}
