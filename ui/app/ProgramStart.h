#pragma once
// The program's start-up after its command line was read, and its end. The application class
// (App.h) runs them; the window tests run the same steps in their own process.
//
//   4  ChoosePlatformFactory    ordinary or accessible factory (ui/rules/StartupRules.h)
//   5  CheckInstallation        the program's own file; the application object on the resource
//                               folder: beside the executable, or the installed data folder
//   6  CheckSystem              GTK 1.2 or newer, a screen of 800 by 600 at least
//   7  the splash
//   8  the resources            data-file versions, archives, message texts
//   9  CreateMainController     fonts, single instance, help (the factory's environment); the
//                               message queue and the main window
//   10 the amounts and the data root, then the program settings
//   11 the task list "menu"     without its first task's screen, which the start file's
//                               restart of the tasks builds (the first screen is built once)
//   12 the start file           the last data file reopens (ui/rules/StartFile.h)
//   13 the messages queued meanwhile, newest first
// A failed step leads to ShowStartupFailure; the end is ShutdownApplication.
// The end from outside during the start (EndStartFromOutside): the window the start shows then
// (the question on a screen reader, the font chooser of -L given empty, a box) ends as its cancel
// does, and the start builds nothing more, the main window least of all: RunStartup answers false
// with no failure to show.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/app/CommandLine.h"
#include "ui/factory/WxFactory.h"

struct StartupOptions {
  CommandLineOptions commandLine;
  // The program's own file; empty: the running executable's.
  std::string programPath;
  // The factory's parts. The desktop's screen-reader and high-contrast detectors are read by the
  // factory's choice; every service left empty is the desktop's own.
  FactoryParts factory;
  // The environment's single-instance lock and help book (the -L face comes from the command
  // line); left empty: the program's own.
  EnvironmentOptions environment;
  // Asks the question about assistive software (true: Yes); empty: a message box.
  std::function<bool()> askAssistiveSoftware;
  // The key state from the factory's making on; empty: the keyboard.
  std::function<bool(int key)> modifierKeys;
  // The toolkit's version and the screen's size as the system check reads them; empty: the
  // running GTK's and the display's.
  std::function<std::pair<int, int>()> toolkitVersion;
  std::function<std::pair<int, int>()> screenSize;
};

// Steps 4 to 13; false when a step failed (the failure is then shown with ShowStartupFailure) or
// the start was ended from outside.
[[nodiscard]] bool RunStartup(StartupOptions options);

// The program is ended from outside: a start under way goes no further (see above).
void EndStartFromOutside();
// Whether the start now under way, or the last one, was ended from outside.
[[nodiscard]] bool StartEndedFromOutside();

// --- the steps
// ------------------------------------------------------------------------------------ Installs the
// ordinary or the accessible factory (with a screen reader the user may be asked); high contrast
// switches the colours.
[[nodiscard]] bool ChoosePlatformFactory(StartupOptions& options);
// Finds the program's own file and starts the application object on the resource folder; the
// error "Kan programma niet starten..." is queued when the file is not there.
[[nodiscard]] bool CheckInstallation(const std::string& programPath);
// The resource folder of an executable's folder (ending in '/'): the installed data folder
// ("../share/<program>/" beside the "bin" folder) when it exists, else the folder itself.
std::string ResourceFolderOf(const std::string& executablePath);
// Queues the system's problem (ui/rules/StartupRules.h) as an error; false when there is one.
[[nodiscard]] bool CheckSystemFitness(const StartupOptions& options);
// The factory's environment, then the message queue and the main window; false when either
// failed (the factory queued its reason) or the main window is missing.
[[nodiscard]] bool CreateMainController(const EnvironmentOptions& environment);
// Reopens the last data file (or hands the start file to the pre-fill); false when that fails.
[[nodiscard]] bool OpenStartFile(const std::string& startFile);

// Every queued message, newest first: through the message queue once the main window exists,
// else each in the plain message box.
void ShowStartupMessages();
// A failed start: the queued messages newest first, or (none queued) the splash goes and
// "Kan programma niet starten..." is shown. Then what the start made is taken down while the
// toolkit still runs; the caller ends the process with exit code 1.
void ShowStartupFailure();
// A box with OK alone titled "Fout!" (the splash goes first): the start failed, or an exception
// reached the event loop.
void ShowFatalText(std::string_view text);
// The end: the open screen is rolled back and the screens and message queue close, the data
// model goes, the factory shuts down (dispatcher, windows, registry, fonts and bitmaps), and the
// application object goes last.
void ShutdownApplication();

// Reloads the current task's screen (after the screen scaling changed).
void ShowCurrentTask();
