#pragma once
// What the program changes in the toolkit for the whole process, set up once at start
// (wxAppController::OnInit) before its first window, so that every window has it from the first
// on, message boxes included; the window tests' harness sets it up the same way. Each change
// replaces an operation of a class of GTK's accessible objects, read off a probe widget (GTK names
// no accessible class in its interface), and keeps GTK's own for what it leaves alone. Each needs
// the toolkit started; a second call does nothing.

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
