/*
 * Asks GSettings, through function pointers looked up at run time, whether the desktop has
 * switched event sounds off. A missing library, schema source, schema or key answers false, which
 * leaves sounds on.
 */
#include "play/desktop_sound_setting.h"

#include "play/shared_library.h"

#include <gio/gio.h>

namespace play {
namespace {

// GIO's settings, found at the first sound rather than linked: the program's
// start never loads the library.
struct SettingsApi {
    decltype(&g_settings_schema_source_get_default) defaultSource = nullptr;
    decltype(&g_settings_schema_source_lookup) lookup = nullptr;
    decltype(&g_settings_schema_has_key) hasKey = nullptr;
    decltype(&g_settings_schema_unref) unrefSchema = nullptr;
    decltype(&g_settings_new_full) newSettings = nullptr;
    decltype(&g_settings_get_boolean) getBoolean = nullptr;
    decltype(&g_object_unref) unref = nullptr;

    bool Load()
    {
        // Static, so that the libraries' objects outlive this call: the pointers found in them are
        // used on later calls too.
        static const SharedLibrary gio("libgio-2.0.so.0");
        static const SharedLibrary gobject("libgobject-2.0.so.0");
        return gio.Find(defaultSource, "g_settings_schema_source_get_default")
               && gio.Find(lookup, "g_settings_schema_source_lookup") && gio.Find(hasKey, "g_settings_schema_has_key")
               && gio.Find(unrefSchema, "g_settings_schema_unref") && gio.Find(newSettings, "g_settings_new_full")
               && gio.Find(getBoolean, "g_settings_get_boolean") && gobject.Find(unref, "g_object_unref");
    }
};

}  // namespace

bool DesktopEventSoundsOff()
{
    static SettingsApi api;
    // The outcome of the one attempt is kept, so a failed load is not tried again while the
    // program runs.
    static const bool loaded = api.Load();
    if (!loaded)
        return false;
    // g_settings_new aborts the program on a schema it cannot find: look first.
    GSettingsSchemaSource* source = api.defaultSource();
    if (!source)
        return false;
    // TRUE searches the parent sources as well. The lookup hands over a reference, which is
    // released at the end; the default source is not ours to release.
    GSettingsSchema* schema = api.lookup(source, "org.gnome.desktop.sound", TRUE);
    if (!schema)
        return false;
    bool off = false;
    // Reading a key that the schema lacks would abort the program.
    if (api.hasKey(schema, "event-sounds")) {
        GSettings* settings = api.newSettings(schema, nullptr, nullptr);
        off = !api.getBoolean(settings, "event-sounds");
        api.unref(settings);
    }
    api.unrefSchema(schema);
    return off;
}

}  // namespace play
