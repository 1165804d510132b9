// The main window's controls as designed: kind, place, size, visibility and
// tooltip. The layout moves them once a picture is current.
#include "app/main_window.h"

#include "ui/picture_button.h"
#include "ui/skin_picture.h"
#include "ui/text_label.h"

#include <QFont>

namespace {

ui::PictureControl* NewPicture(QWidget* parent, QRect bounds, const char* skin = nullptr)
{
    auto* picture = new ui::PictureControl(parent);
    picture->setGeometry(bounds);
    if (skin)
        picture->SetPicture(ui::SkinPicture(skin));
    return picture;
}

ui::PictureButton* NewButton(QWidget* parent, QRect bounds, const char* skin, const char* hint)
{
    auto* button = new ui::PictureButton(parent);
    button->resize(bounds.size());
    button->SetLayoutPos(bounds.topLeft());
    button->SetPicture(ui::SkinPicture(skin));
    button->setToolTip(TForm1::tr(hint));
    return button;
}

}  // namespace

// Created bottom to top, which gives the designed stacking order.
void TForm1::CreateControls()
{
    Image1 = NewPicture(this, {0, 0, 409, 305});
    Image3 = NewPicture(this, {184, 16, 25, 25});
    Image3->SetTransparent(true);
    Image3->hide();

    Label1 = new ui::TextLabel(QStringLiteral("00:00"), this);
    Label1->setGeometry(400, 8, 105, 37);
    QFont clockFont(QStringLiteral("Tahoma"));
    // Where Tahoma is missing, a face the game depends on, so that the
    // font configuration's choice for the language (a thin CJK face in
    // Japanese) never changes the digits.
    clockFont.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    clockFont.setPixelSize(27);
    clockFont.setBold(true);
    Label1->setFont(clockFont);

    ImClose = NewButton(this, {624, 8, 19, 19}, "ImClose", QT_TRANSLATE_NOOP("TForm1", "Close (Ctrl+Q)"));
    ImMinimize = NewButton(this, {600, 8, 19, 19}, "ImMinimize", QT_TRANSLATE_NOOP("TForm1", "Minimize (Ctrl+M)"));
    ImQuestion = NewButton(this, {576, 8, 19, 19}, "ImQuestion", QT_TRANSLATE_NOOP("TForm1", "Help (F1)"));
    Image2 = NewPicture(this, {512, 296, 105, 105});
    ImSettings = NewButton(this, {464, 136, 55, 40}, "ImSettings", QT_TRANSLATE_NOOP("TForm1", "Set Image (O)"));
    ImWeb = NewButton(this, {528, 136, 55, 40}, "ImWeb", WebButtonText());
    ImLamp = NewButton(this, {528, 80, 55, 40}, "lamp2", QT_TRANSLATE_NOOP("TForm1", "Click to Start or Stop game (Space)"));
    lamp1 = NewPicture(this, {496, 8, 55, 40}, "lamp1");
    lamp1->hide();
    lamp2 = NewPicture(this, {504, 16, 55, 40}, "lamp2");
    lamp2->hide();
    ImLogo1 = NewPicture(this, {72, 424, 117, 60}, "ImLogo1");
    ImLogo1->hide();
    ImLook = NewButton(this, {464, 80, 55, 40}, "ImLook", QT_TRANSLATE_NOOP("TForm1", "Show Hint (hold H)"));
    // Not of the first design: a mark on top of it, away from every other control.
    ImMuted = NewButton(this, {554, 8, 19, 19}, "ImMuted", QT_TRANSLATE_NOOP("TForm1", "Sounds off: press M or click to turn them on"));
    ImMuted->hide();
    // Not of the first design either: beside the choose-image button, on the panel's bare face.
    ImGames = NewButton(this, {438, 146, 19, 19}, "ImGames", QT_TRANSLATE_NOOP("TForm1", "Your games (G)"));
    ImGames->setAccessibleName(tr("Your games"));
    ImGames->setAccessibleDescription(tr("Games in progress and records; resume a game (G)"));
}
