#include "ui/keys/TextPopup.h"

#include <memory>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/eventfilter.h>
#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/controls/AccessibleText.h"
#include "ui/controls/WxText.h"
#include "ui/rules/ScreenRules.h"
#include "ui/screens/WxControlScreen.h"

namespace {

constexpr int kTextMargin = 4;
constexpr int kMostTextWidth = 300;

class TextPopup final : public wxPopupWindow {
 public:
  TextPopup(wxWindow* parent, std::string_view text) : wxPopupWindow(parent, wxBORDER_SIMPLE) {
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
    auto* label = new wxStaticText(this, wxID_ANY, ToWx(text));
    label->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    label->Wrap(kMostTextWidth);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(label, 0, wxALL, kTextMargin);
    SetSizerAndFit(sizer);
    SetAccessibleText(*this, text, {});
  }
};

wxWeakRef<TextPopup>& Shown() {
  static wxWeakRef<TextPopup> shown;
  return shown;
}

void ClosePopup() {
  TextPopup* popup = Shown().get();
  if (popup == nullptr) return;
  Shown() = nullptr;
  popup->Hide();
  // Not at once: the event that closes it may be the pop-up's own.
  if (wxTheApp != nullptr) {
    wxTheApp->ScheduleForDestruction(popup);
  } else {
    popup->Destroy();
  }
}

// Sees every event of the program while it lives: the next key closes the pop-up and does
// nothing else, the next click or a window letting go of the keyboard closes it and acts as ever.
class PopupCloser final : public wxEventFilter {
 public:
  PopupCloser() { wxEvtHandler::AddFilter(this); }
  ~PopupCloser() override { wxEvtHandler::RemoveFilter(this); }
  PopupCloser(const PopupCloser&) = delete;
  PopupCloser& operator=(const PopupCloser&) = delete;

  int FilterEvent(wxEvent& event) override {
    if (Shown().get() == nullptr) return Event_Skip;
    const wxEventType type = event.GetEventType();
    // The key's first event: the window's hook, else its key-down.
    if (type == wxEVT_CHAR_HOOK || type == wxEVT_KEY_DOWN) {
      ClosePopup();
      return Event_Processed;
    }
    const bool click =
        type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN;
    const bool letGo = type == wxEVT_ACTIVATE && !static_cast<wxActivateEvent&>(event).GetActive();
    if (click || letGo) ClosePopup();
    return Event_Skip;
  }
};

void WatchForTheNextKeyOrClick() {
  static const std::unique_ptr<PopupCloser> closer = std::make_unique<PopupCloser>();
}

// The position that keeps the pop-up wholly on the display it stands on.
wxPoint OnDisplay(const wxPoint& position, const wxSize& size) {
  const int index = wxDisplay::GetFromPoint(position);
  const wxRect area = wxDisplay(index != wxNOT_FOUND ? index : 0).GetClientArea();
  const ScreenRect kept = KeptInside({position.x, position.y, size.GetWidth(), size.GetHeight()},
                                     {area.x, area.y, area.width, area.height});
  return {kept.x, kept.y};
}

}  // namespace

void ShowTextPopup(std::string_view text, const wxPoint& screenPosition) {
  WxControlScreen* top = WxControlScreen::GetTopScreen();
  wxWindow* parent = top != nullptr ? top->GetWindow() : wxTheApp->GetTopWindow();
  if (parent == nullptr) return;
  ClosePopup();
  auto* popup = new TextPopup(parent, text);
  popup->Position(OnDisplay(screenPosition, popup->GetSize()), wxSize(0, 0));
  WatchForTheNextKeyOrClick();
  Shown() = popup;
  popup->Show();
}

wxWindow* ShownTextPopup() { return Shown().get(); }

void CloseTextPopups(const wxWindow& parent) {
  TextPopup* popup = Shown().get();
  if (popup != nullptr && popup->GetParent() == &parent) ClosePopup();
}
