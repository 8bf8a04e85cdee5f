#include "tests/ui/controls/harness/Painted.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <wx/window.h>

#include "tests/ui/controls/harness/WindowTest.h"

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

namespace {

void NoteFramePainted(GdkFrameClock* /*clock*/, gpointer painted) {
  *static_cast<bool*>(painted) = true;
}

bool SamePixels(GdkPixbuf* a, GdkPixbuf* b) {
  return a != nullptr && b != nullptr &&
         gdk_pixbuf_get_byte_length(a) == gdk_pixbuf_get_byte_length(b) &&
         std::equal(gdk_pixbuf_read_pixels(a),
                    gdk_pixbuf_read_pixels(a) + gdk_pixbuf_get_byte_length(a),
                    gdk_pixbuf_read_pixels(b));
}

}  // namespace

bool AwaitPaintedFrame(wxWindow& screen) {
  auto* widget = static_cast<GtkWidget*>(screen.GetHandle());
  GdkFrameClock* clock = widget != nullptr ? gtk_widget_get_frame_clock(widget) : nullptr;
  if (clock == nullptr) return false;
  bool painted = false;
  const gulong handler =
      g_signal_connect(clock, "after-paint", G_CALLBACK(NoteFramePainted), &painted);
  gtk_widget_queue_draw(widget);
  const bool done = PumpUntil([&] { return painted; });
  g_signal_handler_disconnect(clock, handler);
  gdk_display_sync(gdk_display_get_default());
  return done;
}

GdkPixbuf* StableCapture(wxWindow& screen, const wxRect& rect) {
  GdkPixbuf* last = nullptr;
  auto read = [&] {
    EXPECT_TRUE(AwaitPaintedFrame(screen)) << "the screen painted no frame";
    return gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.x, rect.y, rect.width,
                                      rect.height);
  };
  last = read();
  const bool stable = PumpUntil([&] {
    GdkPixbuf* next = read();
    const bool same = SamePixels(last, next);
    if (last != nullptr) g_object_unref(last);
    last = next;
    return same;
  });
  EXPECT_TRUE(stable) << "the screen kept changing";
  return last;
}
