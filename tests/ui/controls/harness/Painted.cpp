/*
 * Reads the colours that a window is painted with, either from its GTK style context or by
 * capturing the display. AwaitPaintedFrame waits for a real paint of the top-level window.
 * StableCapture repeats captures until two in a row match. WindowPixels keeps one such capture of
 * the window's screen area, and from it picks the dominant and the most contrasting colour of a
 * region or counts the pixels that differ from another capture.
 */
#include "tests/ui/controls/harness/Painted.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <wx/window.h>

#include "tests/ui/controls/harness/WindowTest.h"
#include "ui/rules/Colours.h"

// A window with an inner drawing widget carries its colours there; otherwise the outer widget
// does.
GtkWidget* OwnNode(const wxWindow& window) {
  return window.m_wxwindow != nullptr ? window.m_wxwindow : window.m_widget;
}

wxColour PaintedColour(GtkWidget* widget, const char* property) {
  GtkStyleContext* style = gtk_widget_get_style_context(widget);
  GdkRGBA* painted = nullptr;
  // gtk_style_context_get hands back a newly allocated GdkRGBA, which is freed below. When there
  // is none, the colour stays all zero, with alpha 0.
  gtk_style_context_get(style, gtk_style_context_get_state(style), property, &painted, nullptr);
  const GdkRGBA colour = painted != nullptr ? *painted : GdkRGBA{};
  if (painted != nullptr) gdk_rgba_free(painted);
  // Rounds each channel to a byte: 0.5 gives 0.5*255+0.5 = 128.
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

// Null readings never match, so a failed capture never counts as stable.
bool SamePixels(GdkPixbuf* a, GdkPixbuf* b) {
  return a != nullptr && b != nullptr &&
         gdk_pixbuf_get_byte_length(a) == gdk_pixbuf_get_byte_length(b) &&
         std::equal(gdk_pixbuf_read_pixels(a),
                    gdk_pixbuf_read_pixels(a) + gdk_pixbuf_get_byte_length(a),
                    gdk_pixbuf_read_pixels(b));
}

}  // namespace

// Hooks after-paint on the frame clock, queues a redraw and pumps until one paint has ended. The
// handler is removed before returning because it points at a local flag. The display sync makes
// the painted pixels reach the display before anyone reads them.
bool AwaitPaintedFrame(wxWindow& screen) {
  auto* widget = static_cast<GtkWidget*>(screen.GetHandle());
  GdkFrameClock* clock = widget != nullptr ? gtk_widget_get_frame_clock(widget) : nullptr;
  // No handle or no frame clock means no paint can be awaited.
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

// Captures the root window's area after each painted frame until two captures in a row are the
// same. Each earlier capture is released, so only the last one survives, and it goes to the
// caller.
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

double Contrast(const wxColour& a, const wxColour& b) {
  return ContrastRatio({a.Red(), a.Green(), a.Blue()}, {b.Red(), b.Green(), b.Blue()});
}

void PrintTo(const ShownColours& shown, std::ostream* out) {
  const auto html = [](const wxColour& colour) {
    return colour.IsOk() ? colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string() : "none";
  };
  *out << html(shown.text) << " on " << html(shown.back);
}

WindowPixels::WindowPixels(wxWindow& screen)
    : area_(screen.GetScreenRect()), shot_(StableCapture(screen, area_)) {}

WindowPixels::~WindowPixels() {
  if (shot_ != nullptr) g_object_unref(shot_);
}

// Counts every RGB value in the rectangle, clipped to the window. The most frequent value is the
// background. The text starts equal to it, with contrast 1, and takes each colour that stands out
// more, so a one-colour area gives text equal to back. An empty clip answers default colours.
ShownColours WindowPixels::In(const wxRect& onScreen) const {
  if (shot_ == nullptr) return {};
  std::map<unsigned long, int> counts;
  const wxRect rect = onScreen.Intersect(area_);
  for (int y = rect.y; y < rect.GetBottom() + 1; ++y)
    for (int x = rect.x; x < rect.GetRight() + 1; ++x) ++counts[Pixel(x - area_.x, y - area_.y)];
  if (counts.empty()) return {};
  const auto colour = [](unsigned long rgb) {
    return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  };
  const auto most = std::ranges::max_element(
      counts, [](const auto& a, const auto& b) { return a.second < b.second; });
  ShownColours shown{colour(most->first), colour(most->first)};
  for (const auto& [rgb, count] : counts)
    if (Contrast(colour(rgb), shown.back) > Contrast(shown.text, shown.back))
      shown.text = colour(rgb);
  return shown;
}

// When either capture is missing or the areas differ, every pixel of the window counts as
// differing. An empty rectangle means the whole window.
int WindowPixels::Differing(const WindowPixels& other, const wxRect& onScreen) const {
  if (shot_ == nullptr || other.shot_ == nullptr || area_ != other.area_)
    return area_.width * area_.height;
  const wxRect rect = onScreen.IsEmpty() ? area_ : onScreen.Intersect(area_);
  int differing = 0;
  for (int y = rect.y - area_.y; y < rect.GetBottom() + 1 - area_.y; ++y)
    for (int x = rect.x - area_.x; x < rect.GetRight() + 1 - area_.x; ++x)
      if (Pixel(x, y) != other.Pixel(x, y)) ++differing;
  return differing;
}

// Offsets by row stride and channel count, then packs the first three channels as 0xRRGGBB, so
// (255, 0, 16) gives 0xFF0010 and alpha is ignored.
unsigned long WindowPixels::Pixel(int x, int y) const {
  const guint8* at = gdk_pixbuf_read_pixels(shot_) + y * gdk_pixbuf_get_rowstride(shot_) +
                     x * gdk_pixbuf_get_n_channels(shot_);
  return (static_cast<unsigned long>(at[0]) << 16) | (static_cast<unsigned long>(at[1]) << 8) |
         at[2];
}
