#include "ui/factory/families/Choices.h"

#include "core/iface/PlatformFactory.h"
#include "ui/controls/choices/WxControlChoices.h"
#include "ui/controls/choices/WxControlListbox.h"
#include "ui/controls/choices/WxControlRow.h"
#include "ui/factory/WxFactory.h"
#include "ui/look/LookAndFeel.h"

// Every control of the family lives on the pen's parent: without one there is nowhere to put it
// (status 1); its container places it. A list entry has no window: its list is the pen's parent
// when that is a list.

namespace {

template <class Control>
Control* Bound(Control* control, const ControlPlace& place) {
  control->SetView(place.view);
  if (control->GetWindow() != nullptr) place.parent->ArrangeChild(*control);
  return control;
}

// The extra labels of an accessible row's children: the program's factory makes them while it is
// the accessible one (a row can outlive the factory that made it), in the row: the pen stands
// there meanwhile, then goes back.
PlatformControl* MakeRowExtraLabel(WxPlatformControl& row, BaseView* view, int textWidth,
                                   int labelKind) {
  auto* accessible = dynamic_cast<AccFact*>(GetPlatformFactory());
  if (accessible == nullptr) return nullptr;
  Pen& pen = accessible->GetPen();
  PlatformControl* penParent = pen.GetParent();
  pen.SetParent(&row);
  PlatformControl* label = accessible->CreateExtraLabel(view, textWidth, 0, labelKind);
  pen.SetParent(penParent);
  return label;
}

}  // namespace

WxPlatformControl* MakeCheckbox(const ControlPlace& place, int wrapWidth) {
  wxWindow* parent = place.ParentWindow();
  if (parent == nullptr) return place.NotMade();
  return Bound(new WxControlCheckbox(parent, place.position, wrapWidth), place);
}

WxPlatformControl* MakeRadio(const ControlPlace& place, int itemNumber, int wrapWidth) {
  wxWindow* parent = place.ParentWindow();
  if (parent == nullptr) return place.NotMade();
  return Bound(new WxControlRadio(parent, place.position, itemNumber, wrapWidth), place);
}

WxPlatformControl* MakeRadioGroup(const ControlPlace& place) {
  wxWindow* parent = place.ParentWindow();
  if (parent == nullptr) return place.NotMade();
  return Bound(new WxControlRadioGroup(parent, place.position), place);
}

// The views give the list style as the minimum width, in columns.
WxPlatformControl* MakeListbox(const ControlPlace& place, int /*listStyle*/, int /*listSize*/,
                               int minimumWidth) {
  wxWindow* parent = place.ParentWindow();
  if (parent == nullptr) return place.NotMade();
  return Bound(new WxControlListbox(parent, place.position, ColumnToPixels(minimumWidth)), place);
}

WxPlatformControl* MakeListboxItem(const ControlPlace& place, std::string_view caption) {
  if (place.parent == nullptr) return place.NotMade();
  return Bound(new WxControlListboxItem(dynamic_cast<WxControlListbox*>(place.parent), caption),
               place);
}

WxPlatformControl* MakeGroup(const ControlPlace& place) {
  wxWindow* parent = place.ParentWindow();
  if (parent == nullptr) return place.NotMade();
  return Bound(new WxControlGroup(parent, place.position), place);
}

namespace {

// The period and balance groups: plain groups, or for the accessible factory rows of their own
// kind at the default height.
template <class Accessible>
WxPlatformControl* MakeSpecialGroup(const ControlPlace& place) {
  wxWindow* parent = place.ParentWindow();
  if (parent == nullptr) return place.NotMade();
  if (!place.accessible) return Bound(new WxControlGroup(parent, place.position), place);
  return Bound(new Accessible(parent, place.position, 0, place.colourCode, place.colourValue,
                              &MakeRowExtraLabel),
               place);
}

}  // namespace

WxPlatformControl* MakePeriodGroup(const ControlPlace& place) {
  return MakeSpecialGroup<WxAcc_WxControlPeriodGroup>(place);
}

WxPlatformControl* MakeBalanceGroup(const ControlPlace& place) {
  return MakeSpecialGroup<WxAcc_WxControlBalanceGroup>(place);
}

WxPlatformControl* MakeRow(const ControlPlace& place, int rowHeight) {
  // A row among a drop-down list's entries (a choice group's entries placed on lines of their own,
  // a list in screen-reader mode) gets no window, and no failure: the entries have none and stand
  // in the list, which cannot hold child windows.
  if (dynamic_cast<WxControlListbox*>(place.parent) != nullptr) return nullptr;
  wxWindow* parent = place.ParentWindow();
  if (parent == nullptr) return place.NotMade();
  const int height = RowToPixels(rowHeight);
  if (place.accessible)
    return Bound(new WxAcc_ControlRow(parent, place.position, height, place.colourCode,
                                      place.colourValue, &MakeRowExtraLabel),
                 place);
  return Bound(
      new WxControlRow(parent, place.position, height, place.colourCode, place.colourValue), place);
}
