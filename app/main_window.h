#pragma once

#include "app/main_window_state.h"
#include "play/key_rules.h"
#include "play/clock_hold.h"
#include "play/event_sounds.h"
#include "play/pause_rules.h"
#include "play/game_keeper.h"
#include "play/restart_snapshot.h"

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;
class QTimer;
class QWheelEvent;
class PieceBox;
class EarlyStart;
class UnkeptFiles;
namespace puzzle {
struct BuildInput;
}
namespace play {
struct Drop;
struct DropTarget;
class YourGamesWindow;
}
namespace ui {
class CellFrame;
class NewsPopup;
class PauseCover;
class PictureButton;
class PictureControl;
class TextLabel;
class WindowMover;
}  // namespace ui

/// The main window: frameless, painted from its own pictures, cut into a
/// board panel and a side panel.
class TForm1 : public QWidget, public MainWindowState {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // Start-up and shutdown.
    void FormShow();
    void FormClose();
    /// Stores the current picture in settings.dat now, so that a run that
    /// ends without its close (the display lost, the power cut, a kill)
    /// keeps it. Shows nothing when it fails: the close still stores it and
    /// reports a failure there.
    void StorePictureAhead();
    /// True when start-up stopped before the window could be laid out
    /// (settings.dat or bg.jp_ unreadable); the program then ends.
    bool StartupFailed() const { return startupFailed_; }
    /// Start-up takes what `early` read and built, where it fits, in place
    /// of doing that work itself; `early` must outlive the first show.
    void TakeStartFrom(EarlyStart& early) { early_ = &early; }
    /// True when the first build shown is the one made beside the toolkit's start.
    bool StartBuiltEarly() const { return startBuiltEarly_; }
    /// After the close: what it could not keep, for its box or standard
    /// error (empty when all was kept), and whether the exit status says so.
    QString UnkeptAtClose() const { return unkeptAtClose_; }
    bool WriteFailed() const { return !unkeptAtClose_.isEmpty(); }

    // Layout and the puzzle build. A handler that has just decoded bg.jp_
    // into BoardBackground says so, and the steps after it use that picture
    // instead of reading the file once more.
    enum class Background { ReadAfresh, JustDecoded };
    void NewImage(Background background = Background::ReadAfresh);
    void MainWindowRegion();
    void Button2Click(Background background = Background::ReadAfresh);

    // Presses that move the window.
    void StartWindowMove(QMouseEvent* press);
    void FormMouseDown(QMouseEvent* event);
    void ImLogo1MouseDown(QMouseEvent* event);
    void Image3MouseDown(QMouseEvent* event);

    // The tray and its piece window.
    void ShapePieceWindow();
    void DealPieces();
    void Button3Click();
    void CycleBack();
    void CycleForward();
    void PutBackPiece();
    void Image2MouseDown(QMouseEvent* event);

    // Dragging pieces.
    void Panel1MouseDown(QMouseEvent* event);
    void Panel1MouseMove(QMouseEvent* event);
    void Panel1MouseUp(QMouseEvent* event);
    void Image1MouseDown(QMouseEvent* event);
    void Image1MouseMove(QMouseEvent* event);
    void Image1MouseUp(QMouseEvent* event);
    void FormMouseMove(QMouseEvent* event);
    void PlacePiece(int piece, int col, int row);

    // The keyboard: each key runs the handler of the matching press.
    void FormKeyDown(QKeyEvent* event);
    void FormKeyUp(QKeyEvent* event);
    const play::BoardCursor& KeyCursor() const { return cursor_; }
    /// The cells marked on a full board for holding another cell's piece.
    const std::vector<puzzle::CellIndex>& MisplacedCells() const { return misplaced_; }

    // The game and its clock.
    void ImLampClick();
    /// Stops a game where it stands: the lamp goes dark and the clock stops.
    void StopGame();
    void StopGameAndClearClock();
    void Timer2Timer();
    void Label1Click();
    /// P and Pause: the clock stands, and the board and tray are covered.
    void PauseGame();
    /// P, Pause, Space, the lamp or a press on a cover.
    void ResumeGame();
    bool Paused() const { return pause_.Paused(); }
    /// Ctrl+plus (+1), Ctrl+minus (-1), Ctrl+0 (0: the screen's own choice).
    void ChangeWindowScale(int step);
    /// The window closed for a new scale: the program starts afresh.
    bool RestartAsked() const { return restartAsked_; }

    // The picture buttons.
    void ImCloseClick();
    void ImMinimizeClick();
    void ImQuestionClick();
    void ImWebClick();
    /// The globe's tooltip and name: the homepage when the build names one,
    /// else the help page's About section, which it then opens.
    static const char* WebButtonText();
    void Button5Click();  ///< ImSettings: the image chooser
    void Button1MouseDown(QMouseEvent* event);
    void Button1MouseUp(QMouseEvent* event);

    // The game's sounds.
    /// The M key: sounds off, or on again; the choice is kept for the next run.
    void ToggleSounds();
    bool SoundsMuted() const { return sounds_.Muted(); }

