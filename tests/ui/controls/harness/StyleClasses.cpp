/*
 * Collects the tv- prefixed style classes of a GTK widget, or of a wx window through its native
 * handle, as a sorted list of names.
 */
#include "tests/ui/controls/harness/StyleClasses.h"

#include <algorithm>

#include <wx/window.h>

std::vector<std::string> StyleClassesOf(GtkWidget* widget) {
  std::vector<std::string> names;
  GList* classes = gtk_style_context_list_classes(gtk_widget_get_style_context(widget));
  for (GList* item = classes; item != nullptr; item = item->next) {
    const std::string name(static_cast<const char*>(item->data));
    if (name.starts_with("tv-")) names.push_back(name);
  }
  g_list_free(classes);
  // Sorting makes the result independent of the order the style context lists its classes in.
  std::ranges::sort(names);
  return names;
}

std::vector<std::string> StyleClassesOf(const wxWindow& window) {
  return StyleClassesOf(window.GetHandle());
}
