/*
 * Implements a platform factory that opens no windows: every operation appends one line to a
 * shared call log and answers from state the test scripted beforehand. Create operations go
 * through Make. Make checks the scripted failures, builds a RecordingPlatformControl (or a
 * subclass) that carries a copy of the pen's current placement, and stores it in controls_, so a
 * control's id is its position plus one. It then records the call with that id as the answer. In
 * every recorded operation Begin runs before any status code is set, because Begin resets the code
 * and Failed then applies a scripted one. The destructor, CreateProgressDialog and
 * ScopedPlatformFactory keep the global seams through which the program finds its factory and
 * progress dialog.
 */
#include "tests/support/RecordingPlatformFactory.h"

#include <utility>

#include "core/iface/IfaceSeams.h"
#include "core/iface/ProgressDialogImp.h"

namespace {

// The command codes for which no button is made.
constexpr int kNoButtonCodes[] = {256, 32773};

// Left as the status code by QueryPrintLineCount; no scripted failure changes it.
constexpr int kPrintPageRows = 72;

}  // namespace

// The pen.

void RecordingPen::SetCell(int row, int column) {
  // The call is recorded before the placement changes, so the log shows the request even though
  // the pen keeps no history.
  factory_.Record("Pen.SetCell(" + factory_.Arguments(row, column) + ")");
  // Only controls created after this call get the new cell, because Make copies the placement at
  // creation time.
  placement_.row = row;
  placement_.column = column;
}

// Only one extent is kept: a second call replaces both the code and the value.
void RecordingPen::SetExtent(int code, int value) {
  factory_.Record("Pen.SetExtent(" + factory_.Arguments(code, value) + ")");
  placement_.extentCode = code;
  placement_.extentValue = value;
}

// The parent appears in the log as #<id>, null or foreign-control, depending on whether this
// factory made it.
void RecordingPen::SetParent(PlatformControl* parent) {
  factory_.Record("Pen.SetParent(" + factory_.DescribeControl(parent) + ")");
  placement_.parent = parent;
}

// Even a read is recorded, with the answer, so tests can check that the parent was queried.
PlatformControl* RecordingPen::GetParent() const {
  factory_.Record("Pen.GetParent() -> " + factory_.DescribeControl(placement_.parent));
  return placement_.parent;
}

// Bookkeeping.

RecordingPlatformFactory::RecordingPlatformFactory() = default;

// The seam is cleared only while this factory is still the installed one, so one that another
// factory or scope has replaced is left alone.
RecordingPlatformFactory::~RecordingPlatformFactory() {
  if (GetPlatformFactory() == this) IfaceSeams().platformFactory = nullptr;
  // currentDialog_ is non-null only while a progress dialog made here is still registered, because
  // ForgetProgressDialog resets both together.
  if (currentDialog_ != nullptr) IfaceSeams().progressDialog = nullptr;
}

// Assigning replaces any name given earlier, including a view#<n> name from DescribeView, but the
// counter does not reuse that number.
void RecordingPlatformFactory::NameView(const void* view, std::string name) {
  viewNames_[view] = std::move(name);
}

// try_emplace inserts an empty name only for a view not seen before, so each unnamed view is
// numbered once, on first appearance: the first such view is view#1, the next view#2.
std::string RecordingPlatformFactory::DescribeView(const void* view) {
  if (view == nullptr) return "null";
  auto [it, added] = viewNames_.try_emplace(view);
  if (added) it->second = "view#" + std::to_string(++unnamedViews_);
  return it->second;
}

// A linear search over every control this factory made, destroyed ones included, because controls_
// never shrinks. A pointer made elsewhere is recorded as foreign-control rather than dereferenced.
std::string RecordingPlatformFactory::DescribeControl(const PlatformControl* control) const {
  if (control == nullptr) return "null";
  for (const auto& own : controls_) {
    if (own.get() == control) return "#" + std::to_string(own->Id());
  }
  return "foreign-control";
}

