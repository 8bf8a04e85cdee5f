#include "ui/dialogs/FileManagerParts.h"

#include <sys/vfs.h>

#include <algorithm>
#include <utility>

#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include "ui/controls/WxText.h"
#include "ui/rules/FileManagerRules.h"
#include "ui/screens/ModalSupport.h"

// --- the folder walker -------------------------------------------------------------------------

WxDirTraverserExtNoCase::WxDirTraverserExtNoCase(std::string_view extension,
                                                 std::vector<std::string>& files)
    : extension_(extension), files_(files) {}

wxDirTraverseResult WxDirTraverserExtNoCase::OnFile(const wxString& fileName) {
  const std::string path = FileSystemBytes(fileName);
  if (HasExtensionNoCase(path, extension_)) files_.push_back(path);
  return wxDIR_CONTINUE;
}

wxDirTraverseResult WxDirTraverserExtNoCase::OnDir(const wxString& /*folderName*/) {
  return wxDIR_IGNORE;  // the folder's own files only
}

std::vector<std::string> FilesWithExtension(const std::string& folder, std::string_view extension) {
  std::vector<std::string> files;
  const wxString name = FileSystemName(folder);
  if (name.empty() || !wxDir::Exists(name)) return files;
  wxDir dir(name);
  if (!dir.IsOpened()) return files;
  WxDirTraverserExtNoCase traverser(extension, files);
  // Hidden files are listed as the desktop's own file dialogs list them: not at all.
  [[maybe_unused]] const auto count =
      dir.Traverse(traverser, wxEmptyString, wxDIR_FILES | wxDIR_DIRS);  // the count is not used
  std::sort(files.begin(), files.end());
  return files;
}

bool IsNetworkFolder(const std::string& folder) {
  if (IsNetworkPathText(folder)) return true;
  struct statfs info {};
  if (folder.empty() || ::statfs(folder.c_str(), &info) != 0) return false;
  return IsNetworkFileSystemType(static_cast<std::int64_t>(info.f_type));
}

// --- the folder tree ---------------------------------------------------------------------------

WxGenericDirCtrlOnDialog::WxGenericDirCtrlOnDialog(wxWindow* parent, const std::string& folder) {
  // Made in two steps, so that the tree's sections are this class's own.
  Create(parent, wxID_ANY, FileSystemName(folder), wxDefaultPosition, wxDefaultSize,
         wxDIRCTRL_DIR_ONLY | wxDIRCTRL_3D_INTERNAL, wxEmptyString, 0, "mappen");
}

void WxGenericDirCtrlOnDialog::SetTopEntries(std::vector<Entry> entries) {
  entries_ = std::move(entries);
  ReCreateTree();
}

void WxGenericDirCtrlOnDialog::SetupSections() {
  for (const Entry& entry : entries_)
    AddSection(FileSystemName(entry.path), ToWx(entry.label), wxFileIconsTable::folder);
  wxGenericDirCtrl::SetupSections();
}

std::string WxGenericDirCtrlOnDialog::SelectedFolder() const { return FileSystemBytes(GetPath()); }

void WxGenericDirCtrlOnDialog::SelectFolder(const std::string& path) {
  wxTreeCtrl* tree = GetTreeCtrl();
  const wxTreeItemId root = GetRootId();
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = tree->GetFirstChild(root, cookie); child.IsOk();
       child = tree->GetNextChild(root, cookie)) {
    const auto* data = dynamic_cast<const wxDirItemData*>(tree->GetItemData(child));
    if (data != nullptr && SamePathNoCase(FileSystemBytes(data->m_path), path)) {
      tree->SelectItem(child);
      tree->EnsureVisible(child);
      return;
    }
  }
  SelectPath(FileSystemName(path));
}

// --- the list, the panels and the buttons --------------------------------------------------------

WxListboxOnDialog::WxListboxOnDialog(wxWindow* parent, std::string_view name)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL,
                 wxDefaultValidator, "bestanden") {
  // The library's list is made of its column headers and the window it draws the rows in, the
  // one that takes the focus.
  for (wxWindow* child : GetChildren())
    if (child->AcceptsFocus()) focusWindow_ = child;
  if (focusWindow_ == nullptr) return;
  accessible_ =
      std::make_unique<AccessibleRows>(*focusWindow_, name, static_cast<const RowSource&>(*this));
  Bind(wxEVT_LIST_ITEM_SELECTED, &WxListboxOnDialog::OnRowStates, this);
  Bind(wxEVT_LIST_ITEM_DESELECTED, &WxListboxOnDialog::OnRowStates, this);
  Bind(wxEVT_LIST_ITEM_FOCUSED, &WxListboxOnDialog::OnRowStates, this);
  focusWindow_->Bind(wxEVT_SET_FOCUS, &WxListboxOnDialog::OnFocus, this);
  focusWindow_->Bind(wxEVT_KILL_FOCUS, &WxListboxOnDialog::OnFocus, this);
}

long WxListboxOnDialog::SelectedRow() const {
  return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void WxListboxOnDialog::RowsChanged() {
  if (accessible_ != nullptr) accessible_->RowsChanged();
}

std::string WxListboxOnDialog::RowName(long row) const {
  std::vector<std::string> headers;
  std::vector<std::string> cells;
  for (int column = 0; column < GetColumnCount(); ++column) {
    wxListItem header;
    header.SetMask(wxLIST_MASK_TEXT);
    headers.push_back(GetColumn(column, header) ? FromWx(header.GetText()) : std::string());
    cells.push_back(FromWx(GetItemText(row, column)));
  }
  return SpokenRow(headers, cells);
}

// The rows a screen reader holds may be more than the list shows while it is made anew.
bool WxListboxOnDialog::IsRowSelected(long row) const {
  return row < GetItemCount() && GetItemState(row, wxLIST_STATE_SELECTED) != 0;
}

bool WxListboxOnDialog::IsRowCurrent(long row) const {
  return row < GetItemCount() && GetItemState(row, wxLIST_STATE_FOCUSED) != 0;
}

bool WxListboxOnDialog::IsRowShowing(long row) const {
  const long top = GetTopItem();
  // The row partly shown below the last whole one counts as well.
  return row < GetItemCount() && row >= top && row <= top + GetCountPerPage();
}

void WxListboxOnDialog::OnRowStates(wxListEvent& event) {
  event.Skip();
  if (accessible_ != nullptr) accessible_->StatesChanged();
}

// Told once the toolkit counts the focus as moved.
void WxListboxOnDialog::OnFocus(wxFocusEvent& event) {
  event.Skip();
  CallAfter([this] {
    if (accessible_ != nullptr) accessible_->StatesChanged();
  });
}

WxPanelOnDialog::WxPanelOnDialog(wxWindow* parent, std::string_view caption)
    : wxPanel(parent), sizer_(new wxBoxSizer(wxVERTICAL)) {
  sizer_->Add(new wxStaticText(this, wxID_ANY, ToWx(caption)), 0, wxALL, 4);
  SetSizer(sizer_);
}

void WxPanelOnDialog::Place(wxWindow& control) { sizer_->Add(&control, 1, wxEXPAND | wxALL, 4); }

WxButtonOnDialog::WxButtonOnDialog(wxWindow* parent, wxWindowID id, std::string_view caption)
    : wxButton(parent, id, ToWx(caption)) {
  KeepOwnLabel(*this);  // "OK" with the OK id would otherwise be the toolkit's stock button
}

WxToggleButtonOnDialog::WxToggleButtonOnDialog(wxWindow* parent, std::string_view caption)
    : wxToggleButton(parent, wxID_ANY, ToWx(caption)) {}
