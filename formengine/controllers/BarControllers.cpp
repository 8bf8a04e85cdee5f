#include "formengine/controllers/BarControllers.h"

#include <memory>
#include <vector>

#include "core/iface/PlatformFactory.h"
#include "formengine/FormEngineContext.h"
#include "formengine/controllers/ButtonController.h"
#include "formengine/views/BarViews.h"

namespace {

struct ToolbarButton {
  int step;  // columns the cursor advances before the button is placed
  ButtonCommand command;
};

// ORDER: the toolbar's buttons from left to right (columns 3, 17, 31, 53, 65, 79).
constexpr ToolbarButton kToolbarButtons[] = {
    {3, ButtonCommand::kCloseProgram}, {14, ButtonCommand::kSettings},
    {14, ButtonCommand::kCalculator},  {22, ButtonCommand::kHelp},
    {12, ButtonCommand::kPrint},       {14, ButtonCommand::kFiles},
};

[[nodiscard]] bool Is(int code, ButtonCommand command) { return code == static_cast<int>(command); }

// Opens a screen from the toolbar once the focused field took over its edit.
template <typename Open>
void OpenAfterCommit(Open open) {
  if (!FocusedInputCommits()) return;
  ScreenStack* screens = Engine().screens;
  // A screen that does not open says so through the queue.
  [[maybe_unused]] const bool opened = screens != nullptr && open(*screens);
}

}  // namespace

// --- ToolbarController ----------------------------------------------------------------------

ToolbarController::ToolbarController() {
  SetView(std::make_unique<ToolbarView>(*this));
  ::Cursor& cursor = Cursor();
  cursor.Reset();
  for (const ToolbarButton& button : kToolbarButtons) {
    cursor.Advance(button.step);
    auto* added = static_cast<ButtonController*>(
        AddChild(std::make_unique<ButtonController>(static_cast<int>(button.command)), true));
    if (button.command == ButtonCommand::kPrint) printButton_ = added;
    if (button.command == ButtonCommand::kFiles) fileButton_ = added;
  }
}

ButtonController* ToolbarController::Button(ToolbarCommand command) const {
  switch (command) {
    case ToolbarCommand::kPrint:
      return printButton_;
    case ToolbarCommand::kFile:
      return fileButton_;
  }
  return nullptr;
}

ButtonController* ToolbarController::MarkButton(ToolbarCommand command, bool shown) {
  ButtonController* button = Button(command);
  if (button != nullptr) button->SetShownFlag(shown);
  return button;
}

bool ToolbarController::IsButtonReady(ToolbarCommand command) const {
  const ButtonController* button = Button(command);
  return button != nullptr && button->View() != nullptr && button->View()->IsShown();
}

bool ToolbarController::DoCommand(int commandCode) {
  switch (static_cast<ButtonCommand>(commandCode)) {
    case ButtonCommand::kCalculator:
      if (AbstractPlatformFactory* factory = GetPlatformFactory())
        factory->ShowHelpOrCalculator(0, "");
      break;
    case ButtonCommand::kHelp:
      if (BaseView* view = View()) view->ShowHelp();
      break;
    case ButtonCommand::kCloseProgram:
      if (BaseView* view = View()) {
        // A refused close leaves the program as it was.
        [[maybe_unused]] const bool closing = view->RequestClose();
      }
      break;
    case ButtonCommand::kPrint:
      OpenAfterCommit([](ScreenStack& screens) { return screens.OpenPopupScreen("PRINT", {}); });
      break;
    case ButtonCommand::kFiles:
      OpenAfterCommit([](ScreenStack& screens) { return screens.OpenFileScreen(); });
      break;
    case ButtonCommand::kSettings:
      OpenAfterCommit([](ScreenStack& screens) { return screens.OpenPopupScreen("SETTINGS", {}); });
      break;
    default:
      break;
  }
  return true;  // the toolbar takes every command
}

