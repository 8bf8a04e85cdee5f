#pragma once
// A platform factory for tests: it opens no window, records every call in order and answers
// what the test scripted.
//
// The log holds one line per call, "Operation(arguments)" with " -> answer" when the operation
// answers something: "CreateLabel(view#1, 40, 0, 1) -> #3", "Pen.SetCell(2, 5)",
// "#3.SetText(\"Naam\")", "SetScaleToScreen(true) -> false". Texts are quoted (see Quoted),
// views appear by the name given with NameView or as view#<n> in order of first appearance,
// controls as #<id> (1, 2, ... in creation order), null pointers as null. GetStatusCode and
// SetStatusCode are not recorded.
//
// Like every factory, each operation first resets the status code to 0. Message dialogs answer
// the scripted answers in order, then 1 (OK); QueryPrintLineCount leaves 72; CreateHotspot and
// CreateButton with the command codes 256 and 32773 answer null.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/iface/PlatformFactory.h"
#include "tests/support/RecordingPlatformControl.h"

class RecordingPen : public Pen {
 public:
  explicit RecordingPen(RecordingPlatformFactory& factory) : factory_(factory) {}

  void SetCell(int row, int column) override;
  void SetExtent(int code, int value) override;
  void SetParent(PlatformControl* parent) override;
  PlatformControl* GetParent() const override;

  // Where the next control goes (not recorded).
  RecordingPlatformControl::Placement Placement() const { return placement_; }

 private:
  RecordingPlatformFactory& factory_;
  RecordingPlatformControl::Placement placement_;
};

enum class PlatformSetting { kScaleToScreen, kHighContrast, kTooltips, kScreenReader };

class RecordingPlatformFactory : public AbstractPlatformFactory {
 public:
  // Chooses the answer of a message dialog (1 to 4) while it "runs".
  using MessageResponder = std::function<int(const MessageDialog&)>;

  RecordingPlatformFactory();
  ~RecordingPlatformFactory() override;
  RecordingPlatformFactory(const RecordingPlatformFactory&) = delete;
  RecordingPlatformFactory& operator=(const RecordingPlatformFactory&) = delete;

  // The record.
  const std::vector<std::string>& Calls() const { return log_->Lines(); }
  void ClearCalls() { log_->Clear(); }
  // Calls on controls after their Destroy.
  int UseAfterDestroy() const { return useAfterDestroy_; }

  // Views and controls.
  void NameView(const void* view, std::string name);
  std::size_t ControlCount() const { return controls_.size(); }
  // The control with that id (1 is the first created), or null.
  RecordingPlatformControl* Control(int id) const;
  RecordingPlatformControl* LastControl() const;
  const RecordingPen& PenState() const { return pen_; }

  // Scripting.
  // The answers of the next message dialogs, in order; after them the responder decides, or 1.
  void ScriptMessageAnswers(std::vector<int> answers);
  void SetMessageResponder(MessageResponder responder) { responder_ = std::move(responder); }
  // From now on the operation fails: a create operation answers null; the status code is left
  // at statusCode (0 allowed). The same call with nullopt makes it succeed again.
  void ScriptFailure(std::string_view operation, std::optional<int> statusCode);
  // The value a getter answers (not recorded); false at start.
  void SetSetting(PlatformSetting setting, bool value);
  bool Setting(PlatformSetting setting) const;
  // The setter then applies and answers this value whatever it is asked; nullopt: the asked one.
  void ForceSetterAnswer(PlatformSetting setting, std::optional<bool> answer);
  void SetKeyModifierFlagsAnswer(int flags) { keyModifierFlags_ = flags; }
  void SetCurrencySign(std::string sign) { currencySign_ = std::move(sign); }
  void SetOpenUrlAnswer(bool answer) { openUrlAnswer_ = answer; }
  void SetClipboardAnswer(bool answer) { clipboardAnswer_ = answer; }
  void ScriptWebservice(WebserviceScript script) { webservice_ = std::move(script); }
  // The paths the next file selection answers, as the user chose them; every selection takes
  // the oldest scripted answer, and without one the user cancels (no paths).
  void ScriptFileSelection(std::vector<std::string> paths) {
    fileSelections_.push_back(std::move(paths));
  }
  // From now on the web-service clients come from the maker (a test hands out the real clients
  // this way); the creation is still recorded, with the answer "client#<n>". Empty: recording
  // clients again.
  using ClientMaker = std::function<std::unique_ptr<WebserviceClient>(bool pinPath)>;
  void SetClientMaker(ClientMaker maker) { clientMaker_ = std::move(maker); }

  // Observations.
  int BusyLevel() const { return busyLevel_; }
  const std::string& ClipboardText() const { return clipboard_; }