// Ids start at 1, so id n is at index n - 1. Zero, negative and too-large ids answer null.
RecordingPlatformControl* RecordingPlatformFactory::Control(int id) const {
  if (id < 1 || static_cast<std::size_t>(id) > controls_.size()) return nullptr;
  return controls_[static_cast<std::size_t>(id) - 1].get();
}

// Null when nothing has been created yet.
RecordingPlatformControl* RecordingPlatformFactory::LastControl() const {
  return controls_.empty() ? nullptr : controls_.back().get();
}

// Replacing the answers also restarts the read position, so answers left from an earlier script
// are dropped.
void RecordingPlatformFactory::ScriptMessageAnswers(std::vector<int> answers) {
  messageAnswers_ = std::move(answers);
  nextMessageAnswer_ = 0;
}

// Scripted answers are used first, one per dialog. After them the responder decides, or 1 when
// none is set. With {2, 3} the first two dialogs answer 2 and 3, and the third answers 1 unless a
// responder is set.
int RecordingPlatformFactory::NextMessageAnswer(const MessageDialog& dialog) {
  if (nextMessageAnswer_ < messageAnswers_.size()) return messageAnswers_[nextMessageAnswer_++];
  return responder_ ? responder_(dialog) : 1;
}

// The failures map uses std::less<>, so lookups by string_view need no temporary string.
void RecordingPlatformFactory::ScriptFailure(std::string_view operation,
                                             std::optional<int> statusCode) {
  // A second script for the same operation replaces its status code.
  if (statusCode) {
    failures_.insert_or_assign(std::string(operation), *statusCode);
  } else if (const auto it = failures_.find(operation); it != failures_.end()) {
    failures_.erase(it);
  }
}

void RecordingPlatformFactory::SetSetting(PlatformSetting setting, bool value) {
  settings_[setting] = value;
}

// A setting never set answers false.
bool RecordingPlatformFactory::Setting(PlatformSetting setting) const {
  const auto it = settings_.find(setting);
  return it != settings_.end() && it->second;
}

void RecordingPlatformFactory::ForceSetterAnswer(PlatformSetting setting,
                                                 std::optional<bool> answer) {
  // A forced answer overrides the value every later setter call asks for, until it is cleared with
  // nullopt.
  if (answer) {
    forcedSetters_[setting] = *answer;
  } else {
    forcedSetters_.erase(setting);
  }
}

// Only the dialog currently registered may clear the seam, so an older dialog that goes away
// cannot unregister a newer one.
void RecordingPlatformFactory::ForgetProgressDialog(const RecordingProgressDialog* dialog) {
  if (currentDialog_ != dialog) return;
  currentDialog_ = nullptr;
  IfaceSeams().progressDialog = nullptr;
}

// BeginOperation runs first because it resets the status code to 0. Anything that sets a code must
// come after this call.
void RecordingPlatformFactory::Begin(std::string_view operation, const std::string& arguments,
                                     std::string_view answer) {
  BeginOperation();
  std::string line = std::string(operation) + "(" + arguments + ")";
  // With an empty answer the line has no arrow, for example "NewPrintPage()". With one it reads
  // "SetScaleToScreen(true) -> false".
  if (!answer.empty()) line += " -> " + std::string(answer);
  Record(std::move(line));
}

// Must follow Begin, which would otherwise wipe the status code set here. Answers whether the
// operation was scripted to fail.
bool RecordingPlatformFactory::Failed(std::string_view operation) {
  const auto it = failures_.find(operation);
  if (it == failures_.end()) return false;
  SetStatusCode(it->second);
  return true;
}

// Records the call with the answer null. If the operation has a scripted failure it leaves that
// status code; otherwise the code stays 0, which is how CreateHotspot and the refused button codes
// answer.
PlatformControl* RecordingPlatformFactory::Refuse(std::string_view operation,
                                                  const std::string& arguments) {
  Begin(operation, arguments, "null");
  Failed(operation);
  return nullptr;
}

