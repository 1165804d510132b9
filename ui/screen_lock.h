#pragma once

#include <QObject>

namespace ui {

/// Tells when the desktop's screen locker comes and goes, where the desktop
/// says so on its session bus: org.freedesktop.ScreenSaver (KDE, Xfce and
/// others) or org.gnome.ScreenSaver, each with its ActiveChanged signal.
/// X itself has no word for a locked screen. Without a session bus in the
/// environment nothing is reported, and no bus is ever launched for it.
class ScreenLockWatch : public QObject {
    Q_OBJECT
public:
    explicit ScreenLockWatch(QObject* parent) : QObject(parent) {}

    /// From now on, reports each change while an event loop runs.
    void Listen();

Q_SIGNALS:
    void LockChanged(bool locked);

private Q_SLOTS:
    void OnActiveChanged(bool active);
};

}  // namespace ui
