/*
 * Appends one line of JSON per window event to the file TARVALON_WINDOW_LOG names, opening and
 * closing it for each line. Shown, Keyboard and Gone build their fields from the GTK window's
 * title and type name, the demangled class of the wxWidgets window and the focused widget's ATK
 * name and role; every text goes through JsonText, and LogLine adds the braces.
 */
#include "ui/screens/GateLog.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <typeinfo>

#include <wx/window.h>

namespace {

std::string JsonText(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          // Only 0 to 0x1f reach here, so the int holds a small positive value: 0x01 gives six
          // characters, which with the terminator fit the buffer of 8.
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          quoted += escaped;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

// The class of the program's (or the library's) window, without its namespaces.
std::string ClassOf(const wxWindow* own) {
  if (own == nullptr) return {};
  int status = 0;
  // A failed demangle leaves a nonzero status and the mangled name is kept; the buffer comes from
  // malloc and is freed even when null.
  char* demangled = abi::__cxa_demangle(typeid(*own).name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : typeid(*own).name();
  std::free(demangled);
  const std::size_t last = name.rfind("::");
  // "a::b::Panel" gives "Panel"; a name without "::" stays whole.
  return last == std::string::npos ? name : name.substr(last + 2);
}

void LogLine(const std::string& fields) {
  const char* path = std::getenv("TARVALON_WINDOW_LOG");
  // An unset or empty variable writes nothing.
  if (path == nullptr || *path == '\0') return;
  // A file that does not open drops the line without an error.
  if (FILE* log = std::fopen(path, "a")) {
    std::fprintf(log, "{%s}\n", fields.c_str());
    std::fclose(log);
  }
}

}  // namespace

namespace gate_log {

std::string TitleOf(GtkWindow* window) {
  const char* title = window != nullptr ? gtk_window_get_title(window) : nullptr;
  // A null window or one without a title gives an empty text.
  return title != nullptr ? title : "";
}

void Shown(GtkWindow* window, const wxWindow* own, GtkWindow* over, bool takes) {
  LogLine("\"event\": \"shown\", \"title\": " + JsonText(TitleOf(window)) + ", \"kind\": " +
          JsonText(G_OBJECT_TYPE_NAME(window)) + ", \"class\": " + JsonText(ClassOf(own)) +
          ", \"over\": " + JsonText(TitleOf(over)) + ", \"takes\": " + (takes ? "true" : "false"));
}

bool Keyboard(GtkWindow* window) {
  GtkWidget* focus = gtk_window_get_focus(window);
  // While nothing has the focus or the window is not active no line is written, and the answer is
  // false.
  if (focus == nullptr || !gtk_window_is_active(window)) return false;
  AtkObject* accessible = gtk_widget_get_accessible(focus);
  const char* name = accessible != nullptr ? atk_object_get_name(accessible) : nullptr;
  const char* role =
      accessible != nullptr ? atk_role_get_name(atk_object_get_role(accessible)) : nullptr;
  LogLine("\"event\": \"keyboard\", \"title\": " + JsonText(TitleOf(window)) +
          ", \"control\": " + JsonText(name != nullptr ? name : "") +
          ", \"role\": " + JsonText(role != nullptr ? role : ""));
  return true;
}

void Gone(GtkWindow* window, bool held) {
  LogLine("\"event\": \"gone\", \"title\": " + JsonText(TitleOf(window)) +
          ", \"held\": " + (held ? "true" : "false"));
}

}  // namespace gate_log
