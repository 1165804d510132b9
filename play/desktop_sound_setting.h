#pragma once

namespace play {

/// True when the desktop says event sounds are off: GNOME's
/// org.gnome.desktop.sound event-sounds key. A desktop without that schema
/// says nothing, and sounds stay on. Reads the settings backend: call it off
/// the user-interface thread.
bool DesktopEventSoundsOff();

}  // namespace play