template <typename Control, typename... Extra>
PlatformControl* RecordingPlatformFactory::Make(std::string_view operation, BaseView* view,
                                                const std::string& arguments, Extra&&... extra) {
  // A scripted failure creates nothing, so the next control's id does not advance.
  if (failures_.contains(operation)) return Refuse(operation, arguments);
  // Computed before the push, so the new control's id equals its position plus one and Control(id)
  // finds it.
  const int id = static_cast<int>(controls_.size()) + 1;
  std::unique_ptr<RecordingPlatformControl> control;
  if constexpr (std::is_same_v<Control, RecordingPlatformControl>) {
    // Removes the six letters of "Create" to get the kind name, so CreateMainWindow passes
    // "MainWindow", the name GetMainScreen looks for.
    control = std::make_unique<Control>(*this, id, std::string(operation.substr(6)), view,
                                        pen_.Placement());
  } else {
    // Subclasses take no kind name but receive the extra constructor arguments, such as the
    // MessageDialog of CreateMessage.
    control =
        std::make_unique<Control>(*this, id, view, pen_.Placement(), std::forward<Extra>(extra)...);
  }
  // The raw pointer stays valid after the move, because controls_ owns the object until the
  // factory is destroyed.
  PlatformControl* made = control.get();
  controls_.push_back(std::move(control));
  // Recorded only after the push, so DescribeControl can find the new control and log "#<id>"
  // instead of foreign-control.
  Begin(operation, arguments, DescribeControl(made));
  return made;
}

// Screens and dialogs.

Pen& RecordingPlatformFactory::GetPen() {
  // Recorded as "GetPen() -> Pen"; the same pen object is answered on every call.
  Begin("GetPen", {}, "Pen");
  return pen_;
}

PlatformControl* RecordingPlatformFactory::CreateMainWindow(BaseView* view,
                                                            std::string_view title) {
  return Make("CreateMainWindow", view, Arguments(view, title));
}

PlatformControl* RecordingPlatformFactory::CreatePopupWindow(BaseView* view,
                                                             std::string_view title) {
  return Make("CreatePopupWindow", view, Arguments(view, title));
}

PlatformControl* RecordingPlatformFactory::CreateFileManagerDialog(BaseView* view,
                                                                   std::string_view fileName) {
  return Make("CreateFileManagerDialog", view, Arguments(view, fileName));
}

PlatformControl* RecordingPlatformFactory::CreateProgressDialog(BaseView* view,
                                                                std::string_view title) {
  // The subclass is requested so the cast below is valid; Make answers null when the operation is
  // scripted to fail.
  PlatformControl* made =
      Make<RecordingProgressDialog>("CreateProgressDialog", view, Arguments(view, title));
  // Only a dialog that was actually made is registered, so a failed creation leaves any earlier
  // registration in place.
  if (made != nullptr) {
    currentDialog_ = static_cast<RecordingProgressDialog*>(made);
    // Publishes the dialog through the seam so other code reaches this recording dialog; the
    // destructor and ForgetProgressDialog undo it.
    IfaceSeams().progressDialog = static_cast<RecordingProgressDialog*>(made);
  }
  return made;
}

PlatformControl* RecordingPlatformFactory::CreateDirectoryDialog(BaseView* view,
                                                                 std::string_view folder) {
  return Make("CreateDirectoryDialog", view, Arguments(view, folder));
}

// Areas, containers and decorations.

