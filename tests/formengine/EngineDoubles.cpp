/*
 * Implements the recording doubles and small test controllers and views used to build form-engine
 * trees in tests. TestController picks its view by kind and, when the installed platform factory
 * is a RecordingPlatformFactory, names the view there so the factory's call log can refer to it.
 * TestParts gives every controller an action list and a check that append "<owner>:..." lines to
 * one log they share by reference. RecordingScreens, RecordingQueue and RecordingApplication turn
 * each call into a text line and answer from fields the test sets. EngineTestContext points the
 * engine context at its own members.
 */
#include "tests/formengine/EngineDoubles.h"

#include "core/gom/TransLog.h"

#include <string>

#include "formengine/bindings/GomRef.h"

namespace {

// The event's integer value as text, so log lines read like "owner:3" rather than an event name.
std::string EventName(ControllerEvent event) { return std::to_string(static_cast<int>(event)); }

// Each kind gets a fresh view bound to the controller; kNone falls through to null, which
// TestController takes to mean no view at all.
std::unique_ptr<BaseView> MakeView(TestController& controller, TestController::ViewKind kind) {
  using Kind = TestController::ViewKind;
  switch (kind) {
    case Kind::kField:
      return std::make_unique<FieldView>(controller);
    case Kind::kLabel:
      return std::make_unique<LabelTextView>(controller);
    case Kind::kPanel:
      return std::make_unique<PanelView>(controller);
    case Kind::kRow:
      return std::make_unique<RowView>(controller);
    case Kind::kFrame:
      return std::make_unique<FrameView>(controller);
    case Kind::kGroup:
      return std::make_unique<GroupView>(controller, false);
    case Kind::kNone:
      break;
  }
  return nullptr;
}

}  // namespace

// --- views and controllers ----------------------------------------------------------------------

void FieldView::CreateControl() {
  // The early return keeps repeated calls from creating a second control; without a factory the
  // view stays without a control.
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreateTextInput(this, 40, 20, CharacterClass::kAny));
}

// Counts every call, even before a control exists, so tests can see an update was asked for.
void FieldView::UpdateControl() {
  ++updates;
  if (Control() == nullptr) return;
  // The text comes from the controller's nearest data binding; with none the control is set to an
  // empty text.
  GOMREF* ref = Controller()->NearestDataRef();
  Control()->SetText(ref != nullptr ? ref->ValueText().text : std::string());
}

// Drops exactly one trailing " EUR": "12 EUR" becomes "12", while "12EUR" and "12 EUR " stay as
// they are.
void FieldView::UnformatText(std::string& text) {
  constexpr std::string_view kSuffix = " EUR";
  if (text.ends_with(kSuffix)) text.resize(text.size() - kSuffix.size());
}

namespace {
// A view whose control is a radio from the factory, with the same create-once guard as FieldView.
class RadioTextView : public BaseViewText {
 public:
  using BaseViewText::BaseViewText;
  void CreateControl() override {
    if (Control() != nullptr) return;
    BaseView::CreateControl();
    if (AbstractPlatformFactory* factory = Factory())
      AdoptControl(factory->CreateRadio(this, 0, 0));
  }
};
}  // namespace

// The view is named while this constructor still holds it, because SetView takes the ownership
// away.
TestRadioItem::TestRadioItem(std::string itemName) : name(std::move(itemName)) {
  auto view = std::make_unique<RadioTextView>(*this);
  // Naming happens only when the installed factory is a recording one; otherwise the view stays
  // unnamed.
  if (auto* factory = dynamic_cast<RecordingPlatformFactory*>(GetPlatformFactory()))
    factory->NameView(view.get(), name);
  SetView(std::move(view));
}

void LabelTextView::CreateControl() {
  if (Control() != nullptr) return;
  BaseView::CreateControl();
  if (AbstractPlatformFactory* factory = Factory())
    AdoptControl(factory->CreateLabel(this, 30, 0, 2));
}

// With kNone no view is set; otherwise the view is named (recording factory only) and then handed
// to the controller.
TestController::TestController(std::string controllerName, ViewKind kind)
    : name(std::move(controllerName)) {
  if (std::unique_ptr<BaseView> view = MakeView(*this, kind)) {
    if (AbstractPlatformFactory* factory = GetPlatformFactory();
        factory != nullptr && dynamic_cast<RecordingPlatformFactory*>(factory) != nullptr)
      static_cast<RecordingPlatformFactory*>(factory)->NameView(view.get(), name);
    SetView(std::move(view));
  }
}

// Counts the call before the base refresh runs.
void TestController::Refresh() {
  ++refreshes;
  BaseController::Refresh();
}

