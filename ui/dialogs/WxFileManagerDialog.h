#pragma once
// The file manager: the modal dialog in which the user picks a saved return from a folder,
// sorts and deletes files, and opens one. Left a folder tree ("Mijn documenten" on top), right
// the folder's saved returns with their kind, citizen numbers, names, when they were saved and
// their send state (FileManagerRules.h); under them an information line, OK, Annuleren, the
// detail toggle (a shared data folder only) and "Mijn Documenten".
//
// Its view gives it the start path (SetText), shows it -- which runs it until a file opens, an
// error box is shown or the user cancels -- and then reads IsModified: another file than the
// open one was opened. OK with a file that cannot be opened shows the reasons and runs the dialog
// again. The Delete key deletes the selected file after the user's yes (never the open file).
// The process's working folder is what it was when the dialog was made, when the dialog ends.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <wx/dialog.h>

#include "ui/dialogs/FileManagerHost.h"
#include "ui/dialogs/FileManagerParts.h"
#include "ui/rules/FileManagerRules.h"
#include "ui/screens/ModalSupport.h"
#include "ui/screens/WxControlScreen.h"

class wxImageList;
class wxListEvent;
class wxStaticText;
class wxTreeEvent;

class WxFileManagerDialog final : public wxDialog, public WxControlScreen {
 public:
  // Placed by the main window (FileManagerPlace); without one on the screen's work area.
  WxFileManagerDialog(wxWindow* main, std::unique_ptr<FileManagerHost> host);

  // --- PlatformControl ------------------------------------------------------------------------
  // The start path: a file, or a folder.
  void SetText(std::string_view startPath) override;
  // The file that was opened; empty without one.
  std::string GetText() const override { return result_; }
  // Runs the dialog (see the header); IsModified then tells whether a file was opened.
  void Show() override;
  // Escape: as Annuleren.
  void Cancel() override;
  void ShowFocusInfo(WxPlatformControl* /*control*/) override {}
  void EndControl() override;

  // --- what the dialog does (the window tests drive these as the user would) ---------------------
  // Lists the folder's saved returns.
  void FillFolder(const std::string& folder);
  // The Delete key on the list.
  void DeleteSelected();
  // A click on the column's header.
  void SortByColumn(FileColumn column);
  // One modal run; the library's answer (wxID_OK, wxID_CANCEL). The dialog takes the keyboard
  // as it shows, and gives it back to the window that had it as the run began.
  int RunOnce();
  void EndModal(int answer) override;
  // The modal runs so far (the dialog runs again after a file failed to open).
  int ModalRuns() const { return modalRuns_; }

  const std::vector<FileListEntry>& Entries() const { return entries_; }
  // The entry shown in a row, or null.
  const FileListEntry* EntryAt(long row) const;
  WxListboxOnDialog* List() const { return list_; }
  WxGenericDirCtrlOnDialog* Tree() const { return tree_; }
  wxButton* OkButton() const { return ok_; }
  wxButton* CancelButton() const { return cancel_; }
  wxButton* DocumentsButton() const { return documents_; }
  wxToggleButton* DetailToggle() const { return details_; }
  wxStaticText* InformationLine() const { return information_; }
  const std::string& StartFolder() const { return startFolder_; }
  const FileListSort& Sort() const { return sort_; }
  [[nodiscard]] bool HasStatusColumn() const { return statusColumn_; }

 private:
  ~WxFileManagerDialog() override;
  void BuildLayout();
  void BuildColumns();
  void MakeImages();
  FileListSettings ListSettings() const;
  // Shows the entries in the current sort; keeps the selected entry selected.
  void ShowEntries();
  void SetColumnWidths();
  void PrepareRun();
  // The shown dialog takes the keyboard (in its modal run: no window manager gives it).
  void TakeKeyboardShown();
  // OK when it is enabled, else Annuleren.
  void FocusFirstButton();
  // Answers whether the dialog is done after OK (a file opened, or an error box was shown).
  [[nodiscard]] bool OpenSelected();
  void ShowError(std::string_view text);
  void OnFolderChanged(wxTreeEvent& event);
  void OnRowSelected(wxListEvent& event);
  void OnRowDeselected(wxListEvent& event);
  void OnRowActivated(wxListEvent& event);
  void OnColumnClick(wxListEvent& event);
  void OnListKey(wxListEvent& event);
  void OnCharHook(wxKeyEvent& event);

  std::unique_ptr<FileManagerHost> host_;
  std::vector<DocumentKind> kinds_;
  std::string startPath_;
  std::string startFolder_;
  std::string shownFolder_;
  std::string result_;
  std::string workingFolder_;
  bool statusColumn_ = true;
  bool filledOnce_ = false;
  int modalRuns_ = 0;
  int documentKind_ = 0;
  KeyboardKeeper keeper_;
  KeyboardKeeper back_;
  std::vector<FileListEntry> entries_;
  FileListSort sort_;
  std::unique_ptr<wxImageList> images_;
  WxGenericDirCtrlOnDialog* tree_ = nullptr;
  WxListboxOnDialog* list_ = nullptr;
  wxStaticText* information_ = nullptr;
  wxButton* ok_ = nullptr;
  wxButton* cancel_ = nullptr;
  wxButton* documents_ = nullptr;
  wxToggleButton* details_ = nullptr;
};
