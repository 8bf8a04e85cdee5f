/*
 * Keeps the controller tree behind a screen: each controller owns its children, its view, a
 * cursor, a check controller and an action list, and reaches the engine through Engine().
 * UpdateState and Check walk the tree to show, enable and verify views from the GOMREF bindings,
 * while HandleEvent passes events down with the controller set as the screen's event target. The
 * focus walks use NextInTree and PreviousInTree, which wrap at the root; WalkStep puts a shared
 * step budget on each walk, nested calls included, so a walk where nothing passes ends with null.
 * The bindings are GOMREF pointers that are taken back with Unbind, or dropped with ForgetBinding
 * when their node goes.
 */
#include "formengine/controllers/BaseController.h"

#include <algorithm>
#include <utility>

#include "core/gom/MemberTable.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/bindings/GomScope.h"
#include "formengine/views/BaseView.h"
#include "formengine/views/ContainerViews.h"

namespace {

// A binding that can still answer; one whose member went away counts as no binding, so the
// controller keeps the default it would have unbound.
[[nodiscard]] bool Answers(const GOMREF* ref) { return ref != nullptr && ref->Resolves(); }

// Counts the controller and every descendant, for example 1 for a leaf, or 4 for a root with two
// children one of which has a child.
int TreeSize(const BaseController& controller) {
  int size = 1;
  if (const BaseController::ChildList* children = controller.Children())
    for (const auto& child : *children) size += TreeSize(*child);
  return size;
}

// Climbs the parent links to the controller that has no parent.
const BaseController& TreeRoot(const BaseController& controller) {
  const BaseController* root = &controller;
  while (root->Parent() != nullptr) root = root->Parent();
  return *root;
}

// The focus walks wrap at the root, so a walk over a tree where nothing passes would go round for
// ever. Each walk gets a budget of steps well above one round of its tree; a walk that spends it
// answers null.
class WalkStep {
 public:
  // Every nested NextInTree or PreviousInTree call makes one WalkStep, and all of them share one
  // static Budget.
  explicit WalkStep(const BaseController& from) {
    Budget& budget = Current();
    // Only the outermost step, found at depth 0, sets the budget, so nested calls spend it rather
    // than renew it; a tree of 5 controllers gets 4*5+8 = 28 steps.
    if (budget.depth++ == 0) budget.remaining = 4L * TreeSize(TreeRoot(from)) + 8;
    // A step is refused once the budget is spent, but the depth still rises, so the destructor's
    // decrement stays balanced.
    allowed_ = budget.remaining-- > 0;
  }
  // When the outermost step ends, depth is back at 0 and the next walk gets a fresh budget.
  ~WalkStep() { --Current().depth; }
  WalkStep(const WalkStep&) = delete;
  WalkStep& operator=(const WalkStep&) = delete;
  explicit operator bool() const { return allowed_; }

 private:
  struct Budget {
    int depth = 0;
    long remaining = 0;
  };
  static Budget& Current() {
    static Budget budget;
    return budget;
  }
  bool allowed_ = true;
};

// Answers found when it passes, or when there is no accept test; otherwise the forward walk goes
// on inside found, or after it when it has no children.
BaseController* AcceptOrDescend(BaseController& found, ControllerTest accept, ControllerTest skip) {
  if (accept == nullptr || accept(found)) return &found;
  return found.NextInTree(nullptr, accept, skip);
}

// Answers candidate when it passes; otherwise the backward walk goes on from candidate, which
// first asks its parent for what lies before it.
BaseController* AcceptOrGoBack(BaseController& candidate, ControllerTest accept,
                               ControllerTest skip) {
  if (accept == nullptr || accept(candidate)) return &candidate;
  return candidate.PreviousInTree(nullptr, accept, skip);
}

}  // namespace

BaseController::BaseController() = default;

