#pragma once
// What the program changes in the toolkit for the whole process, set up once at start
// (wxAppController::OnInit) before its first window, so that every window has it, message boxes
// included; the window tests' harness sets it up the same way.

// A button pressed through its accessible action (a screen reader, voice control) only queues its
// click on the toolkit's loop and answers at once: a command that runs a message box does not run
// it inside the accessibility bus's call. Replaces the action of GTK's buttons' accessible class;
// toggle buttons keep GTK's own. Needs the toolkit started; a second call does nothing.
void QueueAccessibleButtonPresses();
