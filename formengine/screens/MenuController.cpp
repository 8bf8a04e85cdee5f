/*
 * Builds the task-list area with one panel child whose cursor is bounded to kPanelColumns by
 * kPanelRows, and passes a task's activation to the screen above. DeleteChildren clears the
 * registry and the panel pointer first, deletes the tasks with the area's scope current, and
 * clears the history last.
 */
#include "formengine/screens/MenuController.h"

#include <memory>

#include "core/iface/PlatformFactory.h"
#include "formengine/controllers/Cursor.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/screens/ScreenController.h"
#include "formengine/views/AreaViews.h"

MenuController::MenuController() {
  SetView(std::make_unique<MenuView>(*this));
  auto panel = std::make_unique<PanelController>();
  panel->Cursor().SetLimits(kPanelColumns, kPanelRows);
  panel_ = static_cast<PanelController*>(AddChild(std::move(panel), true));
}

MenuController::~MenuController() { MenuController::DeleteChildren(); }

bool MenuController::ScreenReaderMode() const {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  return factory != nullptr && factory->GetScreenReaderMode();
}

void MenuController::SetTitle(std::string_view title) { SetText(title); }

// Any child other than the current task, null included, goes to the parent screen's GotoTask; the
// answer is false when the parent is not a ScreenController.
bool MenuController::OnChildActivated(BaseController* child) {
  if (child != nullptr && child == tasks_.Current()) return true;  // already open
  auto* screen = dynamic_cast<ScreenController*>(Parent());
  return screen != nullptr && screen->GotoTask(child);
}

void MenuController::DeleteChildren() {
  tasks_.Clear();
  panel_ = nullptr;
  {
    const ScopedCurrentScope current(scope_);
    ParserController::DeleteChildren();
  }
  tasks_.ClearHistory();
}