// Dialogs and the event target are let go first, while the controller is still whole; the
// qualified calls below run this class's own versions.
BaseController::~BaseController() {
  // No queued dialog may outlive the controller it is, or move the focus to one that is gone.
  if (MessageQueue* messages = Engine().messages) messages->Forget(*this);
  if (ScreenStack* screens = Engine().screens; screens && screens->EventTarget() == this)
    screens->SetEventTarget(nullptr);
  // The parent link is cut first, so nothing below reaches back up through this controller while
  // it is being taken apart.
  parent_ = nullptr;
  BaseController::DeleteChildren();
  children_.reset();
  view_.reset();
  cursor_.reset();
  BaseController::UnbindRefs();
  checkController_.reset();
  actionList_.reset();
}

void BaseController::SetView(std::unique_ptr<BaseView> view) { view_ = std::move(view); }

// --- the tree -------------------------------------------------------------------------------

BaseController* BaseController::AddChild(std::unique_ptr<BaseController> child, bool append) {
  // Appending puts the child after the current last one; otherwise it becomes the first.
  const std::size_t end = children_ != nullptr ? children_->size() : 0;
  return InsertChild(append ? end : 0, std::move(child));
}

BaseController* BaseController::InsertChild(std::size_t index,
                                            std::unique_ptr<BaseController> child) {
  // A null child adds nothing, and the list is made only when the first child arrives.
  if (child == nullptr) return nullptr;
  if (children_ == nullptr) children_ = std::make_unique<ChildList>();
  BaseController* added = child.get();
  // The index is clamped, so asking for 10 with 3 children puts the child at 3, the end.
  const auto at = static_cast<std::ptrdiff_t>(std::min(index, children_->size()));
  children_->insert(children_->begin() + at, std::move(child));
  added->parent_ = this;
  // When a cursor exists, the new child takes its column, row and size as its placement.
  if (cursor_ != nullptr) {
    added->SetColumn(cursor_->Column());
    added->row_ = cursor_->Row();
    added->SetSize(cursor_->Size());
  }
  return added;
}

void BaseController::DeleteChildren() {
  if (children_ != nullptr) {
    // The list goes first, so that a walk under way sees it gone.
    const std::unique_ptr<ChildList> doomed = std::move(children_);
    // Each child clears its own subtree before it is destroyed, so the deepest controllers go
    // first.
    for (auto& child : *doomed) {
      child->DeleteChildren();
      child.reset();
    }
  }
  // The view object stays; only its control is destroyed, and the cursor and the two helper lists
  // are emptied too.
  if (view_ != nullptr) view_->DestroyControl();
  if (cursor_ != nullptr) cursor_->Reset();
  if (actionList_ != nullptr) actionList_->DeleteChildren();
  if (checkController_ != nullptr) checkController_->DeleteChildren();
}

// Marks a relayout as pending on this view and on every view in the subtree, without doing the
// layout.
void BaseController::Refresh() {
  if (view_ != nullptr) view_->MarkLayoutPending();
  if (children_ != nullptr)
    for (const auto& child : *children_) child->Refresh();
}

BaseController* BaseController::FirstChild() const {
  return children_ != nullptr && !children_->empty() ? children_->front().get() : nullptr;
}

BaseController* BaseController::LastChild() const {
  return children_ != nullptr && !children_->empty() ? children_->back().get() : nullptr;
}

// Climbs from descendant to the ancestor that sits directly under this; a direct child answers
// itself, and a controller outside the subtree, or null, answers null.
BaseController* BaseController::ChildHolding(BaseController* descendant) {
  for (BaseController* c = descendant; c != nullptr; c = c->parent_)
    if (c->parent_ == this) return c;
  return nullptr;
}

// step counts positions in the list: with the child at index 2 of 3, step 1 gives index 3, so
// null, and step -1 gives index 1.
BaseController* BaseController::SiblingOf(const BaseController* child, int step) {
  if (children_ == nullptr || child == nullptr) return nullptr;
  const auto at = std::find_if(children_->begin(), children_->end(),
                               [child](const auto& c) { return c.get() == child; });
  if (at == children_->end()) return nullptr;
  const auto index = (at - children_->begin()) + step;
  if (index < 0 || index >= static_cast<std::ptrdiff_t>(children_->size())) return nullptr;
  return (*children_)[static_cast<std::size_t>(index)].get();
}

