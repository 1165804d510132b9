// The chooser's grid choice: the two small buttons beside the grid label,
// the minus and plus keys, and the grid they step through.
#include "chooser/image_chooser.h"

#include "toolkit/file_names.h"
#include "ui/picture_button.h"
#include "ui/text_label.h"
#include "chooser/preview_fit.h"
#include "chooser/shell_views.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr QSize kStepButtonSize {22, 22};
constexpr int kStepGap = 6;  ///< between a step button and the grid label

// A small tile in the tick's and cross's colours: yellow, rounded, with a
// dark sign. Outside the rounding lies the bottom-left colour, left out.
QImage StepPicture(bool more)
{
    QImage picture(kStepButtonSize, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 255));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 110, 20), 1));
    painter.setBrush(QColor(250, 214, 70));
    painter.drawRoundedRect(QRectF(0.5, 0.5, kStepButtonSize.width() - 1, kStepButtonSize.height() - 1), 5, 5);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor sign(60, 40, 0);
    const int mid = kStepButtonSize.width() / 2;
    painter.fillRect(QRect(5, mid - 1, kStepButtonSize.width() - 10, 3), sign);
    if (more)
        painter.fillRect(QRect(mid - 1, 5, 3, kStepButtonSize.height() - 10), sign);
    return picture;
}

ui::PictureButton* MakeStepButton(QWidget* parent, bool more)
{
    auto* button = new ui::PictureButton(parent);
    button->setObjectName(more ? QStringLiteral("MoreGrid") : QStringLiteral("FewerGrid"));
    button->resize(kStepButtonSize);
    button->SetPicture(StepPicture(more));
    button->SetTransparent(true);
    button->setAccessibleName(more ? TForm2::tr("More pieces") : TForm2::tr("Fewer pieces"));
    button->setToolTip(more ? TForm2::tr("More pieces (+)") : TForm2::tr("Fewer pieces (-)"));
    button->hide();
    return button;
}

}  // namespace

void TForm2::CreateGridControls()
{
    GridFewer = MakeStepButton(this, false);
    GridMore = MakeStepButton(this, true);
    GridFewer->OnClick = [this] { StepGrid(-1); };
    GridMore->OnClick = [this] { StepGrid(+1); };
    // The lists take typed characters for their own search: the keys that
    // step the grid are caught before they reach them.
    ShellTreeView1->installEventFilter(this);
    ShellListView1->installEventFilter(this);
    WholePictureBox->installEventFilter(this);
}

bool TForm2::IsGridStepKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:  // the plus key unshifted
        return true;
    default:
        return false;
    }
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress
        && (IsGridStepKey(*static_cast<QKeyEvent*>(event)) || IsFolderKey(*static_cast<QKeyEvent*>(event)))) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

puzzle::GridSize TForm2::ChosenGrid() const
{
    return {ChosenGridCols, ChosenGridRows};
}

void TForm2::StepGrid(int step)
{
    if (ChosenPath() == NoFile || offered_.empty())
        return;
    const auto at = std::find_if(offered_.begin(), offered_.end(),
                                 [](puzzle::GridSize g) { return puzzle::SameGrid(g, {ChosenGridCols, ChosenGridRows}); });
    const int index = at == offered_.end() ? static_cast<int>(offered_.size()) - 1 : static_cast<int>(at - offered_.begin());
    const int next = std::clamp(index + step, 0, static_cast<int>(offered_.size()) - 1);
    if (next == index)
        return;
    // The largest is asked for as such, so that it follows the whole-picture
    // choice; any other grid is asked for by its counts.
    wantedGrid_ = next + 1 == static_cast<int>(offered_.size()) ? puzzle::GridSize {} : offered_[next];
    ShowPreviewedPicture();
    ShowBestTime(ChosenPath(), ChosenGridCols, ChosenGridRows);
}

// Beside the grid label, one on either side, centred on its height; hidden
// when there is nothing to step through.
void TForm2::PlaceGridControls()
{
    const bool steps = offered_.size() > 1 && ChosenPath() != NoFile;
    const QRect label = Label1->geometry();
    const int top = label.center().y() - kStepButtonSize.height() / 2;
    GridFewer->SetLayoutPos({label.left() - kStepGap - kStepButtonSize.width(), top});
    GridMore->SetLayoutPos({label.right() + 1 + kStepGap, top});
    GridFewer->setVisible(steps);
    GridMore->setVisible(steps);
    const bool atFewest = steps && puzzle::SameGrid(offered_.front(), ChosenGrid());
    const bool atMost = steps && puzzle::SameGrid(offered_.back(), ChosenGrid());
    GridFewer->setEnabled(!atFewest);
    GridMore->setEnabled(!atMost);
}
