#include "formengine/controllers/MessageControllers.h"

#include <memory>

#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/bindings/GomScope.h"
#include "formengine/controllers/ButtonController.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/views/MessageView.h"

namespace {

// Warnings and information fire in check mode 1, and in mode 2 for a member changed in the
// current transaction; other modes let only errors through.
[[nodiscard]] bool ModeAllows(MessageKind kind, BaseController& owner) {
  if (kind == MessageKind::kError) return true;
  const int mode = Engine().messageCheckMode;
  return mode == 1 || (mode == 2 && owner.IsChangeable());
}

[[nodiscard]] bool Holds(GOMREF* condition) {
  return condition != nullptr && condition->Resolves() && condition->IsTrue();
}

// Whether the controller still lies in the tree below the root. Only addresses are compared: a
// controller that went while the dialog ran is never touched.
[[nodiscard]] bool HoldsController(const BaseController& root, const BaseController* wanted) {
  if (&root == wanted) return true;
  const BaseController::ChildList* children = root.Children();
  if (children == nullptr) return false;
  for (const auto& child : *children)
    if (child != nullptr && HoldsController(*child, wanted)) return true;
  return false;
}

// The controller that had the focus as the dialog was asked, when it may have it back: still on
// the owner's screen, shown and able to take the focus. Null otherwise.
[[nodiscard]] BaseController* FocusToGiveBack(BaseController& owner, const BaseController* had) {
  if (had == nullptr) return nullptr;
  BaseController* screen = &owner;
  while (screen->Parent() != nullptr) screen = screen->Parent();
  if (!HoldsController(*screen, had)) return nullptr;
  auto* back = const_cast<BaseController*>(had);
  return IsFocusableController(*back) ? back : nullptr;
}

// Whether a message is about a field the user fills in or chooses: not about the screen as a whole
// (the check of its panel) nor about a button (a button's check).
[[nodiscard]] bool IsAboutAField(const BaseController& owner) {
  return dynamic_cast<const PanelController*>(&owner) == nullptr &&
         dynamic_cast<const ButtonController*>(&owner) == nullptr;
}

}  // namespace

// --- MessageController ----------------------------------------------------------------------

MessageController::MessageController(bool hints, MessageKind kind) : hints_(hints), kind_(kind) {
  SetView(std::make_unique<MessageView>(*this));
}

MessageController::~MessageController() {
  for (GOMREF* condition : conditions_)
    if (condition != nullptr) condition->RemoveDependant(*this);
}

void MessageController::ForgetBinding(const GOMREF& node) {
  BaseController::ForgetBinding(node);
  for (GOMREF*& condition : conditions_)
    if (condition != nullptr && &condition->Target() == &node) condition = nullptr;
}

void MessageController::AddCondition(std::string_view path) {
  if (path.empty()) {
    onlyWhenEmpty_ = true;
    return;
  }
  conditions_.push_back(BindVisibility(*this, path));
}

void MessageController::SetTitle(std::string_view title) {
  if (!title.empty()) title_ = std::string(title);
}

int MessageController::Answer() const {
  const auto* view = static_cast<const MessageView*>(View());
  return view != nullptr ? view->Answer() : 0;
}

bool MessageController::Fires() {
  if (owner_ == nullptr || owner_->NearestDataRef() == nullptr) return false;
  const BaseView* view = owner_->OwnOrNearestView();
  if (view == nullptr || !view->IsShown()) return false;
  if (conditions_.empty()) return !owner_->HasValue();  // a required field
  if (!ModeAllows(kind_, *owner_)) return false;
  if (onlyWhenEmpty_ && owner_->HasValue()) return false;
  return Holds(conditions_.front());  // the further conditions are not read
}

bool MessageController::UpdateState(bool& hasData, BaseController** /*rowLabel*/) {
  hasData = HasDataRef();
  if (!Fires()) return false;
  if (MessageQueue* queue = Engine().messages) queue->Enqueue(*this);
  return true;
}

int MessageController::Show() {
  auto* view = static_cast<MessageView*>(View());
  if (view == nullptr) return 0;
  const BaseView* had = BaseView::FocusedView();
  const BaseController* hadController = had != nullptr ? had->Controller() : nullptr;
  view->Show();
  const int answer = view->Answer();
  BaseController* owner = owner_;
  if (owner == nullptr) return answer;
  // The dialog is over. A message about a field takes the user there to mend it (a field that
  // will not take the focus keeps the old one). One about the screen or a button has nothing to
  // mend in a field: the keyboard goes back to the control that had it, as a keyboard user
  // expects; only when that one cannot have it, to the owner or the screen's first control.
  BaseController* back = IsAboutAField(*owner) ? nullptr : FocusToGiveBack(*owner, hadController);
  if (back == nullptr && IsFocusableController(*owner)) back = owner;
  if (back != nullptr) {
    [[maybe_unused]] const bool focused = back->OwnOrNearestView()->Activate();
  } else {
    owner->FocusForward(nullptr);
  }
  return answer;
}

// --- CheckController ------------------------------------------------------------------------

bool CheckController::UpdateState(bool& hasData, BaseController** rowLabel) {
  hasData = HasDataRef();
  if (!IsVisible()) {
    HideViews();
    return false;
  }
  bool fired = false;
  for (std::size_t i = 0; Children() != nullptr && i < Children()->size(); ++i) {
    BaseController& child = *(*Children())[i];
    bool childHasData = false;
    if (!child.UpdateState(childHasData, rowLabel)) continue;
    fired = true;
    const auto* message = dynamic_cast<const MessageController*>(&child);
    if (message != nullptr && message->Kind() == MessageKind::kError) break;
  }
  if (BaseView* view = View()) {
    if (fired) {
      view->Show();
    } else {
      view->Hide();
    }
  }
  return fired;
}