bool BaseController::IsFirstChild(const BaseController* child) const {
  // With null, this asks whether this controller is first at every level up to the root; the root
  // alone counts as first.
  if (child == nullptr) return parent_ == nullptr || parent_->IsFirstChild(this);
  return FirstChild() == child;
}

bool BaseController::IsLastChild(const BaseController* child) const {
  if (child == nullptr) return parent_ == nullptr || parent_->IsLastChild(this);
  return LastChild() == child;
}

bool BaseController::Contains(const BaseController* controller) const {
  // With a controller, only strict ancestors count, so a controller does not contain itself.
  if (controller == nullptr) return parent_ != nullptr;
  for (const BaseController* c = controller->parent_; c != nullptr; c = c->parent_)
    if (c == this) return true;
  return false;
}

// --- state ----------------------------------------------------------------------------------

bool BaseController::UpdateState(bool& hasData, BaseController** rowLabel) {
  // hasData reports only whether this controller has a data binding; the flags of the children are
  // not merged into it.
  hasData = dataRef_ != nullptr;
  // A controller that is not visible hides its whole subtree and does not update its children.
  if (!IsVisible()) {
    HideViews();
    return false;
  }
  if (children_ != nullptr) {
    // children_ is read again on each pass, because a child's update can delete the list.
    for (std::size_t i = 0; children_ != nullptr && i < children_->size(); ++i) {
      bool childHasData = false;
      // A hidden child has hidden its own views; the parent shows itself all the same.
      [[maybe_unused]] const bool shown = (*children_)[i]->UpdateState(childHasData, rowLabel);
    }
  }
  // A controller without a view still counts as shown once its children are done.
  if (view_ == nullptr) return true;
  view_->Show();
  // A data binding to a function member sets lock_ and keeps the view disabled; otherwise the
  // enabled binding decides, and with no answering binding the view is enabled.
  if (!lock_ && (!Answers(enabledRef_) || enabledRef_->IsTrue())) {
    view_->Enable();
  } else {
    view_->Disable();
  }
  return true;
}

// The visibility binding comes first, then whether the data member applies; an unbound controller
// is visible.
bool BaseController::IsVisible() {
  if (Answers(visibilityRef_)) return visibilityRef_->IsTrue();
  if (Answers(dataRef_)) return dataRef_->IsApplicable();
  return true;
}

// With no enabled binding, a controller counts as enabled exactly when it is visible.
bool BaseController::IsEnabled() {
  if (Answers(enabledRef_)) return enabledRef_->IsTrue();
  return IsVisible();
}

bool BaseController::HasValue() { return dataRef_ != nullptr && dataRef_->HasValue(); }

bool BaseController::IsChangeable() { return dataRef_ != nullptr && dataRef_->IsChangeable(); }

void BaseController::HideViews() {
  if (children_ != nullptr)
    for (const auto& child : *children_) child->HideViews();
  if (view_ != nullptr) view_->Hide();
}

bool BaseController::Check() {
  // The result is true when a problem was found; a controller whose view is hidden is not checked
  // at all.
  if (view_ != nullptr && !view_->IsShown()) return false;
  if (children_ != nullptr) {
    // The list is read again on each pass, so a check that deletes children ends the loop.
    for (std::size_t i = 0; children_ != nullptr && i < children_->size(); ++i) {
      // Warnings do not stop the walk; a queued error does.
      if ((*children_)[i]->Check() && engine::HasQueuedError()) return true;
    }
  }
  // Its own input and its control are checked only after all children passed, or failed without a
  // queued error.
  if (!AcceptInput(std::nullopt) || (view_ != nullptr && !view_->CheckControl())) {
    if (view_ != nullptr) {
      // The field is shown with its problem even when it cannot take the focus.
      [[maybe_unused]] const bool focused = view_->Activate();
    }
    return true;
  }
  // The check controller's state update has the last word, when one exists.
  if (checkController_ == nullptr) return false;
  bool hasData = false;
  BaseController* rowLabel = nullptr;
  return checkController_->UpdateState(hasData, &rowLabel);
}

