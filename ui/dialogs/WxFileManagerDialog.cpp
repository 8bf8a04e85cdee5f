/*
 * A modal file manager over the main window: a folder tree on one side, the data files of the
 * selected folder on the other, and OK opens the chosen file through the host. SetText gives the
 * start path before Show. Show builds the tree's top entries and first folder in PrepareRun, then
 * runs the dialog again after each failed opening until a file opens or the user cancels.
 * FillFolder turns each matching file into entries in entries_. ShowEntries writes those entries
 * as rows in sort order, each row's item data holding its index into entries_, which EntryAt reads
 * back.
 */
#include "ui/dialogs/WxFileManagerDialog.h"

#include <sys/stat.h>

#include <filesystem>
#include <utility>

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/imaglist.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include "core/components/ModelHost.h"
#include "core/iface/MessageSink.h"
#include "core/iface/PlatformFactory.h"
#include "platform/UserFolders.h"
#include "ui/controls/AccessibleText.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/WxText.h"
#include "ui/dialogs/WxProgressDialog.h"
#include "ui/look/LookAndFeel.h"

namespace {

// Side of the square list icons in pixels; a picture of another size is rescaled to it.
constexpr int kIconSize = 16;
constexpr int kBorder = 6;

// Builds one message of the kind, buttons and text and has the current sink show it at once,
// returning the user's answer.
MessageAnswer ShowNow(MessageKind kind, ButtonSet buttons, std::string_view text) {
  QueuedMessage message;
  message.kind = kind;
  message.buttonSet = buttons;
  message.text = std::string(text);
  return CurrentMessageSink().ShowNow(message);
}

// Seconds since the epoch; 0 when stat fails, so an unreadable file still gets an entry, with time
// 0.
std::int64_t ModificationTime(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_mtime) : 0;
}

bool IsFolder(const std::string& path) {
  // The error_code overload keeps a failing check from throwing: any failure counts as not a
  // folder, as does an empty path.
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error);
}

