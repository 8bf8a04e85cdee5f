#include "formengine/controllers/BaseController.h"

// How a controller tree makes its views' controls: at once, or a content panel's blocks made when
// one of their views is first shown (see BaseView.h).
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
    // The block's own control comes now, in its place among its siblings (the toolkit keeps
    // its children in the order they were made); what it holds waits.
    view_->CreateControl();
    if (LastPlatformStatus() != 0) return;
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
  const ScopedMaking making(ViewMaking::kMakeBlock);
  CreateView();
}
