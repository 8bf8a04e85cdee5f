#include "formengine/screens/AreaScreen.h"

#include <memory>
#include <string>

#include "core/iface/PlatformFactory.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomScope.h"
#include "formengine/controllers/BarControllers.h"
#include "formengine/parser/ScriptParse.h"
#include "formengine/screens/Areas.h"
#include "formengine/screens/MenuController.h"
#include "formengine/screens/NoteController.h"
#include "formengine/tasks/TaskControllers.h"
#include "formengine/views/BaseView.h"

namespace {

[[nodiscard]] bool IsUsableArea(const BaseController* area) {
  return area != nullptr && area->View() != nullptr && area->View()->IsShownAndEnabled();
}

// Hides a view, when there is one.
void HideView(BaseController* controller) {
  if (controller != nullptr && controller->View() != nullptr) controller->View()->Hide();
}

// The control of the area's panel, or null.
PlatformControl* PanelControl(ParserController& area) {
  const BaseController* panel = area.Panel();
  return panel != nullptr && panel->View() != nullptr ? panel->View()->Control() : nullptr;
}

// Holds the new panel's windows back from the toolkit while a screen is made in it (the
// factory's HoldContainer), and lets them go when the screen is made or its making stopped; a
// panel replaced meanwhile (a screen loaded while this one was made) went with its hold.
class HeldPanel {
 public:
  explicit HeldPanel(ParserController& area)
      : area_(area), factory_(GetPlatformFactory()), control_(PanelControl(area)) {
    if (factory_ != nullptr && control_ != nullptr) factory_->HoldContainer(control_, true);
  }
  ~HeldPanel() {
    if (factory_ != nullptr && control_ != nullptr && PanelControl(area_) == control_)
      factory_->HoldContainer(control_, false);
  }
  HeldPanel(const HeldPanel&) = delete;
  HeldPanel& operator=(const HeldPanel&) = delete;

 private:
  ParserController& area_;
  AbstractPlatformFactory* factory_;
  PlatformControl* control_;
};

}  // namespace

void ShowNewestQueuedMessage() {
  if (MessageQueue* queue = Engine().messages) queue->ShowNewest();
}

bool IsScreenReaderMode() {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  return factory != nullptr && factory->GetScreenReaderMode();
}

ScopedBusyCursor::ScopedBusyCursor() {
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) factory->SetBusyCursor(true);
}

ScopedBusyCursor::~ScopedBusyCursor() {
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) factory->SetBusyCursor(false);
}

AreaScreen::AreaScreen(ScriptIncludeSource& entries) : entries_(entries) {}

AreaScreen::~AreaScreen() {
  // The frame goes before the areas whose changes it holds.
  transaction_.Rollback();
  AreaScreen::DeleteChildren();
}

// --- loading --------------------------------------------------------------------------------

bool AreaScreen::LoadScreen(ParserController& area, std::string_view name,
                            std::string_view scopePath, bool rowMode) {
  const std::optional<std::string> text = entries_.LoadEntry(std::string(name) + ".SCR");
  if (!text) return false;
  // The old script's "sleave" actions cannot keep it: a new one is coming.
  [[maybe_unused]] const bool left = area.HandleEvent(ControllerEvent::kLeave);
  if (&area == menu_) menu_->Tasks().Clear();
  if (BaseController* panel = area.Panel()) {
    HideView(panel);
    panel->DeleteChildren();
    panel->UnbindRefs();
  }
  if (context_ != nullptr) context_->UnbindRefs();
  if (&area == content_) content_->SetScreenName(name);
  area.SetScope(scopePath);
  if (!BuildScreenScript(name, *text, area, rowMode)) return false;
  if (BaseController* panel = area.Panel()) panel->CreateView();
  // The panel is new and hidden: what the screen shows is made in it while it waits.
  const HeldPanel held(area);
  if (context_ != nullptr && context_->View() != nullptr) context_->View()->MarkLayoutPending();
  RequestRefresh(area);
  // A refusing "sinit" action leaves its messages for the caller; the script is loaded.
  [[maybe_unused]] const bool initialised = area.HandleEvent(ControllerEvent::kInit);
  bool hasData = false;
  BaseController* rowLabel = nullptr;
  // A hidden area has hidden its own views; the load stands either way.
  [[maybe_unused]] const bool shown = area.UpdateState(hasData, &rowLabel);
  BecomeLayoutParent();
  return true;
}

ContentController& AreaScreen::EnsureContent() {
  if (content_ == nullptr) {
    content_ =
        static_cast<ContentController*>(AddChild(std::make_unique<ContentController>(*this), true));
    content_->CreateView();
  }
  return *content_;
}

bool AreaScreen::LoadContent(std::string_view name, bool taxpayer, std::string_view scopePath) {
  ContentController& content = EnsureContent();
  SetCurrentScope(&content.Scope());
  // A person that cannot be selected leaves the current one, which the script then shows.
  [[maybe_unused]] const bool selected = SelectPerson(taxpayer);
  return ScreenTransaction::RunOpening(
      [&] { return LoadScreen(content, name, scopePath, /*rowMode=*/true); });
}