bool FileExists(const std::string& path) {
  // As IsFolder: an empty path or a failing check counts as no file.
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// A file has a name or an extension: a path that ends in its folder names none.
bool NamesAFile(const std::string& path) {
  // Example: "/data/" has an empty filename and names no file, "/data/a.xrd" has "a.xrd".
  const std::filesystem::path name(path);
  return !name.filename().empty();
}

wxRect MainFrameRect(wxWindow* main, wxSize* client) {
  // Without a main window the display's client area stands in for both the frame and its client
  // size.
  if (main == nullptr) {
    const wxRect area = wxGetClientDisplayRect();
    *client = area.GetSize();
    return area;
  }
  *client = main->GetClientSize();
  return main->GetRect();
}

wxRect DialogRect(wxWindow* main) {
  wxSize client;
  const wxRect frame = MainFrameRect(main, &client);
  // FileManagerPlace derives the dialog's rectangle from the frame's outer rectangle and its
  // client size.
  const FileManagerRect rect = FileManagerPlace(frame.x, frame.y, frame.width, frame.height,
                                                client.GetWidth(), client.GetHeight());
  return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

// --- life --------------------------------------------------------------------------------------

WxFileManagerDialog::WxFileManagerDialog(wxWindow* main, std::unique_ptr<FileManagerHost> host)
    : wxDialog(main, wxID_ANY, wxEmptyString, DialogRect(main).GetPosition(),
               DialogRect(main).GetSize(), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
               "bestandsbeheer"),
      WxControlScreen(this, false),
      host_(std::move(host)),
      kinds_(host_->DocumentKinds()),
      workingFolder_(FileSystemBytes(wxGetCwd())) {
  documentKind_ = DialogDocumentKind(kinds_);
  // With the pre-fill kind enabled among the host's kinds, the fifth column is dropped:
  // BuildColumns and ShowEntries then use four columns.
  if (host_->ShowsPrefillKind()) {
    for (const DocumentKind& kind : kinds_)
      if (kind.enabled && kind.kindMask == kDocumentPrefill) statusColumn_ = false;
  }
  wxDialog::SetTitle(
      ToWx(FileManagerTitle(kinds_, host_->MessageText(2201_msg), host_->MessageText(2202_msg))));
  SetBackgroundColour(LookColour(colour::kContentBackground));
  SetForegroundColour(LookColour(colour::kText));
  BuildLayout();
  Bind(wxEVT_CHAR_HOOK, &WxFileManagerDialog::OnCharHook, this);
}

WxFileManagerDialog::~WxFileManagerDialog() {
  // The image list belongs to images_, which goes before the list's window does; the list lets go
  // of it first so it never draws with a freed list.
  if (list_ != nullptr) list_->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
}

// Destroy: the working folder is what it was, then the screen ends.
void WxFileManagerDialog::EndControl() {
  // Put back only when it differs; the result is ignored, so a vanished folder leaves the working
  // folder where it is.
  if (!workingFolder_.empty() && FileSystemBytes(wxGetCwd()) != workingFolder_) [[maybe_unused]]
    const auto restored =
        wxSetWorkingDirectory(FileSystemName(workingFolder_));  // a folder gone stays gone
  // The rows are emptied and the accessible rows told before entries_ is cleared, so no row's item
  // data points into cleared entries.
  if (list_ != nullptr) {
    list_->SetImageList(nullptr, wxIMAGE_LIST_SMALL);
    list_->DeleteAllItems();
    list_->RowsChanged();
  }
  entries_.clear();
  WxControlScreen::EndControl();  // may delete this object: nothing of it is used after
}

// --- layout ------------------------------------------------------------------------------------

void WxFileManagerDialog::BuildLayout() {
  auto* splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxSP_LIVE_UPDATE | wxSP_3D);
  auto* folders = new WxPanelOnDialog(splitter, kFolderCaption);
  folders->SetBackgroundColour(LookColour(colour::kMenuBackground));
  folders->SetForegroundColour(LookColour(colour::kText));
  // The tree opens at the host's data folder; PrepareRun later adds the top entries and selects
  // the start folder.
  tree_ = new WxGenericDirCtrlOnDialog(folders, host_->DataFolder());
  folders->Place(*tree_);
  // The library's tree is a bare panel to a screen reader: it says at least what it is for.
  if (wxTreeCtrl* folderTree = tree_->GetTreeCtrl())
    SetAccessibleText(*folderTree, kFolderCaption, {});
  auto* files = new WxPanelOnDialog(splitter, kFileCaption);
  files->SetBackgroundColour(LookColour(colour::kContentBackground));
  files->SetForegroundColour(LookColour(colour::kText));
  list_ = new WxListboxOnDialog(files, kFileCaption);
  files->Place(*list_);
  // The folder side takes a third of the dialog's width, and neither side can be dragged below 20
  // pixels.
  splitter->SetMinimumPaneSize(20);
  splitter->SplitVertically(folders, files, GetSize().GetWidth() / 3);

  information_ = new wxStaticText(this, wxID_ANY, wxEmptyString);
  ok_ = new WxButtonOnDialog(this, wxID_OK, kOkCaption);
  cancel_ = new WxButtonOnDialog(this, wxID_CANCEL, kCancelCaption);
  // The details toggle exists only for a shared data folder whose details the host shows;
  // elsewhere details_ stays null and summaries are always read.
  if (host_->UsesSharedDataFolder() && host_->ShowsSharedFolderDetails())
    details_ = new WxToggleButtonOnDialog(this, kDetailsCaption);
  documents_ = new WxButtonOnDialog(this, wxID_ANY, kDocumentsButtonCaption);
  // OK stays disabled until FillFolder finds a file or a row is selected.
  ok_->SetDefault();
  ok_->Disable();

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(ok_, 0, wxALL, kBorder);
  buttons->Add(cancel_, 0, wxALL, kBorder);
  if (details_ != nullptr) buttons->Add(details_, 0, wxALL, kBorder);
  buttons->AddStretchSpacer();
  buttons->Add(documents_, 0, wxALL, kBorder);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(splitter, 1, wxEXPAND | wxALL, kBorder);
  column->Add(information_, 0, wxEXPAND | wxLEFT | wxRIGHT, kBorder);
  column->Add(buttons, 0, wxEXPAND);
  SetSizer(column);
  Layout();

  MakeImages();
  BuildColumns();

  // The dialog follows the tree's selection and the list's selection, activation, column clicks
  // and keys; the list's own handlers also run, since each handler skips the event.
  tree_->Bind(wxEVT_DIRCTRL_SELECTIONCHANGED, &WxFileManagerDialog::OnFolderChanged, this);
  list_->Bind(wxEVT_LIST_ITEM_SELECTED, &WxFileManagerDialog::OnRowSelected, this);
  list_->Bind(wxEVT_LIST_ITEM_DESELECTED, &WxFileManagerDialog::OnRowDeselected, this);
  list_->Bind(wxEVT_LIST_ITEM_ACTIVATED, &WxFileManagerDialog::OnRowActivated, this);
  list_->Bind(wxEVT_LIST_COL_CLICK, &WxFileManagerDialog::OnColumnClick, this);
  list_->Bind(wxEVT_LIST_KEY_DOWN, &WxFileManagerDialog::OnListKey, this);
  // Selects the user's documents folder in the tree; nothing happens when no documents folder is
  // known.
  documents_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (const auto folder = UserDocumentsFolder()) tree_->SelectFolder(*folder);
  });
  if (details_ != nullptr)
    details_->Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent&) { FillFolder(shownFolder_); });
}

