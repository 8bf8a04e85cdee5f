// The screen-reader and high-contrast detectors: the environment override, then the desktop.
#include <gio/gio.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ui/desktop/DesktopServices.h"
#include "ui/rules/DesktopRules.h"

namespace {

// Whether a session bus can be reached without starting one: GIO would otherwise launch a bus
// for X11 just to be asked.
bool SessionBusKnown() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
    return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  return runtime && *runtime && std::filesystem::exists(std::string(runtime) + "/bus", ec);
}

class AtSpiScreenReaderDetector final : public ScreenReaderDetector {
 public:
  bool ScreenReaderRunning() override {
    if (const auto forced = ParseSwitchOverride(std::getenv(kScreenReaderVariable))) return *forced;
    return QueryAtSpiScreenReaderEnabled().value_or(false);
  }
};

// A GSettings key, only when its schema is installed (GSettings aborts the process on an
// unknown schema).
std::optional<bool> DesktopBoolean(const char* schemaId, const char* key) {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  if (!source) return std::nullopt;
  GSettingsSchema* schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
  if (!schema) return std::nullopt;
  std::optional<bool> value;
  if (g_settings_schema_has_key(schema, key)) {
    GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
    value = g_settings_get_boolean(settings, key) != FALSE;
    g_object_unref(settings);
  }
  g_settings_schema_unref(schema);
  return value;
}

std::string GtkThemeName() {
  if (const char* forced = std::getenv("GTK_THEME"); forced && *forced) return forced;
  GtkSettings* settings = gtk_settings_get_default();
  if (!settings) return {};
  gchar* name = nullptr;
  g_object_get(settings, "gtk-theme-name", &name, nullptr);
  std::string theme = name ? name : "";
  g_free(name);
  return theme;
}

class DesktopHighContrastDetector final : public HighContrastDetector {
 public:
  bool HighContrastOn() override {
    if (const auto forced = ParseSwitchOverride(std::getenv(kHighContrastVariable))) return *forced;
    if (DesktopBoolean("org.gnome.desktop.a11y.interface", "high-contrast").value_or(false))
      return true;
    return IsHighContrastThemeName(GtkThemeName());
  }
};

}  // namespace

std::optional<bool> QueryAtSpiScreenReaderEnabled() {
  if (!SessionBusKnown()) return std::nullopt;
  // A connection of our own, not the shared session connection: that one ends the process
  // when the bus goes away.
  GError* error = nullptr;
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!address) {
    g_clear_error(&error);
    return std::nullopt;
  }
  GDBusConnection* bus = g_dbus_connection_new_for_address_sync(
      address,
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  g_free(address);
  if (!bus) {
    g_clear_error(&error);
    return std::nullopt;
  }
  // No auto-start: a desktop without the accessibility bus has no screen reader either.
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Get",
      g_variant_new("(ss)", "org.a11y.Status", "ScreenReaderEnabled"), G_VARIANT_TYPE("(v)"),
      G_DBUS_CALL_FLAGS_NO_AUTO_START, 2000, nullptr, &error);
  g_dbus_connection_close_sync(bus, nullptr, nullptr);
  g_object_unref(bus);
  if (!reply) {
    g_clear_error(&error);
    return std::nullopt;
  }
  std::optional<bool> enabled;
  GVariant* value = nullptr;
  g_variant_get(reply, "(v)", &value);
  if (value && g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN))
    enabled = g_variant_get_boolean(value) != FALSE;
  if (value) g_variant_unref(value);
  g_variant_unref(reply);
  return enabled;
}

std::unique_ptr<ScreenReaderDetector> MakeAtSpiScreenReaderDetector() {
  return std::make_unique<AtSpiScreenReaderDetector>();
}

std::unique_ptr<HighContrastDetector> MakeDesktopHighContrastDetector() {
  return std::make_unique<DesktopHighContrastDetector>();
}
