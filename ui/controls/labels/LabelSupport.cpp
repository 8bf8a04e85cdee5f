#include "ui/controls/labels/LabelSupport.h"

#include <algorithm>
#include <unordered_map>

#include <wx/scrolwin.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "formengine/FormEngineContext.h"
#include "formengine/views/BaseView.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/WxText.h"
#include "ui/look/LookAndFeel.h"

namespace {

// The capacity the placeholders of a screen-reader text are filled within, the terminator
// counted.
constexpr int kScreenReaderTextCapacity = 1024;

}  // namespace

std::string ScreenReaderText(std::string text) {
  if (text.find("@@") != std::string::npos) {
    if (ApplicationHost* application = Engine().application) {
      // A value cut to fit still reads as a label.
      [[maybe_unused]] const bool fitted =
          application->ReplacePlaceholders(text, kScreenReaderTextCapacity, false);
    }
  }
  return FromWx(wxStripMenuCodes(ToWx(text)));
}

std::string ScreenReaderLabel(BaseView* view) {
  return view != nullptr ? ScreenReaderText(view->LabelText()) : std::string();
}

namespace {

// The widths measured so far per font (by its description). Screens show the same texts again
// and again, and every measurement lays the text out through the toolkit anew.
std::unordered_map<std::string, std::unordered_map<std::string, int>>& MeasuredWidths() {
  static std::unordered_map<std::string, std::unordered_map<std::string, int>> widths;
  return widths;
}

// Enough for every text of the program in a few fonts; more would only be texts of a removed
// font or size.
constexpr std::size_t kMeasuredWidthsKept = 20000;

}  // namespace

TextWidthOf MeasureIn(const wxWindow& window) {
  std::unordered_map<std::string, int>* known = &MeasuredWidths()[FontKey(window.GetFont())];
  return [&window, known](std::string_view text) {
    if (const auto it = known->find(std::string(text)); it != known->end()) return it->second;
    int width = 0;
    int height = 0;
    window.GetTextExtent(ToWx(text), &width, &height);
    if (known->size() >= kMeasuredWidthsKept) known->clear();
    known->emplace(text, width);
    return width;
  };
}

namespace {

std::unordered_map<std::string, wxSize>& KnownSizes() {
  static std::unordered_map<std::string, wxSize> sizes;
  return sizes;
}

std::string SizeKey(std::string_view kind, const wxFont& font, const wxString& text) {
  std::string key(kind);
  key += '\n';
  key += FontKey(font);
  key += '\n';
  key += ToolkitThemeName();  // the theme draws the frame around a text (a radio's circle)
  key += '\n';
  key += text.utf8_string();
  return key;
}

}  // namespace

// The fonts stay listed: a measurer made before still points at its font's widths.
void ForgetMeasuredWidths() {
  for (auto& [font, widths] : MeasuredWidths()) widths.clear();
  KnownSizes().clear();
}

std::optional<wxSize> KnownTextSize(std::string_view kind, const wxFont& font,
                                    const wxString& text) {
  const auto& sizes = KnownSizes();
  if (const auto it = sizes.find(SizeKey(kind, font, text)); it != sizes.end()) return it->second;
  return std::nullopt;
}

void KeepTextSize(std::string_view kind, const wxFont& font, const wxString& text, wxSize size) {
  auto& sizes = KnownSizes();
  if (sizes.size() >= kMeasuredWidthsKept) sizes.clear();
  sizes.insert_or_assign(SizeKey(kind, font, text), size);
}

int RoomInArea(int shownWidth, int contentWidth, int left) {
  const int width =
      shownWidth > contentWidth / 2 ? std::min(contentWidth, shownWidth) : contentWidth;
  return std::max(1, width - left);
}

int RoomInArea(const wxWindow& window, int left) {
  for (const wxWindow* parent = window.GetParent(); parent != nullptr;
       parent = parent->GetParent()) {
    if (dynamic_cast<const wxScrolledWindow*>(parent) != nullptr)
      return RoomInArea(parent->GetClientSize().GetWidth(), Look().Metrics().ContentWidth(), left);
    if (parent->IsTopLevel()) break;
    left += parent->GetPosition().x;
  }
  return 0;
}

wxColour ParentBackground(const wxWindow& window) {
  const wxWindow* parent = window.GetParent();
  return parent != nullptr ? parent->GetBackgroundColour() : window.GetBackgroundColour();
}

wxColour ParentForeground(const wxWindow& window) {
  const wxWindow* parent = window.GetParent();
  return parent != nullptr ? parent->GetForegroundColour() : window.GetForegroundColour();
}
