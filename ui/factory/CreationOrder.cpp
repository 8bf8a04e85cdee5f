#include "ui/factory/CreationOrder.h"

#include <cstddef>
#include <vector>

#include <wx/sizer.h>
#include <wx/window.h>

#include "formengine/controllers/BaseController.h"
#include "formengine/views/BaseView.h"
#include "ui/controls/ControlRegistry.h"
#include "ui/controls/WxPlatformControl.h"

namespace {

// The child numbers from the root down to the controller: two paths compare as the controllers'
// preorder does (an ancestor's path is a prefix of its descendants', so it comes first).
std::vector<std::size_t> TreePath(const BaseController* controller) {
  std::vector<std::size_t> path;
  for (const BaseController* c = controller; c != nullptr && c->Parent() != nullptr;
       c = c->Parent()) {
    const BaseController::ChildList* siblings = c->Parent()->Children();
    std::size_t number = 0;
    if (siblings != nullptr)
      while (number < siblings->size() && (*siblings)[number].get() != c) ++number;
    path.push_back(number);
  }
  return {path.rbegin(), path.rend()};
}

const BaseController* ControllerOf(const wxWindow* window) {
  const WxPlatformControl* control = control_registry::ControlOf(window);
  const BaseView* view = control != nullptr ? control->GetView() : nullptr;
  return view != nullptr ? view->Controller() : nullptr;
}

// Puts the window before `following` in the sizer they share, with its own proportion, flags
// and border.
void MoveInSizer(wxWindow& window, wxWindow& following) {
  wxSizer* sizer = window.GetContainingSizer();
  if (sizer == nullptr || sizer != following.GetContainingSizer()) return;
  const wxSizerItem* item = sizer->GetItem(&window);
  if (item == nullptr) return;
  const int proportion = item->GetProportion();
  const int flag = item->GetFlag();
  const int border = item->GetBorder();
  if (!sizer->Detach(&window)) return;
  std::size_t index = 0;
  for (const wxSizerItem* held : sizer->GetChildren()) {
    if (held->GetWindow() == &following) break;
    ++index;
  }
  sizer->Insert(index, &window, proportion, flag, border);
}

}  // namespace

void PutInTreeOrder(WxPlatformControl& control) {
  wxWindow* window = control.GetWindow();
  const BaseView* view = control.GetView();
  wxWindow* parent = window != nullptr ? window->GetParent() : nullptr;
  if (parent == nullptr || view == nullptr || view->Controller() == nullptr) return;
  const std::vector<std::size_t> own = TreePath(view->Controller());
  wxWindowList& siblings = parent->GetChildren();
  wxWindow* following = nullptr;
  // The siblings stand in tree order already; the last one before the new window tells at once
  // whether it belongs at the end.
  for (auto node = siblings.rbegin(); node != siblings.rend(); ++node) {
    if (*node == window) continue;
    const BaseController* other = ControllerOf(*node);
    if (other == nullptr) continue;
    if (!(own < TreePath(other))) break;
    following = *node;
  }
  if (following == nullptr) return;
  // The window list itself, not the library's tab-order move: that would also fix GTK's focus
  // chain, which no window of the program sets.
  siblings.DeleteObject(window);
  siblings.Insert(siblings.Find(following), window);
  MoveInSizer(*window, *following);
}