    // The game kept from run to run, and the best times.
    /// Keeps the game under way in the player's folder now.
    void KeepGame();
    /// Keeps it once the handler that changed it has finished, so that one
    /// move that runs through several steps is written once, and whole.
    void KeepGameSoon();
    /// The picture's game is over: it is kept no more.
    void ForgetGame();

    // The player's games: the kept games and the records in one window.
    /// G and its button: the window opens, the current game kept first.
    void ImGamesClick();
    /// Goes on with a kept game as choosing its picture and grid would.
    void TakeKeptGame(const play::KeptGame& game);
    /// What choosing a picture (path bytes) and grid does once the choice is made.
    void TakeChosenPicture(const std::string& path, bool wholePicture, puzzle::GridSize grid);
    play::YourGamesWindow* YourGames() const { return yourGames_; }
    /// The first press on a piece or the tray after a resumed game came back.
    void PlayerIsBack();

    // Pictures from outside the chooser: the command line, a file dropped on
    // the window, a later start's hand-over.
    /// Takes the picture at `path` (bytes) as a picture chosen in the chooser
    /// is taken, at the grid it was last played at (else its largest), and
    /// brings the window forward. One the game cannot play shows the error
    /// box and changes nothing: the picture, its game and the files stay.
    void TakePictureFromOutside(const std::string& path);
    /// A later start's picture: taken as above once no box or other modal
    /// window of the game is up and no piece is being dragged, so that it
    /// never lands in the middle of what the player is doing; a newer one
    /// waiting replaces an older.
    void TakeHandedPicture(const std::string& path);
    /// Start-up lays out the picture at `path` (bytes) in place of the stored
    /// one when the chooser would take it; call before the first show.
    void StartWithPicture(const std::string& path) { startPicture_ = path; }
    /// True when the first show laid out the picture StartWithPicture named.
    bool TookStartPicture() const { return tookStartPicture_; }
    /// Shows the box of a picture StartWithPicture named that the first show
    /// could not take, once the window is up; nothing otherwise.
    void ShowStartPictureRefusal();

    // Controls, bottom to top.
    ui::PictureControl* Image1 = nullptr;  ///< the window face: background and board
    ui::PictureControl* Image3 = nullptr;  ///< the hint picture, shown while ImLook is held
    ui::TextLabel* Label1 = nullptr;       ///< the clock
    ui::PictureButton* ImClose = nullptr;
    ui::PictureButton* ImMinimize = nullptr;
    ui::PictureButton* ImQuestion = nullptr;
    ui::PictureControl* Image2 = nullptr;  ///< the tray
    ui::PictureButton* ImSettings = nullptr;
    ui::PictureButton* ImWeb = nullptr;
    ui::PictureButton* ImLamp = nullptr;
    ui::PictureControl* lamp1 = nullptr;   ///< never shown: holds the lit lamp
    ui::PictureControl* lamp2 = nullptr;   ///< never shown: holds the dark lamp
    ui::PictureControl* ImLogo1 = nullptr;
    ui::PictureButton* ImLook = nullptr;   ///< the hint button
    ui::PictureButton* ImMuted = nullptr;  ///< shown while the game's sounds are off; a click turns them on
    ui::PictureButton* ImGames = nullptr;  ///< opens the player's games
    QTimer* Timer2 = nullptr;              ///< the clock's one-second tick
    ui::NewsPopup* WinNews = nullptr;      ///< a win's time beside the clock, made at the first win

