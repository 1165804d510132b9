// The chooser's "Whole picture" control and the reason beside a refused
// grid: both sit in the empty strip above the preview.
#include "chooser/image_chooser.h"

#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "chooser/preview_fit.h"
#include "chooser/preview_marking.h"
#include "puzzle/grid_choice.h"
#include "puzzle/picture_use.h"

#include <QCheckBox>
#include <QLabel>

namespace {

constexpr QPoint kWholePicturePlace {454, 8};
constexpr QRect kRefusalPlace {454, 28, 232, 18};

}  // namespace

void TForm2::CreateWholePictureControls()
{
    WholePictureBox = new QCheckBox(tr("Whole picture"), this);
    WholePictureBox->setObjectName(QStringLiteral("WholePicture"));
    WholePictureBox->setAccessibleName(tr("Whole picture"));
    WholePictureBox->setToolTip(tr("Scale a large picture down so that all of it becomes the puzzle, "
                                  "instead of cutting its top-left corner"));
    WholePictureBox->setAccessibleDescription(WholePictureBox->toolTip());
    WholePictureBox->setFocusPolicy(Qt::StrongFocus);
    WholePictureBox->move(kWholePicturePlace);
    WholePictureBox->adjustSize();
    // Also runs when SetWholePicture changes the tick. ShowPreviewedPicture must come first: it
    // rewrites ChosenGridCols and ChosenGridRows, which ShowBestTime is then given.
    connect(WholePictureBox, &QCheckBox::toggled, this, [this] {
        if (ChosenPath() != NoFile) {
            ShowPreviewedPicture();
            ShowBestTime(ChosenPath(), ChosenGridCols, ChosenGridRows);
        }
    });

    // Starts empty and hidden; ShowRefusalReason fills it and decides when it shows.
    RefusalLabel = new ui::TextLabel(QString(), this);
    RefusalLabel->setObjectName(QStringLiteral("RefusalReason"));
    RefusalLabel->setGeometry(kRefusalPlace);
    RefusalLabel->hide();
}

void TForm2::SetWholePicture(bool whole)
{
    // Qt emits toggled only when the state changes, so setting the present state refreshes
    // nothing.
    WholePictureBox->setChecked(whole);
}

bool TForm2::WholePictureChosen() const
{
    return WholePictureBox->isChecked();
}

// Derives the whole display afresh from previewed_, the tick and wantedGrid_, so call it after any
// of them changes. The grid that comes out goes to the Chosen fields and wantedGrid_ keeps the
// wish, so a grid altered for one state of the tick is not carried into the other.
void TForm2::ShowPreviewedPicture()
{
    const QSize upright(previewed_.width, previewed_.height);
    offered_ = puzzle::OfferedGrids(upright, WholePictureChosen());
    const puzzle::PictureUse use = puzzle::UsePicture(upright, WholePictureChosen(), wantedGrid_);
    const chooser::PreviewFit fit = chooser::FitPreview(previewed_.width, previewed_.height);
    // A preview 200 wide gets its left edge at 25 + 443 = 468; the top stays at 50.
    Image1->setGeometry(chooser::CentredInPreviewPart(fit.width), 50, fit.width, fit.height);
    Image1->SetPicture(chooser::MarkCutPart(previewed_.preview, use));

    ChosenGridCols = use.grid.columns;
    ChosenGridRows = use.grid.rows;
    ShowGridLabel(use.grid.columns, use.grid.rows);
    PlaceGridControls();

    ShowRefusalReason(chooser::RefusalReason(use.grid));
}

// Asks UsePicture with the same inputs as ShowPreviewedPicture instead of storing the answer, so
// it follows the current tick.
bool TForm2::PreviewedIsScaled() const
{
    return puzzle::UsePicture(QSize(previewed_.width, previewed_.height), WholePictureChosen(), wantedGrid_).scaled;
}

// An empty reason means the grid is acceptable: the call then hides the label and restores the
// usual description of ImYes, so it is needed after good pictures too.
void TForm2::ShowRefusalReason(const QString& reason)
{
    RefusalLabel->setText(reason);
    RefusalLabel->setVisible(!reason.isEmpty());
    ImYes->setToolTip(reason.isEmpty() ? AcceptDescription() : reason);
    // A screen reader hears why a refused picture cannot be taken, and what
    // the tick does otherwise.
    ImYes->setAccessibleDescription(reason.isEmpty() ? AcceptDescription() : reason);
}