// --- events ---------------------------------------------------------------------------------

bool BaseController::HandleEvent(ControllerEvent event) {
  // An event that needs a shown view counts as handled when that view is hidden, and it goes no
  // further.
  if (view_ != nullptr && EventNeedsShownView(event) && !view_->IsShown()) return true;
  if (children_ != nullptr) {
    // The previous target is saved so that it can be restored once the children are done.
    BaseController* previous = Engine().screens ? Engine().screens->EventTarget() : nullptr;
    if (ScreenStack* screens = Engine().screens) screens->SetEventTarget(this);
    for (std::size_t i = 0; children_ != nullptr && i < children_->size(); ++i) {
      const bool handled = (*children_)[i]->HandleEvent(event);
      ScreenStack* screens = Engine().screens;
      const bool stillTarget = screens == nullptr || screens->EventTarget() == this;
      // The first child that does not handle the event ends the walk with false; the old target is
      // put back only if this controller still holds it.
      if (!handled) {
        if (screens != nullptr && stillTarget) screens->SetEventTarget(previous);
        return false;
      }
      // An action that closed or replaced the screen changed its target: this walk is over, and
      // this controller may be gone.
      if (!stillTarget || children_ == nullptr) return true;
    }
    // All children handled it: the old target is restored, and the action list gets the event
    // last.
    if (ScreenStack* screens = Engine().screens) screens->SetEventTarget(previous);
  }
  if (actionList_ == nullptr) return true;
  return actionList_->HandleEvent(event);
}

// Activation is reported up the parent chain; the root answers true.
bool BaseController::Activate(Activation /*how*/) { return OnChildActivated(this); }

bool BaseController::OnChildActivated(BaseController* child) {
  return parent_ == nullptr || parent_->OnChildActivated(child);
}

// Input goes up to the nearest ancestor that overrides this, and the root takes it; nullopt asks
// about the input already given.
bool BaseController::AcceptInput(std::optional<std::string_view> text) {
  return parent_ == nullptr || parent_->AcceptInput(text);
}

bool BaseController::ValidateInput() { return AcceptInput(std::nullopt); }

// --- focus walks ----------------------------------------------------------------------------

BaseController* BaseController::FocusForward(BaseController* start) {
  // A start controller runs the walk from itself, and this controller then plays no part.
  if (start != nullptr) return start->FocusForward(nullptr);
  // Hidden subtrees are skipped whole, and only controllers with a focusable view of their own
  // stop the walk.
  BaseController* found = NextInTree(nullptr, IsFocusStop, IsHiddenController);
  if (found != nullptr) {
    if (BaseView* view = found->OwnOrNearestView()) {
      // A refused move keeps the old focus; the walk still answers what it found.
      [[maybe_unused]] const bool moved = view->Activate();
    }
  }
  return found;
}

BaseController* BaseController::FocusBackward(BaseController* start) {
  if (start != nullptr) return start->FocusBackward(nullptr);
  BaseController* found = PreviousInTree(nullptr, IsFocusStop, nullptr);
  if (found != nullptr) {
    if (BaseView* view = found->OwnOrNearestView()) {
      // A refused move keeps the old focus; the walk still answers what it found.
      [[maybe_unused]] const bool moved = view->Activate();
    }
  }
  return found;
}