PlatformControl* RecordingPlatformFactory::CreateMenu(BaseView* view) {
  return Make("CreateMenu", view, Arguments(view));
}
PlatformControl* RecordingPlatformFactory::CreateContext(BaseView* view) {
  return Make("CreateContext", view, Arguments(view));
}
PlatformControl* RecordingPlatformFactory::CreateContent(BaseView* view) {
  return Make("CreateContent", view, Arguments(view));
}
PlatformControl* RecordingPlatformFactory::CreateCommitBar(BaseView* view) {
  return Make("CreateCommitBar", view, Arguments(view));
}
PlatformControl* RecordingPlatformFactory::CreateToolbar(BaseView* view) {
  return Make("CreateToolbar", view, Arguments(view));
}
PlatformControl* RecordingPlatformFactory::CreatePanel(BaseView* view) {
  return Make("CreatePanel", view, Arguments(view));
}
PlatformControl* RecordingPlatformFactory::CreateNote(BaseView* view) {
  return Make("CreateNote", view, Arguments(view));
}
PlatformControl* RecordingPlatformFactory::CreateTask(BaseView* view) {
  return Make("CreateTask", view, Arguments(view));
}
PlatformControl* RecordingPlatformFactory::CreateSeparator(BaseView* view) {
  return Make("CreateSeparator", view, Arguments(view));
}
PlatformControl* RecordingPlatformFactory::CreateInstruction(BaseView* view) {
  return Make("CreateInstruction", view, Arguments(view));
}
PlatformControl* RecordingPlatformFactory::CreateBitmap(BaseView* view) {
  return Make("CreateBitmap", view, Arguments(view));
}
PlatformControl* RecordingPlatformFactory::CreateGroup(BaseView* view) {
  return Make("CreateGroup", view, Arguments(view));
}
PlatformControl* RecordingPlatformFactory::CreatePeriodGroup(BaseView* view) {
  return Make("CreatePeriodGroup", view, Arguments(view));
}
PlatformControl* RecordingPlatformFactory::CreateBalanceGroup(BaseView* view) {
  return Make("CreateBalanceGroup", view, Arguments(view));
}
PlatformControl* RecordingPlatformFactory::CreateRadioGroup(BaseView* view) {
  return Make("CreateRadioGroup", view, Arguments(view));
}
PlatformControl* RecordingPlatformFactory::CreateRow(BaseView* view, int rowHeight) {
  return Make("CreateRow", view, Arguments(view, rowHeight));
}

// Choices, labels and buttons.

PlatformControl* RecordingPlatformFactory::CreateListbox(BaseView* view, int listStyle,
                                                         int listSize, int minimumWidth) {
  return Make("CreateListbox", view, Arguments(view, listStyle, listSize, minimumWidth));
}

PlatformControl* RecordingPlatformFactory::CreateListboxItem(BaseView* view,
                                                             std::string_view caption) {
  return Make("CreateListboxItem", view, Arguments(view, caption));
}

PlatformControl* RecordingPlatformFactory::CreateLabel(BaseView* view, int textWidth,
                                                       int rightAlign, int labelKind) {
  return Make("CreateLabel", view, Arguments(view, textWidth, rightAlign, labelKind));
}

PlatformControl* RecordingPlatformFactory::CreateHotspot(BaseView* view) {
  // Hotspots are always refused, whether or not a failure is scripted; a scripted status code
  // still applies through Refuse.
  return Refuse("CreateHotspot", Arguments(view));
}

PlatformControl* RecordingPlatformFactory::CreateButton(BaseView* view, int commandCode,
                                                        std::string_view caption,
                                                        std::string_view toolTip) {
  // Built once so the refused path and the created path record identical arguments.
  const std::string arguments = Arguments(view, commandCode, caption, toolTip);
  // The listed command codes are refused before scripted failures are consulted, so they answer
  // null even when CreateButton is not scripted to fail.
  for (const int code : kNoButtonCodes) {
    if (commandCode == code) return Refuse("CreateButton", arguments);
  }
  return Make("CreateButton", view, arguments);
}

PlatformControl* RecordingPlatformFactory::CreateCheckbox(BaseView* view, int wrapWidth) {
  return Make("CreateCheckbox", view, Arguments(view, wrapWidth));
}

PlatformControl* RecordingPlatformFactory::CreateRadio(BaseView* view, int itemNumber,
                                                       int wrapWidth) {
  return Make("CreateRadio", view, Arguments(view, itemNumber, wrapWidth));
}

// Inputs.

