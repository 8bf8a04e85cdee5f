/*
 * Gives each button its caption and its press behaviour by command code. The constructor makes the
 * ButtonView and starts only the print button hidden. Activate dispatches on the code: print,
 * files and settings wait for the focused field to accept, a popup button runs its click actions,
 * the plus and toggle buttons change the bound member and report to the parent, and every other
 * code goes to the parent's DoCommand. Print and files buttons take their visibility from the
 * shown flag, and only popup buttons print.
 */
#include "formengine/controllers/ButtonController.h"

#include <charconv>
#include <memory>
#include <string>

#include "core/components/ModelHost.h"
#include "formengine/FormEngineContext.h"
#include "formengine/bindings/GomRef.h"
#include "formengine/print/PrintPanel.h"

namespace {

struct Caption {
  ButtonCommand command;
  MessageNumber message;
};

// The codes whose caption is a numbered message.
constexpr Caption kCaptions[] = {
    {ButtonCommand::kCalculator, 2533_msg},   {ButtonCommand::kHelp, 2531_msg},
    {ButtonCommand::kCloseProgram, 2534_msg}, {ButtonCommand::kPrint, 2529_msg},
    {ButtonCommand::kOk, 2525_msg},           {ButtonCommand::kClose, 2526_msg},
    {ButtonCommand::kNextMain, 2524_msg},     {ButtonCommand::kNext, 2524_msg},
    {ButtonCommand::kSend, 2528_msg},         {ButtonCommand::kFiles, 2532_msg},
    {ButtonCommand::kCancel, 2523_msg},       {ButtonCommand::kHistoryForward, 2521_msg},
    {ButtonCommand::kHistoryBack, 2522_msg},  {ButtonCommand::kSettings, 2530_msg},
    {ButtonCommand::kSign, 2527_msg},         {ButtonCommand::kNoteHelp, 2520_msg},
};

[[nodiscard]] bool Is(int code, ButtonCommand command) { return code == static_cast<int>(command); }

// The number a value text starts with, as the step button counts: "7" is 7, "1234,5000" 1234,
// an empty or unreadable text 0.
long long LeadingInteger(std::string_view text) {
  // from_chars accepts neither leading blanks nor a plus sign, so both are skipped here first; a
  // minus sign is still read, so "-3" gives -3.
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  if (at < text.size() && text[at] == '+') ++at;
  long long value = 0;
  // An unreadable or out-of-range number leaves the 0.
  [[maybe_unused]] const auto result =
      std::from_chars(text.data() + at, text.data() + text.size(), value);
  // from_chars stops at the first non-digit, so "1234,5000" yields 1234; on failure the value is
  // left untouched, which keeps the 0.
  return value;
}

}  // namespace

// Linear search of the table; kNextMain and kNext share one message, and codes not listed (popup,
// plus, left, right, toggle) answer nothing.
std::optional<MessageNumber> ButtonCaptionMessage(int commandCode) {
  for (const Caption& caption : kCaptions)
    if (Is(commandCode, caption.command)) return caption.message;
  return std::nullopt;
}

bool FocusedInputCommits() {
  BaseView* focused = Engine().focusedView;
  // The view commits its own current text; with no focused view there is nothing to commit, so the
  // press goes ahead.
  return focused == nullptr || focused->CommitInput(std::nullopt, true);
}

ButtonController::ButtonController(int commandCode)
    : commandCode_(commandCode), shown_(!Is(commandCode, ButtonCommand::kPrint)) {
  SetView(std::make_unique<ButtonView>(*this));
}

void ButtonController::UseCaptionMessage() {
  if (const std::optional<MessageNumber> message = ButtonCaptionMessage(commandCode_))
    SetText(ModelMessageText(*message));
}

