// The calculator and the browser: programs started without a shell and without waiting.
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/process.h>
#include <wx/utils.h>

#include <cstdlib>
#include <memory>

#include "ui/desktop/DesktopServices.h"
#include "ui/desktop/ProgramLanguage.h"
#include "ui/rules/DesktopRules.h"

namespace {

wxString FromSystem(const std::string& text) {
  wxString converted = wxString::FromUTF8(text.c_str());
  return converted.empty() && !text.empty() ? wxString(text.c_str(), wxConvLibc) : converted;
}

// The program's full path: as given when it names a folder, else found on the PATH; empty when
// it is no executable file. (Started without waiting, a program that cannot run would only be
// noticed after its start was reported.)
wxString FindProgram(const wxString& program) {
  if (program.Contains("/")) return wxFileName::IsFileExecutable(program) ? program : wxString();
  wxPathList paths;
  paths.AddEnvList("PATH");
  const wxString full = paths.FindAbsoluteValidPath(program);
  return !full.empty() && wxFileName::IsFileExecutable(full) ? full : wxString();
}

// Starts the command (program first) without waiting, in the desktop's language; the process
// object hears its end. Answers the process id, 0 when it could not be started.
long StartDetached(const std::vector<std::string>& command, wxProcess* process) {
  if (command.empty() || FindProgram(FromSystem(command.front())).empty()) return 0;
  std::vector<wxString> args;
  for (const auto& arg : command) args.push_back(FromSystem(arg));
  std::vector<const wchar_t*> argv;
  for (const auto& arg : args) argv.push_back(arg.wc_str());
  argv.push_back(nullptr);
  const std::unique_ptr<wxExecuteEnv> environment = DesktopEnvironment();
  return wxExecute(const_cast<wchar_t**>(argv.data()), wxEXEC_ASYNC, process, environment.get());
}

// Hears the end of the calculator; owns itself from its start to its end.
class CalculatorProcess final : public wxProcess {
 public:
  explicit CalculatorProcess(std::shared_ptr<bool> running) : running_(std::move(running)) {}
  void OnTerminate(int /*pid*/, int /*status*/) override {
    *running_ = false;
    delete this;
  }

 private:
  std::shared_ptr<bool> running_;
};

class ProcessCalculator final : public Calculator {
 public:
  explicit ProcessCalculator(std::vector<std::string> command) : command_(std::move(command)) {}

  bool Start() override {
    if (*running_) return true;
    auto* process = new CalculatorProcess(running_);
    if (StartDetached(command_, process) <= 0) {
      // wxExecute deletes nothing when it fails to start: the process object is still ours.
      delete process;
      return false;
    }
    *running_ = true;
    return true;
  }

  bool IsRunning() const override { return *running_; }

 private:
  std::vector<std::string> command_;
  // Shared with the running process's object, which may outlive this calculator.
  std::shared_ptr<bool> running_ = std::make_shared<bool>(false);
};

class OpenerBrowser final : public Browser {
 public:
  explicit OpenerBrowser(std::string opener) : opener_(std::move(opener)) {}

  // The opener has no way to ask for a new window: the browser decides.
  bool Open(std::string_view url, bool /*newWindow*/) override {
    if (!IsOpenableUrl(url)) return false;
    return StartDetached({opener_, std::string(url)}, nullptr) > 0;
  }

 private:
  std::string opener_;
};

}  // namespace

std::unique_ptr<Calculator> MakeProcessCalculator(std::vector<std::string> command) {
  return std::make_unique<ProcessCalculator>(std::move(command));
}

std::vector<std::string> ConfiguredCalculatorCommand() {
  if (const char* configured = std::getenv(kCalculatorVariable); configured && *configured)
    return {configured};
  for (std::string_view candidate : kCalculatorCandidates) {
    const wxString full = FindProgram(wxString::FromUTF8(candidate.data(), candidate.size()));
    if (!full.empty()) return {full.ToStdString(wxConvFile)};
  }
  return {};
}

std::unique_ptr<Browser> MakeOpenerBrowser(std::string opener) {
  return std::make_unique<OpenerBrowser>(std::move(opener));
}
