/*
 * Runs script actions. Each ActionController matches one event code and acts according to its
 * kind, while ActionListController keeps its actions in order and walks them for an event. During
 * the walk the screen stack's event target is set to the list, then to each action as it runs. It
 * is checked afterwards to tell whether the action closed or replaced the screen. Kinds the switch
 * does not handle go to the application host as product commands.
 */
#include "formengine/controllers/ActionControllers.h"

#include <string>

#include "core/iface/PlatformFactory.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/bindings/GomScope.h"
#include "formengine/controllers/FileManagement.h"
#include "formengine/views/BaseView.h"

namespace {

void ShowAboutBox() {
  ApplicationHost* application = Engine().application;
  MessageQueue* messages = Engine().messages;
  // Without an application or a message queue, no box is shown.
  if (application == nullptr || messages == nullptr) return;
  // The about box has only OK.
  [[maybe_unused]] const MessageAnswer answer = messages->ShowTextNow(
      MessageKind::kInformation, ButtonSet::kDefault, kAboutTitle, application->AboutText());
}

void SelectCurrentPerson(Person person) {
  if (ApplicationHost* application = Engine().application) {
    // A person that cannot be chosen leaves the current one; the action still counts as done.
    [[maybe_unused]] const bool selected = application->SelectPerson(person);
  }
}

ActionController* AsAction(BaseController& controller) {
  return dynamic_cast<ActionController*>(&controller);
}

}  // namespace

// --- ActionController -----------------------------------------------------------------------

ActionController::ActionController(ControllerEvent event, int kind)
    : eventCode_(static_cast<int>(event)), kind_(kind) {}

void ActionController::SetTargetPath(std::string_view path) {
  if (path.empty()) return;
  // For example, with scope path "a.b" the path "c" becomes "a.b.c", while "/c" skips the scope
  // and stays "/c".
  const std::string scope = path.front() == '/' ? std::string() : ScopePath();
  // Without a scope component the path already starts at the root.
  targetPath_ = scope.empty() ? std::string(path) : scope + "." + std::string(path);
}

void ActionController::SetScreenName(std::optional<std::string_view> name) {
  if (name) screenName_ = std::string(*name);
}

bool ActionController::OpensPopupOnClick() const {
  // Only actions with a screen name count, and AddChild relies on this to keep popup actions last.
  return eventCode_ == static_cast<int>(ControllerEvent::kClick) &&
         kind_ == static_cast<int>(ActionKind::kOpenPopup) && screenName_.has_value();
}

bool ActionController::Execute(ControllerEvent event) {
  // An event code of 0, the default, never runs, even for an event whose code is 0.
  if (eventCode_ == 0 || eventCode_ != static_cast<int>(event)) return false;
  return Run();
}

bool ActionController::Run() {
  ScreenStack* screens = Engine().screens;
  switch (static_cast<ActionKind>(kind_)) {
    case ActionKind::kCallFunction:
      // A function action answers the truth of its bound value, or true when it has no data
      // binding.
      return DataRef() == nullptr || DataRef()->IsTrue();
    case ActionKind::kAbout:
      ShowAboutBox();
      return true;
    case ActionKind::kSelectTaxpayer:
      SelectCurrentPerson(Person::kTaxpayer);
      return true;
    case ActionKind::kSelectPartner:
      SelectCurrentPerson(Person::kPartner);
      return true;
    case ActionKind::kOpenPopup:
      if (screens != nullptr) {
        // A popup that does not open says so through the queue; the click is still handled.
        [[maybe_unused]] const bool opened = screens->OpenPopupScreen(
            screenName_.value_or(std::string()), targetPath_.value_or(std::string()));
      }
      // Kinds 0 to 12 answer true whatever the outcome, so they never stop the list.
      return true;
    case ActionKind::kCloseMainWindow: {
      // The same questions as every other close; a refusal keeps the program open.
      [[maybe_unused]] const bool closing = RequestProgramClose();
      return true;
    }
    case ActionKind::kDefaultAction:
      if (screens != nullptr) {
        // The screen shows why it refused.
        [[maybe_unused]] const bool done = screens->DefaultAction();
      }
      return true;
    case ActionKind::kHelp:
      if (AbstractPlatformFactory* factory = GetPlatformFactory())
        factory->ShowHelpOrCalculator(1, std::to_string(HelpTopic(true)));
      return true;
    case ActionKind::kFileManagementChoice:
      return RunFileManagementChoice();
    case ActionKind::kQueueFileManagement:
      QueueFileManagementAction();
      return true;
  }
  ApplicationHost* application = Engine().application;
  // This is reached only for kinds not handled above. Without an application it answers false,
  // which stops the list.
  return application != nullptr && application->ExecuteProductCommand(kind_);
}

// --- ActionListController -------------------------------------------------------------------

BaseController* ActionListController::AddChild(std::unique_ptr<BaseController> child, bool append) {
  const ActionController* added = child != nullptr ? AsAction(*child) : nullptr;
  // Only click actions move: they are inserted before the first popup-opening click action, and
  // all other children are added according to append.
  if (added != nullptr && added->EventCode() == static_cast<int>(ControllerEvent::kClick) &&
      Children() != nullptr) {
    const ChildList& actions = *Children();
    for (std::size_t i = 0; i < actions.size(); ++i) {
      const ActionController* action = AsAction(*actions[i]);
      if (action != nullptr && action->OpensPopupOnClick()) return InsertChild(i, std::move(child));
    }
  }
  return BaseController::AddChild(std::move(child), append);
}

bool ActionListController::HandleEvent(ControllerEvent event) {
  ScreenStack* screens = Engine().screens;
  // The previous target is restored only when the walk finishes normally.
  BaseController* previous = screens != nullptr ? screens->EventTarget() : nullptr;
  if (screens != nullptr) screens->SetEventTarget(this);
  bool answer = true;
  // The loop stops at the first false answer. Children() is read again on each round because an
  // action may change the list.
  for (std::size_t i = 0; answer && Children() != nullptr && i < Children()->size(); ++i) {
    ActionController* action = AsAction(*(*Children())[i]);
    if (action == nullptr || action->EventCode() != static_cast<int>(event)) continue;
    if (screens != nullptr) screens->SetEventTarget(action);
    answer = action->Execute(event);
    // The action may have replaced the screen stack in the engine, so it is fetched again.
    screens = Engine().screens;
    // The action closed or replaced the screen: the walk is over, and this list may be gone.
    if (screens != nullptr && screens->EventTarget() != action) return answer;
    // If the action emptied the list, the walk ends without restoring the previous target.
    if (Children() == nullptr || Children()->empty()) return answer;
    if (screens != nullptr) screens->SetEventTarget(this);
  }
  if (screens != nullptr) screens->SetEventTarget(previous);
  return answer;
}

bool ActionListController::RunFirst(ControllerEvent event) {
  // Only the first action for the event runs, and its answer is returned; the answer is false when
  // there is no list or no matching action.
  if (Children() == nullptr) return false;
  for (const auto& child : *Children()) {
    ActionController* action = AsAction(*child);
    if (action != nullptr && action->EventCode() == static_cast<int>(event))
      return action->Execute(event);
  }
  return false;
}