PlatformControl* RecordingPlatformFactory::CreateTextInput(BaseView* view, int maxLength,
                                                           int visibleWidth,
                                                           CharacterClass characterClass) {
  // The character class is logged by its numeric value.
  return Make("CreateTextInput", view,
              Arguments(view, maxLength, visibleWidth, static_cast<int>(characterClass)));
}
PlatformControl* RecordingPlatformFactory::CreateSoFiInput(BaseView* view, int minLength,
                                                           int maxLength, int visibleWidth) {
  return Make("CreateSoFiInput", view, Arguments(view, minLength, maxLength, visibleWidth));
}
PlatformControl* RecordingPlatformFactory::CreatePasswordInput(BaseView* view, int minLength,
                                                               int maxLength, int visibleWidth) {
  return Make("CreatePasswordInput", view, Arguments(view, minLength, maxLength, visibleWidth));
}
PlatformControl* RecordingPlatformFactory::CreatePincodeInput(BaseView* view, int minLength,
                                                              int maxLength, int visibleWidth) {
  return Make("CreatePincodeInput", view, Arguments(view, minLength, maxLength, visibleWidth));
}
PlatformControl* RecordingPlatformFactory::CreateDateInput(BaseView* view, int minLength,
                                                           int maxLength, int visibleWidth) {
  return Make("CreateDateInput", view, Arguments(view, minLength, maxLength, visibleWidth));
}
PlatformControl* RecordingPlatformFactory::CreateDayMonthInput(BaseView* view, int minLength,
                                                               int maxLength, int visibleWidth) {
  return Make("CreateDayMonthInput", view, Arguments(view, minLength, maxLength, visibleWidth));
}
PlatformControl* RecordingPlatformFactory::CreateMultiInput(BaseView* view, int maxLength,
                                                            int visibleWidth, int lineCount) {
  return Make("CreateMultiInput", view, Arguments(view, maxLength, visibleWidth, lineCount));
}
PlatformControl* RecordingPlatformFactory::CreateNumberInput(BaseView* view, int maxLength,
                                                             int visibleWidth) {
  return Make("CreateNumberInput", view, Arguments(view, maxLength, visibleWidth));
}
PlatformControl* RecordingPlatformFactory::CreatePercentageInput(BaseView* view, int maxLength,
                                                                 int visibleWidth) {
  return Make("CreatePercentageInput", view, Arguments(view, maxLength, visibleWidth));
}
PlatformControl* RecordingPlatformFactory::CreateValueDisplay(BaseView* view, int maxLength,
                                                              int visibleWidth) {
  return Make("CreateValueDisplay", view, Arguments(view, maxLength, visibleWidth));
}
PlatformControl* RecordingPlatformFactory::CreateValueInput(BaseView* view, int maxLength,
                                                            int visibleWidth,
                                                            bool negativeAllowed) {
  return Make("CreateValueInput", view, Arguments(view, maxLength, visibleWidth, negativeAllowed));
}
PlatformControl* RecordingPlatformFactory::CreateFactorInput(BaseView* view, int maxLength,
                                                             int visibleWidth,
                                                             bool negativeAllowed) {
  return Make("CreateFactorInput", view, Arguments(view, maxLength, visibleWidth, negativeAllowed));
}
PlatformControl* RecordingPlatformFactory::CreateBalanceInput(BaseView* view, int maxLength,
                                                              int visibleWidth, int option) {
  return Make("CreateBalanceInput", view, Arguments(view, maxLength, visibleWidth, option));
}

// Lines, arrows and messages.

PlatformControl* RecordingPlatformFactory::CreateLine(BaseView* view, int length, bool horizontal,
                                                      int lineOperator) {
  return Make("CreateLine", view, Arguments(view, length, horizontal, lineOperator));
}

PlatformControl* RecordingPlatformFactory::CreateArrow(BaseView* view, int endColumn, int endRow,
                                                       int mark) {
  return Make("CreateArrow", view, Arguments(view, endColumn, endRow, mark));
}

