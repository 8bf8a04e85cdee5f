#pragma once
// What the program changes in the toolkit for the whole process, set up once at start
// (wxAppController::OnInit) before its first window, so that every window has it from the first
// on, message boxes included; the window tests' harness sets it up the same way. Each change
// replaces an operation of a class of GTK's accessible objects, read off a probe widget (GTK names
// only the widgets' base class in its interface), and keeps GTK's own for what it leaves alone; the
// widgets a change is for carry a mark the program sets. Each needs the toolkit started; a second
// call does nothing. Where a window meets the keyboard's rule is the gate every window passes
// (ui/screens/WindowGate.h), opened right after these.
typedef struct _AtkObject AtkObject;
typedef struct _GtkWidget GtkWidget;

// All of the changes below.
void SetUpToolkit();

// A button pressed through its accessible action (a screen reader, voice control) only queues its
// click on the toolkit's loop and answers at once: a command that runs a message box does not run
// it inside the accessibility bus's call. Replaces the action of GTK's buttons' accessible class;
// toggle buttons keep GTK's own.
void QueueAccessibleButtonPresses();

// A menu item of a menu bar pressed through its accessible action while its menu is closed is
// chosen, as from the open menu (GTK's own action selects it in the closed menu and then looks for
// the menu up the accessible parents, past the bar to the desktop's root: a critical message at
// every press). The items of an open menu keep GTK's own action. Replaces the action of GTK's menu
// items' and check menu items' accessible classes.
void PressClosedMenuItemsAsChosen();

// A drop-down list reads as focused (and focusable) while the keyboard focus is anywhere inside
// it: the toolkit keeps it on an inner button the accessibility toolkit does not show, so the list
// never read as focused and a screen reader said nothing. Replaces the state query of GTK's combo
// boxes' accessible class; each list still tells of its focus changes itself
// (ReadFocusInsideAsOwn, ui/controls/choices/WxControlListbox.h).
void ReadFocusInsideListsAsOwn();

// The rows of a list the library draws itself (the file manager's file list) read as the list's
// items: the accessible object of the window that takes the list's focus answers its children
// from its own rows (AnswerChildrenFrom), where the library's window had none to show. Replaces
// the children queries of the accessible class of the library's windows (a container's); every
// object without rows keeps GTK's own answer.
void AnswerChildrenOfOwnLists();

// The children an accessible object answers instead of the toolkit's.
class AccessibleChildren {
 public:
  virtual ~AccessibleChildren() = default;
  [[nodiscard]] virtual int Count() const = 0;
  // A new reference to the child; null outside them.
  [[nodiscard]] virtual AtkObject* RefChild(int index) const = 0;
};

// From now on `object` answers the children of `children` (for as long as that lives); null: the
// toolkit's own again. An object of a class the start did not change has its class changed now.
void AnswerChildrenFrom(AtkObject* object, const AccessibleChildren* children);

// The hidden radio that lets a group of radios show no choice is no member of the group a screen
// reader counts: each radio reports its group without the radios marked hidden
// (MarkAsHiddenRadio). Replaces the relation query of GTK's radio buttons' accessible class.
void LeaveHiddenRadiosOutOfGroups();
void MarkAsHiddenRadio(GtkWidget* radio);

// An accessible object whose widget was destroyed reads as gone (DEFUNCT) whatever widget it was
// for: many of GTK's classes answered no state set at all, and the accessibility bridge, asking
// the objects it still held (a screen reader reading a window's items as another goes), wrote
// critical messages. Replaces the state query of every accessible class GTK makes for its widgets
// from now on, keeping each class's own for a widget that lives. Set up after the changes above.
void AnswerGoneObjectsAsGone();
