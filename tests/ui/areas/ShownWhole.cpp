/*
 * Helpers that measure, in top-level window coordinates, where GTK placed a window and laid out a
 * text field's text. ToolkitRect reads a widget's allocation. ShownPart and VisibleRight clip that
 * against each enclosing wxScrolledWindow. ToolkitTextRect measures an entry's or text view's
 * laid-out text, and ReadOnlyTextCut compares that rectangle with VisibleRight and the field's own
 * bottom. LongestShownText builds a field's widest value and passes it through its view's
 * formatting.
 */
#include "tests/ui/areas/ShownWhole.h"

#include <gtk/gtk.h>

#include <algorithm>

#include <wx/scrolwin.h>
#include <wx/textctrl.h>

#include "formengine/views/BaseView.h"
#include "formengine/views/InputViews.h"
#include "ui/controls/inputs/TextInputs.h"

// The widget's origin (0,0) is translated into its top-level widget's coordinates; width and
// height come from its GTK allocation.
wxRect ToolkitRect(const wxWindow& window) {
  GtkWidget* widget = window.GetHandle();
  int x = 0;
  int y = 0;
  gtk_widget_translate_coordinates(widget, gtk_widget_get_toplevel(widget), 0, 0, &x, &y);
  return {x, y, gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget)};
}

// The loop stops before the first top-level ancestor, so only scrolled windows inside the frame
// clip. Example: a window at 0,100 50x20 inside a scrolled window at 0,0 800x110 gives 0,100
// 50x10.
wxRect ShownPart(const wxWindow& window, RectOf rectOf) {
  wxRect shown = rectOf(window);
  for (const wxWindow* outer = window.GetParent(); outer != nullptr && !outer->IsTopLevel();
       outer = outer->GetParent()) {
    if (dynamic_cast<const wxScrolledWindow*>(outer) != nullptr) shown.Intersect(rectOf(*outer));
  }
  return shown;
}

// Example: a rectangle at 10,20 of 30 by 40 gives "10,20 30x40".
std::string Text(const wxRect& rect) {
  return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + std::to_string(rect.width) +
         "x" + std::to_string(rect.height);
}

// Returns empty when the field has no view, when a numeric kind's view is not an INumericView, and
// for every kind not listed. The raw string is handed to the view's FormatText before it is
// returned.
std::string LongestShownText(WxControlIText& field) {
  BaseView* view = field.GetView();
  if (view == nullptr) return {};
  std::string raw;
  switch (field.Kind()) {
    case inputrules::InputKind::kCitizenNumber:
      raw = "888888888";
      break;
    case inputrules::InputKind::kDate:
      raw = "28082008";
      break;
    case inputrules::InputKind::kDayMonth:
      raw = "2808";
      break;
    case inputrules::InputKind::kNumber:
      raw = std::string(static_cast<std::size_t>(field.GetMaxLength()), '8');
      break;
    case inputrules::InputKind::kPercentage:
    case inputrules::InputKind::kAmount:
    case inputrules::InputKind::kFactor:
    case inputrules::InputKind::kBalance: {
      const auto* numeric = dynamic_cast<const INumericView*>(view);
      if (numeric == nullptr) return {};
      raw = (numeric->SignAllowed() ? "-" : "") +
            std::string(static_cast<std::size_t>(std::max(numeric->IntegerDigits(), 1)), '8');
      if (numeric->Decimals() > 0)
        raw += "," + std::string(static_cast<std::size_t>(numeric->Decimals()), '8');
      break;
    }
    default:
      return {};
  }
  view->FormatText(raw);
  return raw;
}