// Each call is recorded, with "(view)" when no text came. With ownsInput the base is never asked;
// otherwise a false acceptAnswer short-circuits so the base never runs, and a true one answers the
// base's result.
bool TestController::AcceptInput(std::optional<std::string_view> text) {
  accepted.push_back(text ? std::string(*text) : std::string("(view)"));
  if (ownsInput) return acceptAnswer;
  return acceptAnswer && BaseController::AcceptInput(text);
}

// A child that is not a TestController, null included, is recorded as "?"; the base still decides
// the answer.
bool TestController::OnChildActivated(BaseController* child) {
  const auto* test = dynamic_cast<const TestController*>(child);
  activations.push_back(test != nullptr ? test->name : std::string("?"));
  return BaseController::OnChildActivated(child);
}

// The static_cast relies on AddChild returning the TestController just passed in.
TestController& TestController::Add(std::string childName, ViewKind kind) {
  return static_cast<TestController&>(
      *AddChild(std::make_unique<TestController>(std::move(childName), kind), true));
}

// Logs "<owner>:<event number>", then runs the onEvent hook; only the event equal to refuse is
// refused, so with refuse unset every event is accepted.
bool RecordingActionList::HandleEvent(ControllerEvent event) {
  log_.push_back(owner_ + ":" + EventName(event));
  if (onEvent) onEvent();
  return refuse != event;
}

// Logged with "first" and without running onEvent.
bool RecordingActionList::RunFirst(ControllerEvent event) {
  log_.push_back(owner_ + ":first " + EventName(event));
  return refuse != event;
}

// Always reports no data, leaves rowLabel untouched and answers finds.
bool RecordingCheck::UpdateState(bool& hasData, BaseController** /*rowLabel*/) {
  hasData = false;
  log_.push_back(owner_ + ":check");
  return finds;
}

namespace {
// "?" for an owner that is not a TestController.
std::string OwnerName(const BaseController& owner) {
  const auto* test = dynamic_cast<const TestController*>(&owner);
  return test != nullptr ? test->name : std::string("?");
}
}  // namespace

// The check and the action list keep a reference to `log`, so this TestParts must outlive the
// parts it makes.
std::unique_ptr<BaseController> TestParts::MakeCheckController(BaseController& owner) {
  return std::make_unique<RecordingCheck>(log, OwnerName(owner));
}

std::unique_ptr<ActionListBase> TestParts::MakeActionList(BaseController& owner) {
  return std::make_unique<RecordingActionList>(log, OwnerName(owner));
}

// A label controller named "<element>.instruction".
std::unique_ptr<BaseController> TestParts::MakeInstruction(BaseController& element) {
  return std::make_unique<TestController>(OwnerName(element) + ".instruction",
                                          TestController::ViewKind::kLabel);
}

// The name counts the group's children at the time: a group with two children gets "item2", and a
// group with no child list gets "item0".
std::unique_ptr<ChoiceItemController> TestParts::MakeRadioItem(BaseController& group) {
  if (!radioItems) return nullptr;
  const std::size_t count = group.Children() != nullptr ? group.Children()->size() : 0;
  return std::make_unique<TestRadioItem>("item" + std::to_string(count));
}

// --- the seams ----------------------------------------------------------------------------------

void RecordingScreens::ForgetView(const BaseView* view) { forgotten.push_back(view); }

// The line is stored before onCall runs, so the hook already sees it in calls; the default answer
// is true.
bool RecordingScreens::Record(std::string call, bool answer) {
  calls.push_back(call);
  if (onCall) onCall(call);
  return answer;
}

bool RecordingScreens::Accept() { return Record("Accept"); }

bool RecordingScreens::DefaultAction() { return Record("DefaultAction"); }

// Cancel and ConfirmLeave answer from their fields; the other recorded screen calls answer true.
bool RecordingScreens::Cancel() { return Record("Cancel", cancelAnswer); }

bool RecordingScreens::ConfirmLeave() { return Record("ConfirmLeave", leaveAnswer); }

bool RecordingScreens::HistoryForward() { return Record("HistoryForward"); }

bool RecordingScreens::HistoryBack() { return Record("HistoryBack"); }

// For example name "Main" with scope "a.b" records "OpenPopupScreen Main a.b".
bool RecordingScreens::OpenPopupScreen(std::string_view name, std::string_view scopePath) {
  std::string call = "OpenPopupScreen " + std::string(name);
  if (!scopePath.empty()) call += " " + std::string(scopePath);
  return Record(std::move(call));
}

bool RecordingScreens::OpenFileScreen() { return Record("OpenFileScreen"); }

bool RecordingScreens::OpenFileManagerScreen(std::optional<std::string_view> fileName) {
  return Record("OpenFileManagerScreen" + (fileName ? " " + std::string(*fileName) : ""));
}

