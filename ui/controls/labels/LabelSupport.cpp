#include "ui/controls/labels/LabelSupport.h"

#include <algorithm>

#include <wx/scrolwin.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "formengine/FormEngineContext.h"
#include "formengine/views/BaseView.h"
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

TextWidthOf MeasureIn(const wxWindow& window) {
  return [&window](std::string_view text) {
    int width = 0;
    int height = 0;
    window.GetTextExtent(ToWx(text), &width, &height);
    return width;
  };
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