namespace {

// A one-line field: its layout where the entry draws it, as far as it scrolled.
std::optional<wxRect> EntryTextRect(GtkEntry* entry) {
  // The layout offsets place the Pango logical extents in widget coordinates, including how far
  // the entry scrolled.
  PangoLayout* layout = gtk_entry_get_layout(entry);
  if (layout == nullptr) return std::nullopt;
  PangoRectangle logical{};
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  int x = 0;
  int y = 0;
  gtk_entry_get_layout_offsets(entry, &x, &y);
  return wxRect(x + logical.x, y + logical.y, logical.width, logical.height);
}

// A text view: the end of each line it shows, as it wrapped them.
std::optional<wxRect> ViewTextRect(GtkTextView* view) {
  // The rectangle starts at the first character and reaches the furthest display-line end and the
  // lowest line bottom. The loop ends when no further display line exists.
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
  GtkTextIter at;
  gtk_text_buffer_get_start_iter(buffer, &at);
  GdkRectangle first{};
  gtk_text_view_get_iter_location(view, &at, &first);
  int right = first.x;
  int bottom = first.y + first.height;
  while (true) {
    GtkTextIter end = at;
    gtk_text_view_forward_display_line_end(view, &end);
    GdkRectangle place{};
    gtk_text_view_get_iter_location(view, &end, &place);
    right = std::max(right, place.x);
    bottom = std::max(bottom, place.y + place.height);
    if (!gtk_text_view_forward_display_line(view, &at)) break;
  }
  int x = 0;
  int y = 0;
  gtk_text_view_buffer_to_window_coords(view, GTK_TEXT_WINDOW_WIDGET, first.x, first.y, &x, &y);
  int endX = 0;
  int endY = 0;
  gtk_text_view_buffer_to_window_coords(view, GTK_TEXT_WINDOW_WIDGET, right, bottom, &endX, &endY);
  // The two-point wxRect constructor is inclusive, hence the minus one: an end at 120,40 gives
  // GetRight 119 and GetBottom 39.
  return wxRect(wxPoint(x, y), wxPoint(endX - 1, endY - 1));
}

}  // namespace

// Takes the smallest right edge among the window and each scrolled ancestor below the top-level
// window.
int VisibleRight(const wxWindow& window) {
  int right = ToolkitRect(window).GetRight();
  for (const wxWindow* outer = window.GetParent(); outer != nullptr && !outer->IsTopLevel();
       outer = outer->GetParent()) {
    if (dynamic_cast<const wxScrolledWindow*>(outer) != nullptr)
      right = std::min(right, ToolkitRect(*outer).GetRight());
  }
  return right;
}

// The horizontal overflow is checked first; the bottom is reported only when the text fits in
// width. Example: text right at 210 and visible right at 200 gives "ends 10 pixels beyond…".
std::string ReadOnlyTextCut(const wxTextCtrl& field) {
  const std::optional<wxRect> text = ToolkitTextRect(field);
  if (!text) return {};
  if (const int beyond = text->GetRight() - VisibleRight(field); beyond > 0)
    return "ends " + std::to_string(beyond) + " pixels beyond its field's visible width";
  if (const int below = text->GetBottom() - ToolkitRect(field).GetBottom(); below > 0)
    return "ends " + std::to_string(below) + " pixels below its field";
  return {};
}

std::optional<wxRect> ToolkitTextRect(const wxTextCtrl& field) {
  if (field.IsEmpty()) return std::nullopt;
  // GetConnectWidget is not const, hence the cast.
  GtkWidget* widget = const_cast<wxTextCtrl&>(field).GetConnectWidget();
  // An unrealized widget has no layout yet, so no rectangle is given.
  if (widget == nullptr || !gtk_widget_get_realized(widget)) return std::nullopt;
  std::optional<wxRect> text;
  if (GTK_IS_ENTRY(widget)) text = EntryTextRect(GTK_ENTRY(widget));
  if (GTK_IS_TEXT_VIEW(widget)) text = ViewTextRect(GTK_TEXT_VIEW(widget));
  if (!text) return std::nullopt;
  int x = 0;
  int y = 0;
  gtk_widget_translate_coordinates(widget, gtk_widget_get_toplevel(widget), 0, 0, &x, &y);
  // Shifted by the widget's top-level offset so the result compares directly with ToolkitRect and
  // VisibleRight.
  text->Offset(x, y);
  return text;
}