BaseController* BaseController::NextInTree(BaseController* after, ControllerTest accept,
                                           ControllerTest skip) {
  const WalkStep step(*this);
  if (!step) return nullptr;
  // With after given, the walk goes on after the subtree that holds after; with null it enters
  // this controller.
  if (after != nullptr) {
    // A skipped controller passes nothing from inside and sends the walk on after itself.
    if (skip != nullptr && skip(*this))
      return parent_ != nullptr ? parent_->NextInTree(this, accept, skip) : nullptr;
    // For example, with root R holding A and B, and A holding A1, a walk from R that accepts only
    // B goes A, A1, back up to A, then to R, and from there to B.
    BaseController* found = SiblingOf(ChildHolding(after), 1);
    if (found == nullptr) {
      if (parent_ != nullptr) return parent_->NextInTree(this, accept, skip);
      // Past the last child of the root, the walk starts again at the first child.
      found = FirstChild();  // the root wraps
      if (found == nullptr) return nullptr;
    }
    return AcceptOrDescend(*found, accept, skip);
  }
  // A leaf or a skipped controller lets the parent continue after it; a root with no children
  // answers itself.
  if (FirstChild() == nullptr || (skip != nullptr && skip(*this)))
    return parent_ != nullptr ? parent_->NextInTree(this, accept, skip) : this;
  return AcceptOrDescend(*FirstChild(), accept, skip);
}

BaseController* BaseController::PreviousInTree(BaseController* before, ControllerTest accept,
                                               ControllerTest skip) {
  const WalkStep step(*this);
  if (!step) return nullptr;
  if (before != nullptr) {
    if (skip != nullptr && skip(*this))
      return parent_ != nullptr ? parent_->PreviousInTree(this, accept, skip) : nullptr;
    BaseController* previous = SiblingOf(ChildHolding(before), -1);
    // The candidate is the deepest last descendant of the previous sibling; with no previous
    // sibling this controller itself comes before the child.
    BaseController& candidate = previous != nullptr ? *previous->LastDescendant(skip) : *this;
    return AcceptOrGoBack(candidate, accept, skip);
  }
  // Entering from the front means going back past this controller, so the parent looks before it.
  if (parent_ != nullptr) return parent_->PreviousInTree(this, accept, skip);
  return AcceptOrGoBack(*LastDescendant(skip), accept, skip);  // the root wraps
}

BaseController* BaseController::NextAfter(BaseController* child, ControllerTest accept,
                                          ControllerTest skip) {
  const WalkStep step(*this);
  if (!step) return nullptr;
  BaseController* first = FirstChild();
  BaseController* holder = ChildHolding(child);
  // Past the last child, the walk goes back to this controller's first child instead of climbing
  // out, so it wraps inside this controller.
  if (first != nullptr && holder != nullptr && IsLastChild(holder))
    return AcceptOrDescend(*first, accept, skip);
  // The qualified call keeps an override such as ToolbarController's, which sends NextInTree to
  // NextAfter, from calling back into itself.
  return BaseController::NextInTree(child, accept, skip);
}

BaseController* BaseController::PreviousBefore(BaseController* child, ControllerTest accept,
                                               ControllerTest skip) {
  const WalkStep step(*this);
  if (!step) return nullptr;
  BaseController* holder = ChildHolding(child);
  // Before the first child, the walk goes to this controller's last descendant, which wraps it
  // inside this controller.
  if (holder != nullptr && IsFirstChild(holder))
    return AcceptOrGoBack(*LastDescendant(skip), accept, skip);
  return BaseController::PreviousInTree(child, accept, skip);
}

BaseController* BaseController::LastDescendant(ControllerTest skip) {
  BaseController* last = LastChild();
  if (last == nullptr) return this;
  // A skipped last child is answered without entering it, so nothing under it is chosen.
  if (skip != nullptr && skip(*last)) return last;
  return last->LastDescendant(skip);
}

// --- what the view asks ---------------------------------------------------------------------

bool BaseController::OnFocusLost() { return HandleEvent(ControllerEvent::kKillFocus); }

bool BaseController::OnFocusGained() { return HandleEvent(ControllerEvent::kSetFocus); }

BaseView* BaseController::FirstFocusableView() {
  // When the walk answers this controller itself, nothing else was found, and there is no view to
  // answer.
  BaseController* found = NextInTree(nullptr, IsFocusableController, IsHiddenController);
  return found != nullptr && found != this ? found->OwnOrNearestView() : nullptr;
}

