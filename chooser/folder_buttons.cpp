// Where the chooser opens, and the two small buttons that take it to the
// player's Pictures folder and home folder.
#include "chooser/image_chooser.h"

#include "toolkit/file_names.h"
#include "ui/error_box.h"
#include "ui/picture_button.h"
#include "chooser/file_list_model.h"
#include "chooser/opening_place.h"
#include "chooser/picture_folder.h"
#include "chooser/shell_views.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

constexpr QSize kFolderButtonSize {22, 22};
// Left of the tick, in the preview part's free corner, on the tick's middle.
constexpr QPoint kPicturesPlace {452, 393};
// On the same line as the Pictures button and 28 to its right: 22 for the button's width and 6 for
// the gap.
constexpr QPoint kHomePlace {480, 393};

// A tile like the grid's step buttons, with a dark sign: a framed hill for
// the Pictures folder, a house for home.
QImage FolderPicture(bool home)
{
    QImage picture(kFolderButtonSize, QImage::Format_RGB32);
    // This fill survives only in the corners outside the rounded tile. SetTransparent later leaves
    // out the bottom-left colour, so it must be one that the tile and its sign do not use.
    picture.fill(QColor(255, 0, 255));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 110, 20), 1));
    painter.setBrush(QColor(250, 214, 70));
    // A pen one pixel wide is centred on its path. Starting at 0.5 with a side of 22 - 1 = 21 ends
    // the path at 21.5, so the border fills the outermost pixels exactly instead of blurring over
    // two.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kFolderButtonSize.width() - 1, kFolderButtonSize.height() - 1), 5, 5);
    const QColor sign(60, 40, 0);
    painter.setPen(QPen(sign, 1.5));
    painter.setBrush(Qt::NoBrush);
    if (home) {
        painter.drawPolyline(QPolygonF({QPointF(4.5, 11), QPointF(11, 4.5), QPointF(17.5, 11)}));
        painter.drawRect(QRectF(7, 11, 8, 6.5));
    } else {
        painter.drawRect(QRectF(4.5, 5.5, 13, 11));
        painter.setBrush(sign);
        painter.drawPolygon(QPolygonF({QPointF(5, 16), QPointF(9.5, 10), QPointF(12, 13), QPointF(14, 11),
                                       QPointF(17, 16)}));
    }
    return picture;
}

// The parent given to the constructor owns the button, so the caller keeps a plain pointer.
// OnClick is left for the caller to set.
ui::PictureButton* MakeFolderButton(QWidget* parent, bool home)
{
    auto* button = new ui::PictureButton(parent);
    button->setObjectName(home ? QStringLiteral("HomeFolder") : QStringLiteral("PicturesFolder"));
    button->resize(kFolderButtonSize);
    button->SetLayoutPos(home ? kHomePlace : kPicturesPlace);
    button->SetPicture(FolderPicture(home));
    button->SetTransparent(true);
    button->setAccessibleName(home ? TForm2::tr("Home folder") : TForm2::tr("Pictures folder"));
    button->setToolTip(home ? TForm2::tr("Your home folder (Alt+Home)") : TForm2::tr("Your Pictures folder (Alt+P)"));
    return button;
}

}  // namespace

// Each folder is looked up inside its handler, thus at the click and not when the buttons are
// made.
void TForm2::CreateFolderButtons()
{
    PicturesButton = MakeFolderButton(this, false);
    HomeButton = MakeFolderButton(this, true);
    PicturesButton->OnClick = [this] { ShowFolderOf(chooser::PicturesFolder()); };
    HomeButton->OnClick = [this] { ShowFolderOf(chooser::HomeFolder()); };
}

// The modifiers must equal Alt exactly: Alt+Shift+P is no folder key, and a plain P still reaches
// the lists' own search. The event filter asks this before it takes a key away from them.
bool TForm2::IsFolderKey(const QKeyEvent& event)
{
    return event.modifiers() == Qt::AltModifier && (event.key() == Qt::Key_P || event.key() == Qt::Key_Home);
}

// Expects a key that IsFolderKey accepted, since anything other than Home leads to the Pictures
// folder.
void TForm2::FolderKeyPressed(const QKeyEvent& event)
{
    ShowFolderOf(event.key() == Qt::Key_Home ? chooser::HomeFolder() : chooser::PicturesFolder());
}

void TForm2::ShowFolderOf(const std::string& folder)
{
    ui::RunHandler([&] { ShellTreeView1->SetPath(toolkit::NameFromBytes(folder)); });
}

// With no current picture, or with a pinned folder, the general picture folder wins; otherwise the
// chooser opens where the current picture lies. ChooseCurrentPicture tests the same condition, so
// a picture is not selected when its folder was not the one opened.
QString TForm2::OpeningFolder() const
{
    if (CurrentPicture.empty() || chooser::PictureFolderPinned())
        return chooser::PictureFolder();
    return toolkit::NameFromBytes(chooser::OpeningPlaceFor(CurrentPicture).folder);
}

// Works on the files already listed, so the picture's folder has to be shown first; otherwise
// RowNamed finds nothing and the selection stays as it is.
void TForm2::ChooseCurrentPicture()
{
    if (CurrentPicture.empty() || chooser::PictureFolderPinned())
        return;
    const chooser::OpeningPlace place = chooser::OpeningPlaceFor(CurrentPicture);
    if (place.picture.empty())
        return;
    // For "/a/b.png" the last slash is at 2, so the name starts at 3. Without a slash, npos + 1
    // wraps to 0 and the whole string is the name.
    const std::string name = place.picture.substr(place.picture.rfind('/') + 1);
    const int row = ShellListView1->Model()->RowNamed(toolkit::NameFromBytes(name));
    if (row < 0)
        return;
    // The row counts in the unfiltered model, while the view shows the filtered one, so the index
    // must be mapped before the view can use it.
    const QModelIndex listed = ShellListView1->Filter()->mapFromSource(ShellListView1->Model()->index(row, 0));
    if (!listed.isValid())
        return;  // not a picture the list offers
    ShellListView1->setCurrentIndex(listed);
    ShellListView1->scrollTo(listed);
    // Setting the current index from code emits no click, so the click's handler is run by hand,
    // after the selection it belongs to.
    ShellListView1Click();
}
