#pragma once
// The file manager without its window: which saved returns of a folder it lists and how each row
// reads (icon, kind, citizen numbers, names, when it was saved, its send state), the order of the
// rows, the dialog's title and place. WxFileManagerDialog (ui/dialogs/) fills its list from these
// entries.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/ProgramIdentity.h"
#include "core/root/CGOM.h"
#include "ui/rules/Colours.h"

// The texts of the dialog.
inline constexpr std::string_view kFolderCaption = "Kies een map";
inline constexpr std::string_view kFileCaption = "Kies een bestand";
inline constexpr std::string_view kOkCaption = "OK";
inline constexpr std::string_view kCancelCaption = "Annuleren";
inline constexpr std::string_view kDetailsCaption = "Toon uitgebreide informatie";
inline constexpr std::string_view kDocumentsButtonCaption = "Mijn Documenten";
inline constexpr std::string_view kDocumentsEntryLabel = "Mijn documenten";
inline constexpr std::string_view kInProgressText = "In bewerking";
inline constexpr std::string_view kUnreadText = "?";
inline constexpr std::string_view kCannotOpenText = "Het bestand kan niet worden geopend.";
inline constexpr std::string_view kWrongKindText =
    "Het bestand kan niet worden geopend, omdat het type en jaar niet overeenkomt.";
inline constexpr std::string_view kCannotDeleteText = "Het bestand kan niet worden verwijderd.";

// The columns, in order; the status column only when the dialog shows it.
enum class FileColumn : int { kType = 0, kCitizenNumber = 1, kName = 2, kSaved = 3, kStatus = 4 };
inline constexpr std::string_view kColumnHeaders[] = {"Soort", "Sofinummer", "Naam",
                                                      "Laatst bewaard", "Status"};
// The colour-table entries of the rows after a sort: even rows, odd rows.
inline constexpr int kEvenRowColour = colour::kContentBackground;
inline constexpr int kOddRowColour = colour::kWindowBackground;
// The colour-table entries of the dialog (background, text) and of the folder side's panel.

// One row of the list.
struct FileListEntry {
  int icon = -1;  // into the list's images; -1 without images
  std::string type;
  std::string citizenNumbers;
  std::string name;
  std::int64_t saved = 0;  // the file's modification time, seconds since the epoch
  std::string status;
  std::string path;
  friend bool operator==(const FileListEntry&, const FileListEntry&) = default;
};

// What the rows read besides the summary.
struct FileListSettings {
  int taxYear = 0;
  bool prefillIcon = false;     // the list has the pre-fill icon (host: ShowsPrefillKind)
  bool partnerNumbers = false;  // the partner's number after the filer's (ShowsPartnerNumber)
  bool icons = true;            // the list has images at all
  std::string sentText;         // message 2540 (send type 'D')
  std::string prefilledText;    // message 2542 (send type 'U')
  std::string otherText;        // message 2541 (any other send type)
};

// The two letters of a document type code (the first in the high byte).
std::string DocumentTypeLetters(int typeCode);
// The send state: the send type's text, the first send text and " / " with the second when
// there is one; "In bewerking" without a first send text.
std::string FileStatusText(const ReturnFileSummary& summary, const FileListSettings& settings);
// The image of a file: the tax year minus the file's year, at most the last image; the last
// image for a pre-fill kind; -1 without images.
int FileIcon(int fileYear, int kindMask, const FileListSettings& settings);
// The rows of one file: one for each enabled document kind whose type code and year the summary
// carries (none when no enabled kind matches).
std::vector<FileListEntry> EntriesFromSummary(const ReturnFileSummary& summary,
                                              std::string_view path, std::int64_t saved,
                                              std::span<const DocumentKind> kinds,
                                              const FileListSettings& settings);
// The row of a file whose summary is not read (the detail toggle is off): the product code, the
// file's name without its extension in the citizen-number column, "?" as name and status.
FileListEntry EntryWithoutSummary(std::string_view path, std::int64_t saved,
                                  std::string_view productCode);

// The citizen-number column: the first four characters, ".", the next two, "." and the rest, as
// far as the text reaches ("12345" shows "1234.5").
std::string CitizenNumberColumn(std::string_view numbers);
// "%d-%m-%Y %H:%M" of the time in the local time zone, two digits each but the year.
std::string SavedTimeText(std::int64_t saved);
// The text of a row's cell.
std::string CellText(const FileListEntry& entry, FileColumn column);

// What a row says to a screen reader: each column's header and the row's text in it, in the
// order they show, joined by ", "; an empty cell is left out. `headers` and `cells` pair by
// position (a missing header says the cell alone).
std::string SpokenRow(std::span<const std::string> headers, std::span<const std::string> cells);

// The extensions the folder is scanned for: those of the enabled kinds, each once whatever its
// case (two kinds sharing an extension list their files once).
std::vector<std::string> ScannedExtensions(std::span<const DocumentKind> kinds);
// Whether the file name ends in the extension (with its dot), compared without regard to case.
[[nodiscard]] bool HasExtensionNoCase(std::string_view fileName, std::string_view extension);
// Paths compared without regard to case (ASCII letters), a trailing '/' not counted.
[[nodiscard]] bool SamePathNoCase(std::string_view a, std::string_view b);

// The sort of the list: a click on a column sorts by it, a second click on the same column
// reverses the order. Equal keys keep the order of their paths.
class FileListSort {
 public:
  void Click(FileColumn column);
  FileColumn Column() const { return column_; }
  [[nodiscard]] bool Reversed() const { return reversed_; }
  [[nodiscard]] bool Before(const FileListEntry& a, const FileListEntry& b) const;
  // The positions of the entries in sorted order.
  std::vector<std::size_t> Order(const std::vector<FileListEntry>& entries) const;

 private:
  FileColumn column_ = FileColumn::kType;
  bool reversed_ = false;
};
// The colour-table entry of a row's background after a sort.
int RowColourEntry(std::size_t row);

// The name column's width after the first fill: the citizen-number column's width without a
// status column, with one only when the name column is the wider.
int NameColumnWidth(int nameWidth, int citizenNumberWidth, bool statusColumn);

// The title: message 2202 when the second document kind (the income-tax return to take over) is
// enabled, else 2201; a leading '&' removed.
std::string FileManagerTitle(std::span<const DocumentKind> kinds, std::string_view text2201,
                             std::string_view text2202);
// The kind mask of the first enabled document kind (0 without one).
int DialogDocumentKind(std::span<const DocumentKind> kinds);

// Place and size from the main window's position, outer size and client size: 0.9 by 0.8 of the
// client area, a little left of centre (x = X + (W - w - 1) / 4, y = Y + (H - h - 1) / 2).
struct FileManagerRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const FileManagerRect&, const FileManagerRect&) = default;
};
FileManagerRect FileManagerPlace(int mainX, int mainY, int mainWidth, int mainHeight,
                                 int clientWidth, int clientHeight);

// A path written as a network path ("\\server\share" or "//server/share").
[[nodiscard]] bool IsNetworkPathText(std::string_view path);
// Whether a file system's type number (statfs) is a network file system: NFS, SMB, CIFS, SMB2.
[[nodiscard]] bool IsNetworkFileSystemType(std::int64_t type);