PlatformControl* RecordingPlatformFactory::CreateMessage(BaseView* view, std::string_view text,
                                                         int kind, int buttonSet,
                                                         std::string_view title, int helpTopic) {
  // The MessageDialog holds owned copies of the texts, so it stays valid after the caller's
  // string_views go away; the control later reads it when it runs.
  return Make<RecordingMessageControl>(
      "CreateMessage", view, Arguments(view, text, kind, buttonSet, title, helpTopic),
      MessageDialog{std::string(text), kind, buttonSet, std::string(title), helpTopic});
}

// File selection.

std::vector<std::string> RecordingPlatformFactory::SelectFiles(std::string_view title,
                                                               std::string_view filterText,
                                                               std::string_view extension,
                                                               std::string_view folder) {
  const std::string arguments = Arguments(title, filterText, extension, folder);
  std::vector<std::string> chosen;
  // A scripted failure does not consume a scripted selection; the call answers no paths and the
  // selection waits for the next call.
  const bool failed = failures_.contains("SelectFiles");
  if (!failed && !fileSelections_.empty()) {
    // Selections are taken oldest first by erasing the front; with none scripted the user is
    // treated as cancelling.
    chosen = std::move(fileSelections_.front());
    fileSelections_.erase(fileSelections_.begin());
  }
  std::string answer;
  // Joins the quoted paths with ", ", so two paths produce ["/map/a.xrd", "/map/b.xrd"] and none
  // produces [].
  for (const std::string& path : chosen) answer += (answer.empty() ? "" : ", ") + Quoted(path);
  Begin("SelectFiles", arguments, "[" + answer + "]");
  // Sets the scripted status code after the recording, even though the answer is already empty.
  Failed("SelectFiles");
  return chosen;
}

// Web-service clients.

std::unique_ptr<WebserviceClient> RecordingPlatformFactory::MakeClient(std::string_view operation) {
  // Refuse records "-> null"; its PlatformControl answer is ignored, and no client is made.
  if (failures_.contains(operation)) {
    Refuse(operation, {});
    return nullptr;
  }
  if (clientMaker_) {
    // The maker learns whether the PIN-service path was asked for. The client counter advances
    // only when the maker answers a client, so the numbering counts clients handed out.
    std::unique_ptr<WebserviceClient> made = clientMaker_(operation == "CreatePinServiceClient");
    Begin(operation, {}, made ? "client#" + std::to_string(++clients_) : "null");
    return made;
  }
  // The default client shares this factory's log, so its calls appear in Calls() interleaved with
  // the factory's, and it gets the scripted web-service behaviour.
  auto client = std::make_unique<RecordingWebserviceClient>(log_, ++clients_, webservice_);
  Begin(operation, {}, "client#" + std::to_string(clients_));
  return client;
}

void RecordingPlatformFactory::WaitForSendThread(SendWait& wait) {
  // Recorded before waiting, so the line is in the log even while the call blocks until the wait
  // ends.
  Begin("WaitForSendThread");
  wait.Wait();
}

std::unique_ptr<WebserviceClient> RecordingPlatformFactory::CreateWebserviceClient() {
  return MakeClient("CreateWebserviceClient");
}

std::unique_ptr<WebserviceClient> RecordingPlatformFactory::CreatePinServiceClient() {
  return MakeClient("CreatePinServiceClient");
}

// Printing.

PlatformControl* RecordingPlatformFactory::CreatePrint(PrintView* view, std::string_view outputName,
                                                       int printOption) {
  // The control is created with no view; the print view appears only in the recorded arguments.
  return Make("CreatePrint", nullptr, Arguments(view, outputName, printOption));
}

PlatformControl* RecordingPlatformFactory::CreatePrintLine(BaseView* view, int row, int column,
                                                           int style, int lineOperator,
                                                           int thickness, int length, int lineStyle,
                                                           bool horizontal) {
  return Make(
      "CreatePrintLine", view,
      Arguments(view, row, column, style, lineOperator, thickness, length, lineStyle, horizontal));
}

