#pragma once

#include "app/main_window_state.h"

#include <QWidget>

class QLabel;
class QMouseEvent;
namespace ui {
class PictureControl;
}

/// The main window: frameless, painted from its own pictures, cut into a
/// board panel and a side panel.
class TForm1 : public QWidget, public MainWindowState {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    void FormShow();
    void FormClose();
    void NewImage();
    void MainWindowRegion();
    void Button2Click();

    void Panel1MouseDown(QMouseEvent* event);
    void Panel1MouseMove(QMouseEvent* event);
    void Panel1MouseUp(QMouseEvent* event);

    /// True when start-up stopped before the window could be laid out
    /// (settings.dat or bg.jp_ unreadable); the program then ends.
    bool StartupFailed() const { return startupFailed_; }

    ui::PictureControl* Image1 = nullptr;  ///< the window face: background and board
    ui::PictureControl* Image3 = nullptr;  ///< the hint picture, shown while ImLook is held
    QLabel* Label1 = nullptr;              ///< the clock
    ui::PictureControl* Image2 = nullptr;  ///< the tray
    ui::PictureControl* ImLook = nullptr;  ///< the hint button

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreatePieceWindow();
    void CentreOnScreen(bool keepOnScreen);

    bool shownBefore_ = false;
    bool startupFailed_ = false;
};
