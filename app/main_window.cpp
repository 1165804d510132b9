#include "app/main_window.h"
#include "app/unkept_files.h"

#include "toolkit/program_folder.h"
#include "ui/cell_frame.h"
#include "ui/error_box.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/screen_lock.h"
#include "ui/text_label.h"
#include "ui/window_mover.h"
#include "play/piece_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kScreenLockWatchDelayMs = 1000;

}  // namespace

TForm1::TForm1() : QWidget(nullptr, Qt::FramelessWindowHint), sounds_(toolkit::ProgramFolder())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quiltara 1.0"));
    resize(753, 539);
    mover_ = new ui::WindowMover(this);
    CreateControls();
    BindHandlers();
    // It ticks from creation to the end, game or not.
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, [this] { ui::RunHandler([this] { Timer2Timer(); }); });
    Timer2->start();
    // The keyboard plays beside the mouse: the window takes the keys, and a
    // press anywhere in it hands play back to the mouse.
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);  // a picture file dropped on the window is taken
    cursorFrame_ = new ui::CellFrame(this);
    CreatePauseCovers();
    CreatePieceFinding();
    // Sees every event of the program: presses that end keyboard play, and
    // the clock's tooltip, whose best time is looked up only when asked for.
    qApp->installEventFilter(this);
    NameControls();
    unkept_ = new UnkeptFiles(this, Label1);
}

TForm1::~TForm1() = default;

// Start-up runs when the window is first shown, and before it appears: the
// window is laid out and placed before the window system ever sees it, so a
// window manager frames it where it belongs. Had start-up no background to
// show, the window never appears and the program ends.
void TForm1::setVisible(bool visible)
{
    if (visible && !shownBefore_) {
        shownBefore_ = true;
        startupFailed_ = true;
        RunStartUp();
        if (startupFailed_)
            return;
        PlaceAtStart();
        // A moment after the window is up, so that nothing of it waits for
        // the bus; nobody locks the screen in the first second.
        auto* screenLock = new ui::ScreenLockWatch(this);
        connect(screenLock, &ui::ScreenLockWatch::LockChanged, this, [this](bool locked) { hold_.screenLocked = locked; });
        QTimer::singleShot(kScreenLockWatchDelayMs, screenLock, &ui::ScreenLockWatch::Listen);
    }
    QWidget::setVisible(visible);
}

// The show event's handler; a failure in it ends it and shows the error box.
void TForm1::RunStartUp()
{
    ui::RunHandler([this] { FormShow(); });
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Refused unless shutdown completes: a failed write keeps the window open,
    // save where no write can ever succeed; then the box names what is lost
    // and the window goes all the same.
    event->setAccepted(ui::RunHandler([this] { FormClose(); }));
    if (event->isAccepted() && WriteFailed())
        ui::ShowErrorBox(unkeptAtClose_.toStdString());
}

void TForm1::mousePressEvent(QMouseEvent* event)
{
    ui::RunHandler([&] { FormMouseDown(event); });
}

void TForm1::mouseMoveEvent(QMouseEvent* event)
{
    ui::RunHandler([&] { FormMouseMove(event); });
}

void TForm1::CentreOnScreen(bool keepOnScreen)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->geometry().size() : size();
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
    PieceWindow->Pieces = &ImageList1;
    PieceWindow->Buffer = &PieceBuffer;
    // A native child window floats above every picture of the main window.
    PieceWindow->setAttribute(Qt::WA_NativeWindow);
    PieceWindow->raise();
    PieceWindow->hide();
}

void TForm1::BindHandlers()
{
    Image1->OnMouseDown = [this](QMouseEvent* e) { Image1MouseDown(e); };
    Image1->OnMouseMove = [this](QMouseEvent* e) { Image1MouseMove(e); };
    Image1->OnMouseUp = [this](QMouseEvent* e) { Image1MouseUp(e); };
    Label1->OnClick = [this] { Label1Click(); };
    ImLamp->OnClick = [this] { ImLampClick(); };
    Image2->OnMouseDown = [this](QMouseEvent* e) { Image2MouseDown(e); };
    Image3->OnMouseDown = [this](QMouseEvent* e) { Image3MouseDown(e); };
    ImLogo1->OnMouseDown = [this](QMouseEvent* e) { ImLogo1MouseDown(e); };
    ImClose->OnClick = [this] { ImCloseClick(); };
    ImMinimize->OnClick = [this] { ImMinimizeClick(); };
    ImQuestion->OnClick = [this] { ImQuestionClick(); };
    ImWeb->OnClick = [this] { ImWebClick(); };
    ImSettings->OnClick = [this] { Button5Click(); };
    ImLook->OnMouseDown = [this](QMouseEvent* e) { Button1MouseDown(e); };
    ImLook->OnMouseUp = [this](QMouseEvent* e) { Button1MouseUp(e); };
    ImMuted->OnClick = [this] { ToggleSounds(); };
    ImGames->OnClick = [this] { ImGamesClick(); };
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    NoticeMousePress(watched, event);
    NoticeClockTooltip(watched, event);
    if (KeepWinNewsAlone(watched, event))
        return true;
    if (NoticeTrayWheel(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}
