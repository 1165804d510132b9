#include "play/desktop_sound_setting.h"

#include <gio/gio.h>

namespace play {

bool DesktopEventSoundsOff()
{
    // g_settings_new aborts the program on a schema it cannot find: look first.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source)
        return false;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, "org.gnome.desktop.sound", TRUE);
    if (!schema)
        return false;
    bool off = false;
    if (g_settings_schema_has_key(schema, "event-sounds")) {
        GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
        off = !g_settings_get_boolean(settings, "event-sounds");
        g_object_unref(settings);
    }
    g_settings_schema_unref(schema);
    return off;
}

}  // namespace play
