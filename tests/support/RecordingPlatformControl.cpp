/*
 * Records the platform layer as text. Each control's call goes through Record into the factory's
 * log as a line, and the control keeps the state a test inspects. Quoted escapes texts for those
 * lines, Unquoted reverses it, and PrintedText rebuilds a print's output from the log. A message
 * control takes its answer from the factory when shown. A progress dialog keeps logging after a
 * stop but no longer changes its state. A web-service client writes to a shared log under its own
 * name.
 */
#include "tests/support/RecordingPlatformControl.h"

#include <cstdio>
#include <utility>

#include "core/iface/PlatformServices.h"
#include "tests/support/RecordingPlatformFactory.h"

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Any other control byte or non-ASCII byte is written as hex: byte 0x01 gives "\x01" and
        // 0x7F gives "\x7F".
        if (byte < 0x20 || byte >= 0x7F) {
          // Room for backslash, 'x', two hex digits and the terminator.
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02X", byte);
          out += hex;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

std::string Unquoted(std::string_view quoted) {
  std::string text;
  // Starts after the opening quote and stops at the first unescaped quote. An escaped quote is
  // consumed by the escape branch, so it does not end the loop.
  for (std::size_t i = 1; i < quoted.size() && quoted[i] != '"'; ++i) {
    // A lone backslash at the very end is kept as it is.
    if (quoted[i] != '\\' || i + 1 >= quoted.size()) {
      text += quoted[i];
      continue;
    }
    const char escaped = quoted[++i];
    // "\x" needs two more characters; without them the else branch keeps a plain 'x'.
    if (escaped == 'x' && i + 2 < quoted.size()) {
      text += static_cast<char>(std::stoi(std::string(quoted.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      // Any other escape, such as \" or \\, gives the escaped character, so Quoted("a\"b") comes
      // back as a"b.
      text += escaped == 'n' ? '\n' : escaped == 'r' ? '\r' : escaped == 't' ? '\t' : escaped;
    }
  }
  return text;
}

// Works in one pass. A CreatePrintFileTextLine call registers the control after "-> " (e.g. "#7"),
// and later SetText calls on that control add their text, without separators. SetText calls made
// before the creation line are not counted.
std::string PrintedText(const std::vector<std::string>& calls) {
  std::vector<std::string> lineControls;
  std::string text;
  for (const std::string& call : calls) {
    if (call.starts_with("CreatePrintFileTextLine(")) {
      lineControls.push_back(call.substr(call.rfind("-> ") + 3));
      continue;
    }
    for (const std::string& control : lineControls) {
      // The '(' in the prefix keeps "#7" from matching "#70.SetText(".
      const std::string prefix = control + ".SetText(";
      if (call.starts_with(prefix)) text += Unquoted(std::string_view(call).substr(prefix.size()));
    }
  }
  return text;
}

namespace {

std::string_view BoolText(bool value) { return value ? "true" : "false"; }

}  // namespace

RecordingPlatformControl::RecordingPlatformControl(RecordingPlatformFactory& factory, int id,
                                                   std::string kind, BaseView* view,
                                                   Placement placement)
    : factory_(factory), id_(id), kind_(std::move(kind)), view_(view), placement_(placement) {}

void RecordingPlatformControl::Record(std::string_view operation, std::string_view arguments,
                                      std::string_view answer) const {
  // E.g. "#3.SetText(\"Hi\")", or "#3.GetText() -> \"Hi\"" when there is an answer.
  std::string line =
      "#" + std::to_string(id_) + "." + std::string(operation) + "(" + std::string(arguments) + ")";
  if (!answer.empty()) line += " -> " + std::string(answer);
  // A call on a destroyed control is still logged, marked and counted, and does not fail.
  if (destroyed_) {
    line += " [destroyed]";
    factory_.CountUseAfterDestroy();
  }
  factory_.Record(std::move(line));
}

void RecordingPlatformControl::Destroy() {
  Record("Destroy");
  // The flag is set after recording, so the first Destroy line is unmarked and a second one is
  // marked.
  destroyed_ = true;
  shown_ = false;
}

void RecordingPlatformControl::SetView(BaseView* view) {
  Record("SetView", factory_.Arguments(view));
  view_ = view;
}

void RecordingPlatformControl::Show() {
  Record("Show");
  // A destroyed control logs the Show but never becomes shown again.
  if (!destroyed_) shown_ = true;
}

void RecordingPlatformControl::Hide() {
  Record("Hide");
  shown_ = false;
}

void RecordingPlatformControl::Enable() {
  Record("Enable");
  enabled_ = true;
}

void RecordingPlatformControl::Disable() {
  Record("Disable");
  enabled_ = false;
}

void RecordingPlatformControl::SetText(std::string_view text) {
  Record("SetText", Quoted(text));
  text_ = text;
}

std::string RecordingPlatformControl::GetText() const {
  Record("GetText", {}, Quoted(text_));
  return text_;
}

bool RecordingPlatformControl::IsModified() const {
  Record("IsModified", {}, BoolText(modified_));
  return modified_;
}

bool RecordingPlatformControl::SetModified(bool modified) {
  // The previous value is both the answer in the log and the return value: "#4.SetModified(true)
  // -> false".
  const bool previous = modified_;
  Record("SetModified", BoolText(modified), BoolText(previous));
  modified_ = modified;
  return previous;
}

bool RecordingPlatformControl::Validate() {
  Record("Validate", {}, BoolText(validateAnswer_));
  return validateAnswer_;
}

void RecordingPlatformControl::Select() { Record("Select"); }

bool RecordingPlatformControl::SetFocus() {
  Record("SetFocus", {}, BoolText(focusAnswer_));
  return focusAnswer_;
}

bool RecordingPlatformControl::IsVisibleInView() const {
  Record("IsVisibleInView", {}, BoolText(visibleInView_));
  return visibleInView_;
}

void RecordingPlatformControl::Deselect() { Record("Deselect"); }

void RecordingPlatformControl::SetBackground(int code, int value) {
  Record("SetBackground", factory_.Arguments(code, value));
}

bool RecordingPlatformControl::PrintDirect() {
  Record("PrintDirect", {}, BoolText(printContent_));
  return printContent_;
}

void RecordingPlatformControl::RelayoutScreen() { Record("RelayoutScreen"); }

bool RecordingPlatformControl::GetValueDisplayFlag() const {
  Record("GetValueDisplayFlag", {}, BoolText(valueDisplayFlag_));
  return valueDisplayFlag_;
}

// Changes state as a user would, without a log line, so a following IsModified answers true.
void RecordingPlatformControl::SimulateUserEdit(std::string_view text) {
  text_ = text;
  modified_ = true;
}

RecordingMessageControl::RecordingMessageControl(RecordingPlatformFactory& factory, int id,
                                                 BaseView* view, Placement placement,
                                                 MessageDialog dialog)
    : RecordingPlatformControl(factory, id, "Message", view, placement),
      dialog_(std::move(dialog)) {
  // Stored so that Text() and GetText show the message text.
  StoreText(dialog_.text);
}

void RecordingMessageControl::Show() {
  Record("Show");
  // A destroyed dialog is not run, so no scripted answer is used and the status code stays as it
  // was.
  if (Destroyed()) return;
  int answer = 0;
  {
    // The override lasts only while the answer is chosen and is back in place before the status
    // code is set.
    ScopedHelpTopicOverride helpTopic(dialog_.helpTopic);
    answer = Factory().NextMessageAnswer(dialog_);
  }
  Factory().SetStatusCode(answer);
}

RecordingProgressDialog::RecordingProgressDialog(RecordingPlatformFactory& factory, int id,
                                                 BaseView* view, Placement placement)
    : RecordingPlatformControl(factory, id, "ProgressDialog", view, placement) {}

void RecordingProgressDialog::Destroy() {
  RecordingPlatformControl::Destroy();
  // The factory is told only after the base has logged Destroy and marked the dialog destroyed.
  Factory().ForgetProgressDialog(this);
}

void RecordingProgressDialog::Hide() { RecordingPlatformControl::Hide(); }

void RecordingProgressDialog::SetTitle(std::string_view title) {
  Record("SetTitle", Quoted(title));
  // After a stop, title, line and position calls are still logged but leave the shown state as it
  // was at the stop.
  if (!stopped_) title_ = title;
}

void RecordingProgressDialog::AddLine(std::string_view line) {
  Record("AddLine", Quoted(line));
  if (!stopped_) lines_.emplace_back(line);
}

void RecordingProgressDialog::SetPosition(int position) {
  Record("SetPosition", std::to_string(position));
  if (!stopped_) position_ = position;
}

bool RecordingProgressDialog::Poll() {
  // Answers true once SetStopped(true) or SimulateStop has run.
  Record("Poll", {}, BoolText(stopped_));
  return stopped_;
}

void RecordingProgressDialog::WaitForConfirm() { Record("WaitForConfirm"); }

void RecordingProgressDialog::SetStopped(bool stopped) {
  Record("SetStopped", BoolText(stopped));
  stopped_ = stopped;
}

bool RecordingProgressDialog::IsStopped() const {
  Record("IsStopped", {}, BoolText(stopped_));
  return stopped_;
}

void RecordingProgressDialog::HideExtras() { Record("HideExtras"); }

void RecordingProgressDialog::Relayout() { Record("Relayout"); }

void RecordingProgressDialog::SetHelpTopic(int topic) {
  Record("SetHelpTopic", std::to_string(topic));
  helpTopic_ = topic;
}

// The shared log lets the client outlive its factory; number 2 gives the name "client#2".
RecordingWebserviceClient::RecordingWebserviceClient(std::shared_ptr<CallLog> log, int number,
                                                     WebserviceScript script)
    : log_(std::move(log)), name_("client#" + std::to_string(number)), script_(std::move(script)) {}

bool RecordingWebserviceClient::Send(std::string_view first, std::string_view second) {
  // E.g. "client#2.Send(\"a\", \"b\") -> true", logged before the scripted result is returned.
  log_->Add(name_ + ".Send(" + Quoted(first) + ", " + Quoted(second) + ") -> " +
            std::string(BoolText(script_.sendResult)));
  return script_.sendResult;
}

std::string RecordingWebserviceClient::Answer(std::string_view operation,
                                              const std::string& text) const {
  // E.g. "client#2.ResultText1() -> \"ok\"": the call's arguments are empty and the scripted text
  // is the answer.
  log_->Add(name_ + "." + std::string(operation) + "() -> " + Quoted(text));
  return text;
}

std::string RecordingWebserviceClient::ResultText1() const {
  return Answer("ResultText1", script_.resultText1);
}
std::string RecordingWebserviceClient::ResultText2() const {
  return Answer("ResultText2", script_.resultText2);
}
std::string RecordingWebserviceClient::ResultText3() const {
  return Answer("ResultText3", script_.resultText3);
}
std::string RecordingWebserviceClient::ResultText4() const {
  return Answer("ResultText4", script_.resultText4);
}