BaseView* BaseController::FocusableViewBeside(const BaseView* from, bool backward) {
  // A null view, or one without a controller, gives no holder, so the walk starts as a plain walk
  // from this controller.
  BaseController* child = from != nullptr ? from->Controller() : nullptr;
  BaseController* found = backward
                              ? PreviousBefore(child, IsFocusableController, IsHiddenController)
                              : NextAfter(child, IsFocusableController, IsHiddenController);
  return found != nullptr ? found->OwnOrNearestView() : nullptr;
}

// --- looks, help and instructions ------------------------------------------------------------

void BaseController::ShowInstruction() {
  // An instruction whose view is hidden is passed over, and the request goes on to the ancestors.
  if (instruction_ != nullptr && instruction_->View() != nullptr &&
      instruction_->View()->IsShown()) {
    // The note shows or hides the explanation; there is nothing to refuse.
    [[maybe_unused]] const bool shown = instruction_->Activate(Activation::kByProgram);
    return;
  }
  if (parent_ != nullptr) parent_->ShowInstruction();
}

BaseView* BaseController::OwnOrNearestView() {
  for (BaseController* c = this; c != nullptr; c = c->parent_)
    if (c->view_ != nullptr) return c->view_.get();
  return nullptr;
}

void BaseController::SetLabelText(std::string_view text) {
  // Empty text leaves the current label as it is.
  if (!text.empty()) labelText_ = std::string(text);
}

::Cursor& BaseController::Cursor() {
  // The cursor is made when first asked for, with both limits at -1.
  if (cursor_ == nullptr) {
    cursor_ = std::make_unique<::Cursor>();
    cursor_->SetLimits(-1, -1);
  }
  return *cursor_;
}

// A topic of 0 means none is set; with inherit the nearest ancestor's topic is used, and -1 means
// none was found.
int BaseController::HelpTopic(bool inherit) const {
  if (helpTopic_ != 0) return helpTopic_;
  if (inherit && parent_ != nullptr) return parent_->HelpTopic(true);
  return -1;
}

bool BaseController::RenderPrint(PrintPanelController* /*panel*/, int& /*boundCount*/,
                                 int& /*filledCount*/) {
  // The base controller prints nothing and reports that.
  return false;
}

// Clears the marks in the subtree; the base version always answers null.
BaseController* BaseController::ClearMarks() {
  if (children_ != nullptr)
    for (const auto& child : *children_) child->ClearMarks();
  return nullptr;
}

BaseController* BaseController::CheckController() {
  // Made on first use by the engine's parts factory; without a factory none is made and null is
  // answered.
  if (checkController_ == nullptr && Engine().parts != nullptr) {
    checkController_ = Engine().parts->MakeCheckController(*this);
    // The parent link lets the check controller pass requests up to this controller.
    if (checkController_ != nullptr) checkController_->parent_ = this;
  }
  return checkController_.get();
}

ActionListBase* BaseController::ActionList() {
  if (actionList_ == nullptr && Engine().parts != nullptr) {
    actionList_ = Engine().parts->MakeActionList(*this);
    if (actionList_ != nullptr) actionList_->parent_ = this;
  }
  return actionList_.get();
}

BaseController* BaseController::CreateInstruction() {
  // A root controller gets no instruction, since there is no container above it to place one in.
  if (Engine().parts == nullptr || parent_ == nullptr) return nullptr;
  std::unique_ptr<BaseController> made = Engine().parts->MakeInstruction(*this);
  if (made == nullptr) return nullptr;
  BaseController* instruction = made.get();
  instruction_ = instruction;
  // PlaceInstruction hands the instruction back when no ancestor kept it, and the returned pointer
  // destroys it at the end of the statement.
  if (parent_->PlaceInstruction(*this, std::move(made)) != nullptr) {
    // No container took it: it goes at once, and the element has none.
    instruction_ = nullptr;
    return nullptr;
  }
  return instruction;
}