PlatformControl* RecordingPlatformFactory::CreatePrintArrow(BaseView* view, int row, int column,
                                                            int style, int endRow, int endColumn,
                                                            int extra) {
  return Make("CreatePrintArrow", view,
              Arguments(view, row, column, style, endRow, endColumn, extra));
}

PlatformControl* RecordingPlatformFactory::CreatePrintString(BaseView* view, std::string_view text,
                                                             int row, int column, int width) {
  return Make("CreatePrintString", view, Arguments(view, text, row, column, width));
}

PlatformControl* RecordingPlatformFactory::CreatePrintCurrencySymbol(
    BaseView* view, int row, int column, std::string_view currencyCode) {
  return Make("CreatePrintCurrencySymbol", view, Arguments(view, row, column, currencyCode));
}

PlatformControl* RecordingPlatformFactory::CreatePrintFileTextLine(BaseView* view) {
  return Make("CreatePrintFileTextLine", view, Arguments(view));
}

void RecordingPlatformFactory::QueryPrintLineCount() {
  // Begin resets the status code, and only then is the fixed row count set. The order matters, and
  // scripted failures never apply here.
  Begin("QueryPrintLineCount");
  SetStatusCode(kPrintPageRows);
}

void RecordingPlatformFactory::NewPrintPage() {
  // The page and job operations only record the call, plus any scripted failure status.
  Begin("NewPrintPage");
  Failed("NewPrintPage");
}

void RecordingPlatformFactory::EndPrintPage() {
  Begin("EndPrintPage");
  Failed("EndPrintPage");
}

void RecordingPlatformFactory::BeginPrintJob() {
  Begin("BeginPrintJob");
  Failed("BeginPrintJob");
}

void RecordingPlatformFactory::EndPrintJob() {
  Begin("EndPrintJob");
  Failed("EndPrintJob");
}

// Environment and settings.

bool RecordingPlatformFactory::ApplySetter(std::string_view operation, PlatformSetting setting,
                                           bool on) {
  // A forced answer wins over the requested value. The applied value is stored, so later getters
  // answer it.
  const auto forced = forcedSetters_.find(setting);
  const bool applied = forced != forcedSetters_.end() ? forced->second : on;
  settings_[setting] = applied;
  // Records the value asked for together with the value applied: with false forced,
  // SetHighContrast(true) logs "SetHighContrast(true) -> false".
  Begin(operation, Arguments(on), applied ? "true" : "false");
  return applied;
}

bool RecordingPlatformFactory::AnswerGetter(std::string_view operation, PlatformSetting setting) {
  // Getters read the stored setting and ignore scripted failures; a setting never set answers
  // false.
  const bool on = Setting(setting);
  Begin(operation, {}, on ? "true" : "false");
  return on;
}

bool RecordingPlatformFactory::GetScreenReaderMode() {
  return AnswerGetter("GetScreenReaderMode", PlatformSetting::kScreenReader);
}

bool RecordingPlatformFactory::GetScaleToScreen() {
  return AnswerGetter("GetScaleToScreen", PlatformSetting::kScaleToScreen);
}

bool RecordingPlatformFactory::SetScaleToScreen(bool on) {
  return ApplySetter("SetScaleToScreen", PlatformSetting::kScaleToScreen, on);
}

bool RecordingPlatformFactory::GetHighContrast() {
  return AnswerGetter("GetHighContrast", PlatformSetting::kHighContrast);
}

bool RecordingPlatformFactory::SetHighContrast(bool on) {
  return ApplySetter("SetHighContrast", PlatformSetting::kHighContrast, on);
}

bool RecordingPlatformFactory::GetTooltipsEnabled() {
  return AnswerGetter("GetTooltipsEnabled", PlatformSetting::kTooltips);
}

bool RecordingPlatformFactory::SetTooltipsEnabled(bool on) {
  return ApplySetter("SetTooltipsEnabled", PlatformSetting::kTooltips, on);
}

