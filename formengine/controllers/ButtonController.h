#pragma once
// Buttons: a command code decides the caption and what a press does.
//   ButtonController   toolbar and commit-bar commands go to the container (a ButtonContainer's
//                      DoCommand), a popup button runs its click actions, the step buttons count
//                      or toggle the bound member
//     view: ButtonView (its control made by the factory with the code and the caption)
#include <optional>
#include <string_view>

#include "core/text/MessageNumber.h"
#include "formengine/controllers/BaseController.h"
#include "formengine/views/ButtonView.h"

// The command codes of the buttons (the numbers are the scripts' and the platform's).
enum class ButtonCommand : int {
  kCalculator = 1,  // toolbar
  kHelp = 2,
  kCloseProgram = 4,
  kPrint = 8,      // starts hidden
  kOk = 16,        // commit bar: "ok"
  kClose = 32,     // "afsluiten"
  kNextMain = 64,  // "verder" on the main screen
  kNext = 65,      // "verder" elsewhere
  kSend = 128,     // "verzenden"
  kFiles = 512,    // toolbar
  kPopup = 1024,   // opens a popup screen through its click actions
  kCancel = 2048,  // "annuleren"
  kHistoryForward = 16384,
  kHistoryBack = 16385,
  kSettings = 16386,  // toolbar
  kSign = 32768,      // "ondertekenen"
  kPlus = 32769,      // adds one to the bound number
  kLeft = 32770,
  kRight = 32771,
  kToggle = 32773,    // toggles the bound truth value
  kNoteHelp = 32774,  // the note's help button
};

// The caption message of a command code; nothing for the codes whose caption the script gives.
std::optional<MessageNumber> ButtonCaptionMessage(int commandCode);

// What a button asks of the container it sits in: to carry out its command (the toolbar, the
// commit bar, the note ...). A press in a container without commands goes through.
class ButtonContainer {
 public:
  virtual ~ButtonContainer() = default;
  [[nodiscard, gnu::warn_unused_result]] virtual bool DoCommand(int commandCode) = 0;
};

class ButtonController : public BaseController, public ButtonOwner {
 public:
  explicit ButtonController(int commandCode);

  // The toolbar's print and file buttons are shown by their shown flag, not by the bindings.
  [[nodiscard, gnu::warn_unused_result]] bool UpdateState(bool& hasData,
                                                          BaseController** rowLabel) override;
  [[nodiscard, gnu::warn_unused_result]] bool Activate(Activation how) override;
  // Only a visible popup button with a caption prints: its caption.
  [[nodiscard, gnu::warn_unused_result]] bool RenderPrint(PrintPanelController* panel,
                                                          int& boundCount,
                                                          int& filledCount) override;

  int CommandCode() const override { return commandCode_; }
  // The caption message of the command, when it has one, becomes the text.
  void UseCaptionMessage() override;
  [[nodiscard]] bool IsShownFlag() const { return shown_; }
  void SetShownFlag(bool shown) { shown_ = shown; }

 private:
  // Toolbar commands that open a screen: only when the focused field lets the focus go.
  [[nodiscard]] bool RunWhenFocusedAccepts();
  [[nodiscard]] bool RunPopup();
  [[nodiscard]] bool AddOne();
  [[nodiscard]] bool Toggle();
  [[nodiscard]] bool PassToContainer();

  int commandCode_;
  bool shown_;
};

// The focused field takes over its edit before a button acts; true when nothing has the focus.
// A refusal shows the messages it queued.
[[nodiscard]] bool FocusedInputCommits();