bool ButtonController::UpdateState(bool& hasData, BaseController** rowLabel) {
  // Every code except print and files takes the ordinary binding-driven state.
  if (!Is(commandCode_, ButtonCommand::kPrint) && !Is(commandCode_, ButtonCommand::kFiles))
    return BaseController::UpdateState(hasData, rowLabel);
  hasData = HasDataRef();
  for (std::size_t i = 0; Children() != nullptr && i < Children()->size(); ++i) {
    bool childHasData = false;
    // Children are brought up to date, but their answers do not affect this button's visibility.
    [[maybe_unused]] const bool shown = (*Children())[i]->UpdateState(childHasData, rowLabel);
  }
  if (BaseView* view = View()) {
    if (shown_) {
      view->Show();
    } else {
      view->Hide();
    }
    // An enabled binding that does not resolve leaves the view's enabled state as it was.
    if (GOMREF* enabled = EnabledRef(); enabled != nullptr && enabled->Resolves()) {
      if (enabled->IsTrue()) {
        view->Enable();
      } else {
        view->Disable();
      }
    }
  }
  return shown_;
}

bool ButtonController::Activate(Activation /*how*/) {
  switch (static_cast<ButtonCommand>(commandCode_)) {
    case ButtonCommand::kPrint:
    case ButtonCommand::kFiles:
    case ButtonCommand::kSettings:
      return RunWhenFocusedAccepts();
    case ButtonCommand::kPopup:
      return RunPopup();
    case ButtonCommand::kPlus:
      return AddOne();
    case ButtonCommand::kToggle:
      return Toggle();
    default:
      return PassToContainer();
  }
}

bool ButtonController::PassToContainer() {
  // Without a parent the press fails; a parent that is not a ButtonContainer lets the press go
  // through as accepted.
  if (Parent() == nullptr) return false;
  auto* container = dynamic_cast<ButtonContainer*>(Parent());
  return container == nullptr || container->DoCommand(commandCode_);
}

bool ButtonController::RunWhenFocusedAccepts() {
  if (!FocusedViewAccepts()) {
    engine::ShowQueued();
    return false;
  }
  return PassToContainer();
}

bool ButtonController::RunPopup() {
  // The edit is committed first so the click actions see the committed value.
  if (!FocusedInputCommits()) return false;
  if (BaseView* view = View()) {
    // The press counts even when the button cannot take the focus.
    [[maybe_unused]] const bool focused = view->Activate();
  }
  // The click actions open the popup; those that refuse leave their messages.
  const bool opened = HandleEvent(ControllerEvent::kClick);
  if (!opened) engine::ShowQueued();
  return opened;
}

bool ButtonController::AddOne() {
  if (!FocusedInputCommits()) return false;
  if (BaseView* view = View()) {
    // The press counts even when the button cannot take the focus.
    [[maybe_unused]] const bool focused = view->Activate();
  }
  GOMREF* ref = DataRef();
  if (ref == nullptr) return false;
  // A member showing "7" becomes "8"; an empty or unreadable value becomes "1".
  const std::string next = std::to_string(LeadingInteger(ref->ValueText().text) + 1);
  // Validating before setting means a refused text leaves the member unchanged.
  if (!ref->ValidateText(next, this) || !ref->SetFromText(next, this)) return false;
  return Parent() == nullptr || Parent()->OnChildActivated(this);
}

bool ButtonController::Toggle() {
  GOMREF* ref = DataRef();
  if (ref == nullptr) return false;
  const bool wasTrue = ref->IsTrue();
  // True becomes 0 and false becomes 1; the view is then deselected or focused to match the new
  // value.
  if (!ref->SetFromNumber(wasTrue ? 0 : 1, this)) return false;
  if (BaseView* view = View()) {
    if (wasTrue) {
      view->Deselect();
    } else {
      view->Focus();
    }
  }
  return Parent() == nullptr || Parent()->OnChildActivated(this);
}

bool ButtonController::RenderPrint(PrintPanelController* panel, int& /*boundCount*/,
                                   int& /*filledCount*/) {
  // Only a visible popup button with a non-empty caption prints.
  if (panel == nullptr || !Is(commandCode_, ButtonCommand::kPopup) || !IsVisible()) return false;
  const std::string caption = ViewText();
  if (caption.empty()) return false;
  ::Cursor& cursor = panel->Cursor();
  // The cursor keeps its column and moves down by this button's row before the caption is placed
  // at the button's column.
  cursor.MoveTo(cursor.Column(), cursor.Row() + Row());
  panel->AddText(caption, 0, Column(), 0, 0, 0, true);
  return true;
}