void RecordingScreens::CloseScreenRefreshPrevious() { Record("CloseScreenRefreshPrevious"); }

void RecordingScreens::CloseFileManagerScreen(bool refresh) {
  Record(std::string("CloseFileManagerScreen ") + (refresh ? "1" : "0"));
}

bool RecordingScreens::SwitchFocusArea(bool direction) {
  return Record(std::string("SwitchFocusArea ") + (direction ? "1" : "0"));
}

// kPrint answers printReady; every other command answers fileReady.
bool RecordingScreens::IsToolbarButtonReady(ToolbarCommand command) {
  return command == ToolbarCommand::kPrint ? printReady : fileReady;
}

// The note calls push straight to calls, bypassing Record, so onCall does not run for them.
void RecordingScreens::HideNote() {
  calls.push_back("HideNote");
  note = nullptr;
}

void RecordingScreens::SetNoteText(std::string_view text) {
  calls.push_back("SetNoteText " + std::string(text));
}

// Showing the same instruction twice hides the note again.
void RecordingScreens::ShowNoteInstruction(BaseController& instruction) {
  calls.push_back("ShowNoteInstruction");
  note = note == &instruction ? nullptr : &instruction;
}

void RecordingQueue::QueueNumbered(MessageKind kind, MessageNumber number, BaseController* owner) {
  queued.push_back({kind, number, owner});
}

// Each number also becomes its own queued entry, all with the same kind and owner.
void RecordingQueue::QueueNumberedList(MessageKind kind, std::span<const MessageNumber> numbers,
                                       BaseController* owner) {
  lists.emplace_back(numbers.begin(), numbers.end());
  for (const MessageNumber number : numbers) queued.push_back({kind, number, owner});
}

// Fired messages are removed by address; queued entries of the controller stay queued and only
// lose their owner.
void RecordingQueue::Forget(const BaseController& controller) {
  // Addresses only: the controller may be half gone.
  std::erase_if(fired, [&controller](const MessageController* message) {
    return static_cast<const void*>(message) == static_cast<const void*>(&controller);
  });
  for (Entry& entry : queued)
    if (entry.owner == &controller) entry.owner = nullptr;
}

// Only the newest number is shown and the rest are dropped: queued 5, 7, 9 shows 9 and leaves the
// queue empty.
void RecordingQueue::ShowNewest() {
  if (!queued.empty()) shown.push_back(queued.back().number);
  queued.clear();
}

MessageAnswer RecordingQueue::ShowTextNow(MessageKind kind, ButtonSet buttons,
                                          std::string_view title, std::string_view text) {
  texts.push_back(std::string(title) + "|" + std::string(text) + "/" +
                  std::to_string(static_cast<int>(kind)) + "/" +
                  std::to_string(static_cast<int>(buttons)));
  return NextAnswer();
}

bool RecordingQueue::HasQueuedError() const {
  for (const Entry& entry : queued)
    if (entry.kind == MessageKind::kError) return true;
  return false;
}

// Answers are consumed front first; once none are left every message is answered kOk.
MessageAnswer RecordingQueue::NextAnswer() {
  if (answers.empty()) return MessageAnswer::kOk;
  const MessageAnswer next = answers.front();
  answers.erase(answers.begin());
  return next;
}

// Pops from the back, so the newest shows first: queued 5, 7 is shown as 7, 5.
void RecordingQueue::ShowQueued() {
  while (!queued.empty()) {
    shown.push_back(queued.back().number);
    queued.pop_back();
  }
}

// Each shown message consumes one answer; kNo or kCancel drops the rest and answers false. Queued
// 1, 2, 3 with answers kOk, kNo shows 3 and 2, drops 1, and returns false.
bool RecordingQueue::ShowQueuedUntilRefused() {
  while (!queued.empty()) {
    shown.push_back(queued.back().number);
    queued.pop_back();
    const MessageAnswer answer = NextAnswer();
    if (answer == MessageAnswer::kNo || answer == MessageAnswer::kCancel) {
      queued.clear();
      return false;
    }
  }
  return true;
}

MessageAnswer RecordingQueue::ShowNumberedNow(MessageKind kind, ButtonSet buttons,
                                              MessageNumber number) {
  questions.push_back(std::to_string(number) + "/" + std::to_string(static_cast<int>(kind)) + "/" +
                      std::to_string(static_cast<int>(buttons)));
  return NextAnswer();
}

// Keeps the person and always succeeds.
bool RecordingApplication::SelectPerson(Person person) {
  selected = person;
  return true;
}

// Only the first "@@" is replaced; capacity only appears in the recorded line.
bool RecordingApplication::ReplacePlaceholders(std::string& text, int capacity, bool keepMode) {
  calls.push_back("ReplacePlaceholders " + std::to_string(capacity) + (keepMode ? " keep" : ""));
  const auto at = text.find("@@");
  if (at != std::string::npos) text.replace(at, 2, "<filled>");
  return true;
}

