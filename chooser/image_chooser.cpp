#include "chooser/image_chooser.h"

#include "toolkit/contrast.h"
#include "toolkit/file_names.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/picture_reader.h"
#include "ui/error_box.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/skin_picture.h"
#include "ui/text_label.h"
#include "ui/window_mover.h"
#include "chooser/picture_folder.h"
#include "chooser/picture_names.h"
#include "chooser/preview_fit.h"
#include "chooser/shell_views.h"
#include "puzzle/board.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>

std::int32_t ChosenGridCols = 0;
std::int32_t ChosenGridRows = 0;

const QString TForm2::NoFile = QStringLiteral("no_file");
// Asked for each time: the words follow the language in use, which is
// chosen after static objects are made.
QString TForm2::AcceptDescription()
{
    return tr("Play the previewed picture (Return)");
}

namespace {

const char* const kBackgroundFile = "bg.jp_";
constexpr int kDesignedListHeight = 336;
constexpr QPoint kYesPlace {512, 384};
constexpr QPoint kNoPlace {571, 384};
constexpr double kGreyedLabelContrast = 5.1;  ///< the help page's weakest line reaches 5.09 : 1

// Pixels x1..x2-1 and y1..y2-1 of the rectangle's edge, as the toolkit's
// canvas outlines a rectangle.
void DrawOutline(QImage& picture, int x1, int y1, int x2, int y2)
{
    QPainter painter(&picture);
    const QColor black(0, 0, 0);
    painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y1)), black);
    painter.fillRect(QRect(QPoint(x1, y2 - 1), QPoint(x2 - 1, y2 - 1)), black);
    painter.fillRect(QRect(QPoint(x1, y1), QPoint(x1, y2 - 1)), black);
    painter.fillRect(QRect(QPoint(x2 - 1, y1), QPoint(x2 - 1, y2 - 1)), black);
}

}  // namespace

TForm2::TForm2(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Puzzle Settings"));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
    resize(690, 437);
    move(236, 185);
    mover_ = new ui::WindowMover(this);
    CreateControls();
    BindHandlers();
    MakeKeyboardReachable();
}

TForm2::~TForm2() = default;

// Created bottom to top, which gives the designed stacking order.
void TForm2::CreateControls()
{
    Image4 = new ui::PictureControl(this);
    Image4->setGeometry(0, 0, 690, 437);

    ShellTreeView1 = new chooser::ShellTreeView(this);
    ShellTreeView1->setGeometry(1, 1, 201, kDesignedListHeight);
    ShellListView1 = new chooser::ShellListView(this);
    ShellListView1->setGeometry(201, 1, 223, kDesignedListHeight);

    Image1 = new ui::PictureControl(this);
    Image1->setGeometry(455, 50, chooser::PreviewMaxWidth, chooser::PreviewMaxHeight);

    Label1 = new ui::TextLabel(QString(), this);
    QFont gridFont(QStringLiteral("MS Sans Serif"));
    gridFont.setPixelSize(24);
    Label1->setFont(gridFont);
    Label1->move(568, 345);

    ImYes = new ui::PictureControl(this);
    ImYes->setGeometry(QRect(kYesPlace, QSize(55, 40)));
    ImYes->SetPicture(ui::SkinPicture("ImYes"));
    ImNo = new ui::PictureButton(this);
    ImNo->resize(55, 40);
    ImNo->SetLayoutPos(kNoPlace);
    ImNo->SetPicture(ui::SkinPicture("ImNo"));

    Label2 = new QLabel(NoFile, this);
    Label2->hide();

    CreateWholePictureControls();
    CreateGridControls();
    CreateFolderButtons();
    BestTimeLabel = new ui::TextLabel(QString(), this);
    QFont bestTimeFont(QStringLiteral("MS Sans Serif"));
    bestTimeFont.setPixelSize(12);
    BestTimeLabel->setFont(bestTimeFont);
    BestTimeLabel->hide();
}

// Only Tab reaches the picture buttons: a click leaves focus where it was,
// so for the mouse they look and act as they always have.
void TForm2::MakeKeyboardReachable()
{
    ImYes->setFocusPolicy(Qt::TabFocus);
    ImNo->setFocusPolicy(Qt::TabFocus);
    setTabOrder(ShellTreeView1, ShellListView1);
    setTabOrder(ShellListView1, WholePictureBox);
    setTabOrder(WholePictureBox, ImYes);
    setTabOrder(ImYes, ImNo);
    ShellTreeView1->setAccessibleName(tr("Folders"));
    ShellListView1->setAccessibleName(tr("Pictures"));
    Image1->setAccessibleName(tr("Preview"));
    ImYes->setAccessibleName(tr("Accept"));
    ImYes->setAccessibleDescription(AcceptDescription());
    ImNo->setAccessibleName(tr("Cancel"));
    ImNo->setAccessibleDescription(tr("Keep the current picture (Escape)"));
    // Every picture button of the game says what it does when the pointer rests on it.
    ImYes->setToolTip(AcceptDescription());
    ImNo->setToolTip(ImNo->accessibleDescription());
}