// This year's file, last year's, and the pre-fill file when the product has them; no images at
// all when one cannot be had.
void WxFileManagerDialog::MakeImages() {
  std::vector<NamedPicture> pictures = {NamedPicture::kThisYear, NamedPicture::kLastYear};
  if (host_->ShowsPrefillKind()) pictures.push_back(NamedPicture::kVia);
  auto images = std::make_unique<wxImageList>(kIconSize, kIconSize, true);
  for (const NamedPicture picture : pictures) {
    const wxBitmap& bitmap = GetNamedBitmap(picture);
    // A missing bitmap returns before images_ is set, so images_ stays null, no image list is
    // attached and ListSettings reports no icons.
    if (!bitmap.IsOk()) return;
    wxImage image = bitmap.ConvertToImage();
    if (image.GetWidth() != kIconSize || image.GetHeight() != kIconSize)
      image.Rescale(kIconSize, kIconSize, wxIMAGE_QUALITY_HIGH);
    images->Add(wxBitmap(image));
  }
  images_ = std::move(images);
  list_->SetImageList(images_.get(), wxIMAGE_LIST_SMALL);
}

void WxFileManagerDialog::BuildColumns() {
  // The rule's default headers, with message 1401 or 1402 replacing the second or third header
  // when the host gives a non-empty text.
  std::string headers[] = {std::string(kColumnHeaders[0]), std::string(kColumnHeaders[1]),
                           std::string(kColumnHeaders[2]), std::string(kColumnHeaders[3]),
                           std::string(kColumnHeaders[4])};
  if (std::string text = host_->MessageText(1401_msg); !text.empty()) headers[1] = text;
  if (std::string text = host_->MessageText(1402_msg); !text.empty()) headers[2] = text;
  const int count = statusColumn_ ? 5 : 4;
  for (int i = 0; i < count; ++i) {
    list_->InsertColumn(i, ToWx(headers[i]), wxLIST_FORMAT_LEFT);
    // Fitted to the header for now; SetColumnWidths fits them again once there are rows.
    list_->SetColumnWidth(i, wxLIST_AUTOSIZE_USEHEADER);
  }
}

