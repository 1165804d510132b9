// Names and descriptions that a screen reader reads for the main window's
// controls. The tooltips stay as they are (with their keys); the names say
// what each control is, and the descriptions of the clock, the tray and the
// board follow play.
#include "app/main_window.h"

#include "ui/cell_frame.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "play/piece_window.h"
#include "play/spoken_text.h"

void TForm1::NameControls()
{
    const std::pair<QWidget*, const char*> names[] = {
        {Image1, QT_TR_NOOP("Board")},          {Image3, QT_TR_NOOP("Hint picture")},  {Label1, QT_TR_NOOP("Clock")},
        {ImClose, QT_TR_NOOP("Close")},         {ImMinimize, QT_TR_NOOP("Minimize")},  {ImQuestion, QT_TR_NOOP("Help")},
        {Image2, QT_TR_NOOP("Tray")},           {ImSettings, QT_TR_NOOP("Set Image")}, {ImWeb, WebButtonText()},
        {ImLamp, QT_TR_NOOP("Lamp")},           {lamp1, QT_TR_NOOP("Lit lamp")},       {lamp2, QT_TR_NOOP("Dark lamp")},
        {ImLogo1, QT_TR_NOOP("Quiltara logo")}, {ImLook, QT_TR_NOOP("Hint")},          {cursorFrame_, QT_TR_NOOP("Keyboard cursor")},
        {ImMuted, QT_TR_NOOP("Sounds off")},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(tr(name));
    Label1->setAccessibleDescription(Label1->text());
    ImLamp->setAccessibleDescription(tr("Start or stop a game (Space)"));
    ImLook->setAccessibleDescription(tr("Hold to see the finished picture (hold H)"));
    ImSettings->setAccessibleDescription(tr("Choose another picture (O)"));
    ImMuted->setAccessibleDescription(tr("The game's sounds are off; press M or click to turn them on"));
}

void TForm1::DescribePlay()
{
    if (!PieceWindow)
        return;
    PieceWindow->setAccessibleName(cursor_.Carrying() ? tr("Piece in hand")
                                                      : tr("Piece in the tray"));
    Image2->setAccessibleDescription(QString::fromStdString(play::TrayText(Tray)));
    const puzzle::CellIndex cursor = cursor_.Cell();
    std::string board = play::BoardText(Board, ColCount, RowCount, cursor_.Shown() ? &cursor : nullptr);
    if (!misplaced_.empty())
        board += ". " + play::MisplacedText(static_cast<int>(misplaced_.size()));
    Image1->setAccessibleDescription(QString::fromStdString(board));
}