  // AbstractPlatformFactory.
  Pen& GetPen() override;
  PlatformControl* CreateMainWindow(BaseView* view, std::string_view title) override;
  PlatformControl* CreatePopupWindow(BaseView* view, std::string_view title) override;
  PlatformControl* CreateFileManagerDialog(BaseView* view, std::string_view fileName) override;
  PlatformControl* CreateProgressDialog(BaseView* view, std::string_view title) override;
  PlatformControl* CreateDirectoryDialog(BaseView* view, std::string_view folder) override;
  PlatformControl* CreateMenu(BaseView* view) override;
  PlatformControl* CreateContext(BaseView* view) override;
  PlatformControl* CreateContent(BaseView* view) override;
  PlatformControl* CreateCommitBar(BaseView* view) override;
  PlatformControl* CreateToolbar(BaseView* view) override;
  PlatformControl* CreatePanel(BaseView* view) override;
  PlatformControl* CreateNote(BaseView* view) override;
  PlatformControl* CreateTask(BaseView* view) override;
  PlatformControl* CreateSeparator(BaseView* view) override;
  PlatformControl* CreateInstruction(BaseView* view) override;
  PlatformControl* CreateBitmap(BaseView* view) override;
  PlatformControl* CreateGroup(BaseView* view) override;
  PlatformControl* CreatePeriodGroup(BaseView* view) override;
  PlatformControl* CreateBalanceGroup(BaseView* view) override;
  PlatformControl* CreateRadioGroup(BaseView* view) override;
  PlatformControl* CreateRow(BaseView* view, int rowHeight) override;
  PlatformControl* CreateListbox(BaseView* view, int listStyle, int listSize,
                                 int minimumWidth) override;
  PlatformControl* CreateListboxItem(BaseView* view, std::string_view caption) override;
  PlatformControl* CreateLabel(BaseView* view, int textWidth, int rightAlign,
                               int labelKind) override;
  PlatformControl* CreateHotspot(BaseView* view) override;
  PlatformControl* CreateButton(BaseView* view, int commandCode, std::string_view caption,
                                std::string_view toolTip) override;
  PlatformControl* CreateCheckbox(BaseView* view, int wrapWidth) override;
  PlatformControl* CreateRadio(BaseView* view, int itemNumber, int wrapWidth) override;
  PlatformControl* CreateTextInput(BaseView* view, int maxLength, int visibleWidth,
                                   CharacterClass characterClass) override;
  PlatformControl* CreateSoFiInput(BaseView* view, int minLength, int maxLength,
                                   int visibleWidth) override;
  PlatformControl* CreatePasswordInput(BaseView* view, int minLength, int maxLength,
                                       int visibleWidth) override;
  PlatformControl* CreatePincodeInput(BaseView* view, int minLength, int maxLength,
                                      int visibleWidth) override;
  PlatformControl* CreateDateInput(BaseView* view, int minLength, int maxLength,
                                   int visibleWidth) override;
  PlatformControl* CreateDayMonthInput(BaseView* view, int minLength, int maxLength,
                                       int visibleWidth) override;
  PlatformControl* CreateMultiInput(BaseView* view, int maxLength, int visibleWidth,
                                    int lineCount) override;
  PlatformControl* CreateNumberInput(BaseView* view, int maxLength, int visibleWidth) override;
  PlatformControl* CreatePercentageInput(BaseView* view, int maxLength, int visibleWidth) override;
  PlatformControl* CreateValueDisplay(BaseView* view, int maxLength, int visibleWidth) override;
  PlatformControl* CreateValueInput(BaseView* view, int maxLength, int visibleWidth,
                                    bool negativeAllowed) override;
  PlatformControl* CreateFactorInput(BaseView* view, int maxLength, int visibleWidth,
                                     bool negativeAllowed) override;
  PlatformControl* CreateBalanceInput(BaseView* view, int maxLength, int visibleWidth,
                                      int option) override;
  PlatformControl* CreateLine(BaseView* view, int length, bool horizontal,
                              int lineOperator) override;
  PlatformControl* CreateArrow(BaseView* view, int endColumn, int endRow, int mark) override;
  PlatformControl* CreateMessage(BaseView* view, std::string_view text, int kind, int buttonSet,
                                 std::string_view title, int helpTopic) override;
  // Recorded with the paths it answers: SelectFiles("title", "filter", ".xrd", "folder") ->
  // ["/map/a.xrd", "/map/b.xrd"], or -> [] when cancelled.
  std::vector<std::string> SelectFiles(std::string_view title, std::string_view filterText,
                                       std::string_view extension,
                                       std::string_view folder) override;
  std::unique_ptr<WebserviceClient> CreateWebserviceClient() override;
  std::unique_ptr<WebserviceClient> CreatePinServiceClient() override;
  // Recorded as "WaitForSendThread()", then waits until the work ended.
  void WaitForSendThread(SendWait& wait) override;
  PlatformControl* CreatePrint(PrintView* view, std::string_view outputName,
                               int printOption) override;
  PlatformControl* CreatePrintLine(BaseView* view, int row, int column, int style, int lineOperator,
                                   int thickness, int length, int lineStyle,
                                   bool horizontal) override;
  PlatformControl* CreatePrintArrow(BaseView* view, int row, int column, int style, int endRow,
                                    int endColumn, int extra) override;
  PlatformControl* CreatePrintString(BaseView* view, std::string_view text, int row, int column,
                                     int width) override;
  PlatformControl* CreatePrintCurrencySymbol(BaseView* view, int row, int column,
                                             std::string_view currencyCode) override;
  PlatformControl* CreatePrintFileTextLine(BaseView* view) override;
  void QueryPrintLineCount() override;
  void NewPrintPage() override;
  void EndPrintPage() override;
  void BeginPrintJob() override;
  void EndPrintJob() override;
  bool GetScreenReaderMode() override;
  bool GetScaleToScreen() override;
  bool SetScaleToScreen(bool on) override;
  bool GetHighContrast() override;
  bool SetHighContrast(bool on) override;
  bool GetTooltipsEnabled() override;
  bool SetTooltipsEnabled(bool on) override;
  std::string GetCurrencySignText() override;
  void FitTextToWidth(std::string& text, int columns) override;
  bool ConvertTextForPlatform(PlatformCopy way, int flag, std::string_view source,
                              std::string& target, int size) override;
  std::string GetPlatformVersionText() override;
  int GetKeyModifierFlags() override;
  void SetKeyModifierFlags(int flags) override;
  PlatformControl* GetMainScreen() override;
  void SetBusyCursor(bool on) override;
  int ShowHelpOrCalculator(int kind, std::string_view text) override;
  bool OpenUrl(std::string_view url, bool newWindow) override;
  bool CopyToClipboard(std::string_view text) override;
  void CloseMainWindow() override;