std::string RecordingPlatformFactory::GetCurrencySignText() {
  // Answers the scripted sign, "e" unless SetCurrencySign changed it.
  Begin("GetCurrencySignText", {}, Quoted(currencySign_));
  return currencySign_;
}

void RecordingPlatformFactory::FitTextToWidth(std::string& text, int columns) {
  // Only records the text and width; the text itself is left as it was.
  Begin("FitTextToWidth", Arguments(text, columns));
}

bool RecordingPlatformFactory::ConvertTextForPlatform(PlatformCopy way, int flag,
                                                      std::string_view source, std::string& target,
                                                      int size) {
  // The answer logged is always "false", whatever the copy below returns.
  Begin("ConvertTextForPlatform", Arguments(static_cast<int>(way), flag, source, size), "false");
  return CopyTextForPlatform(way, flag, source, target, size);
}

std::string RecordingPlatformFactory::GetPlatformVersionText() {
  // The answer is a fixed text, the same on every call.
  const std::string text = "Recording platform.";
  Begin("GetPlatformVersionText", {}, Quoted(text));
  return text;
}

int RecordingPlatformFactory::GetKeyModifierFlags() {
  // Answers the value last set either by the test (not recorded) or by SetKeyModifierFlags.
  Begin("GetKeyModifierFlags", {}, std::to_string(keyModifierFlags_));
  return keyModifierFlags_;
}

void RecordingPlatformFactory::SetKeyModifierFlags(int flags) {
  // Records first, then stores the flags, so a later GetKeyModifierFlags answers them.
  Begin("SetKeyModifierFlags", std::to_string(flags));
  keyModifierFlags_ = flags;
}

PlatformControl* RecordingPlatformFactory::GetMainScreen() {
  PlatformControl* main = nullptr;
  // The loop keeps overwriting, so the main window created last that is not destroyed wins; with
  // none the answer is null.
  for (const auto& control : controls_) {
    if (control->Kind() == "MainWindow" && !control->Destroyed()) main = control.get();
  }
  Begin("GetMainScreen", {}, DescribeControl(main));
  return main;
}

void RecordingPlatformFactory::SetBusyCursor(bool on) {
  Begin("SetBusyCursor", Arguments(on));
  // Each true call adds one and each false call subtracts one, so nested busy periods can be
  // checked through BusyLevel.
  busyLevel_ += on ? 1 : -1;
}

int RecordingPlatformFactory::ShowHelpOrCalculator(int kind, std::string_view text) {
  // Kinds 0 and 1 answer 1, and any other kind answers one less than itself: kind 3 answers 2.
  const int answer = kind == 0 || kind == 1 ? 1 : kind - 1;
  Begin("ShowHelpOrCalculator", Arguments(kind, text), std::to_string(answer));
  return answer;
}

bool RecordingPlatformFactory::OpenUrl(std::string_view url, bool newWindow) {
  Begin("OpenUrl", Arguments(url, newWindow), openUrlAnswer_ ? "true" : "false");
  return openUrlAnswer_;
}

bool RecordingPlatformFactory::CopyToClipboard(std::string_view text) {
  Begin("CopyToClipboard", Arguments(text), clipboardAnswer_ ? "true" : "false");
  // The clipboard text changes only when the scripted answer is true; otherwise the earlier text
  // stays.
  if (clipboardAnswer_) clipboard_ = text;
  return clipboardAnswer_;
}

// Only recorded; no window state changes, so GetMainScreen still answers the window afterwards.
void RecordingPlatformFactory::CloseMainWindow() { Begin("CloseMainWindow"); }

// Saves the installed factory first, so nested scopes restore each other in reverse order.
ScopedPlatformFactory::ScopedPlatformFactory(AbstractPlatformFactory& factory)
    : previous_(GetPlatformFactory()) {
  IfaceSeams().platformFactory = &factory;
}

// Restores the saved factory, which may be null, even if something else was installed during the
// scope.
ScopedPlatformFactory::~ScopedPlatformFactory() { IfaceSeams().platformFactory = previous_; }
