#pragma once
// Doubles of what the form engine's controllers, views and bindings reach outside themselves,
// and small controllers and views to build trees with. Link tests/formengine/EngineDoubles.cpp
// into the test binary; EngineTestContext installs everything for one test:
//
//   class MyTest : public ::testing::Test {
//     EngineTestContext engine;   // engine.factory, engine.screens, engine.queue ...
//   };
//
// Nothing here pretends to be a screen: the doubles record what they are asked and answer what
// the test sets.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/root/CGOM.h"
#include "core/util/ProgramContext.h"
#include "formengine/FormEngineContext.h"
#include "formengine/controllers/BaseController.h"
#include "formengine/controllers/GroupControllers.h"
#include "formengine/views/BaseView.h"
#include "formengine/views/ContainerViews.h"
#include "tests/support/RecordingPlatformFactory.h"

// --- views and controllers ----------------------------------------------------------------------

// A field: a text input whose content is the nearest data binding's value text.
class FieldView : public BaseView {
 public:
  using BaseView::BaseView;
  void CreateControl() override;
  void UpdateControl() override;
  // Display form: a trailing " EUR"; raw form: without it.
  void UnformatText(std::string& text) override;
  int updates = 0;
};

// A label: a text of its own.
class LabelTextView : public BaseViewText {
 public:
  using BaseViewText::BaseViewText;
  void CreateControl() override;
};

// A controller with a FieldView (or none) that records what reaches it.
class TestController : public BaseController {
 public:
  enum class ViewKind { kField, kLabel, kPanel, kRow, kFrame, kGroup, kNone };
  explicit TestController(std::string name, ViewKind kind = ViewKind::kField);

  void Refresh() override;
  [[nodiscard, gnu::warn_unused_result]] bool AcceptInput(
      std::optional<std::string_view> text) override;
  [[nodiscard, gnu::warn_unused_result]] bool OnChildActivated(BaseController* child) override;
  BaseController* RowLabel() override { return rowLabel; }

  // Adds a child made in place and answers it.
  TestController& Add(std::string childName, ViewKind kind = ViewKind::kField);

  std::string name;
  int refreshes = 0;
  bool acceptAnswer = true;  // what AcceptInput answers (the base passes it up)
  bool ownsInput = false;    // AcceptInput answers itself instead of asking the parent
  std::vector<std::string> accepted;
  std::vector<std::string> activations;  // names of the children reported ("?": not a test one)
  BaseController* rowLabel = nullptr;
};

// A radio item with its caption as view text and a radio control from the factory.
class TestRadioItem : public ChoiceItemController {
 public:
  explicit TestRadioItem(std::string name);
  std::string name;
};

// An action list that records the events it gets and answers what the test sets.
class RecordingActionList : public ActionListBase {
 public:
  explicit RecordingActionList(std::vector<std::string>& log, std::string owner)
      : log_(log), owner_(std::move(owner)) {}
  [[nodiscard, gnu::warn_unused_result]] bool HandleEvent(ControllerEvent event) override;
  [[nodiscard, gnu::warn_unused_result]] bool RunFirst(ControllerEvent event) override;

  // Per event: the answer, and an optional side effect (an action that closes the screen ...).
  std::optional<ControllerEvent> refuse;
  std::function<void()> onEvent;

 private:
  std::vector<std::string>& log_;
  std::string owner_;
};

// A check controller that answers what the test sets and records that it ran.
class RecordingCheck : public BaseController {
 public:
  explicit RecordingCheck(std::vector<std::string>& log, std::string owner)
      : log_(log), owner_(std::move(owner)) {}
  [[nodiscard, gnu::warn_unused_result]] bool UpdateState(bool& hasData,
                                                          BaseController** rowLabel) override;
  bool finds = false;

 private:
  std::vector<std::string>& log_;
  std::string owner_;
};

// Makes the parts above for every controller; `log` collects "<owner>:<event>" lines.
class TestParts : public ControllerParts {
 public:
  std::unique_ptr<BaseController> MakeCheckController(BaseController& owner) override;
  std::unique_ptr<ActionListBase> MakeActionList(BaseController& owner) override;
  std::unique_ptr<BaseController> MakeInstruction(BaseController& element) override;
  // A TestRadioItem named "<group>.item<n>" (null while `radioItems` is off).
  std::unique_ptr<ChoiceItemController> MakeRadioItem(BaseController& group) override;