// What EntriesFromSummary needs to build rows: the tax year, which icons and columns apply and the
// texts for sent, pre-filled and other files.
FileListSettings WxFileManagerDialog::ListSettings() const {
  FileListSettings settings;
  settings.taxYear = host_->TaxYear();
  settings.prefillIcon = host_->ShowsPrefillKind();
  settings.partnerNumbers = host_->ShowsPartnerNumber();
  settings.icons = images_ != nullptr;
  settings.sentText = host_->MessageText(2540_msg);
  settings.prefilledText = host_->MessageText(2542_msg);
  settings.otherText = host_->MessageText(2541_msg);
  return settings;
}

// --- the list ------------------------------------------------------------------------------------

void WxFileManagerDialog::SetText(std::string_view startPath) {
  startPath_ = std::string(startPath);
  // A folder is its own start folder; any other path counts as a file whose folder is its parent,
  // so "/a/b/x.xrd" gives "/a/b".
  if (IsFolder(startPath_)) {
    startFolder_ = startPath_;
  } else {
    startFolder_ = std::filesystem::path(startPath_).parent_path().string();
  }
}

void WxFileManagerDialog::FillFolder(const std::string& folder) {
  entries_.clear();
  shownFolder_ = folder;
  // Summaries are read unless the details toggle exists and is off; without them each file becomes
  // one bare entry carrying the product code.
  const bool readSummaries = details_ == nullptr || details_->GetValue();
  const FileListSettings settings = ListSettings();
  for (const std::string& extension : ScannedExtensions(kinds_)) {
    for (const std::string& path : FilesWithExtension(folder, extension)) {
      const std::int64_t saved = ModificationTime(path);
      if (!readSummaries) {
        entries_.push_back(EntryWithoutSummary(path, saved, host_->ProductCode()));
        continue;
      }
      ReturnFileSummary summary;
      // A file whose summary cannot be read is left out of the list; one summary may give several
      // entries or none.
      if (!host_->ReadFileSummary(path, summary)) continue;
      for (FileListEntry& entry : EntriesFromSummary(summary, path, saved, kinds_, settings))
        entries_.push_back(std::move(entry));
    }
  }
  ShowEntries();
  // An empty folder shows message 1405 with the folder filled in, disables OK and sends the focus
  // back to the tree.
  if (entries_.empty()) {
    information_->SetLabel(ToWx(FillFirstPlaceholder(host_->MessageText(1405_msg), folder)));
    ok_->Disable();
    tree_->SetFocus();
    return;
  }
  information_->SetLabel(wxEmptyString);
  // The start file is selected when it lies in the folder shown.
  for (long row = 0; row < list_->GetItemCount(); ++row) {
    if (const FileListEntry* entry = EntryAt(row);
        entry != nullptr && !startPath_.empty() && SamePathNoCase(entry->path, startPath_))
      list_->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  }
  // Columns are fitted to their content only on the first fill that has rows, so widths the user
  // sets later survive refills.
  if (!filledOnce_) {
    filledOnce_ = true;
    SetColumnWidths();
  }
  // Without the start file in this folder, the first row is selected so OK has a file to open.
  if (list_->SelectedRow() < 0)
    list_->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                        wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  ok_->Enable();
}

void WxFileManagerDialog::SetColumnWidths() {
  const int count = list_->GetColumnCount();
  for (int i = 0; i < count; ++i) list_->SetColumnWidth(i, wxLIST_AUTOSIZE_USEHEADER);
  // Every column is fitted first; NameColumnWidth then derives the name column's width from its
  // fitted width, the citizen-number column's and whether the status column is shown.
  const int name = static_cast<int>(FileColumn::kName);
  const int number = static_cast<int>(FileColumn::kCitizenNumber);
  list_->SetColumnWidth(name, NameColumnWidth(list_->GetColumnWidth(name),
                                              list_->GetColumnWidth(number), statusColumn_));
}