// Return accepts, as the tick does, unless the cross has the focus; Space
// presses whichever picture button has it. Escape cancels through reject().
void TForm2::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool returnKey = key == Qt::Key_Return || key == Qt::Key_Enter;
    if ((returnKey || key == Qt::Key_Space) && ImNo->hasFocus()) {
        ui::RunHandler([this] { ImNoClick(); });
        return;
    }
    if (returnKey || (key == Qt::Key_Space && ImYes->hasFocus())) {
        ui::RunHandler([this] { ImYesClick(); });
        return;
    }
    if (IsFolderKey(*event)) {
        FolderKeyPressed(*event);
        return;
    }
    if (IsGridStepKey(*event)) {
        const int step = key == Qt::Key_Minus || key == Qt::Key_Underscore ? -1 : +1;
        ui::RunHandler([this, step] { StepGrid(step); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::BindHandlers()
{
    ShellTreeView1->OnFolderSelected = [this](const QString& folder) { ShellListView1->ShowFolder(folder); };
    // The list holds files only, so no item it asks about is a folder.
    ShellListView1->Filter()->AddFile = [](const QString& name) { return ShellListView1AddFolder(name, false); };
    ShellListView1->OnClick = [this] { ShellListView1Click(); };
    ImYes->OnMouseDown = [this](QMouseEvent* e) { ImYesMouseDown(e); };
    ImYes->OnMouseUp = [this](QMouseEvent* e) { ImYesMouseUp(e); };
    ImNo->OnClick = [this] { ImNoClick(); };
    Image4->OnMouseDown = [this](QMouseEvent* e) { Image4MouseDown(e); };
    Image1->OnMouseDown = [this](QMouseEvent* e) { Image1MouseDown(e); };
}

QString TForm2::ChosenPath() const
{
    return Label2->text();
}

bool TForm2::ChoiceAcceptable() const
{
    // The counts outlive the window, but the path starts afresh at every
    // opening, so an acceptance rests on counts of this opening.
    return ChosenPath() != NoFile && chooser::IsAcceptableGrid(ChosenGridCols, ChosenGridRows);
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        ui::RunHandler([this] { FormShow(); });
}

// A failure ends the set-up where it happens and is reported; the window
// opens all the same, with what was done so far.
void TForm2::FormShow()
{
    ImYes->move(kYesPlace);
    ImNo->SetLayoutPos(kNoPlace);
    try {
        ShowBackground();
        ShellTreeView1->SetPath(OpeningFolder());
        SetWindowShape();
        ShellTreeView1->resize(ShellTreeView1->width(), height() - 2);
        ShellListView1->resize(ShellListView1->width(), height() - 2);
        ChooseCurrentPicture();
    } catch (const std::exception& failure) {
        ui::ShowErrorBox(failure.what());
    }
}

void TForm2::ShowBackground()
{
    // Shown unscaled from its top-left corner: no more of it is decoded.
    const QImage background = toolkit::DecodeJpegTopLeft(kBackgroundFile, width(), height());
    Image4->SetPicture(background.convertToFormat(QImage::Format_RGB32));
    Image4->setGeometry(0, 0, width(), height());
    // Drawn into the picture, so it is clipped to the picture's own size.
    DrawOutline(Image4->Canvas(), 446, 1, width() - 1, height() - 1);
    Image4->update();
}

void TForm2::SetWindowShape()
{
    // Right and bottom bounds exclusive; the strip from x 425 to 445 is left out.
    const QRegion browsingPart(0, 0, 425, height());
    const QRegion previewPart(445, 0, width() - 445, height());
    setMask(browsingPart.united(previewPart));
}

bool TForm2::ShellListView1AddFolder(const QString& name, bool isFolder)
{
    return isFolder || chooser::HasPictureSuffix(name);
}

void TForm2::ShellListView1Click()
{
    const QString path = ShellListView1->SelectedPath();
    if (path.isEmpty() || !chooser::HasPictureSuffix(path))
        return;
    // The previous choice goes first: a picture that cannot be read must not
    // stand highlighted beside another's preview, nor let accept take that.
    ForgetChoice();
    ++previewClicks_;
    if (!toolkit::OtherPictureFormat(toolkit::NameToBytes(path)).empty()) {
        PreviewBeside(path);
        return;
    }
    ShowPreview(path, chooser::DecodePreview(toolkit::NameToBytes(path)));
}

void TForm2::ShowPreview(const QString& path, toolkit::JpegPreview preview)
{
    previewed_ = std::move(preview);
    wantedGrid_ = GridProposedFor ? GridProposedFor(toolkit::NameToBytes(path)).value_or(puzzle::GridSize {})
                                  : puzzle::GridSize {};
    Label2->setText(path);
    ShowPreviewedPicture();
    ShowBestTime(path, ChosenGridCols, ChosenGridRows);
}

void TForm2::ForgetChoice()
{
    Label2->setText(NoFile);
    Image1->SetPicture(QImage());
    Label1->clear();
    previewed_ = {};
    previewPending_ = 0;
    offered_.clear();
    wantedGrid_ = {};
    PlaceGridControls();
    ShowRefusalReason(QString());
    BestTimeLabel->hide();
}

// To the right of the grid label, in the room the preview part leaves there.
void TForm2::ShowBestTime(const QString& path, int columns, int rows)
{
    BestTimeLabel->hide();
    const QString text = BestTimeOf && chooser::IsAcceptableGrid(columns, rows)
                             ? BestTimeOf(toolkit::NameToBytes(path), columns, rows, PreviewedIsScaled())
                             : QString();
    if (text.isEmpty())
        return;
    BestTimeLabel->setText(text);
    BestTimeLabel->adjustSize();
    const int right = GridMore->isVisible() ? GridMore->geometry().right() : Label1->geometry().right();
    const int left = std::min(right + 10, width() - 4 - BestTimeLabel->width());
    BestTimeLabel->move(left, Label1->geometry().bottom() - BestTimeLabel->height() - 2);
    BestTimeLabel->show();
}

void TForm2::ShowGridLabel(int columns, int rows)
{
    Label1->setText(QStringLiteral("%1 x %2").arg(columns).arg(rows));
    Label1->adjustSize();
    Label1->move(chooser::CentredInPreviewPart(Label1->width()), 345);
    // A grid too small to play is greyed, yet no harder to read on the
    // background under it than the help page's text on its paper.
    const QColor ink = chooser::IsAcceptableGrid(columns, rows)
                           ? QColor(0, 0, 0)
                           : toolkit::ReadableOn(QColor(90, 90, 90),
                                                 toolkit::AverageColour(Image4->Picture(), Label1->geometry()),
                                                 kGreyedLabelContrast);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, ink);
    Label1->setPalette(palette);
}

void TForm2::ImYesClick()
{
    if (!ChoiceAcceptable())
        return;
    // Refused here, with the reason, rather than stored in two lines and lost
    // at the next start. The window stays open for another choice.
    if (chooser::HoldsLineBreak(ChosenPath())) {
        ui::ShowErrorBox(chooser::kLineBreakRefusal);
        return;
    }
    done(Accepted);
}

void TForm2::ImNoClick()
{
    done(Cancelled);
}

void TForm2::reject()
{
    done(Cancelled);
}

void TForm2::ImYesMouseDown(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        yesLeftHeld_ = true;
    // Only the first of several held buttons presses it down.
    if (event->buttons() == event->button() && ChoiceAcceptable()) {
        ImYes->move(kYesPlace + QPoint(2, 2));
        yesLooksPressed_ = true;
    }
}

void TForm2::ImYesMouseUp(QMouseEvent* event)
{
    const bool click = event->button() == Qt::LeftButton && yesLeftHeld_
                       && ImYes->rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        yesLeftHeld_ = false;
    if (click)
        ImYesClick();
    // Back only from a press that moved it, so it never wanders off its place.
    if (event->buttons() == Qt::NoButton && yesLooksPressed_) {
        ImYes->move(kYesPlace);
        yesLooksPressed_ = false;
    }
}

void TForm2::mousePressEvent(QMouseEvent* event)
{
    ui::RunHandler([&] { FormMouseDown(event); });
}

void TForm2::FormMouseDown(QMouseEvent* event)
{
    mover_->Start(event->globalPosition().toPoint());
}

void TForm2::Image4MouseDown(QMouseEvent* event)
{
    mover_->Start(event->globalPosition().toPoint());
}

void TForm2::Image1MouseDown(QMouseEvent* event)
{
    mover_->Start(event->globalPosition().toPoint());
}