  std::vector<std::string> log;
  bool radioItems = true;
};

// --- the seams ----------------------------------------------------------------------------------

class RecordingScreens : public ScreenStack {
 public:
  BaseController* CurrentScreen() override { return current; }
  BaseController* MainScreen() override { return main; }
  BaseController* EventTarget() override { return target; }
  void SetEventTarget(BaseController* controller) override { target = controller; }
  GomScope* ContentScope() override { return content; }
  void ReevaluateBindings() override { calls.push_back("ReevaluateBindings"); }
  void ForgetView(const BaseView* view) override;
  bool Accept() override;
  bool DefaultAction() override;
  bool Cancel() override;
  bool ConfirmLeave() override;
  bool HasNewerHistory() override { return newer; }
  bool HistoryForward() override;
  bool HasOlderHistory() override { return older; }
  bool HistoryBack() override;
  // Recorded as "OpenPopupScreen <name>" with " <scope path>" when there is one.
  bool OpenPopupScreen(std::string_view name, std::string_view scopePath) override;
  bool OpenFileScreen() override;
  // Recorded as "OpenFileManagerScreen" with " <name>" when there is one.
  bool OpenFileManagerScreen(std::optional<std::string_view> fileName) override;
  void CloseScreenRefreshPrevious() override;
  void CloseFileManagerScreen(bool refresh) override;
  BaseController* ContentPanel() override { return panel; }
  bool SwitchFocusArea(bool direction) override;
  bool IsToolbarButtonReady(ToolbarCommand command) override;
  BaseController* NoteInstruction() override { return note; }
  void HideNote() override;
  bool HasNote() override { return hasNote; }
  // Recorded as "SetNoteText <text>".
  void SetNoteText(std::string_view text) override;
  // Recorded as "ShowNoteInstruction"; the note then shows the instruction, or hides it when it
  // showed it already.
  void ShowNoteInstruction(BaseController& instruction) override;
  std::optional<std::string> ContentScreenName() override { return contentScreenName; }

  BaseController* current = nullptr;
  BaseController* main = nullptr;
  BaseController* target = nullptr;
  GomScope* content = nullptr;
  BaseController* panel = nullptr;
  BaseController* note = nullptr;
  bool hasNote = false;
  std::optional<std::string> contentScreenName;
  bool newer = false;
  bool older = false;
  bool printReady = false;
  bool fileReady = false;
  bool cancelAnswer = true;
  bool leaveAnswer = true;
  std::vector<std::string> calls;
  std::vector<const BaseView*> forgotten;
  // Runs after each recorded call with its line (a screen closing under an action ...).
  std::function<void(const std::string& call)> onCall;

 private:
  bool Record(std::string call, bool answer = true);
};

class RecordingQueue : public MessageQueue {
 public:
  struct Entry {
    MessageKind kind;
    MessageNumber number;
    BaseController* owner;
  };
  void QueueNumbered(MessageKind kind, MessageNumber number, BaseController* owner) override;
  // Queued as one entry per number; `lists` keeps the numbers that came together.
  void QueueNumberedList(MessageKind kind, std::span<const MessageNumber> numbers,
                         BaseController* owner) override;
  void Enqueue(MessageController& message) override { fired.push_back(&message); }
  void Forget(const BaseController& controller) override;
  bool HasQueuedError() const override;
  bool HasQueuedMessages() const override { return !queued.empty() || !fired.empty(); }
  void ShowQueued() override;
  bool ShowQueuedUntilRefused() override;
  void ShowNewest() override;
  // Recorded in `discarded` (how many were dropped).
  void DiscardQueued() override {
    discarded.push_back(static_cast<int>(queued.size()));
    queued.clear();
  }
  std::vector<int> discarded;
  MessageAnswer ShowNumberedNow(MessageKind kind, ButtonSet buttons, MessageNumber number) override;
  MessageAnswer ShowTextNow(MessageKind kind, ButtonSet buttons, std::string_view title,
                            std::string_view text) override;

