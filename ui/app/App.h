#pragma once
// wxAppController: the program's application class, the one place where the program takes
// control from the toolkit. Its start-up (OnInit) registers the one application object, sets the
// toolkit up for the whole process (its logging off, buttons' accessible action queued:
// ui/desktop/ToolkitSetup.h), reads the command line (CommandLine.h) and runs the start-up's steps
// (ProgramStart.h); a failed start shows why and ends the process with exit code 1. It handles
// the accessible menu bar's commands (MenuCommands.h), and its exit (OnExit) takes the program
// down in order.
//
// It is the program's composition root: it wires the product (WireProgram), hands the factory
// the makers of the send's clients, and, once the start made the application object, makes the
// send's message documents on that object.
//
// Ending without the user (the session ends, a termination signal; EndProgramFromOutside): no box
// shows any more, every window above the main window ends as its own cancel does, innermost first
// and each once the one above it has gone (a box answers with the button that never commits, a
// library dialog is cancelled, a held send stops as Annuleren stops it: nothing is recorded as
// sent), and once no window's run is left the main window closes the normal way, forced: the open
// screen is rolled back, nothing is saved unasked and no file is left half written. The session's
// question whether it may end is answered yes at once, without a veto and without asking the main
// window; closing the main window the ordinary way runs its close check. The termination signals
// are heard from the start's first window on: ended during the start, the start builds nothing
// more (ProgramStart.h) and the process ends with exit code 0.
//
// TARVALON_STARTUP_PROBE (any value): at the first idle moment after the task list was laid out
// the program writes "startup-idle-ns=<CLOCK_MONOTONIC nanoseconds>" on standard output and
// ends through the same forced close (the start-up benchmark).
#include <optional>
#include <string>

#include <wx/app.h>

#include "core/util/FatalError.h"
#include "ui/app/CommandLine.h"

class wxMessageOutput;

inline constexpr char kStartupProbeVariable[] = "TARVALON_STARTUP_PROBE";

// Ends the running program without the user (see above); the process ends once the main window
// went.
void EndProgramFromOutside();

class wxAppController : public wxApp {
 public:
  wxAppController();
  ~wxAppController() override;

  bool OnInit() override;
  int OnExit() override;
  void OnInitCmdLine(wxCmdLineParser& parser) override;
  bool OnCmdLineParsed(wxCmdLineParser& parser) override;
  bool OnCmdLineHelp(wxCmdLineParser& parser) override;
  bool OnCmdLineError(wxCmdLineParser& parser) override;
  void OnUnhandledException() override;
  bool OnExceptionInMainLoop() override;

  // Reloads the current task's screen (the factory asks after the scaling changed).
  void ShowCurrentTask();
  // Ends the program without asking (see above).
  void EndWithoutQuestions();

  // The code the process ends with, given what the toolkit's entry answered: 1 after a failed
  // start or an unexpected error, 0 after the help switch.
  static int ProcessExitCode(int entryResult);

 private:
  void RedirectMessageOutput();
  void RestoreMessageOutput();
  void OnQueryEndSession(wxCloseEvent& event);
  void OnEndSession(wxCloseEvent& event);
  void OnIdleProbe(wxIdleEvent& event);

  wxMessageOutput* keptOutput_ = nullptr;
  // From the start-up to the exit, a fatal error of the data (a damaged archive) is shown in an
  // error box before the process ends.
  std::optional<ScopedFatalErrorHandler> fatalErrors_;
  CommandLineOptions options_;
  bool registered_ = false;
};

wxDECLARE_APP(wxAppController);
