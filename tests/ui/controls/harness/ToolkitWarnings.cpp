/*
 * Installs a GLib structured-log writer that copies every critical or warning message of the Gtk,
 * Gdk and GLib domains into a mutex-guarded list, then passes each message on to GLib's default
 * writer so standard error still shows it. TakeToolkitWarnings swaps the list out under the same
 * lock, so each message is handed out once.
 */
#include "tests/ui/controls/harness/ToolkitWarnings.h"

#include <glib.h>

#include <cstring>
#include <mutex>
#include <string_view>

namespace {

std::mutex& Guard() {
  static std::mutex guard;
  return guard;
}

std::vector<std::string>& Collected() {
  static std::vector<std::string> collected;
  return collected;
}

// A negative length means the value is NUL-terminated text; otherwise exactly that many bytes are
// taken.
std::string_view FieldText(const GLogField& field) {
  if (field.value == nullptr) return {};
  const auto* text = static_cast<const char*>(field.value);
  return field.length < 0 ? std::string_view(text)
                          : std::string_view(text, static_cast<std::size_t>(field.length));
}

// The toolkit's own domains: "Gtk", "Gdk", "GLib-GObject" for what a widget did wrongly.
bool IsToolkitDomain(std::string_view domain) {
  // Every domain starting with GLib counts, so GLib-GObject is kept as well as GLib itself.
  return domain == "Gtk" || domain == "Gdk" || domain.starts_with("GLib");
}

GLogWriterOutput Collect(GLogLevelFlags level, const GLogField* fields, gsize count,
                         gpointer data) {
  const bool critical = (level & G_LOG_LEVEL_CRITICAL) != 0;
  const bool warning = (level & G_LOG_LEVEL_WARNING) != 0;
  if (critical || warning) {
    std::string_view domain;
    std::string_view message;
    for (gsize i = 0; i < count; ++i) {
      if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0) domain = FieldText(fields[i]);
      if (std::strcmp(fields[i].key, "MESSAGE") == 0) message = FieldText(fields[i]);
    }
    // A message with no GLIB_DOMAIN field leaves domain empty, which matches none of the toolkit
    // domains and is not kept.
    if (IsToolkitDomain(domain)) {
      const std::lock_guard lock(Guard());
      Collected().push_back(std::string(domain) + (critical ? "-CRITICAL: " : "-WARNING: ") +
                            std::string(message));
    }
  }
  return g_log_writer_default(level, fields, count, data);
}

}  // namespace

void InstallToolkitWarningCollector() {
  // A second call returns here, so the writer is set once per process.
  static bool installed = false;
  if (installed) return;
  installed = true;
  g_log_set_writer_func(&Collect, nullptr, nullptr);
}

std::vector<std::string> TakeToolkitWarnings() {
  const std::lock_guard lock(Guard());
  std::vector<std::string> taken;
  taken.swap(Collected());
  return taken;
}
