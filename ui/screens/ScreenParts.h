#pragma once
// What the screens and the dispatcher ask of controls that later families provide: the commit
// bar's buttons (Escape clicks the last cancel button), the content area's commit bar and the
// task menu area (F12 switches it in screen-reader mode). Each control class that plays such a
// part implements the interface beside its WxPlatformControl base.

class WxPlatformControl;

// A button that runs a command code of the form engine.
class CommandButton {
 public:
  static constexpr int kCancelCommand = 2048;
  virtual ~CommandButton() = default;
  virtual int CommandCode() const = 0;
  // Clicks the button as the user would.
  virtual void Click() = 0;
};

// A content area with a commit bar at its bottom.
class CommitBarHolder {
 public:
  virtual ~CommitBarHolder() = default;
  // The commit bar, or null.
  virtual WxPlatformControl* CommitBar() const = 0;
};

// The task menu area of the main window.
class TaskMenuArea {
 public:
  virtual ~TaskMenuArea() = default;
  // Switches the task list on or off.
  virtual void ToggleMenu() = 0;
};