bool AreaScreen::LoadTaskList(std::string_view name) {
  if (menu_ == nullptr) {
    menu_ = static_cast<MenuController*>(AddChild(std::make_unique<MenuController>(), true));
    menu_->CreateView();
  }
  bool loaded = false;
  {
    const ScopedCurrentScope current(menu_->Scope());
    loaded = LoadScreen(*menu_, name, {}, /*rowMode=*/false);
  }
  if (!loaded) return false;
  TaskList& tasks = menu_->Tasks();
  tasks.LoadAllWatchLists([this](std::string_view entry) { return entries_.LoadEntry(entry); });
  if (!firstTaskLeft_) OpenFirstTask();
  return true;
}

void AreaScreen::OpenFirstTask() {
  TaskList* tasks = Tasks();
  TaskController* first = tasks != nullptr ? tasks->FirstVisibleEnabledTask() : nullptr;
  if (first != nullptr &&
      LoadContent(first->ScreenName(), first->GetPerson() == Person::kTaxpayer, first->TaskPath()))
    SelectTask(first);
}

void AreaScreen::OpenLeftFirstTask() {
  if (!firstTaskLeft_) return;
  firstTaskLeft_ = false;
  OpenFirstTask();
  if (menu_ != nullptr) RequestRefresh(*menu_);
  UpdateScreenState();
  RefreshScreenLayout();
  if (content_ != nullptr) content_->FocusForward(nullptr);
}

// --- the tasks ------------------------------------------------------------------------------

TaskList* AreaScreen::Tasks() const { return menu_ != nullptr ? &menu_->Tasks() : nullptr; }

TaskController* AreaScreen::CurrentTask() const {
  return menu_ != nullptr ? menu_->Tasks().Current() : nullptr;
}

void AreaScreen::SelectTask(TaskController* task) {
  TaskList* tasks = Tasks();
  if (tasks == nullptr) return;
  ApplicationHost* application = Engine().application;
  if (application != nullptr && application->TakeKeepOutOfTaskHistory()) tasks->SkipNextRecord();
  tasks->SelectTask(task);
}

void AreaScreen::ResetTaskStates() {
  TaskList* tasks = Tasks();
  if (tasks == nullptr) return;
  // A frame of its own inside the screen's: the reset is kept at once.
  ScreenTransaction reset;
  reset.Begin({});
  tasks->ResetAllTasks();
  reset.Commit();
}

void AreaScreen::UpdateTaskStates(bool check) {
  if (TaskList* tasks = Tasks()) tasks->UpdateTaskStates(check);
}

void AreaScreen::RestartTasks(bool fromFirst) {
  HideNote();
  // The old screen's frame ends first: the new screen's opening is kept on its own, not rolled
  // back with the old screen's changes.
  transaction_.Rollback();
  TaskList* tasks = Tasks();
  if (menu_ != nullptr) menu_->ClearMarks();
  if (tasks != nullptr) tasks->ClearHistory();
  TaskController* task = nullptr;
  // A first task left to this restart has never been current: the first one opens.
  if (tasks != nullptr)
    task = fromFirst || firstTaskLeft_ ? tasks->FirstVisibleEnabledTask() : tasks->Current();
  firstTaskLeft_ = false;
  if (task != nullptr) {
    SelectTask(task);
    if (BaseView* view = task->View()) {
      // The task is selected whether or not its entry could take the focus.
      [[maybe_unused]] const bool activated = view->Activate();
    }
    if (!LoadContent(task->ScreenName(), task->GetPerson() == Person::kTaxpayer, task->TaskPath()))
      engine::ShowQueued();
  }
  if (content_ != nullptr) content_->FocusForward(nullptr);
  RefreshAreas(true, true);
  BeginTransaction(task != nullptr ? std::string_view(task->ScreenName()) : std::string_view());
}

// --- leaving --------------------------------------------------------------------------------

LeaveScreenParts AreaScreen::Parts() {
  return LeaveScreenParts{transaction_, content_, ScreenFlags(), CurrentTask()};
}

bool AreaScreen::CheckContent(int checkMode) { return ::CheckContent(content_, checkMode); }

bool AreaScreen::LeaveTask() {
  LeaveScreenParts parts = Parts();
  return ::LeaveTask(parts);
}

bool AreaScreen::ConfirmLeave(TaskController* target) {
  LeaveScreenParts parts = Parts();
  return ::ConfirmLeave(parts, target);
}

void AreaScreen::DiscardAndClear() {
  if (content_ != nullptr) RollbackTransaction();
  DeleteChildren();
}

// --- the areas ------------------------------------------------------------------------------

void AreaScreen::RequestRefresh(ParserController& area) {
  area.ClearMarks();
  if (&area == menu_) menuPending_ = true;
  if (&area == content_) contentPending_ = true;
}

void AreaScreen::ReevaluateBindings() {
  if (menu_ != nullptr) RefreshFunctionBindings(menu_->Scope());
  if (content_ != nullptr) RefreshFunctionBindings(content_->Scope());
}

