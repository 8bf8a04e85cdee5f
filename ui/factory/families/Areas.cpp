#include "ui/factory/families/Areas.h"

#include <wx/stattext.h>

#include "ui/controls/areas/AreaControls.h"
#include "ui/factory/WxFactory.h"
#include "ui/look/LookAndFeel.h"

namespace {

// The context line's title when the factory makes no label: a static text in the large bold font
// on the control base.
class ContextTitle final : public wxStaticText, public WxPlatformControl {
 public:
  explicit ContextTitle(wxWindow* parent)
      : wxStaticText(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                     wxST_NO_AUTORESIZE),
        WxPlatformControl(this, false) {
    ApplyFont();
    Bind(EVT_LAYOUT_CHANGED, [this](wxCommandEvent& event) {
      ApplyFont();
      event.Skip();
    });
  }
  void ApplyFont() override {
    if (GetLargeBoldFont().IsOk()) SetFont(GetLargeBoldFont());
  }
};

// The title label of the context line, made by the factory inside it (kind 0: a title).
WxPlatformControl* MakeTitleLabel(const ControlPlace& place, WxControlContext& context) {
  Pen& pen = place.factory.GetPen();
  PlatformControl* parent = pen.GetParent();
  pen.SetParent(&context);
  auto* label = dynamic_cast<WxPlatformControl*>(place.factory.CreateLabel(place.view, 0, 0, 0));
  pen.SetParent(parent);
  if (label == nullptr) label = new ContextTitle(&context);  // owned by the context's window
  label->SetView(place.view);
  return label;
}

}  // namespace

WxPlatformControl* MakeContext(const ControlPlace& place) {
  if (place.ParentWindow() == nullptr) return place.NotMade();
  WxControlContext* context = place.accessible ? new WxAcc_ControlContext(place.ParentWindow())
                                               : new WxControlContext(place.ParentWindow());
  context->SetTitleLabel(MakeTitleLabel(place, *context));
  // The label's making was an operation of its own: the context itself was made.
  place.factory.SetStatusCode(0);
  return context;
}

WxPlatformControl* MakeContent(const ControlPlace& place) {
  if (place.ParentWindow() == nullptr) return place.NotMade();
  if (place.accessible) return new WxAcc_ControlContent(place.ParentWindow(), place.position);
  return new WxControlContent(place.ParentWindow(), place.position);
}

WxPlatformControl* MakeCommitBar(const ControlPlace& place) {
  if (place.ParentWindow() == nullptr) return place.NotMade();
  return new WxControlCommit(place.ParentWindow(), place.position);
}
