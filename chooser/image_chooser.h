#pragma once

#include "toolkit/jpeg_preview.h"
#include "puzzle/board.h"

#include <optional>
#include <vector>

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QMouseEvent;
namespace ui {
class PictureButton;
class PictureControl;
class TextLabel;
class WindowMover;
}  // namespace ui
namespace chooser {
class ShellListView;
class ShellTreeView;
}  // namespace chooser

/// The grid of the picture previewed last, as the player chose it, 0..10 each. They outlive the
/// chooser and keep their values from one opening to the next.
extern std::int32_t ChosenGridCols;
extern std::int32_t ChosenGridRows;

/// "Puzzle Settings": browses the disk for pictures (JPEG, PNG, WebP, BMP, TIFF, GIF), previews one with
/// the grid it would be cut into, and hands the chosen path to its owner.
/// Shown modally; lives for one opening.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    /// Modal results.
    static constexpr int Accepted = 1;
    static constexpr int Cancelled = 2;
    /// The chosen path while nothing is chosen.
    static const QString NoFile;
    /// What the tick does, for a screen reader, while no refusal says more.
    static QString AcceptDescription();

    explicit TForm2(QWidget* owner);
    ~TForm2() override;

    /// The chosen path (the caption of Label2): a full path, or NoFile.
    QString ChosenPath() const;
    /// A picture previewed in this opening gives a grid of at least 3 x 3.
    bool ChoiceAcceptable() const;
    /// The picture clicked last is still being decoded beside the window.
    bool PreviewPending() const { return previewPending_ != 0; }

    /// The "Whole picture" control: a picture larger than the largest grid
    /// is scaled down whole instead of cut from its top-left corner.
    void SetWholePicture(bool whole);
    bool WholePictureChosen() const;

    /// The grid the previewed picture is to be played at.
    puzzle::GridSize ChosenGrid() const;
    /// Steps the previewed picture's grid through those it offers: -1 for
    /// the next fewer pieces, +1 for the next more. The minus and plus keys
    /// and the two buttons beside the grid label do this.
    void StepGrid(int step);
    /// The grid to propose for a picture (path bytes) when it is previewed:
    /// the one it was last played at. Given by the owner; nothing, or a grid
    /// the picture does not offer, proposes its largest.
    std::function<std::optional<puzzle::GridSize>(const std::string& path)> GridProposedFor;
    /// The picture being played (path bytes), given by the owner: the
    /// chooser opens at its folder with it chosen (see OpeningPlaceFor).
    /// Empty, for the shipped picture, opens at the program's picture folder.
    std::string CurrentPicture;

    void FormShow();
    static bool ShellListView1AddFolder(const QString& name, bool isFolder);
    void ShellListView1Click();
    void ImYesClick();
    void ImNoClick();
    void ImYesMouseDown(QMouseEvent* event);
    void ImYesMouseUp(QMouseEvent* event);
    void FormMouseDown(QMouseEvent* event);
    void Image4MouseDown(QMouseEvent* event);
    void Image1MouseDown(QMouseEvent* event);

    /// The system's close command and Escape cancel, like ImNo.
    void reject() override;

    /// The player's best time for a picture (path bytes) on a grid, as it
    /// reads beside the grid label; empty for none. Given by the owner,
    /// which keeps the records.
    std::function<QString(const std::string& path, int columns, int rows, bool scaled)> BestTimeOf;
    ui::TextLabel* BestTimeLabel = nullptr;  ///< beside Label1: the previewed picture's best time

    // Controls, bottom to top.
    ui::PictureControl* Image4 = nullptr;  ///< the background; "bg.jp_" with an outline round the preview part
    chooser::ShellTreeView* ShellTreeView1 = nullptr;
    chooser::ShellListView* ShellListView1 = nullptr;
    ui::PictureControl* Image1 = nullptr;  ///< the preview
    ui::TextLabel* Label1 = nullptr;       ///< the grid the previewed picture gives
    ui::PictureControl* ImYes = nullptr;   ///< accept; looks pressed only when accepting is possible
    ui::PictureButton* ImNo = nullptr;     ///< cancel
    QLabel* Label2 = nullptr;              ///< never shown: carries the chosen path
    QCheckBox* WholePictureBox = nullptr;  ///< the player's choice of the whole picture
    ui::PictureButton* GridFewer = nullptr;  ///< left of Label1: fewer pieces
    ui::PictureButton* GridMore = nullptr;   ///< right of Label1: more pieces
    ui::TextLabel* RefusalLabel = nullptr; ///< why a picture too small cannot be taken
    ui::PictureButton* PicturesButton = nullptr;  ///< left of the tick: to the player's Pictures folder (Alt+P)
    ui::PictureButton* HomeButton = nullptr;      ///< beside it: to the home folder (Alt+Home)

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    /// Tab order, focus for the two picture buttons and names that assistive
    /// technology reads.
    void MakeKeyboardReachable();
    void BindHandlers();
    void ShowBackground();
    void SetWindowShape();
    void ShowGridLabel(int columns, int rows);
    void CreateWholePictureControls();
    void CreateGridControls();
    void CreateFolderButtons();
    /// Alt+P and Alt+Home, wherever the focus is: the lists would take
    /// Home and letters for themselves.
    static bool IsFolderKey(const QKeyEvent& event);
    void FolderKeyPressed(const QKeyEvent& event);
    /// Shows the folder (path bytes) in the tree and the list.
    void ShowFolderOf(const std::string& folder);
    QString OpeningFolder() const;
    /// Chooses and previews CurrentPicture where the list shows it.
    void ChooseCurrentPicture();
    void PlaceGridControls();
    static bool IsGridStepKey(const QKeyEvent& event);
    /// The previewed picture as the current choice uses it: the marked
    /// preview, the grid and the reason when it is refused.
    void ShowPreviewedPicture();
    /// Beside the preview and on the tick; an empty reason hides it.
    void ShowRefusalReason(const QString& reason);
    void ShowBestTime(const QString& path, int columns, int rows);
    /// The previewed picture would be cut scaled down whole, as the choice stands.
    bool PreviewedIsScaled() const;
    /// No picture chosen, none previewed, no grid shown.
    void ForgetChoice();
    /// The clicked picture's preview, its grid and best time.
    void ShowPreview(const QString& path, toolkit::JpegPreview preview);
    /// A picture that decodes whole before it can be scaled (PNG, WebP...)
    /// is decoded on a thread beside the window, which stays free meanwhile;
    /// its preview shows when it is done, unless another click came since.
    void PreviewBeside(const QString& path);

    ui::WindowMover* mover_ = nullptr;
    bool yesLooksPressed_ = false;
    bool yesLeftHeld_ = false;
    toolkit::JpegPreview previewed_;  ///< the picture previewed last, unmarked
    std::uint64_t previewClicks_ = 0;   ///< clicks that asked for a preview, counted
    std::uint64_t previewPending_ = 0;  ///< the click whose preview decodes beside the window; 0: none
    std::vector<puzzle::GridSize> offered_;  ///< the grids the previewed picture offers, fewest pieces first
    puzzle::GridSize wantedGrid_;  ///< the grid asked for; 0 x 0 for the largest
};