void WxFileManagerDialog::ShowEntries() {
  // The selection is remembered by its index into entries_, not by its row, so the same entry
  // stays selected once the rows are written in a new order.
  const long selectedRow = list_->SelectedRow();
  const FileListEntry* selected = selectedRow >= 0 ? EntryAt(selectedRow) : nullptr;
  const long selectedIndex = selected != nullptr ? list_->GetItemData(selectedRow) : -1;
  list_->DeleteAllItems();
  const int columns = statusColumn_ ? 5 : 4;
  long row = 0;
  // sort_.Order gives indices into entries_: row r shows the entry at the r-th index and keeps
  // that index as its item data.
  for (const std::size_t index : sort_.Order(entries_)) {
    const FileListEntry& entry = entries_[index];
    // The first column shows the type with the entry's icon; the other columns come from CellText.
    list_->InsertItem(row, ToWx(entry.type), entry.icon);
    for (int column = 1; column < columns; ++column)
      list_->SetItem(row, column, ToWx(CellText(entry, static_cast<FileColumn>(column))));
    list_->SetItemData(row, static_cast<long>(index));
    // Row colours follow the row's position, not the entry, so they alternate in the shown order.
    list_->SetItemBackgroundColour(row, LookColour(RowColourEntry(static_cast<std::size_t>(row))));
    if (static_cast<long>(index) == selectedIndex)
      list_->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    ++row;
  }
  // Screen readers meet the rows anew, as after any rewrite of the list.
  list_->RowsChanged();
}

const FileListEntry* WxFileManagerDialog::EntryAt(long row) const {
  // Goes through the row's item data, so it stays right after sorting; a row out of range or an
  // index past entries_ gives null.
  if (row < 0 || row >= list_->GetItemCount()) return nullptr;
  const auto index = static_cast<std::size_t>(list_->GetItemData(row));
  return index < entries_.size() ? &entries_[index] : nullptr;
}

void WxFileManagerDialog::SortByColumn(FileColumn column) {
  // sort_ decides from the clicked column which order follows; the rows are then rewritten in it.
  sort_.Click(column);
  ShowEntries();
}

void WxFileManagerDialog::DeleteSelected() {
  const long row = list_->SelectedRow();
  const FileListEntry* entry = EntryAt(row);
  if (entry == nullptr) return;
  const std::string path = entry->path;
  // A file already gone cannot be deleted; the file the host has open is refused with message
  // 2104, and only a Yes to warning 2103 deletes.
  if (!FileExists(path)) {
    ShowError(kCannotDeleteText);
    return;
  }
  const std::string open = host_->CurrentFile();
  if (!open.empty() && SamePathNoCase(path, open)) {
    ShowNow(MessageKind::kInformation, ButtonSet::kOk, host_->MessageText(2104_msg));
    return;
  }
  if (ShowNow(MessageKind::kWarning, ButtonSet::kYesNo, host_->MessageText(2103_msg)) !=
      MessageAnswer::kYes)
    return;
  std::error_code error;
  // remove gives false for a file that is no longer there; that or an error counts as a failure.
  if (!std::filesystem::remove(path, error) || error) {
    ShowError(kCannotDeleteText);
    return;
  }
  // Only the row goes: entries_ keeps its entry, so the other rows' item data stay valid indices.
  list_->DeleteItem(row);
  list_->RowsChanged();
  if (list_->GetItemCount() == 0) ok_->Disable();
}

void WxFileManagerDialog::ShowError(std::string_view text) {
  ShowNow(MessageKind::kError, ButtonSet::kDefault, text);
}

// --- running -------------------------------------------------------------------------------------

