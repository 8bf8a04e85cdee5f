#pragma once
// The one gate every top-level window of this process passes as the toolkit shows and hides it:
// the program's own windows, the library's dialogs (the folder, file, font and print choosers),
// the toolkit's windows inside those ("Manage Custom Sizes" of the printer's dialog), the help
// viewer's own dialogs (its options, its printer's dialog), the boxes shown before the main
// window. Whoever opened a window, at the gate it meets the keyboard's rule:
//   - as it shows, it lies wholly on the display with the frame a window manager adds, and takes
//     the keyboard itself (no window manager hands it over) on a control of its own: one that
//     focuses none has its first control focused; a frame shown over a modal run of another
//     window (the help asked from the file manager) stands above that run and takes input;
//   - it notes the window and the control that had the keyboard, and as it goes gives the
//     keyboard back there, whatever order the windows close in (a window below that went
//     meanwhile passes it on to the one below that); a window that never had the keyboard leaves
//     it where the user put it;
//   - Escape closes a toolkit dialog that does not close on it itself, as its cancel would.
// Windows that do not take the keyboard: the main window (the screen at the bottom of the stack,
// which takes it by its own rule), the toolkit's pop-ups (menus, lists, tips) and the program's
// text pop-ups of Alt+F1 and F12 (ui/keys/TextPopup.h), which go with the next key or click,
// a window shown without activating (the note beside a question), and the start's picture.
//
// The gate knows every window that is open: the end from outside (a termination signal, the
// desktop session's end) ends each one as its own cancel does, innermost first and each once the
// one above it has gone, then the program (EndEveryWindow).
//
// What the gate saw can be written down: with the environment variable TARVALON_WINDOW_LOG set to
// a file, the gate appends one line of JSON for each window as it shows ("shown"), as it first
// has the keyboard on a control ("keyboard") and as it goes ("gone"):
//   {"event": "shown", "title": "Kies een map.", "kind": "GtkFileChooserDialog",
//    "class": "wxDirDialog", "over": "Instellingen", "takes": true}
//   {"event": "keyboard", "title": "Kies een map.", "control": "Naam", "role": "text"}
//   {"event": "gone", "title": "Kies een map.", "held": true}
// "kind" is the toolkit's class, "class" the program's or the library's class of the window (empty
// for a window of the toolkit alone), "over" the title of the window it stands over, "takes"
// whether it takes the keyboard as it shows, "control" and "role" the accessible name and role of
// the control that has the keyboard, "held" whether it had the keyboard as it went. Texts are
// UTF-8.
#include <functional>

class wxTopLevelWindow;
class wxWindow;

class WindowGate {
 public:
  // Opens the gate for the whole process: from now on every top-level window passes it. Once,
  // before the first window (the start-up; the window tests' harness); a second call does nothing.
  static void Open();
  [[nodiscard]] static bool IsOpen();

  // `window` stands over `over`: the keyboard goes back there when no window of the program had
  // it as `window` showed. Asked of a window that shows already, the gate notes anew where the
  // keyboard is (the help viewer asked again from another window takes it from that one).
  static void NoteOver(wxWindow& window, wxWindow* over);

  // The window's number at the gate, given each time it shows (0: it never showed).
  [[nodiscard]] static unsigned long NumberOf(const wxWindow& window);
  // A window that went while the window below could not take the keyboard yet (kept from input by
  // a run that ends after it) leaves the keyboard on its way; this gives it back now. Answers
  // whether a window took the keyboard back from the window of that number, now or as it went.
  static bool GiveBack(unsigned long number);
  // Where the keyboard went back to `window` last, as a window above it went, and neither the
  // program nor the user (a key, a click) put it elsewhere since, a window manager that then
  // activates another window of the program (the one the gone window stood over, once or more)
  // does so of its own accord: `window` takes the keyboard again. Answers whether it did.
  [[nodiscard]] static bool TakeKeyboardGivenBack(wxWindow& window);
  // Whatever keyboard is on its way back goes back now (a run of the library's dialogs ended).
  static void GiveBackNow();

  // Ends every window open above the main window as its own cancel does (its close box: a box
  // answers with the button that never commits, a library dialog is cancelled, a held send
  // stopped as Annuleren stops it), innermost first, each once the one above it has gone; then,
  // once no window runs a loop of its own any more, runs `then` (the main window's close). No box
  // of the program shows meanwhile (the caller ends them first).
  static void EndEveryWindow(std::function<void()> then);
  // Whether an end from outside is going on.
  [[nodiscard]] static bool IsEnding();
};

// Whether the window has the keyboard: it is the active one, or the focus was put inside it while
// no window of the program is active (its activation is still on its way).
[[nodiscard]] bool HoldsKeyboard(wxTopLevelWindow& window);

// Whether the keyboard is with another window of the program than `window`: another one is
// active, or a modal one shows (a box or a chooser of the library, whose activation may still be
// on its way). Focusing a control of `window` through the library would raise it over that one.
[[nodiscard]] bool KeyboardIsElsewhere(const wxWindow& window);

// The program asks `window` to take the keyboard now (help shown, a run's own window): it is
// raised, which without a window manager hands it the keyboard, and its own activation puts the
// focus back where it was. A window that a modal run of another window keeps from input (the
// help viewer while the file manager runs) stands above that run from now on. Answers whether it
// could take the keyboard (shown, not going).
bool TakeKeyboard(wxWindow* window);

// The program's window that has the keyboard now, other than `except`: the active one, else the
// one the focus was put into; null when none has it (a window the program ended has it no more).
[[nodiscard]] wxWindow* KeyboardHolder(const wxWindow* except);
