#include "ui/controls/ControlLook.h"

#include <gtk/gtk.h>

#include <string>
#include <string_view>
#include <utility>

#include <wx/window.h>

#include "ui/rules/StyleSheet.h"

ControlLook& CurrentControlLook() {
  static ControlLook look;
  return look;
}

namespace {
void ForgetDescribedFonts();
}  // namespace

void ReleaseControlLook() {
  CurrentControlLook() = ControlLook{};
  ForgetDescribedFonts();
}

wxColour LookColour(int entry) {
  const ControlLook& look = CurrentControlLook();
  if (entry < 0 || entry >= colour::kLibraryDefault || !look.colour) return wxNullColour;
  return look.colour(entry);
}

wxFont LookStandardFont() {
  const ControlLook& look = CurrentControlLook();
  return look.standardFont ? look.standardFont() : wxNullFont;
}

namespace {

constexpr const char* kStyledByClass = "tv-leaf";

GtkStyleContext* StyleOf(const wxWindow& window) {
  GtkWidget* widget = window.GetHandle();
  return widget != nullptr ? gtk_widget_get_style_context(widget) : nullptr;
}

// Replaces the class of a widget's style that starts with the prefix by the given one (empty:
// none).
void ReplaceClass(GtkStyleContext* style, std::string_view prefix, const std::string& name) {
  if (style == nullptr) return;
  if (!name.empty() && gtk_style_context_has_class(style, name.c_str())) return;
  GList* classes = gtk_style_context_list_classes(style);
  for (GList* item = classes; item != nullptr; item = item->next) {
    const std::string_view present(static_cast<const char*>(item->data));
    if (present.starts_with(prefix))
      gtk_style_context_remove_class(style, static_cast<const char*>(item->data));
  }
  g_list_free(classes);
  if (!name.empty()) gtk_style_context_add_class(style, name.c_str());
}

void ReplaceClass(const wxWindow& window, std::string_view prefix, const std::string& name) {
  ReplaceClass(StyleOf(window), prefix, name);
}

// The key under which the toolkit keeps a widget's text context once it made one.
constexpr const char* kTextContextKey = "gtk-pango-context";

// The toolkit updates a widget's text font from its style only at the next frame: a widget
// measured before that would be measured in the font it had before its class. The font its
// classes give it is put into its text context at once. A widget that has no text context yet
// (a label made at a known size) makes it from its style, classes and all, when it first lays
// out a text: asking its style now would compute it before its siblings exist, and the frame
// would compute it again.
void TakeFontNow(const wxWindow& window) {
  GtkWidget* widget = window.GetHandle();
  if (widget == nullptr || g_object_get_data(G_OBJECT(widget), kTextContextKey) == nullptr) return;
  GtkStyleContext* style = gtk_widget_get_style_context(widget);
  PangoFontDescription* font = nullptr;
  gtk_style_context_get(style, gtk_style_context_get_state(style), "font", &font, nullptr);
  if (font == nullptr) return;
  pango_context_set_font_description(gtk_widget_get_pango_context(widget), font);
  pango_font_description_free(font);
  gtk_widget_queue_resize(widget);
}

}  // namespace

void MarkStyledByClass(wxWindow& window) {
  if (GtkStyleContext* style = StyleOf(window)) gtk_style_context_add_class(style, kStyledByClass);
}

std::string StyledByClassMark() { return kStyledByClass; }

bool IsStyledByClass(const wxWindow& window) {
  GtkStyleContext* style = StyleOf(window);
  return style != nullptr && gtk_style_context_has_class(style, kStyledByClass);
}

// The base class's setters only store: the window's own would give it a provider of its own.
void StyleFontByClass(wxWindow& window, StandardFont which, const wxFont& font) {
  if (!font.IsOk()) return;
  ReplaceClass(window, "tv-font-", std::string(FontClass(which)));
  TakeFontNow(window);
  window.wxWindowBase::SetFont(font);
}

void StyleTextByClass(wxWindow& window, int entry) {
  ReplaceClass(window, "tv-text-", TextColourClass(entry));
  window.wxWindowBase::SetForegroundColour(LookColour(entry));
}

void StyleBackgroundByClass(wxWindow& window, int entry, const wxColour& parentBackground) {
  const std::string name = BackgroundColourClass(entry);
  ReplaceClass(window, "tv-back-", name);
  window.wxWindowBase::SetBackgroundColour(name.empty() ? parentBackground : LookColour(entry));
}

namespace {

std::string DescribeFont(const wxFont& font) {
  std::string key = font.GetNativeFontInfoDesc().utf8_string();
  if (font.GetUnderlined()) key += " underlined";
  if (font.GetStrikethrough()) key += " struck";
  return key;
}

// The keys of the fonts described so far, by the fonts' shared data: describing a font writes it
// out through the toolkit, and the program asks for the key of the same few fonts thousands of
// times. The kept copy holds the shared data, so it is neither freed nor changed (a font changed
// afterwards gets data of its own): its address names the one font.
struct DescribedFont {
  wxFont font;
  std::string key;
};

std::unordered_map<const wxObjectRefData*, DescribedFont>& DescribedFonts() {
  static std::unordered_map<const wxObjectRefData*, DescribedFont> fonts;
  return fonts;
}

// The look's fonts at a few scales; more would only be fonts no longer used.
constexpr std::size_t kDescribedFontsKept = 64;

// The kept fonts go with the look, before the library's end.
void ForgetDescribedFonts() { DescribedFonts().clear(); }

}  // namespace

