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
        {Image1, "Board"},          {Image3, "Hint picture"},  {Label1, "Clock"},
        {ImClose, "Close"},         {ImMinimize, "Minimize"},  {ImQuestion, "Help"},
        {Image2, "Tray"},           {ImSettings, "Set Image"}, {ImWeb, "Quiltara Homepage"},
        {ImLamp, "Lamp"},           {lamp1, "Lit lamp"},       {lamp2, "Dark lamp"},
        {ImLogo1, "Quiltara logo"}, {ImLook, "Hint"},          {cursorFrame_, "Keyboard cursor"},
        {ImMuted, "Sounds off"},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(QString::fromLatin1(name));
    Label1->setAccessibleDescription(Label1->text());
    ImLamp->setAccessibleDescription(QStringLiteral("Start or stop a game (Space)"));
    ImLook->setAccessibleDescription(QStringLiteral("Hold to see the finished picture (hold H)"));
    ImSettings->setAccessibleDescription(QStringLiteral("Choose another picture (O)"));
    ImMuted->setAccessibleDescription(QStringLiteral("The game's sounds are off; press M or click to turn them on"));
}

void TForm1::DescribePlay()
{
    if (!PieceWindow)
        return;
    PieceWindow->setAccessibleName(cursor_.Carrying() ? QStringLiteral("Piece in hand")
                                                      : QStringLiteral("Piece in the tray"));
    Image2->setAccessibleDescription(QString::fromStdString(play::TrayText(Tray)));
    const puzzle::CellIndex cursor = cursor_.Cell();
    std::string board = play::BoardText(Board, ColCount, RowCount, cursor_.Shown() ? &cursor : nullptr);
    if (!misplaced_.empty())
        board += ". " + play::MisplacedText(static_cast<int>(misplaced_.size()));
    Image1->setAccessibleDescription(QString::fromStdString(board));
}
