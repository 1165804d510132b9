#include "ui/screen_lock.h"

#include <QDBusConnection>

namespace ui {

void ScreenLockWatch::Listen()
{
    // Asked for a bus that is not there, the bus library would start one of
    // its own for the display: a process nobody ends.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(QString(), QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver"),
                QStringLiteral("ActiveChanged"), this, SLOT(OnActiveChanged(bool)));
    bus.connect(QString(), QStringLiteral("/org/gnome/ScreenSaver"), QStringLiteral("org.gnome.ScreenSaver"),
                QStringLiteral("ActiveChanged"), this, SLOT(OnActiveChanged(bool)));
}

void ScreenLockWatch::OnActiveChanged(bool active)
{
    Q_EMIT LockChanged(active);
}

}  // namespace ui