std::string FontKey(const wxFont& font) {
  const wxObjectRefData* data = font.GetRefData();
  if (data == nullptr) return DescribeFont(font);
  auto& described = DescribedFonts();
  if (const auto known = described.find(data); known != described.end()) return known->second.key;
  if (described.size() >= kDescribedFontsKept) described.clear();
  return described.emplace(data, DescribedFont{font, DescribeFont(font)}).first->second.key;
}

void StyleBoxFontByClass(wxWindow& window, StandardFont which, const wxFont& font) {
  if (!font.IsOk()) return;
  ReplaceClass(window, "tv-box-font-", std::string(BoxFontClass(which)));
  window.wxWindowBase::SetFont(font);
}

void StyleBoxBackgroundByClass(wxWindow& window, int entry, const wxColour& shown) {
  ReplaceClass(window, "tv-box-back-", BoxBackgroundClass(entry));
  window.wxWindowBase::SetBackgroundColour(shown);
}

void StyleFrameBackgroundByClass(wxWindow& frame, int entry, const wxColour& shown) {
  GtkWidget* inside = frame.m_wxwindow != nullptr ? frame.m_wxwindow : frame.m_widget;
  if (inside != nullptr)
    ReplaceClass(gtk_widget_get_style_context(inside), "tv-box-back-", BoxBackgroundClass(entry));
  frame.wxWindowBase::SetBackgroundColour(shown);
}

void KeepTextColour(wxWindow& window, const wxColour& text) {
  window.wxWindowBase::SetForegroundColour(text);
}

void StyleChoiceTextByClass(wxWindow& window, int entry, const wxColour& text) {
  ReplaceClass(window, "tv-choice-text-", ChoiceTextClass(entry));
  window.wxWindowBase::SetForegroundColour(text);
}

// --- ClassesOnAdding -----------------------------------------------------------------------------

ClassesOnAdding::ClassesOnAdding(const wxWindow& parent, std::vector<std::string> classes)
    : parentWidget_(parent.m_wxwindow != nullptr ? parent.m_wxwindow : parent.m_widget),
      classes_(std::move(classes)) {
  if (parentWidget_ == nullptr || classes_.empty()) return;
  signal_ = g_signal_lookup("parent-set", GTK_TYPE_WIDGET);
  if (signal_ == 0) return;
  hook_ = g_signal_add_emission_hook(signal_, 0, &ClassesOnAdding::OnParentSet, this, nullptr);
}

ClassesOnAdding::~ClassesOnAdding() {
  if (hook_ != 0) g_signal_remove_emission_hook(signal_, hook_);
}

// The first widget given the parent's widget as its parent is the window's own: widgets inside
// it (a check box's label) are given their parents before.
gboolean ClassesOnAdding::OnParentSet(GSignalInvocationHint* /*hint*/, guint values,
                                      const GValue* params, gpointer self) {
  auto& scope = *static_cast<ClassesOnAdding*>(self);
  if (scope.applied_ || values < 1) return TRUE;
  GObject* instance = static_cast<GObject*>(g_value_get_object(params));
  if (instance == nullptr || !GTK_IS_WIDGET(instance)) return TRUE;
  GtkWidget* widget = GTK_WIDGET(instance);
  if (gtk_widget_get_parent(widget) != scope.parentWidget_) return TRUE;
  GtkStyleContext* style = gtk_widget_get_style_context(widget);
  for (const std::string& name : scope.classes_) gtk_style_context_add_class(style, name.c_str());
  scope.applied_ = true;
  return TRUE;
}

// --- areas styled by box classes -----------------------------------------------------------------

namespace {

// The node wx styles for a window's own colours: a scrolled window's inner area, else its widget.
GtkStyleContext* OwnStyleOf(const wxWindow& window) {
  GtkWidget* widget = window.m_wxwindow != nullptr ? window.m_wxwindow : window.m_widget;
  return widget != nullptr ? gtk_widget_get_style_context(widget) : nullptr;
}

// Replaces the node's class that starts with the prefix by the given one (empty: none).
void ReplaceOwnClass(const wxWindow& window, std::string_view prefix, const std::string& name) {
  GtkStyleContext* style = OwnStyleOf(window);
  if (style == nullptr) return;
  if (!name.empty() && gtk_style_context_has_class(style, name.c_str())) return;
  GList* classes = gtk_style_context_list_classes(style);
  for (GList* item = classes; item != nullptr; item = item->next) {
    if (std::string_view(static_cast<const char*>(item->data)).starts_with(prefix))
      gtk_style_context_remove_class(style, static_cast<const char*>(item->data));
  }
  g_list_free(classes);
  if (!name.empty()) gtk_style_context_add_class(style, name.c_str());
}

}  // namespace

std::vector<std::string> AreaClasses(int textEntry, int backgroundEntry) {
  std::vector<std::string> classes;
  if (std::string text = BoxTextColourClass(textEntry); !text.empty())
    classes.push_back(std::move(text));
  if (std::string background = BoxBackgroundClass(backgroundEntry); !background.empty())
    classes.push_back(std::move(background));
  return classes;
}

// The base class's setters only store what wx draws and hands on with: the window's own would
// give it a style provider of its own.
void StyleAreaColoursByClass(wxWindow& window, int textEntry, int backgroundEntry) {
  ReplaceOwnClass(window, "tv-box-text-", BoxTextColourClass(textEntry));
  ReplaceOwnClass(window, "tv-box-back-", BoxBackgroundClass(backgroundEntry));
  if (textEntry != colour::kLibraryDefault)
    window.wxWindowBase::SetForegroundColour(LookColour(textEntry));
  if (backgroundEntry != colour::kLibraryDefault)
    window.wxWindowBase::SetBackgroundColour(LookColour(backgroundEntry));
}
