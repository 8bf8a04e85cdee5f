#include "ui/app/App.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include <wx/cmdline.h>
#include <wx/dialog.h>
#include <wx/log.h>
#include <wx/msgout.h>
#include <wx/thread.h>
#include <wx/toplevel.h>

#include "core/appl/CAppl.h"
#include "core/appl/ProductHooks.h"
#include "filing/clients/WebserviceClients.h"
#include "filing/send/FilingSendDocuments.h"
#include "product/appl/ProgramWiring.h"
#include "ui/app/MenuCommands.h"
#include "ui/app/ProgramStart.h"
#include "ui/app/Translations.h"
#include "ui/controls/WxText.h"
#include "ui/desktop/ToolkitSetup.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/rules/StartupRules.h"
#include "ui/screens/MenuAreas.h"
#include "ui/screens/WindowGate.h"

namespace {

// The one application object of the process (step 1 of the start-up).
wxAppController*& Registered() {
  static wxAppController* registered = nullptr;
  return registered;
}

// The start-up runs (OnInit): the end from outside leaves the main window to the start's end.
bool& Starting() {
  static bool starting = false;
  return starting;
}

// What the process ends with besides the toolkit's own answer.
std::optional<int>& ExitCodeOverride() {
  static std::optional<int> code;
  return code;
}

// The clients' environment on the running application object; without one, a client that finds
// no settings and names no help topic.
ClientEnvironment RunningClientEnvironment() {
  if (const CAppl* application = GetApplication())
    return ApplicationClientEnvironment(*application);
  ClientEnvironment environment;
  environment.sendHelpTopic = [] { return 0; };
  return environment;
}

// The sends' message documents follow the application's XML option, known once it started.
std::unique_ptr<SendDocuments>& SendDocumentsSlot() {
  static std::unique_ptr<SendDocuments> documents;
  return documents;
}

void PrintUsage(const std::string& usage) {
  if (wxMessageOutput* output = wxMessageOutput::Get()) output->Output(wxString::FromUTF8(usage));
}

// A failed assertion of the toolkit goes to standard error, never into a window.
void ReportAssertion(const wxString& file, int line, const wxString& function,
                     const wxString& condition, const wxString& message) {
  std::fprintf(stderr, "%s:%d: %s: %s %s\n", file.utf8_str().data(), line,
               function.utf8_str().data(), condition.utf8_str().data(), message.utf8_str().data());
}

void OnTerminationSignal(int /*signal*/) {
  if (wxAppController* app = Registered()) app->EndWithoutQuestions();
}

void ShowUnexpectedError() { ShowFatalText(kUnexpectedErrorText); }

}  // namespace

void EndProgramFromOutside() {
  // A start under way builds nothing more.
  EndStartFromOutside();
  // No box shows from now on: one that would is answered with the button that never commits.
  EndMessageDialogs();
  // Each window ends as its own cancel does, innermost first; once no run of any window is left,
  // the main window's close, which cannot be refused now.
  WindowGate::EndEveryWindow([] {
    // During the start its own end takes down what it made (OnInit): the start still uses it.
    if (Starting()) return;
    if (AbstractPlatformFactory* factory = GetPlatformFactory()) factory->CloseMainWindow();
  });
}

namespace {

// A fatal error of the data (a damaged archive: the file's path as title) is shown at once as an
// error with OK, then the process ends with exit code 1. It ends without the destructors of
// static objects: the data model may be half built and would go down out of order.
void ShowFatalErrorAndEnd(std::string_view title, std::string_view text) {
  std::fprintf(stderr, "%s: %s\n", std::string(title).c_str(), std::string(text).c_str());
  // Windows belong to the main thread; elsewhere standard error is all there is.
  if (wxIsMainThread()) {
    [[maybe_unused]] const int answer =
        RunMessageDialog(MessageContent{.text = std::string(text),
                                        .title = std::string(title),
                                        .kind = static_cast<int>(MessageKind::kError),
                                        .buttonSet = static_cast<int>(ButtonSet::kOk)},
                         1);  // OK alone
  }
  std::fflush(nullptr);
  std::_Exit(kFatalExitCode);
}

long long MonotonicNanoseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

}  // namespace

wxAppController::wxAppController() {
  // The accessible menu bar's commands reach the application after the main window.
  Bind(
      wxEVT_MENU, [](wxCommandEvent&) { ShowVersionInformation(); }, kMenuVersion);
  Bind(
      wxEVT_MENU, [](wxCommandEvent&) { ShowFocusedHelp(); }, kMenuHelp);
  Bind(
      wxEVT_MENU, [](wxCommandEvent&) { OpenFilesFromMenu(); }, kMenuFiles);
  Bind(
      wxEVT_MENU, [](wxCommandEvent&) { OpenSettingsFromMenu(); }, kMenuSettings);
  Bind(
      wxEVT_MENU, [](wxCommandEvent&) { PrintFromMenu(); }, kMenuPrint);
  Bind(wxEVT_QUERY_END_SESSION, &wxAppController::OnQueryEndSession, this);
  Bind(wxEVT_END_SESSION, &wxAppController::OnEndSession, this);
}

wxAppController::~wxAppController() {
  if (Registered() == this) Registered() = nullptr;
}

int wxAppController::ProcessExitCode(int entryResult) {
  return ExitCodeOverride().value_or(entryResult);
}