std::unique_ptr<BaseController> BaseController::PlaceInstruction(
    BaseController& child, std::unique_ptr<BaseController> instruction) {
  // At the root nothing places it, and the instruction is handed back to the caller.
  if (parent_ == nullptr) return instruction;
  // The instruction goes beside the child: its row counts from this controller's row.
  const int childRow = child.row_;
  // For example, with this controller at row 3 and the child at row 2, the ancestors see row 5;
  // the row is restored once the call returns.
  row_ += childRow;
  instruction = parent_->PlaceInstruction(*this, std::move(instruction));
  row_ -= childRow;
  return instruction;
}

void BaseController::ForgetInstruction(const BaseController* instruction) {
  if (instruction_ == instruction) instruction_ = nullptr;
}

// --- bindings -------------------------------------------------------------------------------

void BaseController::Unbind(GOMREF*& ref) {
  // The field is cleared before the binding drops this controller as a dependant.
  if (GOMREF* bound = std::exchange(ref, nullptr)) bound->RemoveDependant(*this);
}

void BaseController::UnbindRefs() {
  Unbind(dataRef_);
  Unbind(visibilityRef_);
  Unbind(enabledRef_);
  Unbind(recalcRef_);
}

void BaseController::ForgetBinding(const GOMREF& node) {
  // Clears each binding that targets node, without calling back to node.
  for (GOMREF** ref : {&dataRef_, &visibilityRef_, &enabledRef_, &recalcRef_})
    if (*ref != nullptr && &(*ref)->Target() == &node) *ref = nullptr;
}

void BaseController::BindDataRef(std::string_view path) {
  // An empty path keeps the binding that is already there.
  if (path.empty()) return;
  Unbind(dataRef_);
  dataRef_ = BindPathRef(*this, path);
  // A function member cannot be written, so lock_ keeps the view disabled in UpdateState.
  lock_ = dataRef_ != nullptr && dataRef_->Kind() == MemberKind::Function;
}

void BaseController::BindVisibilityRef(std::string_view path) {
  if (path.empty()) return;
  Unbind(visibilityRef_);
  visibilityRef_ = BindVisibility(*this, path);
}

void BaseController::BindEnabledRef(std::string_view path) {
  if (path.empty()) return;
  Unbind(enabledRef_);
  enabledRef_ = BindEnabled(*this, path);
}

void BaseController::BindRecalcRef() {
  BindingTree& tree = CurrentScope().Data();
  // A binding to the current scope's tree is kept; a binding to another tree is replaced.
  if (recalcRef_ != nullptr && recalcRef_->Owner() == &tree) return;
  Unbind(recalcRef_);
  recalcRef_ = &tree.BindRecalc(*this);
}

// Looks at this controller first, then its ancestors; the sibling functions below do the same for
// their own bindings.
GOMREF* BaseController::NearestDataRef() const {
  for (const BaseController* c = this; c != nullptr; c = c->parent_)
    if (c->dataRef_ != nullptr) return c->dataRef_;
  return nullptr;
}

GOMREF* BaseController::NearestVisibilityRef() const {
  for (const BaseController* c = this; c != nullptr; c = c->parent_)
    if (c->visibilityRef_ != nullptr) return c->visibilityRef_;
  return nullptr;
}

GOMREF* BaseController::NearestEnabledRef() const {
  for (const BaseController* c = this; c != nullptr; c = c->parent_)
    if (c->enabledRef_ != nullptr) return c->enabledRef_;
  return nullptr;
}

// Starts at the parent, so this controller's own binding is not counted.
GOMREF* BaseController::AncestorDataRef() const {
  return parent_ != nullptr ? parent_->NearestDataRef() : nullptr;
}

// --- the value ------------------------------------------------------------------------------

void BaseController::SetText(std::string_view text) {
  // Text holding "@@" makes the controller follow recalculation before the view shows it.
  if (text.find("@@") != std::string_view::npos) BindRecalcRef();
  if (view_ != nullptr) view_->SetText(text);
}

std::string BaseController::ViewText() const {
  return view_ != nullptr ? view_->Text() : std::string();
}

