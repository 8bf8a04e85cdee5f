#pragma once
// The composition root shared by the program and the tools that run it without a display: which
// product, which saved-return file, and the form engine's parts for the program's life.
#include <string>

class CAppl;
class MainController;
class MessageDialogQueue;
class SendDocuments;

// Registers the product's hooks (whose application object makes the form engine's host of it),
// the saved-return file, the form engine's standard controller parts, the form-engine host
// (prints read the print archive) and the screens archive as the scripts' inclusions. Once per
// process, before StartProgram.
void WireProgram();

// Starts the application object on the resource folder (a '/' is added when missing), opens the
// archives and loads the amounts and the data root; answers the started object, null when any
// step fails (the reasons are queued). The tools' start: the desktop program runs the same steps
// one by one (below) with its own between them.
[[nodiscard]] CAppl* StartProgram(std::string resourceFolder);

// Hands the started application object its send service (product/appl/SendService.h) over the
// message documents, which must outlive the object: each send's client is the platform factory's
// (which brings the wait dialog), the signing page opens in the factory's browser, and the saved
// return is backed up after a PIN send. False (nothing handed) without this product's object.
[[nodiscard]] bool WireSendService(CAppl& appl, SendDocuments* documents);

// Makes the main screen (once) and loads the task list "menu" into it, opening its first task;
// false when the main window could not be made or the task list does not load. After
// StartProgram.
[[nodiscard]] bool StartMainScreen();

// Closes the screens (an open screen's changes are rolled back), then releases the data model and
// the application object; nothing is written.
void StopProgram();

// --- the steps, as the desktop program runs them ------------------------------------------------

// Creates and starts the application object on the program folder (a '/' is added when missing)
// and registers the object's form-engine host (Engine().application, until the object goes).
// Answers the object, null when it did not start.
[[nodiscard]] CAppl* StartApplicationObject(std::string programFolder);

// Makes the screen stack, the message dialog queue and the main screen with its views (the main
// window, through the platform factory). The queue takes over what was queued before it and
// shows its dialogs through the factory from now on. False when, with a platform factory, the
// main window could not be made (an area that could not be made is no failure). Once; later
// calls answer whether the main screen exists.
[[nodiscard]] bool CreateMainScreen();

// The amounts and the data root, then (whatever that gave) the program settings: the last data
// file, the chosen folders. The first decides.
[[nodiscard]] bool LoadParametersAndSettings(CAppl& appl);

// Loads the task list "menu" into the main screen, lays it out and puts the focus in the content.
// False when the task list does not load.
[[nodiscard]] bool LoadMenuScreen();

// The main screen while the screens exist, else null.
MainController* ProgramMainScreen();

// The program's message dialog queue while the main screen exists, else null.
MessageDialogQueue* ProgramMessageQueue();

// Closes the screens (the open screen's changes rolled back) and then the message queue, whose
// unshown dialogs are dropped.
void CloseProgramScreens();