// --- CommitController -----------------------------------------------------------------------

CommitController::CommitController(BaseController* screen) : screen_(screen) {
  SetView(std::make_unique<CommitView>(*this));
}

void CommitController::Build(int screenFlags) {
  flags_ = screenFlags;
  ScreenStack* screens = Engine().screens;
  const bool onMainScreen = screens == nullptr || screens->CurrentScreen() == screens->MainScreen();

  std::vector<ButtonCommand> buttons;
  if (!onMainScreen && (screenFlags & ScreenFlags::kCancel) != 0)
    buttons.push_back(ButtonCommand::kCancel);
  if (screens != nullptr && screens->HasOlderHistory())
    buttons.push_back(ButtonCommand::kHistoryBack);
  if (screens != nullptr && screens->HasNewerHistory())
    buttons.push_back(ButtonCommand::kHistoryForward);
  if ((screenFlags & ScreenFlags::kNext) != 0) {
    buttons.push_back(onMainScreen ? ButtonCommand::kNextMain : ButtonCommand::kNext);
  } else if ((screenFlags & ScreenFlags::kClose) != 0) {
    buttons.push_back(ButtonCommand::kClose);
  } else if ((screenFlags & ScreenFlags::kSign) != 0) {
    buttons.push_back(ButtonCommand::kSign);
  } else if ((screenFlags & ScreenFlags::kSend) != 0) {
    buttons.push_back(ButtonCommand::kSend);
  } else {
    buttons.push_back(ButtonCommand::kOk);
  }
  if (KeepsButtons(buttons)) return;
  DeleteChildren();
  for (const ButtonCommand button : buttons)
    AddChild(std::make_unique<ButtonController>(static_cast<int>(button)), true);
  CreateView();
}

bool CommitController::KeepsButtons(const std::vector<ButtonCommand>& buttons) {
  // Most switches ask for the buttons the bar holds, and making a button composes its pictures.
  // A focused button is made anew all the same: the toolkit's focus would stay on the kept one,
  // outside the next screen's content, where a reader's walk would meet it first.
  const ChildList* children = Children();
  if (children == nullptr || children->size() != buttons.size() || View() == nullptr ||
      View()->Control() == nullptr)
    return false;
  const BaseView* focused = BaseView::FocusedView();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const auto* child = dynamic_cast<const ButtonController*>((*children)[i].get());
    if (child == nullptr || child->CommandCode() != static_cast<int>(buttons[i]) ||
        child->View() == nullptr || child->View()->Control() == nullptr || child->View() == focused)
      return false;
  }
  // Started afresh as new ones would be: enabled, their content to come at the next show.
  for (const auto& child : *children) {
    BaseView* view = child->View();
    view->Enable();
    view->MarkLayoutPending();
  }
  return true;
}

bool CommitController::DoCommand(int commandCode) {
  ScreenStack* screens = Engine().screens;
  if (Is(commandCode, ButtonCommand::kClose)) {
    if (BaseView* view = View()) {
      // A refused close leaves the program as it was.
      [[maybe_unused]] const bool closing = view->RequestClose();
    }
    return true;
  }
  if (screens == nullptr) return true;
  // What the screen answers is its own business: it shows its messages itself.
  [[maybe_unused]] bool done = true;
  switch (static_cast<ButtonCommand>(commandCode)) {
    case ButtonCommand::kOk:
      done = screens->Accept();
      break;
    case ButtonCommand::kNextMain:
    case ButtonCommand::kNext:
    case ButtonCommand::kSend:
    case ButtonCommand::kSign:
      done = screens->DefaultAction();
      break;
    case ButtonCommand::kCancel:
      done = screens->Cancel();
      break;
    case ButtonCommand::kHistoryForward:
      done = screens->HistoryForward();
      break;
    case ButtonCommand::kHistoryBack:
      done = screens->HistoryBack();
      break;
    default:
      break;
  }
  return true;  // the bar takes every command
}