std::string BaseController::LabelOrRowLabel() {
  // The controller's own label wins; otherwise the nearest ancestor that has a row label lends
  // that label's view text.
  if (labelText_) return *labelText_;
  for (BaseController* c = parent_; c != nullptr; c = c->parent_)
    if (BaseController* label = c->RowLabel()) return label->ViewText();
  return {};
}

void BaseController::AfterMemberSet(bool report) {
  // A change to a member that is not transient clears the done mark of the current task, unless
  // this controller is that task entry.
  if (dataRef_ != nullptr && dataRef_->Kind() != MemberKind::TransientAttribute) {
    if (TaskCursor* tasks = Engine().tasks) {
      BaseController* task = tasks->CurrentTaskEntry();
      if (task != nullptr && task != this) tasks->ClearCurrentTaskDone();
    }
  }
  // With report, the change is passed up as an activation of this controller.
  if (report && parent_ != nullptr) {
    // The change is made; what the parent does with the report cannot undo it.
    [[maybe_unused]] const bool handled = parent_->OnChildActivated(this);
  }
}

bool BaseController::SetFromText(std::string_view text, bool report) {
  if (dataRef_ == nullptr) return false;
  if (dataRef_->SetFromText(text, this)) {
    AfterMemberSet(report);
    return true;
  }
  // The binding is checked again before it is used after the call.
  if (dataRef_ == nullptr) return false;
  // Typing the value the member already has is no refusal.
  std::string current = dataRef_->ValueText().text;
  // The current value is put into the form the user types, through the view, before it is compared
  // with text.
  if (view_ != nullptr) view_->UnformatText(current);
  return current == text;
}

bool BaseController::SetFromNumber(int number, bool report) {
  if (dataRef_ == nullptr) return false;
  if (dataRef_->SetFromNumber(number, this)) {
    AfterMemberSet(report);
    return true;
  }
  if (dataRef_ == nullptr) return false;
  // A refused number still counts when it matches the member's truth, compared by its low byte: 1
  // and 257 both match a true member.
  const int truth = dataRef_->IsTrue() ? 1 : 0;
  return truth == static_cast<std::uint8_t>(number);
}

int BaseController::DataMaxLength() const {
  // An unbound controller answers 0.
  return dataRef_ != nullptr ? dataRef_->MaxLength() : 0;
}

void BaseController::SetRowHeight(int rows) {
  // Only a row view has a row height; other views ignore the call.
  if (auto* row = dynamic_cast<RowView*>(view_.get())) row->SetRowHeight(rows);
}

bool BaseController::RunFirstAction(ControllerEvent event) {
  return actionList_ != nullptr && actionList_->RunFirst(event);
}

int BaseController::LastPlatformStatus() {
  const AbstractPlatformFactory* factory = GetPlatformFactory();
  // -1 stands for having no platform factory.
  return factory != nullptr ? factory->GetStatusCode() : -1;
}

void BaseController::RefreshScreenLayout() {
  if (view_ != nullptr && view_->Control() != nullptr) view_->Control()->RelayoutScreen();
}

// --- predicates -----------------------------------------------------------------------------

bool IsFocusableController(BaseController& controller) {
  // The nearest view decides, so a controller without a view of its own counts by the panel around
  // it.
  BaseView* view = controller.OwnOrNearestView();
  return view != nullptr && view->IsFocusable();
}

// A stop of the Tab walk: a focusable controller with a view of its own. A plain group has none:
// the walk goes into it instead of stopping on the panel around it.
bool IsFocusStop(BaseController& controller) {
  return controller.View() != nullptr && IsFocusableController(controller);
}

bool ControllerIsShown(BaseController& controller) {
  const BaseView* view = controller.OwnOrNearestView();
  return view != nullptr && view->IsShown();
}

// A controller with no view on itself or any ancestor counts as hidden.
bool IsHiddenController(BaseController& controller) { return !ControllerIsShown(controller); }

bool IsEnabledController(BaseController& controller) { return controller.IsEnabled(); }