bool RecordingApplication::ConfirmExit() {
  calls.push_back("ConfirmExit");
  return exitAnswer;
}

bool RecordingApplication::BatchCopyReturns() {
  calls.push_back("BatchCopyReturns");
  return batchAnswer;
}

bool RecordingApplication::BatchPrintReturns() {
  calls.push_back("BatchPrintReturns");
  return batchAnswer;
}

// A kind is enabled when its mask shares a bit with the given one: mask 2 enables kinds with mask
// 2 or 3 and disables mask 1; mask 0 disables all.
void RecordingApplication::EnableDocumentKinds(int mask) {
  calls.push_back("EnableDocumentKinds " + std::to_string(mask));
  for (DocumentKind& kind : documentKinds) kind.enabled = (kind.kindMask & mask) != 0;
}

// Rows that are negative or past the document kinds are skipped; no call is recorded here.
bool RecordingApplication::HasEarlierDataFolder() {
  for (const auto& [row, folder] : earlierFolders)
    if (row >= 0 && static_cast<std::size_t>(row) < documentKinds.size() &&
        documentKinds[static_cast<std::size_t>(row)].enabled)
      return true;
  return false;
}

// The call is recorded even when no folder is set for the row.
std::optional<std::string> RecordingApplication::FindEarlierDataFolder(int row) {
  calls.push_back("FindEarlierDataFolder " + std::to_string(row));
  const auto at = earlierFolders.find(row);
  if (at == earlierFolders.end()) return std::nullopt;
  return at->second;
}

bool RecordingApplication::ClearReturn() {
  calls.push_back("ClearReturn");
  return clearAnswer;
}

bool RecordingApplication::FinishPrefill() {
  calls.push_back("FinishPrefill");
  return true;
}

// onUntick runs before the line is recorded, so the hook does not see it in calls.
bool RecordingApplication::ApplyUntickRules(std::string_view screenName) {
  if (onUntick) onUntick();
  calls.push_back("ApplyUntickRules " + std::string(screenName));
  return true;
}

bool RecordingApplication::SaveReturn() {
  calls.push_back("SaveReturn");
  return saveAnswer;
}

// The undo-log frame is touched only when undoLog is set; rollback passes false, commit passes
// true.
void RecordingApplication::RollbackTransaction() {
  calls.push_back("RollbackTransaction");
  if (undoLog) TransLogEnd(false);
}

void RecordingApplication::CommitTransaction() {
  calls.push_back("CommitTransaction");
  if (undoLog) TransLogEnd(true);
}

void RecordingApplication::BeginTransaction(std::string_view screenName) {
  calls.push_back("BeginTransaction " + std::string(screenName));
  if (undoLog) TransLogBegin();
}

// Commands with no answer set succeed.
bool RecordingApplication::ExecuteProductCommand(int command) {
  calls.push_back("ExecuteProductCommand " + std::to_string(command));
  const auto at = commandAnswers.find(command);
  return at == commandAnswers.end() || at->second;
}

// The std::less<> map allows looking up a string_view without building a string.
std::optional<std::string> RecordingApplication::ExplanationText(std::string_view identifier) {
  calls.push_back("ExplanationText " + std::string(identifier));
  const auto at = explanations.find(identifier);
  if (at == explanations.end()) return std::nullopt;
  return at->second;
}

// Focused view and current scope are cleared so each test starts with neither.
EngineTestContext::EngineTestContext() {
  FormEngineContext& engine = Engine();
  engine.application = &application;
  engine.screens = &screens;
  engine.tasks = &tasks;
  engine.messages = &queue;
  engine.parts = &parts;
  engine.focusedView = nullptr;
  engine.currentScope = nullptr;
}

EngineTestContext::~EngineTestContext() = default;

// Keeps only the factory lines starting with '#'.
std::vector<std::string> EngineTestContext::ControlCalls() const {
  std::vector<std::string> calls;
  for (const std::string& line : factory.Calls())
    if (line.starts_with('#')) calls.push_back(line);
  return calls;
}

// The state update's outputs and result are thrown away; only the side effects on the tree matter.
void ShowTree(BaseController& root) {
  root.CreateView();
  bool hasData = false;
  BaseController* rowLabel = nullptr;
  [[maybe_unused]] const bool shown = root.UpdateState(hasData, &rowLabel);
}

// The static_cast assumes the control was made by the recording factory.
RecordingPlatformControl* ControlOf(const BaseController& controller) {
  if (controller.View() == nullptr) return nullptr;
  return static_cast<RecordingPlatformControl*>(controller.View()->Control());
}
