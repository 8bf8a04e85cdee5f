#pragma once
// The parts of the file manager dialog.
//   WxDirTraverserExtNoCase    collects the files of one folder (not of its subfolders) whose
//                              extension is the given one, in any case
//   WxGenericDirCtrlOnDialog   the folder tree, with the dialog's own entries at its top
//   WxListboxOnDialog          the file list (report view, single selection), its rows read
//                              one by one on the accessibility bus
//   WxPanelOnDialog            a side of the splitter: a caption above its control
//   WxButtonOnDialog, WxToggleButtonOnDialog   the buttons under the list
//
// Paths here are file-system bytes (as the program hands them to the file system); texts shown
// are the program's Windows-1252 text.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <wx/button.h>
#include <wx/dir.h>
#include <wx/dirctrl.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/tglbtn.h>

#include "ui/dialogs/AccessibleRows.h"

class wxSizer;

class WxDirTraverserExtNoCase final : public wxDirTraverser {
 public:
  // `extension` with its dot (".XRD").
  WxDirTraverserExtNoCase(std::string_view extension, std::vector<std::string>& files);
  wxDirTraverseResult OnFile(const wxString& fileName) override;
  wxDirTraverseResult OnDir(const wxString& folderName) override;

 private:
  std::string extension_;
  std::vector<std::string>& files_;
};

// The files of the folder with the extension, any case, in name order; none when the folder
// cannot be read.
std::vector<std::string> FilesWithExtension(const std::string& folder, std::string_view extension);

// Whether the folder lies on a network file system (or is written as a network path).
[[nodiscard]] bool IsNetworkFolder(const std::string& folder);

class WxGenericDirCtrlOnDialog final : public wxGenericDirCtrl {
 public:
  struct Entry {
    std::string path;
    std::string label;
  };

  WxGenericDirCtrlOnDialog(wxWindow* parent, const std::string& folder);
  // The entries put above the library's own; the tree is made again with them.
  void SetTopEntries(std::vector<Entry> entries);
  const std::vector<Entry>& TopEntries() const { return entries_; }
  // The folder of the selected entry (file-system bytes); empty without one.
  std::string SelectedFolder() const;
  // Selects the entry of the path: the top entry made for exactly that path when there is one.
  void SelectFolder(const std::string& path);
  void SetupSections() override;

 private:
  std::vector<Entry> entries_;
};

// The list reads as a list of its rows on the accessibility bus (AccessibleRows), named
// `name`, each row saying what its columns show (SpokenRow).
class WxListboxOnDialog final : public wxListCtrl, private RowSource {
 public:
  WxListboxOnDialog(wxWindow* parent, std::string_view name);
  // The selected row, or -1.
  long SelectedRow() const;
  // The rows were shown anew (filled, sorted, one deleted): a screen reader meets them so.
  void RowsChanged();
  // The window that takes the list's focus (the library's list draws its rows in it).
  wxWindow* FocusWindow() const { return focusWindow_; }
  const AccessibleRows* Accessible() const { return accessible_.get(); }

 private:
  // RowSource
  long RowCount() const override { return GetItemCount(); }
  std::string RowName(long row) const override;
  bool IsRowSelected(long row) const override;
  bool IsRowCurrent(long row) const override;
  bool IsRowShowing(long row) const override;

  void OnRowStates(wxListEvent& event);
  void OnFocus(wxFocusEvent& event);

  wxWindow* focusWindow_ = nullptr;
  std::unique_ptr<AccessibleRows> accessible_;
};

class WxPanelOnDialog final : public wxPanel {
 public:
  // A caption above the control made by `make` (with this panel as its parent).
  WxPanelOnDialog(wxWindow* parent, std::string_view caption);
  void Place(wxWindow& control);

 private:
  wxSizer* sizer_;
};

class WxButtonOnDialog final : public wxButton {
 public:
  WxButtonOnDialog(wxWindow* parent, wxWindowID id, std::string_view caption);
};

class WxToggleButtonOnDialog final : public wxToggleButton {
 public:
  WxToggleButtonOnDialog(wxWindow* parent, std::string_view caption);
};