void WxFileManagerDialog::Show() {
  // The pointer is the normal one for the whole run; the busy levels are begun again when Show
  // returns.
  const BusyCursorPause normalPointer;
  PrepareRun();
  bool opened = false;
  for (;;) {
    if (RunOnce() != wxID_OK) break;
    // OK with no row selected runs the dialog again. OpenSelected true ends the loop, opened or
    // after its error message. False runs it again so the user can choose once more.
    if (list_->SelectedRow() < 0) continue;
    const std::string before = result_;
    if (OpenSelected()) {
      // Counts as opened only when OpenSelected set a non-empty result_ that differs from the one
      // before.
      opened = !result_.empty() && result_ != before;
      break;
    }
  }
  [[maybe_unused]] const auto wasModified =
      SetModified(opened);  // what it was before does not matter
}

int WxFileManagerDialog::RunOnce() {
  // Noted where the keyboard came from before showing; back_ is cleared so only an EndModal of
  // this run sets what is given back.
  ++modalRuns_;
  keeper_.Note(*this, GetParent());
  back_ = {};
  // No window manager gives the shown dialog the keyboard: it takes it itself.
  CallAfter([this] { TakeKeyboardShown(); });
  const int answer = ShowModal();
  back_.GiveBack();
  return answer;
}

void WxFileManagerDialog::TakeKeyboardShown() {
  // Nothing happens when the run has already ended or the keyboard could not be taken.
  if (!IsModal() || !TakeKeyboard(this)) return;
  // Where the run left it, else where a new run puts it: OK when a file can be opened.
  wxWindow* focused = FindFocus();
  if (focused == nullptr || wxGetTopLevelParent(focused) != this) FocusFirstButton();
}

void WxFileManagerDialog::FocusFirstButton() {
  // OK when it is enabled, that is when the list has a file to open; Cancel otherwise.
  if (ok_->IsEnabled()) {
    ok_->SetFocus();
  } else {
    cancel_->SetFocus();
  }
}

void WxFileManagerDialog::EndModal(int answer) {
  // Where the keyboard goes back is noted before the modal loop ends; RunOnce gives it back once
  // ShowModal has returned.
  back_ = keeper_.Closing(*this);
  wxDialog::EndModal(answer);
}

void WxFileManagerDialog::PrepareRun() {
  // A start file that is not there is not started from.
  if (!startPath_.empty() && !IsFolder(startPath_) && NamesAFile(startPath_) &&
      !FileExists(startPath_)) {
    startPath_.clear();
    startFolder_.clear();
  }
  const bool shared = host_->UsesSharedDataFolder();
  const std::string dataFolder = host_->DataFolder();
  std::vector<WxGenericDirCtrlOnDialog::Entry> entries;
  const std::optional<std::string> documents = UserDocumentsFolder();
  if (documents) entries.push_back({*documents, std::string(kDocumentsEntryLabel)});
  // The data folder has its own top entry only when it lies on a network or is shared.
  const bool dataEntry = !dataFolder.empty() && (IsNetworkFolder(dataFolder) || shared);
  if (dataEntry) entries.push_back({dataFolder, host_->MessageText(1403_msg)});
  std::optional<std::string> selected;
  if (dataEntry && SamePathNoCase(dataFolder, startFolder_)) {
    selected = dataFolder;
  } else if (!startFolder_.empty() && (IsNetworkFolder(startFolder_) || shared)) {
    const MessageNumber label = documentKind_ == kDocumentPrefill ? 1406_msg : 1404_msg;
    entries.insert(entries.begin(), {startFolder_, host_->MessageText(label)});
    selected = startFolder_;
  }
  tree_->SetTopEntries(std::move(entries));
  // Without a top entry to select, the start folder is chosen, else the data folder; with shared
  // details shown, the data folder is always chosen.
  if (!selected && !(shared && host_->ShowsSharedFolderDetails()))
    selected = !startFolder_.empty() ? startFolder_ : dataFolder;
  if (!selected) selected = dataFolder;
  tree_->SelectFolder(*selected);
  // The tree's selection is filled when it has one; otherwise the chosen folder is filled
  // directly.
  const std::string shown = tree_->SelectedFolder();
  FillFolder(shown.empty() ? *selected : shown);
  // The documents button is hidden when the documents folder lies on a network.
  if (documents && IsNetworkFolder(*documents)) documents_->Hide();
  Layout();
  FocusFirstButton();
}

