#include "formengine/controllers/MessageControllers.h"

#include <memory>

#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/bindings/GomScope.h"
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
  view->Show();
  const int answer = view->Answer();
  BaseController* owner = owner_;
  if (owner == nullptr) return answer;
  if (IsFocusableController(*owner)) {
    // The dialog is over; a field that will not take the focus keeps the old one.
    [[maybe_unused]] const bool focused = owner->OwnOrNearestView()->Activate();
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
