#include "ui/factory/families/Screens.h"

#include <wx/panel.h>
#include <wx/sizer.h>

#include "ui/controls/WxPlatformControl.h"

namespace {

// A panel on the control base alone, made in the pen's parent at the pen's position: its
// children stand one below the other, each as wide as the panel. Every key passes to the
// dispatcher.
class PlainPanel final : public wxPanel, public WxPlatformControl {
 public:
  explicit PlainPanel(const ControlPlace& place)
      : wxPanel(place.ParentWindow(), wxID_ANY, place.position, wxDefaultSize,
                wxTAB_TRAVERSAL | wxWANTS_CHARS, "panel"),
        WxPlatformControl(this, true),
        sizer_(new wxBoxSizer(wxVERTICAL)) {
    SetSizer(sizer_);
  }

  wxSizer* GetLayoutSizer() override { return sizer_; }
  void ArrangeChild(WxPlatformControl& child) override {
    if (wxWindow* window = child.GetWindow()) sizer_->Add(window, 0, wxEXPAND);
  }

 private:
  wxBoxSizer* sizer_;
};

}  // namespace

WxPlatformControl* MakePanel(const ControlPlace& place) {
  if (place.ParentWindow() == nullptr) return place.NotMade();
  auto* panel = new PlainPanel(place);  // owned by its parent window
  place.parent->ArrangeChild(*panel);
  return panel;
}

// Not made yet: the screens' controls come with their own work.

WxPlatformControl* MakeMainWindow(const ControlPlace& place, std::string_view /*title*/) {
  return place.NotMade();
}

WxPlatformControl* MakePopupWindow(const ControlPlace& place, std::string_view /*title*/) {
  return place.NotMade();
}

WxPlatformControl* MakeDirectoryDialog(const ControlPlace& place, std::string_view /*folder*/) {
  return place.NotMade();
}

WxPlatformControl* MakeMenu(const ControlPlace& place) { return place.NotMade(); }

WxPlatformControl* MakeToolbar(const ControlPlace& place) { return place.NotMade(); }

WxPlatformControl* MakeMessage(const ControlPlace& place, std::string_view /*text*/, int /*kind*/,
                               int /*buttonSet*/, std::string_view /*title*/, int /*helpTopic*/) {
  return place.NotMade();
}
