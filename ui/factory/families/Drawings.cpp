#include "ui/factory/families/Drawings.h"

#include <string>

#include "formengine/views/BaseView.h"
#include "ui/controls/drawings/WxControlDrawings.h"
#include "ui/controls/drawings/WxControlValue.h"
#include "ui/look/LookAndFeel.h"
#include "ui/screens/WxControlScreen.h"

// Every drawing lives on the pen's parent: without one there is nowhere to put it (status 1). A
// drawing with a window is handed to its container to place; in screen-reader mode lines and
// arrows have no window.

namespace {

WxPlatformControl* Placed(WxPlatformControl* control, const ControlPlace& place) {
  control->SetView(place.view);
  if (control->GetWindow() != nullptr) place.parent->ArrangeChild(*control);
  return control;
}

}  // namespace

WxPlatformControl* MakeLine(const ControlPlace& place, int length, bool horizontal,
                            int lineOperator) {
  wxWindow* parent = place.ParentWindow();
  if (parent == nullptr) return place.NotMade();
  WxControlLine* line = nullptr;
  if (place.accessible) {
    line = new WxAcc_WxWxControlLine(horizontal, lineOperator);
  } else {
    const int columns = length != 0 ? length : kDefaultLineColumns;
    line = new WxControlLine(parent, place.position, ColumnToPixels(columns), horizontal,
                             lineOperator);
  }
  return Placed(line, place);
}

// The arrow's window lives in the top screen's content area (none there: status 1), over the
// controls it passes, in no sizer; it starts in the pen's parent.
WxPlatformControl* MakeArrow(const ControlPlace& place, int endColumn, int endRow, int mark) {
  wxWindow* parent = place.ParentWindow();
  if (parent == nullptr) return place.NotMade();
  const bool blank = mark != 0;
  WxControlArrow* arrow = nullptr;
  if (place.accessible) {
    arrow = new WxAcc_WxControlArrow(blank);
  } else {
    WxControlScreen* top = WxControlScreen::GetTopScreen();
    WxPlatformControl* content = top != nullptr ? top->ContentArea() : nullptr;
    if (content == nullptr || content->GetWindow() == nullptr) return place.NotMade();
    const wxBitmap& head = GetNamedBitmap(NamedPicture::kArrowLeft);
    const int headHeight = head.IsOk() ? head.GetHeight() : FindPictureFile("arrwleft.bmp")->height;
    const ArrowPlacement placement =
        PlaceArrow({place.position.x, place.position.y}, ColumnToPixels(endColumn),
                   RowToPixels(endRow), headHeight);
    arrow = new WxControlArrow(content->GetWindow(), parent, placement, blank);
  }
  arrow->SetView(place.view);
  return arrow;
}

// The view's text names the picture; a picture that cannot be loaded gives a control without a
// window.
WxPlatformControl* MakeBitmap(const ControlPlace& place) {
  wxWindow* parent = place.ParentWindow();
  if (parent == nullptr) return place.NotMade();
  std::string name = place.view != nullptr ? place.view->Text() : std::string();
  const wxBitmap picture = LoadScreenPicture(name);
  WxControlBitmap* bitmap = nullptr;
  if (picture.IsOk()) {
    bitmap = new WxControlBitmap(parent, place.position, std::move(name), picture);
  } else {
    bitmap = new WxControlBitmap(std::move(name));
  }
  return Placed(bitmap, place);
}

// An amount input that cannot be edited; a window that cannot be made goes at once (status 1).
WxPlatformControl* MakeValueDisplay(const ControlPlace& place, int maxLength, int visibleWidth) {
  wxWindow* parent = place.ParentWindow();
  if (parent == nullptr) return place.NotMade();
  auto* value = new WxControlValue();
  if (!value->Create(place.view, parent, place.position, maxLength, visibleWidth)) {
    delete value;  // never shown, never given to a view
    return place.NotMade();
  }
  place.parent->ArrangeChild(*value);
  return value;
}
