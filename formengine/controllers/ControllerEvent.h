#pragma once
// The events a controller tree passes down and its script actions answer. The numbers are the
// screen scripts' ("ssave" 1 ... "setfocus" 9) and are shared with the actions.
enum class ControllerEvent : int {
  kStore = 1,         // "ssave": the first half of accepting a screen
  kAccept = 2,        // "sokay": the screen was accepted
  kInit = 3,          // "sinit": the screen was loaded
  kLeave = 4,         // "sleave": the screen is left for another
  kCancel = 5,        // "scancel": a popup was cancelled
  kShown = 6,         // "sinfo": the screen was opened and shown
  kClick = 7,         // "click": a button, a choice, a task
  kKillFocus = 8,     // "killfocus": a field loses the focus
  kSetFocus = 9,      // "setfocus": a field gains the focus
  kQueuedAction = 10  // the file-management action queued for the main screen's accept
};

// Every event but "ssave" and "sinit" reaches only controllers whose view is shown.
[[nodiscard]] constexpr bool EventNeedsShownView(ControllerEvent event) {
  return event != ControllerEvent::kStore && event != ControllerEvent::kInit;
}
