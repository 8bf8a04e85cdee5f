#include "tests/ui/controls/harness/Painted.h"

#include <wx/window.h>

GtkWidget* OwnNode(const wxWindow& window) {
  return window.m_wxwindow != nullptr ? window.m_wxwindow : window.m_widget;
}

wxColour PaintedColour(GtkWidget* widget, const char* property) {
  GtkStyleContext* style = gtk_widget_get_style_context(widget);
  GdkRGBA* painted = nullptr;
  gtk_style_context_get(style, gtk_style_context_get_state(style), property, &painted, nullptr);
  const GdkRGBA colour = painted != nullptr ? *painted : GdkRGBA{};
  if (painted != nullptr) gdk_rgba_free(painted);
  const auto byte = [](double part) { return static_cast<unsigned char>(part * 255 + 0.5); };
  return colour.alpha < 1 ? wxNullColour
                          : wxColour(byte(colour.red), byte(colour.green), byte(colour.blue));
}

wxColour PaintedColour(const wxWindow& window, const char* property) {
  return PaintedColour(OwnNode(window), property);
}