bool wxAppController::OnInit() {
  // 1. the one application object
  if (Registered() != nullptr) {
    Registered() = nullptr;
    ExitCodeOverride() = kStartFailedExitCode;
    return false;
  }
  Registered() = this;
  registered_ = true;
  // 2. the toolkit before any window: no log windows, ever; what the program changes in the
  //    toolkit's accessible objects, and the gate every window passes, from the first box on;
  //    fatal errors in a box
  wxLog::EnableLogging(false);
  SetUpToolkit();
  WindowGate::Open();
  // The end from outside is heard from the first window on: the start's own windows (the question
  // on a screen reader, the font chooser, a box before the main window) end as their cancel does.
  SetSignalHandler(SIGTERM, &OnTerminationSignal);
  SetSignalHandler(SIGINT, &OnTerminationSignal);
  fatalErrors_.emplace(&ShowFatalErrorAndEnd);
  wxSetAssertHandler(&ReportAssertion);
  // 3. the command line (the base's start-up reads it through the handlers below)
  RedirectMessageOutput();
  const bool goOn = wxApp::OnInit();
  RestoreMessageOutput();
  if (!goOn) return false;    // the help switch: the usage was shown
  LoadToolkitTranslations();  // the toolkit's own texts in Dutch

  WireProgram();
  StartupOptions startup;
  startup.commandLine = options_;
  // The clients are made at each send, on the application object the start made.
  startup.factory.prefillClient = [] { return MakePrefillClient(RunningClientEnvironment()); };
  startup.factory.pinClient = [] { return MakePinClient(RunningClientEnvironment()); };
  Starting() = true;
  const bool started = RunStartup(std::move(startup));
  Starting() = false;
  if (StartEndedFromOutside()) {
    // Ended from outside during the start, whatever came of it: no failure and no box; what the
    // start made goes as at the program's end.
    ShutdownApplication();
    ExitCodeOverride() = 0;
    return false;
  }
  if (!started) {
    ShowStartupFailure();
    // A box of the failure ended from outside ends the program as an end from outside does.
    ExitCodeOverride() = StartEndedFromOutside() ? 0 : kStartFailedExitCode;
    return false;
  }
  // Started by RunStartup; the documents outlive it (OnExit).
  CAppl& application = *GetApplication();
  SendDocumentsSlot() = ApplicationSendDocuments(application);
  if (!WireSendService(application, SendDocumentsSlot().get())) {
    ReportMissingHook("OnInit", "the application object takes no send service");
  }
  if (std::getenv(kStartupProbeVariable) != nullptr)
    Bind(wxEVT_IDLE, &wxAppController::OnIdleProbe, this);
  return true;
}

int wxAppController::OnExit() {
  fatalErrors_.reset();
  options_.fontFace.reset();
  ShutdownApplication();
  SendDocumentsSlot().reset();
  if (Registered() == this) Registered() = nullptr;
  return wxApp::OnExit();
}

// --- the command line ----------------------------------------------------------------------------

void wxAppController::OnInitCmdLine(wxCmdLineParser& parser) {
  DescribeCommandLine(parser);
  wxApp::OnInitCmdLine(parser);  // the library's entries behind the program's
}

bool wxAppController::OnCmdLineParsed(wxCmdLineParser& parser) {
  options_ = ReadCommandLine(parser);
  return wxApp::OnCmdLineParsed(parser);
}

bool wxAppController::OnCmdLineHelp(wxCmdLineParser& parser) {
  RestoreMessageOutput();
  PrintUsage(UsageText(parser, kHelpHeader));
  ExitCodeOverride() = 0;  // asked for, not failed
  return false;
}

bool wxAppController::OnCmdLineError(wxCmdLineParser& parser) {
  RestoreMessageOutput();
  PrintUsage(UsageText(parser, kUnrecognisedHeader));
  options_ = {};
  return true;  // the program starts without options
}

void wxAppController::RedirectMessageOutput() {
  keptOutput_ = wxMessageOutput::Set(new wxMessageOutputStderr());
}

void wxAppController::RestoreMessageOutput() {
  if (keptOutput_ == nullptr) return;
  delete wxMessageOutput::Set(keptOutput_);
  keptOutput_ = nullptr;
}

// --- errors and ends -----------------------------------------------------------------------------

void wxAppController::OnUnhandledException() {
  ShowUnexpectedError();
  ExitCodeOverride() = kStartFailedExitCode;
}

bool wxAppController::OnExceptionInMainLoop() {
  ShowUnexpectedError();
  ExitCodeOverride() = kStartFailedExitCode;
  return false;  // the loop ends; the exit takes the program down
}

void wxAppController::ShowCurrentTask() { ::ShowCurrentTask(); }

void wxAppController::EndWithoutQuestions() { EndProgramFromOutside(); }

// The system asks whether the session may end: yes, without a veto and without asking the main
// window (not skipped: the library's own answer would run the close check). The end itself comes
// with OnEndSession, which closes without questions.
void wxAppController::OnQueryEndSession(wxCloseEvent& /*event*/) {}

void wxAppController::OnEndSession(wxCloseEvent& /*event*/) { EndWithoutQuestions(); }

void wxAppController::OnIdleProbe(wxIdleEvent& event) {
  event.Skip();
  Unbind(wxEVT_IDLE, &wxAppController::OnIdleProbe, this);
  std::printf("startup-idle-ns=%lld\n", MonotonicNanoseconds());
  std::fflush(stdout);
  EndWithoutQuestions();
}
