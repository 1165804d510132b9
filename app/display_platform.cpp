/*
 * Picks the Qt platform from three environment variables and keeps Qt's messages back while that
 * platform starts. Prepare() settles the choice and swaps in WatchPlatformStart(), which queues
 * what Qt reports or ends the process on a fatal message. Opened() puts the former handler back
 * and replays the queue to it, so it belongs after a Prepare() that returned true.
 */
#include "app/display_platform.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace display {

namespace {

std::string Environment(const char* name)
{
    // An unset variable reads as an empty one, so the choice treats both alike.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Qt explains a platform that does not start in several warnings and then
// aborts; the player gets one line instead. Warnings held back here are
// passed on once the platform runs.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

void WatchPlatformStart(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt aborts once a handler returns from a fatal message, so this branch must not return. The
    // platform read here is "xcb" whether the user or Prepare() set it.
    if (type == QtFatalMsg) {
        const std::string platform = Environment("QT_QPA_PLATFORM");
        if (platform == "xcb")
            std::fprintf(stderr, "quiltara: cannot open a window on the display \"%s\": no X server answers there\n",
                         Environment("DISPLAY").c_str());
        else
            std::fprintf(stderr, "quiltara: cannot open a window: Qt's platform \"%s\" did not start\n",
                         platform.empty() ? "default" : platform.c_str());
        std::_Exit(1);
    }
    heldMessages.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

PlatformChoice ChoosePlatform(const DisplaySession& session)
{
    // Tested first, so QT_QPA_PLATFORM=offscreen with no display at all still gives AsChosen, not
    // NoDisplay.
    if (!session.qpaPlatform.empty())
        return PlatformChoice::AsChosen;
    if (!session.x11Display.empty())
        return PlatformChoice::X11;  // in a Wayland session, that is XWayland
    if (!session.waylandDisplay.empty())
        return PlatformChoice::AsChosen;  // no XWayland: Wayland alone, as well as it goes
    return PlatformChoice::NoDisplay;
}

bool Prepare()
{
    const DisplaySession session{Environment("QT_QPA_PLATFORM"), Environment("DISPLAY"),
                                 Environment("WAYLAND_DISPLAY")};
    switch (ChoosePlatform(session)) {
    case PlatformChoice::NoDisplay:
        std::fprintf(stderr, "quiltara: no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY "
                             "is set); start it from a desktop session\n");
        return false;
    case PlatformChoice::X11:
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
        break;
    case PlatformChoice::AsChosen:
        break;
    }
    previousHandler = qInstallMessageHandler(WatchPlatformStart);
    return true;
}

void Opened()
{
    // Restored before the replay: a message raised meanwhile must not grow the vector being
    // walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
        if (previousHandler)
            previousHandler(held.type, context, held.text);
    }
    heldMessages.clear();
}

}  // namespace display