    // Finding a piece: the piece box, edge pieces first and the count beside the tray.
    /// B and the box's control: the box opens over the board, or closes.
    void TogglePieceBox();
    void ClosePieceBox();
    /// The box's piece becomes the tray's piece, and the box closes.
    void TakePieceFromBox(int slot);
    /// E and its control: the waiting pieces are put edges first, or not; kept in the choices.
    void ToggleEdgesFirst();
    bool EdgesFirst() const { return edgesFirst_; }
    PieceBox* PieceBoxView() const { return pieceBox_; }
    ui::PictureButton* ImPieceBox = nullptr;    ///< opens the piece box
    ui::PictureButton* ImEdgesFirst = nullptr;  ///< edge pieces first, on or off
    ui::TextLabel* WaitingCount = nullptr;      ///< how many pieces wait, beside the tray

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void NoticeMousePress(QObject* watched, QEvent* event);
    void NoticeClockTooltip(QObject* watched, QEvent* event);
    /// The win's news stands for the clock's tooltip while it shows, and
    /// gives way to every other window of the game; true when it takes the event.
    bool KeepWinNewsAlone(QObject* watched, QEvent* event);
    void RunStartUp();
    void CreateControls();
    void BindHandlers();
    void CreatePieceWindow();
    void CentreOnScreen(bool keepOnScreen);
    void PlaceAtStart();
    void KeepWindowPlace();
    /// The tray's piece on show again, shaped and painted.
    void ShowTrayPiece();
    void LeaveNoPuzzle(bool boardDrawn);
    void ReturnLiftedPieceHome();
    // Steps of a drag that a key takes as well.
    void DropTrayPieceAt(QPoint onBoard);
    void LiftPieceFrom(puzzle::CellIndex cell, QPoint grab);
    void MoveLiftedPieceTo(QPoint onBoard);
    void LandLiftedPiece(int piece, const play::Drop& drop);
    // The keyboard's side of play.
    void RunKey(const play::KeyStroke& stroke);
    void RunKeyAction(play::KeyAction action);
    void ShowKeyCursor();
    void NewKeyCursor();
    // What assistive technology reads.
    void NameControls();
    void DescribePlay();
    void LeaveKeyboardPlay();
    QPoint PointerOnMainWindow(const QMouseEvent* event) const;
    play::DropTarget DropTarget() const;
    void Win();
    /// True when the win beat the picture's best time.
    bool RecordWinTime();
    void ShowSoundSwitch();
    void KeepChoices();
    void ShowBestTimeOnClock();
    enum class EdgeCodes { Fresh, AsOnBoard };
    void CutPuzzle(Background background, EdgeCodes edges);
    bool TakeEarlyBuild(const puzzle::BuildInput& input);
    void DecodeBoardBackgroundIfNone(puzzle::GridSize grid);
    void ShowStartBackground();
    void ShowBuiltPuzzle();
    /// Lays out the kept game instead of a fresh cut; false when none fits.
    bool ResumeKeptGame();
    /// The board, the tray and the clock's count of a kept game, laid out.
    void ShowKeptGame(const play::KeptGame& game);
    // Across the fresh start of a change of size.
    void KeepForRestart();
    void TakeRestartState();
    /// The stopped or won game of the snapshot, once; false when none fits.
    bool ResumeFromSnapshot();
    /// Where the window stood on the screen before the change; false on an ordinary start.
    bool PlaceAfterRestart();
    void NoteWindowAway();
    void DrawHintIfNeeded();
    void KeepWholePictureChoice(bool before);
    void KeepGridChoice();
    void MarkMisplacedPieces();
    void ClearMisplacedMarks();
    void CreatePauseCovers();
    void RemovePauseCovers();
    void EndPause();
    bool OtherWindowUp() const;
    void TakeHandedPictureWhenFree();
    std::optional<std::string> handedPicture_;  ///< a later start's picture, waiting for a free moment
    void TakeStartPicture();
    std::optional<std::string> startPicture_;  ///< named on the command line, for the first show
    bool tookStartPicture_ = false;
    std::optional<std::string> startPictureRefusal_;  ///< why the first show could not take it

    ui::WindowMover* mover_ = nullptr;
    bool shownBefore_ = false;
    bool startupFailed_ = false;
    std::string laidOutFor_;  ///< the picture the window and its puzzle were made for
    bool laidOutWhole_ = false;  ///< and whether it was made of the whole picture
    bool laidOutScaled_ = false;  ///< and whether that picture was scaled down for it
    bool laidOutEarlier_ = false;  ///< and whether it is a kept game cut as scaled before (see EarlierScaledUse)
    bool hintToDraw_ = false;  ///< the last build's pieces are not yet on the hint picture
    play::BoardCursor cursor_;  ///< the keyboard's place on the board
    ui::CellFrame* cursorFrame_ = nullptr;
    play::GameKeeper keeper_;
    play::ClockHold hold_;
    std::optional<play::PictureStamp> laidOutStamp_;  ///< of the picture when the window was laid out for it
    bool keepPending_ = false;
    std::vector<puzzle::CellIndex> misplaced_;  ///< of a full board that is not the picture
    std::vector<ui::CellFrame*> misplacedMarks_;
    bool restartAsked_ = false;
    EarlyStart* early_ = nullptr;
    bool startBuiltEarly_ = false;  ///< start-up's work done beside the toolkit's, until taken
    std::optional<play::RestartSnapshot> restart_;  ///< what the last run showed, after a change of size
    play::GamePause pause_;
    ui::PauseCover* boardCover_ = nullptr;
    ui::PauseCover* trayCover_ = nullptr;
    bool pieceWindowWasShown_ = false;  ///< when the pause began
    bool bestTimeToFind_ = false;  ///< the clock's tooltip does not yet name this picture's best time
    play::YourGamesWindow* yourGames_ = nullptr;  ///< made at its first opening
    play::EventSounds sounds_;  ///< its thread and the sound server's connection start at the first sound
    UnkeptFiles* unkept_ = nullptr;  ///< tells the player when the game cannot be kept
    QString unkeptAtClose_;
    // Finding a piece.
    void CreatePieceFinding();
    void LayOutPieceFinding(puzzle::GridSize grid);
    void ShowWaitingCount();
    void StartDragFromBox(int slot, QMouseEvent* press, QPoint grab);
    /// The wheel over the tray or its piece steps the tray; true when it took the event.
    bool NoticeTrayWheel(QObject* watched, QEvent* event);
    PieceBox* pieceBox_ = nullptr;
    bool edgesFirst_ = false;
    int wheelSteps_ = 0;  ///< the wheel's turn not yet a whole step, in eighths of a degree
};
