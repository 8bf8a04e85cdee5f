#pragma once
// The progress screen a long run (a send, a print run) opens through the form engine's host for
// as long as it runs. Its dialog is the screen's control: closing the screen ends the dialog, and
// the screen below is enabled again and gets its focus back.
//
// The screen is closed once, and only when the run opened it: one on the engine's screens only
// while it is still the current one (the user may have closed it already; closing the current
// screen then would close one the run never opened). A host that keeps its progress screen
// outside the engine's screens closes its own.
class BaseController;

class ProgressScreen {
 public:
  // Opens the progress screen; false when there is none (the run goes on unseen).
  [[nodiscard]] bool Open();
  // Closes it as above; false when nothing was closed.
  [[nodiscard]] bool Close();

 private:
  bool open_ = false;
  const BaseController* screen_ = nullptr;  // the engine's screen that opened, compared only
};
