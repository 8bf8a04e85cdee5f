#pragma once
// The controls of the recording platform factory (RecordingPlatformFactory.h). They touch no
// window: each call is written to the factory's call log as
//   #<id>.<Operation>(<arguments>)[ -> <answer>]
// and the control keeps the state a test wants to look at. A call on a destroyed control is
// recorded with " [destroyed]" and counted by the factory.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/iface/PlatformControl.h"
#include "core/iface/ProgressDialogImp.h"
#include "core/iface/WebserviceClient.h"

class RecordingPlatformFactory;

// The calls in the order they were made, shared by a factory and everything it made.
class CallLog {
 public:
  void Add(std::string line) { lines_.push_back(std::move(line)); }
  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

// A text as it appears in the log: in double quotes, with \" \\ \n \r \t and \xNN for every
// other byte outside printable ASCII.
std::string Quoted(std::string_view text);
// The text back as Quoted gave it (anything after the closing quote is left out).
std::string Unquoted(std::string_view quoted);
// The text a print wrote to its file, from a recorded call list: the lines given to the factory's
// file-line controls ("CreatePrintFileTextLine(...) -> #n", then "#n.SetText(...)").
std::string PrintedText(const std::vector<std::string>& calls);

class RecordingPlatformControl : public PlatformControl {
 public:
  // Where the layout pen stood when the control was created.
  struct Placement {
    PlatformControl* parent = nullptr;
    int row = 0;
    int column = 0;
    int extentCode = 0;
    int extentValue = 0;
  };

  RecordingPlatformControl(RecordingPlatformFactory& factory, int id, std::string kind,
                           BaseView* view, Placement placement);

  void Destroy() override;
  void SetView(BaseView* view) override;
  void Show() override;
  void Hide() override;
  void Enable() override;
  void Disable() override;
  void SetText(std::string_view text) override;
  std::string GetText() const override;
  bool IsModified() const override;
  bool SetModified(bool modified) override;
  bool Validate() override;
  void Select() override;
  bool SetFocus() override;
  bool IsVisibleInView() const override;
  void Deselect() override;
  void SetBackground(int code, int value) override;
  bool PrintDirect() override;
  void RelayoutScreen() override;
  bool GetValueDisplayFlag() const override;

  // What a test looks at (nothing of it is recorded).
  int Id() const { return id_; }
  // The create operation without "Create": "Label", "MainWindow", "Message" ...
  const std::string& Kind() const { return kind_; }
  BaseView* View() const { return view_; }
  const Placement& Place() const { return placement_; }
  const std::string& Text() const { return text_; }
  bool Shown() const { return shown_; }
  bool Enabled() const { return enabled_; }
  bool Modified() const { return modified_; }
  bool Destroyed() const { return destroyed_; }

  // What the user or the platform would do (not recorded).
  void SimulateUserEdit(std::string_view text);
  void SetValidateAnswer(bool answer) { validateAnswer_ = answer; }
  void SetFocusAnswer(bool answer) { focusAnswer_ = answer; }
  void SetVisibleInView(bool visible) { visibleInView_ = visible; }
  void SetPrintContent(bool hasContent) { printContent_ = hasContent; }
  void SetValueDisplayFlag(bool flag) { valueDisplayFlag_ = flag; }

 protected:
  // Writes "#id.operation(arguments)" and, when given, " -> answer".
  void Record(std::string_view operation, std::string_view arguments = {},
              std::string_view answer = {}) const;
  RecordingPlatformFactory& Factory() const { return factory_; }
  void StoreText(std::string_view text) { text_ = text; }

 private:
  RecordingPlatformFactory& factory_;
  int id_;
  std::string kind_;
  BaseView* view_;
  Placement placement_;
  std::string text_;
  bool shown_ = false;
  bool enabled_ = true;
  bool modified_ = false;
  bool destroyed_ = false;
  bool validateAnswer_ = true;
  bool focusAnswer_ = true;
  bool visibleInView_ = true;
  bool printContent_ = true;
  bool valueDisplayFlag_ = false;
};

// What a message dialog was created with.
struct MessageDialog {
  std::string text;
  int kind = 0;
  int buttonSet = 0;
  std::string title;
  int helpTopic = 0;
};

// Showing it "runs" the dialog: the factory's scripted answer becomes its status code, and while
// the answer is chosen the dialog's help topic is the help-topic override.
class RecordingMessageControl : public RecordingPlatformControl {
 public:
  RecordingMessageControl(RecordingPlatformFactory& factory, int id, BaseView* view,
                          Placement placement, MessageDialog dialog);
  void Show() override;
  const MessageDialog& Dialog() const { return dialog_; }

 private:
  MessageDialog dialog_;
};

// The progress screen and its dialog in one, current from its creation to its Destroy.
class RecordingProgressDialog : public RecordingPlatformControl, public ProgressDialogImp {
 public:
  RecordingProgressDialog(RecordingPlatformFactory& factory, int id, BaseView* view,
                          Placement placement);

  void Destroy() override;
  void Hide() override;
  void SetTitle(std::string_view title) override;
  void AddLine(std::string_view line) override;
  void SetPosition(int position) override;
  bool Poll() override;
  void WaitForConfirm() override;
  void SetStopped(bool stopped) override;
  bool IsStopped() const override;
  void HideExtras() override;
  void Relayout() override;
  void SetHelpTopic(int topic) override;

  const std::string& Title() const { return title_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  int Position() const { return position_; }
  int HelpTopic() const { return helpTopic_; }
  // The user presses Cancel (not recorded).
  void SimulateStop() { stopped_ = true; }

 private:
  std::string title_;
  std::vector<std::string> lines_;
  int position_ = 0;
  int helpTopic_ = 0;
  bool stopped_ = false;
};

// The answers a recording web-service client gives.
struct WebserviceScript {
  bool sendResult = true;
  std::string resultText1;
  std::string resultText2;
  std::string resultText3;
  std::string resultText4;
};

// Recorded as "client#<n>.<Operation>(...)"; it may outlive its factory.
class RecordingWebserviceClient : public WebserviceClient {
 public:
  RecordingWebserviceClient(std::shared_ptr<CallLog> log, int number, WebserviceScript script);

  bool Send(std::string_view first, std::string_view second) override;
  std::string ResultText1() const override;
  std::string ResultText2() const override;
  std::string ResultText3() const override;
  std::string ResultText4() const override;

 private:
  std::string Answer(std::string_view operation, const std::string& text) const;

  std::shared_ptr<CallLog> log_;
  std::string name_;
  WebserviceScript script_;
};