void AreaScreen::RefreshAreas(bool taskList, bool content) {
  if (taskList && menu_ != nullptr) {
    RequestRefresh(*menu_);
    RefreshFunctionBindings(menu_->Scope());
  }
  if (content && content_ != nullptr) {
    RequestRefresh(*content_);
    RefreshFunctionBindings(content_->Scope());
  }
  UpdateScreenState();
  RefreshScreenLayout();
}

void AreaScreen::UpdateScreenState() {
  bool hasData = false;
  BaseController* rowLabel = nullptr;
  [[maybe_unused]] const bool shown = UpdateState(hasData, &rowLabel);  // a screen always shows
}

bool AreaScreen::UpdateState(bool& hasData, BaseController** rowLabel) {
  hasData = false;
  for (std::size_t i = 0; Children() != nullptr && i < Children()->size(); ++i) {
    BaseController* child = (*Children())[i].get();
    if (child == menu_ && !menuPending_) continue;
    if (child == content_ && !contentPending_) continue;
    bool childHasData = false;
    // A hidden area has hidden its own views; the screen shows all the same.
    [[maybe_unused]] const bool shown = child->UpdateState(childHasData, rowLabel);
  }
  menuPending_ = false;
  contentPending_ = false;
  return true;  // a screen always shows
}

bool AreaScreen::SwitchFocusArea(bool direction) {
  if (!FocusedViewAccepts()) {
    ShowNewestQueuedMessage();
    return false;
  }
  const BaseView* focused = Engine().focusedView;
  BaseController* from = nullptr;
  for (BaseController* c = focused != nullptr ? focused->Controller() : nullptr; c != nullptr;
       c = c->Parent()) {
    if (c->Parent() == this) {
      from = c;
      break;
    }
  }
  const bool reader = IsScreenReaderMode();
  // The task list only when the screen reader does not read it as a list of its own.
  BaseController* menu = reader ? nullptr : menu_;
  BaseController* toolbar = toolbar_;
  BaseController* content = content_;
  auto first = [](BaseController* a, BaseController* b) -> BaseController* {
    if (IsUsableArea(a)) return a;
    return IsUsableArea(b) ? b : nullptr;
  };
  BaseController* to = nullptr;
  if (from != nullptr && from == menu_) {
    to = direction ? first(toolbar, content) : first(content, toolbar);
  } else if (from != nullptr && from == content_) {
    to = direction ? first(menu, toolbar) : first(toolbar, menu);
  } else if (from != nullptr && from == toolbar_) {
    to = direction ? first(content, menu) : first(menu, content);
  }
  if (to == nullptr) return false;
  if (to == menu_ && CurrentTask() != nullptr && CurrentTask()->View() != nullptr)
    return CurrentTask()->View()->Activate();
  return to->FocusForward(nullptr) != nullptr;
}

void AreaScreen::HideNote() {
  if (note_ != nullptr) note_->HideInstruction();
}

int AreaScreen::ScreenFlags() { return content_ != nullptr ? content_->ScreenFlags() : 0; }

void AreaScreen::BecomeLayoutParent() {
  AbstractPlatformFactory* factory = GetPlatformFactory();
  if (factory == nullptr || View() == nullptr || View()->Control() == nullptr) return;
  factory->GetPen().SetParent(View()->Control());
}

// --- the controller -------------------------------------------------------------------------

BaseController* AreaScreen::FocusForward(BaseController* start) {
  if (start == nullptr && menu_ != nullptr) return ScreenController::FocusForward(menu_);
  return ScreenController::FocusForward(start);
}

bool AreaScreen::OnChildActivated(BaseController* /*child*/) {
  UpdateScreenState();
  RefreshScreenLayout();
  return true;  // the screen took the activation
}

void AreaScreen::DeleteChildren() {
  GomScope* previous = Engine().currentScope;
  const bool ownScope = (content_ != nullptr && previous == &content_->Scope()) ||
                        (menu_ != nullptr && previous == &menu_->Scope());
  if (content_ != nullptr) SetCurrentScope(&content_->Scope());
  if (context_ != nullptr) context_->UnbindRefs();
  // The areas are forgotten before they go: what goes with them (an instruction the note shows)
  // asks the screen, which must not answer with an area already gone.
  menu_ = nullptr;
  context_ = nullptr;
  content_ = nullptr;
  toolbar_ = nullptr;
  note_ = nullptr;
  ScreenController::DeleteChildren();
  // A scope that went with its area is current no more.
  SetCurrentScope(ownScope ? nullptr : previous);
}

// --- the history ----------------------------------------------------------------------------

bool AreaScreen::HistoryBack() {
  TaskList* tasks = Tasks();
  return tasks != nullptr &&
         tasks->HistoryBack([this](TaskController& task) { return GotoTask(&task); });
}

bool AreaScreen::HistoryForward() {
  TaskList* tasks = Tasks();
  return tasks != nullptr &&
         tasks->HistoryForward([this](TaskController& task) { return GotoTask(&task); });
}

BaseController* AreaScreen::HistoryPreviousController() {
  return Tasks() != nullptr ? Tasks()->HistoryPrevious() : nullptr;
}

BaseController* AreaScreen::HistoryNextController() {
  return Tasks() != nullptr ? Tasks()->HistoryNext() : nullptr;
}