  // For the recording controls and the pen.
  std::string DescribeView(const void* view);
  std::string DescribeControl(const PlatformControl* control) const;
  void Record(std::string line) { log_->Add(std::move(line)); }
  void CountUseAfterDestroy() { ++useAfterDestroy_; }
  int NextMessageAnswer(const MessageDialog& dialog);
  void ForgetProgressDialog(const RecordingProgressDialog* dialog);

  // "a, b, c" of any mix of ints, bools, texts, views and controls.
  template <typename... Args>
  std::string Arguments(const Args&... args) {
    std::string text;
    ((text += (text.empty() ? "" : ", ") + Argument(args)), ...);
    return text;
  }

 private:
  template <typename T>
  std::string Argument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T>) {
      return std::to_string(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      return Quoted(value);
    } else if constexpr (std::is_convertible_v<T, const PlatformControl*>) {
      return DescribeControl(static_cast<const PlatformControl*>(value));
    } else {
      static_assert(std::is_pointer_v<T>, "a view pointer");
      return DescribeView(static_cast<const void*>(value));
    }
  }

  // The shared path of the create operations: a failure, or a new control of the kind.
  template <typename Control = RecordingPlatformControl, typename... Extra>
  PlatformControl* Make(std::string_view operation, BaseView* view, const std::string& arguments,
                        Extra&&... extra);
  PlatformControl* Refuse(std::string_view operation, const std::string& arguments);
  // Begins an operation: resets the status code and records the call.
  void Begin(std::string_view operation, const std::string& arguments = {},
             std::string_view answer = {});
  bool Failed(std::string_view operation);
  bool AnswerGetter(std::string_view operation, PlatformSetting setting);
  bool ApplySetter(std::string_view operation, PlatformSetting setting, bool on);
  std::unique_ptr<WebserviceClient> MakeClient(std::string_view operation);

  std::shared_ptr<CallLog> log_ = std::make_shared<CallLog>();
  RecordingPen pen_{*this};
  std::vector<std::unique_ptr<RecordingPlatformControl>> controls_;
  std::map<const void*, std::string> viewNames_;
  int unnamedViews_ = 0;
  int clients_ = 0;
  int useAfterDestroy_ = 0;
  std::vector<int> messageAnswers_;
  std::size_t nextMessageAnswer_ = 0;
  MessageResponder responder_;
  std::map<std::string, int, std::less<>> failures_;
  std::map<PlatformSetting, bool> settings_;
  std::map<PlatformSetting, bool> forcedSetters_;
  int keyModifierFlags_ = 0;
  std::string currencySign_ = "e";
  bool openUrlAnswer_ = true;
  bool clipboardAnswer_ = true;
  std::string clipboard_;
  int busyLevel_ = 0;
  WebserviceScript webservice_;
  ClientMaker clientMaker_;
  std::vector<std::vector<std::string>> fileSelections_;
  const RecordingProgressDialog* currentDialog_ = nullptr;
};

// Installs a factory as the program's one factory for a scope.
class ScopedPlatformFactory {
 public:
  explicit ScopedPlatformFactory(AbstractPlatformFactory& factory);
  ~ScopedPlatformFactory();
  ScopedPlatformFactory(const ScopedPlatformFactory&) = delete;
  ScopedPlatformFactory& operator=(const ScopedPlatformFactory&) = delete;

 private:
  AbstractPlatformFactory* previous_;
};
