#include "app/main_window.h"

#include "app/ui/picture_control.h"
#include "play/piece_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

TForm1::TForm1() : QWidget(nullptr, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quiltara 1.0"));
    resize(753, 539);

    // Created bottom to top, which is their stacking order.
    Image1 = new ui::PictureControl(this);
    Image1->setGeometry(0, 0, 409, 305);
    Image3 = new ui::PictureControl(this);
    Image3->setGeometry(184, 16, 25, 25);
    Image3->SetTransparent(true);
    Image3->hide();
    Label1 = new QLabel(QStringLiteral("00:00"), this);
    Label1->setGeometry(400, 8, 105, 37);
    Image2 = new ui::PictureControl(this);
    Image2->setGeometry(512, 296, 105, 105);
    ImLook = new ui::PictureControl(this);
    ImLook->setGeometry(464, 80, 55, 40);
    ImLook->setToolTip(QStringLiteral("Show Hint"));
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownBefore_)
        return;
    shownBefore_ = true;
    // Until start-up has the background, a failure must not flash an empty
    // window on the screen before the program ends.
    setAttribute(Qt::WA_DontShowOnScreen);
    startupFailed_ = true;
    FormShow();
    // The first show centres once more, keeping the window's corner on screen.
    CentreOnScreen(true);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Refused unless shutdown completes: a failed write keeps the window open.
    event->ignore();
    FormClose();
    event->accept();
}

void TForm1::CentreOnScreen(bool keepOnScreen)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->geometry().size() : QSize(width(), height());
    int left = (available.width() - width()) / 2;
    int top = (available.height() - height()) / 2;
    if (keepOnScreen) {
        left = std::max(left, 0);
        top = std::max(top, 0);
    }
    move(left, top);
}

void TForm1::CreatePieceWindow()
{
    PieceWindow = new TMyPanel(this);
    PieceWindow->setObjectName(QStringLiteral("Panel1"));
    PieceWindow->setGeometry(Image2->x(), Image2->y(), 133, 99);
    PieceWindow->OnMouseDown = [this](QMouseEvent* e) { Panel1MouseDown(e); };
    PieceWindow->OnMouseMove = [this](QMouseEvent* e) { Panel1MouseMove(e); };
    PieceWindow->OnMouseUp = [this](QMouseEvent* e) { Panel1MouseUp(e); };
    // A native child window floats above every picture of the main window.
    PieceWindow->setAttribute(Qt::WA_NativeWindow);
    PieceWindow->raise();
    PieceWindow->hide();
}

void TForm1::Panel1MouseDown(QMouseEvent*) {}
void TForm1::Panel1MouseMove(QMouseEvent*) {}
void TForm1::Panel1MouseUp(QMouseEvent*) {}
