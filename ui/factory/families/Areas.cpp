#include "ui/factory/families/Areas.h"

#include <wx/stattext.h>

#include "ui/controls/ControlLook.h"
#include "ui/controls/areas/AreaControls.h"
#include "ui/factory/WxFactory.h"
#include "ui/look/LookAndFeel.h"
#include "ui/screens/MainWindows.h"

namespace {

// The context line's title when the factory makes no label: a static text in the large bold font
// on the control base, styled by class.
class ContextTitle final : public wxStaticText, public WxPlatformControl {
 public:
  explicit ContextTitle(wxWindow* parent)
      : wxStaticText(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                     wxST_NO_AUTORESIZE),
        WxPlatformControl(this, false) {
    MarkStyledByClass(*this);
    ApplyFont();
    Bind(EVT_LAYOUT_CHANGED, [this](wxCommandEvent& event) {
      ApplyFont();
      event.Skip();
    });
  }
  void ApplyFont() override {
    StyleFontByClass(*this, StandardFont::kLargeBold, GetLargeBoldFont());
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

// Where an area of a screen is made: in screen-reader mode the main window's areas stand in its
// scrolling main panel, so that a screen taller than the window (its inputs each on a line of
// their own, behind their labels) scrolls there as a whole; elsewhere in the pen's parent.
wxWindow* AreaWindow(const ControlPlace& place) {
  if (!place.accessible) return place.ParentWindow();
  WxPlatformControl* parent = AreaParent(place.parent);
  wxWindow* window = parent != nullptr ? parent->GetWindow() : nullptr;
  return window != nullptr ? window : place.ParentWindow();
}

}  // namespace

// In screen-reader mode the context line stays hidden (the screen's title says it): it stands
// beside the scrolling main panel, not in it, since the library moves every child of a panel it
// scrolls, hidden ones too, and the toolkit refuses to place a hidden one.
WxPlatformControl* MakeContext(const ControlPlace& place) {
  if (place.ParentWindow() == nullptr) return place.NotMade();
  WxControlContext* context = nullptr;
  {
    // Styled once, with its classes, as the toolkit adds it.
    const ClassesOnAdding adding(*place.ParentWindow(),
                                 AreaClasses(colour::kLibraryDefault, colour::kMenuBackground));
    context = place.accessible ? new WxAcc_ControlContext(place.ParentWindow())
                               : new WxControlContext(place.ParentWindow());
  }
  context->SetTitleLabel(MakeTitleLabel(place, *context));
  // The label's making was an operation of its own: the context itself was made.
  place.factory.SetStatusCode(0);
  return context;
}

WxPlatformControl* MakeContent(const ControlPlace& place) {
  if (place.ParentWindow() == nullptr) return place.NotMade();
  if (place.accessible) {
    WxPlatformControl* parent = AreaParent(place.parent);
    auto* content = new WxAcc_ControlContent(AreaWindow(place), place.position);
    if (parent != place.parent) parent->ArrangeChild(*content);
    return content;
  }
  return new WxControlContent(place.ParentWindow(), place.position);
}

WxPlatformControl* MakeCommitBar(const ControlPlace& place) {
  if (place.ParentWindow() == nullptr) return place.NotMade();
  const ClassesOnAdding adding(*place.ParentWindow(),
                               AreaClasses(colour::kCommitText, colour::kCommitBackground));
  return new WxControlCommit(place.ParentWindow(), place.position);
}