bool WxFileManagerDialog::OpenSelected() {
  // True ends the runs, with or without a file opened; false means the opening failed and the user
  // chooses again.
  const FileListEntry* entry = EntryAt(list_->SelectedRow());
  if (entry == nullptr) return false;
  const std::string path = entry->path;
  // An error is shown, and true ends the dialog without a result.
  if (!NamesAFile(path) || !FileExists(path)) {
    ShowError(kCannotOpenText);
    return true;
  }
  // A summary that reads names the year and kind: one the dialog does not open is refused so.
  // A file whose summary does not read (empty, too large, not readable, damaged) goes on to the
  // opening, which says why it cannot be read.
  ReturnFileSummary summary;
  if (host_->ReadFileSummary(path, summary) &&
      EntriesFromSummary(summary, path, 0, kinds_, ListSettings()).empty()) {
    ShowError(kWrongKindText);
    return true;
  }
  int report = 0;
  if (!host_->OpenFile(path, report)) {
    // The reasons, newest first; then the user chooses again.
    [[maybe_unused]] const bool shown = CurrentMessageSink().ShowQueued();  // none: no failure
    return false;
  }
  // The host fills report; only a non-zero report makes the path the result.
  if (report != 0) result_ = path;
  return true;
}

// --- events --------------------------------------------------------------------------------------

void WxFileManagerDialog::OnFolderChanged(wxTreeEvent& event) {
  event.Skip();
  const std::string folder = tree_->SelectedFolder();
  // Refills only for a different, non-empty folder, so the same folder reported again keeps the
  // list and its selection.
  if (!folder.empty() && folder != shownFolder_) FillFolder(folder);
}

void WxFileManagerDialog::OnRowSelected(wxListEvent& event) {
  event.Skip();
  // OK follows the selection: enabled when a row is selected, disabled when it is deselected.
  ok_->Enable();
}

void WxFileManagerDialog::OnRowDeselected(wxListEvent& event) {
  event.Skip();
  ok_->Disable();
}

void WxFileManagerDialog::OnRowActivated(wxListEvent& /*event*/) {
  // Double-click or Enter ends the run as OK does; Show then opens the selected row.
  if (IsModal()) EndModal(wxID_OK);
}

void WxFileManagerDialog::OnColumnClick(wxListEvent& event) {
  const int column = event.GetColumn();
  // The column's index is its FileColumn; indices outside the list's columns are ignored.
  if (column >= 0 && column < list_->GetColumnCount())
    SortByColumn(static_cast<FileColumn>(column));
}

void WxFileManagerDialog::OnListKey(wxListEvent& event) {
  // Delete removes the selected file after asking; every other key goes on to the list.
  if (event.GetKeyCode() == WXK_DELETE) {
    DeleteSelected();
    return;
  }
  event.Skip();
}

// The toolkit sends no help event: F1 is read here.
void WxFileManagerDialog::OnCharHook(wxKeyEvent& event) {
  if (event.GetKeyCode() != WXK_F1) {
    event.Skip();
    return;
  }
  // The help topic is passed as decimal text; whether help was shown is ignored.
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) [[maybe_unused]]
    const auto shown =
        factory->ShowHelpOrCalculator(1, std::to_string(host_->HelpTopic()));  // shown or not
}

void WxFileManagerDialog::Cancel() {
  // Ends the run as the Cancel button does, only while it is modal.
  if (IsModal()) EndModal(wxID_CANCEL);
}
