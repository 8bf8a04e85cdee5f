/*
 * Container views that wrap platform controls. Each frame registers itself in a shared list, so a
 * view that goes away can be cleared from every frame's remembered focus. SwitchArea stores the
 * engine's focused view as the focus leaves, and Activate hands the focus back to it. Groups move
 * arrow-key focus among their own items. Group, row and panel views each ask the factory for their
 * control once.
 */
#include "formengine/views/ContainerViews.h"

#include <algorithm>
#include <vector>

#include "core/iface/PlatformFactory.h"
#include "formengine/FormEngineContext.h"

namespace {

// The live frames, so that a view going away is forgotten by every frame that remembers it (a
// screen holds a handful).
std::vector<FrameView*>& LiveFrames() {
  // A function-local static is built on first use, so even the earliest frame constructor finds
  // the list ready.
  static std::vector<FrameView*> frames;
  return frames;
}

}  // namespace

// --- FrameView ------------------------------------------------------------------------------

FrameView::FrameView(ViewOwner& owner) : BaseView(owner) { LiveFrames().push_back(this); }

// Unregisters, so ForgetEverywhere never walks a destroyed frame; std::erase drops every entry
// equal to this.
FrameView::~FrameView() { std::erase(LiveFrames(), this); }

void FrameView::ForgetEverywhere(const BaseView* view) {
  for (FrameView* frame : LiveFrames())
    if (frame->lastFocused_ == view) frame->lastFocused_ = nullptr;
}

bool FrameView::Activate() {
  // A remembered view gets the focus back directly; the frame itself is excluded so Activate never
  // calls itself.
  if (lastFocused_ != nullptr && lastFocused_ != this) return lastFocused_->Activate();
  BaseView* view = Owner().FirstFocusableView();
  if (view == nullptr || view == this) return false;  // nothing of its own to focus
  // Remembered, so the next Activate goes straight to it.
  lastFocused_ = view;
  return view->Activate();
}

bool FrameView::SwitchArea(bool direction) {
  // This is read before the base call, because that call may move the focus elsewhere.
  lastFocused_ = Engine().focusedView;
  return BaseView::SwitchArea(direction);
}

// --- GroupView ------------------------------------------------------------------------------

void GroupView::CreateControl() {
  // Repeated calls keep the existing control, and without a factory the view stays without one;
  // the same pattern holds for rows and panels.
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory()) AdoptControl(MakeControl(*factory));
}

PlatformControl* GroupView::MakeControl(AbstractPlatformFactory& factory) {
  return factory.CreateGroup(this);
}

PlatformControl* RadioGroupView::MakeControl(AbstractPlatformFactory& factory) {
  return factory.CreateRadioGroup(this);
}

PlatformControl* PeriodGroupView::MakeControl(AbstractPlatformFactory& factory) {
  return factory.CreatePeriodGroup(this);
}

PlatformControl* BalanceGroupView::MakeControl(AbstractPlatformFactory& factory) {
  return factory.CreateBalanceGroup(this);
}

PlatformControl* GroupView::RowLabelControl() {
  if (!hasRowLabel_) return nullptr;
  const ViewOwner* label = Owner().RowLabel();
  // A missing label, or a label without a view, gives no control.
  if (label == nullptr || label->View() == nullptr) return nullptr;
  // A label whose block was never shown has no control yet; the row it waits in is not it.
  if (label->View()->IsWaitingForShow()) return nullptr;
  return label->View()->NearestControl();
}

bool GroupView::ArrowKey(int direction) {
  // Directions outside 0 to 3 go to the base view's arrow handling.
  if (direction < 0 || direction > 3) return BaseView::ArrowKey(direction);
  BaseView* target = Owner().FocusableViewBeside(Engine().focusedView, direction <= 1);
  // With no neighbour, or when FocusedViewAccepts says no, engine::ShowQueued runs and the key
  // counts as unhandled.
  if (target == nullptr || !FocusedViewAccepts()) {
    engine::ShowQueued();
    return false;
  }
  // The item takes the focus or its action says why not; the key was handled either way.
  [[maybe_unused]] const bool moved = target->Activate();
  return true;
}

// --- RowView --------------------------------------------------------------------------------

void RowView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreateRow(this, rowHeight_));
}

void RowView::Show() {
  // The state before the base call decides: if the view already counted as shown, the control is
  // told to show again directly.
  const bool wasShown = IsShown();
  BaseViewText::Show();
  if (wasShown && Control() != nullptr) Control()->Show();
}

void RowView::Hide() {
  // The mirror of Show: the control is hidden directly when the view already counted as hidden.
  const bool wasShown = IsShown();
  BaseViewText::Hide();
  if (!wasShown && Control() != nullptr) Control()->Hide();
}

// --- PanelView ------------------------------------------------------------------------------

void PanelView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory()) AdoptControl(factory->CreatePanel(this));
}

// --- PrintViewBase --------------------------------------------------------------------------

bool PrintViewBase::HasPrintContent() { return Control() != nullptr && Control()->PrintDirect(); }
