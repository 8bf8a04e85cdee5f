#include "formengine/controllers/BaseController.h"

// How a controller tree makes its views' controls: at once, or a content panel's blocks made when
// one of their views is first shown (see BaseView.h).
//
// A block's own control waits too. The toolkit keeps a window's children in the order they were
// made, and reads, draws and walks them in that order (the accessibility tree as well), so the
// heads of a panel are made in the controllers' order: the first show of a block makes the own
// controls of the blocks before it that have none yet, then its own. What was made is always a
// run of heads from the top, and the blocks after the last one shown cost no window at all.
#include <functional>
#include <utility>

#include "formengine/views/BaseView.h"

namespace {

// How CreateView treats the views it meets: it makes their controls, it is inside a block that
// waits (the views wait too), or it makes a waiting block now (no view waits).
enum class ViewMaking { kMake, kWait, kMakeBlock };

ViewMaking& CurrentMaking() {
  static ViewMaking making = ViewMaking::kMake;
  return making;
}

// Sets the way of making for a walk and puts the outer one back after it.
class ScopedMaking {
 public:
  explicit ScopedMaking(ViewMaking making) : outer_(std::exchange(CurrentMaking(), making)) {}
  ~ScopedMaking() { CurrentMaking() = outer_; }
  ScopedMaking(const ScopedMaking&) = delete;
  ScopedMaking& operator=(const ScopedMaking&) = delete;

 private:
  ViewMaking outer_;
};

}  // namespace

void BaseController::CreateView() {
  if (view_ != nullptr && CurrentMaking() == ViewMaking::kMake && view_->HeadsBlock()) {
    // The block waits whole, its own control included: the first show makes it in its place.
    view_->WaitForShow(true);
    const ScopedMaking waiting(ViewMaking::kWait);
    CreateChildViews();
    return;
  }
  if (view_ != nullptr) {
    if (CurrentMaking() == ViewMaking::kWait) {
      view_->WaitForShow(false);
    } else {
      view_->CreateControl();
      // A view that took no control (it lives in another's) waits no longer.
      view_->StopWaiting();
      if (LastPlatformStatus() != 0) return;
    }
  }
  CreateChildViews();
}

void BaseController::CreateChildViews() {
  // Waiting asks nothing of the factory, so its status tells nothing then.
  const bool waiting = CurrentMaking() == ViewMaking::kWait;
  if (children_ != nullptr) {
    for (std::size_t i = 0; children_ != nullptr && i < children_->size(); ++i) {
      (*children_)[i]->CreateView();
      if (!waiting && LastPlatformStatus() != 0) return;
    }
  }
  if (checkController_ != nullptr) checkController_->CreateView();
}

void BaseController::MakeViewBlock() {
  if (view_ != nullptr && view_->HeadsBlock()) {
    // First the own controls of the blocks before this one in its panel that have none yet, in
    // CreateView's order (children, then the check controller; the heads inside a viewless
    // container stand in its place). What they hold waits for their own first show.
    BaseController* panel = parent_;
    while (panel != nullptr && panel->view_ == nullptr) panel = panel->parent_;
    bool failed = false;
    // Each walk answers false once this block is reached or the factory failed.
    auto below = [](auto& head, BaseController& node) -> bool {
      for (std::size_t i = 0; node.children_ != nullptr && i < node.children_->size(); ++i)
        if (!head((*node.children_)[i].get())) return false;
      return head(node.checkController_.get());
    };
    std::function<bool(BaseController*)> head = [&](BaseController* node) -> bool {
      if (node == nullptr) return true;
      if (node->view_ == nullptr) return below(head, *node);
      if (node == this) return false;
      BaseView& view = *node->view_;
      if (view.Control() == nullptr && view.IsWaitingBlockHead()) {
        view.CreateControl();
        failed = LastPlatformStatus() != 0;
        if (failed) return false;
        // A head that took no control keeps waiting with what it was told.
        if (view.Control() != nullptr) view.WaitForShow(true);
      }
      return true;
    };
    // Whether the walk reached this block or the panel's end does not matter; a failure does.
    if (panel != nullptr) {
      [[maybe_unused]] const bool walked = below(head, *panel);
    }
    if (failed) return;
  }
  const ScopedMaking making(ViewMaking::kMakeBlock);
  CreateView();
}
