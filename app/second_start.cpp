#include "app/second_start.h"

#include "app/display_platform.h"
#include "app/hand_over_door.h"
#include "toolkit/folder_lock.h"
#include "toolkit/hand_over.h"
#include "toolkit/player_language.h"
#include "ui/application.h"
#include "ui/error_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What a desktop hands a program to let its window come forward: on
// Wayland an activation token, on X11 a start-up notification's id.
const char* const kActivationToken = "XDG_ACTIVATION_TOKEN";
const char* const kStartupId = "DESKTOP_STARTUP_ID";

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The later start's token is the one the desktop expects the window to
// come forward with; Qt takes it from the environment when it asks.
void TakeActivation(const toolkit::HandOver& handOver)
{
    if (!handOver.activationToken.empty())
        qputenv(kActivationToken, QByteArray::fromStdString(handOver.activationToken));
    if (!handOver.startupId.empty())
        qputenv(kStartupId, QByteArray::fromStdString(handOver.startupId));
}

void BringForward(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

std::string Message(const toolkit::HandOver& handOver)
{
    if (const auto message = toolkit::FormatHandOver(handOver))
        return *message;
    // An activation no desktop would give is left out rather than the raise.
    return toolkit::FormatHandOver({{}, {}, handOver.picture}).value_or(*toolkit::FormatHandOver({}));
}

// Before the application object exists, one is made for the box alone.
void ShowBox(const std::string& message)
{
    if (QCoreApplication::instance()) {
        ui::ShowErrorBox(message);
        return;
    }
    static int argc = 1;
    static char name[] = "quiltara";
    static char* argv[] = {name, nullptr};
    ui::Application app(argc, argv);
    toolkit::UseLanguage(toolkit::SessionLanguage());
    display::Opened();
    ui::ShowErrorBox(message);
}

// The window's close shuts the door at once, so that a start meanwhile
// waits for this game to end; a close the window refused opens it again.
class CloseWatch : public QObject {
public:
    CloseWatch(QWidget& window, HandOverDoor& door) : QObject(&door), window_(window), door_(door)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Close) {
            door_.Close();
            QTimer::singleShot(0, &door_, [this] {
                if (window_.isVisible())
                    door_.Open();
            });
        }
        return false;
    }

private:
    QWidget& window_;
    HandOverDoor& door_;
};

}  // namespace

int HandOverToRunningGame(const toolkit::FolderLock& lock, const QByteArray& picture)
{
    if (static_cast<std::size_t>(picture.size()) > toolkit::kLongestHandOverPicture)
        std::fputs("Quiltara: the picture's path is too long to hand to the running game\n", stderr);
    toolkit::HandOver handOver {Variable(kActivationToken), Variable(kStartupId), {}};
    if (static_cast<std::size_t>(picture.size()) <= toolkit::kLongestHandOverPicture)
        handOver.picture = picture.toStdString();
    const auto reached = lock.Tell(Message(handOver), std::chrono::milliseconds(kReachRunningGameMs));
    if (reached == toolkit::FolderLock::Reached::Yes)
        return 0;
    const std::string message = reached == toolkit::FolderLock::Reached::NoDoor
        ? "The game is starting or closing in this folder. Try again in a moment"
        : "The game already runs in this folder but does not answer";
    std::fprintf(stderr, "Quiltara: %s.\n", message.c_str());
    std::fflush(stderr);
    ShowBox(message);
    return 1;
}

void RaiseOnLaterStarts(toolkit::FolderLock& lock, QWidget& window, std::function<void(const QByteArray&)> onPicture)
{
    if (lock.Held() == toolkit::FolderLock::State::Unguarded) {
        std::fprintf(stderr, "Quiltara: %s; a second game in this folder cannot be told apart\n",
                     lock.Problem().c_str());
        return;
    }
    if (lock.Held() != toolkit::FolderLock::State::First)
        return;
    auto arrived = [&window, onPicture = std::move(onPicture)](const toolkit::HandOver& handOver) {
        TakeActivation(handOver);
        BringForward(window);
        if (onPicture && !handOver.picture.empty())
            onPicture(QByteArray::fromStdString(handOver.picture));
    };
    auto* door = new HandOverDoor(lock, std::move(arrived), &window);
    if (!door->Open())
        std::fputs("Quiltara: later starts in this folder cannot reach this game\n", stderr);
    new CloseWatch(window, *door);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, door, &HandOverDoor::Close);
}
