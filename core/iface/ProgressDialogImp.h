#pragma once
// The progress dialog that the form engine's progress tracker drives. The user interface
// implements it on its progress screen and makes it current while the screen lives.
//
// Setting the title, adding a line, setting the position and waiting do nothing once the dialog
// is stopped (the user pressed Cancel or closed it).
#include <string_view>

class ProgressDialogImp {
 public:
  virtual ~ProgressDialogImp() = default;

  // Ends the dialog for good; the pointer is invalid afterwards.
  virtual void Destroy() = 0;

  virtual void SetTitle(std::string_view title) = 0;
  // A text line below the earlier ones, with an empty line between; a line that begins with '!'
  // is shown emphasised, without the '!'.
  virtual void AddLine(std::string_view line) = 0;
  // The bar position, 0 to 100.
  virtual void SetPosition(int position) = 0;
  // Lets pending input be processed and answers the stopped flag.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Poll() = 0;
  // Runs the dialog modally until the user confirms.
  virtual void WaitForConfirm() = 0;
  virtual void SetStopped(bool stopped) = 0;
  [[nodiscard, gnu::warn_unused_result]] virtual bool IsStopped() const = 0;
  virtual void Hide() = 0;
  // The two layout reductions of the send paths: hide the optional parts, lay out again.
  virtual void HideExtras() = 0;
  virtual void Relayout() = 0;
  // The help topic that the dialog's Help button shows.
  virtual void SetHelpTopic(int topic) = 0;
};

// The dialog of the open progress screen, or null; the dialog kind becomes its help topic. The
// progress screen sets IfaceSeams().progressDialog when it opens and clears it when it ends.
ProgressDialogImp* CurrentProgressDialog(int dialogKind);
