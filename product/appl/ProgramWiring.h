#pragma once
// The composition root shared by the program and the tools that run it without a display: which
// product, which saved-return file, and the form engine's parts for the program's life.
#include <string>

// Registers the product's hooks, the saved-return file, the form engine's standard controller
// parts, the application host, the form-engine host (prints read the print archive) and the
// screens archive as the scripts' inclusions. Once per process, before StartProgram.
void WireProgram();

// Starts the application object on the resource folder (a '/' is added when missing), registers
// the backup of the saved return after a PIN send, opens the archives and loads the amounts and
// the data root; false when any step fails (the reasons are queued).
[[nodiscard]] bool StartProgram(std::string resourceFolder);

// Makes the main screen (once) and loads the task list "menu" into it, opening its first task;
// false when the main window could not be made or the task list does not load. After
// StartProgram.
[[nodiscard]] bool StartMainScreen();

// Closes the screens (an open screen's changes are rolled back), then releases the data model and
// the application object; nothing is written.
void StopProgram();
