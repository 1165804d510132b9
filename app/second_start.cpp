#include "app/second_start.h"

#include "toolkit/folder_lock.h"

#include <QByteArray>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What a desktop hands a program to let its window come forward: on
// Wayland an activation token, on X11 a start-up notification's id.
const char* const kActivationVariables[] = {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"};

std::string ActivationMessage()
{
    std::string message;
    for (const char* name : kActivationVariables)
        if (const char* value = std::getenv(name); value && *value)
            message += std::string(name) + "=" + value + "\n";
    return message.empty() ? "\n" : message;
}

// The later start's token is the one the desktop expects the window to
// come forward with; Qt takes it from the environment when it asks.
void TakeActivation(const std::string& message)
{
    std::size_t start = 0;
    while (start < message.size()) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        const std::string line = message.substr(start, end - start);
        start = end + 1;
        for (const char* name : kActivationVariables) {
            const std::string prefix = std::string(name) + "=";
            if (line.compare(0, prefix.size(), prefix) == 0 && line.size() > prefix.size())
                qputenv(name, QByteArray::fromStdString(line.substr(prefix.size())));
        }
    }
}

void BringForward(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

int HandOverToRunningGame(const toolkit::FolderLock& lock)
{
    if (!lock.Tell(ActivationMessage()))
        std::fprintf(stderr, "Quiltara: the game already runs in this folder, but does not answer\n");
    return 0;
}

void RaiseOnLaterStarts(toolkit::FolderLock& lock, QWidget& window)
{
    if (lock.Socket() < 0)
        return;
    auto* notifier = new QSocketNotifier(lock.Socket(), QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&lock, &window] {
        while (const std::optional<std::string> message = lock.Receive()) {
            TakeActivation(*message);
            BringForward(window);
        }
    });
}