  std::vector<Entry> queued;                      // oldest first
  std::vector<std::vector<MessageNumber>> lists;  // of QueueNumberedList, oldest first
  std::vector<MessageController*> fired;          // screens' messages, oldest first
  std::vector<MessageNumber> shown;               // in the order shown
  std::vector<MessageAnswer> answers;             // the answers of shown messages, front first
  std::vector<std::string> questions;             // "<number>/<kind>/<buttons>" of ShowNumberedNow
  std::vector<std::string> texts;  // "<title>|<text>/<kind>/<buttons>" of ShowTextNow
  MessageAnswer NextAnswer();
};

// Records every call in `calls` ("EnableDocumentKinds 2", "BeginTransaction SCREEN" ...) and
// answers what the test sets.
class RecordingApplication : public ApplicationHost {
 public:
  // The test's root (the program's root of the test's model).
  CGOM* DataRoot() override { return CGOM::Root(); }
  bool SelectPerson(Person person) override;
  bool ReplacePlaceholders(std::string& text, int capacity, bool keepMode) override;
  bool ConfirmExit() override;
  bool BatchCopyReturns() override;
  bool BatchPrintReturns() override;
  char FileManagementChoice() override { return choice; }
  void EnableDocumentKinds(int mask) override;
  std::vector<DocumentKind> DocumentKinds() override { return documentKinds; }
  bool HasEarlierDataFolder() override;
  std::optional<std::string> FindEarlierDataFolder(int row) override;
  bool ClearReturn() override;
  void MarkTakeOverDone() override { calls.push_back("MarkTakeOverDone"); }
  bool FinishPrefill() override;
  void RefreshAfterLoad() override { calls.push_back("RefreshAfterLoad"); }
  std::string DataFolder() override { return dataFolder; }
  bool HasChosenDataFolder() override { return chosenDataFolder; }
  std::string DataFileName() override { return dataFileName; }
  void BeginTransaction(std::string_view screenName) override;
  // Recorded; with `undoLog` set they also open and end the undo log's frames.
  void RollbackTransaction() override;
  void CommitTransaction() override;
  // Recorded as "ApplyUntickRules <screen>"; runs `onUntick` first.
  bool ApplyUntickRules(std::string_view screenName) override;
  // Recorded as "SaveReturn"; answers `saveAnswer`.
  bool SaveReturn() override;
  std::string AboutText() override { return aboutText; }
  bool ExecuteProductCommand(int command) override;
  bool QueryXmlOption() override { return xmlOption; }
  // Recorded as "ExplanationText <identifier>".
  std::optional<std::string> ExplanationText(std::string_view identifier) override;

  std::vector<std::string> calls;
  bool xmlOption = false;
  bool exitAnswer = true;
  bool batchAnswer = true;
  std::optional<Person> selected;
  char choice = ' ';
  std::vector<DocumentKind> documentKinds;
  std::map<int, std::string> earlierFolders;  // by row
  bool clearAnswer = true;
  std::string dataFolder;
  bool chosenDataFolder = false;
  std::string dataFileName;
  std::string aboutText;
  std::function<void()> onUntick;
  bool saveAnswer = true;
  bool undoLog = false;
  std::map<int, bool> commandAnswers;  // of ExecuteProductCommand; true when not set
  std::map<std::string, std::string, std::less<>> explanations;  // by identifier
};

class RecordingTasks : public TaskCursor {
 public:
  BaseController* CurrentTaskEntry() override { return task; }
  void ClearCurrentTaskDone() override { ++doneCleared; }
  BaseController* task = nullptr;
  int doneCleared = 0;
};

// Everything above installed for one test, with a recording platform factory; the program's and
// the form engine's seams are put back at its end.
class EngineTestContext {
 public:
  EngineTestContext();
  ~EngineTestContext();
  EngineTestContext(const EngineTestContext&) = delete;
  EngineTestContext& operator=(const EngineTestContext&) = delete;

  // The factory's calls since the last ClearCalls, those about controls only ("#3.Show()" ...).
  std::vector<std::string> ControlCalls() const;

 private:
  ScopedProgramContext program_;
  ScopedFormEngineContext engine_;

 public:
  RecordingPlatformFactory factory;
  RecordingScreens screens;
  RecordingQueue queue;
  RecordingApplication application;
  RecordingTasks tasks;
  TestParts parts;

 private:
  ScopedPlatformFactory platform_{factory};
};

// A shown, focusable tree: creates the views and runs the state update from the root.
void ShowTree(BaseController& root);
// The control of a controller's own view (null when none).
RecordingPlatformControl* ControlOf(const BaseController& controller);
