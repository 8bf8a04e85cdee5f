/*
 * Builds, takes apart and alters help-book archives for the tests, and finds the help viewer on
 * screen. Zip and Unzip go through the book's own writer and reader, while ToolkitZip and
 * ToolkitUnzip go through the toolkit's zip streams, so one archive can be read both ways.
 * WithHiddenArchive, WithNameWritten and ClaimingSize edit archive bytes directly, at the fixed
 * offsets of the end record, directory records and first local header. ShownText reads its page
 * through ShownViewer.
 */
#include "tests/ui/help/BookArchive.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "core/helpbook/BookArchive.h"
#include "tests/core/helpbook/ZipLayout.h"
#include "tools/helpbook/HelpBook.h"
#include "ui/factory/HelpBook.h"

namespace {

using ziptest::Get16;
using ziptest::Get32;
using ziptest::Le;
using ziptest::Put16;
using ziptest::Put32;

// An output stream into a string that grows by doubling (the library's memory stream grows by
// little steps, and zips a book in tenths of a second); seekable, as the writer's file is.
class StringOutput final : public wxOutputStream {
 public:
  // The archive written so far. A seek back followed by a write overwrites in place, so bytes past
  // the current position can remain.
  std::string bytes;

  bool IsSeekable() const override { return true; }
  wxFileOffset GetLength() const override { return static_cast<wxFileOffset>(bytes.size()); }

 protected:
  size_t OnSysWrite(const void* buffer, size_t size) override {
    // A write that runs past the end extends the string first; a gap left by seeking beyond the
    // end is zero-filled by resize.
    if (at_ + size > bytes.size()) bytes.resize(at_ + size);
    std::memcpy(bytes.data() + at_, buffer, size);
    at_ += size;
    return size;
  }
  wxFileOffset OnSysSeek(wxFileOffset offset, wxSeekMode mode) override {
    // The base is 0, the current position or the length, by mode. A negative target is refused;
    // one past the end is allowed.
    const wxFileOffset base = mode == wxFromStart     ? 0
                              : mode == wxFromCurrent ? static_cast<wxFileOffset>(at_)
                                                      : GetLength();
    if (base + offset < 0) return wxInvalidOffset;
    at_ = static_cast<std::size_t>(base + offset);
    return static_cast<wxFileOffset>(at_);
  }
  wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(at_); }

 private:
  std::size_t at_ = 0;
};

// The parts of an archive as its end record gives them.
struct Parts {
  std::string entries;    // the local headers and data, from the start
  std::string directory;  // the directory's records
  std::uint16_t count = 0;
};

Parts PartsOf(const std::string& archive) {
  // The last end-record signature: count at 10, directory size at 12, directory offset at 16.
  // Everything before that offset is local headers and data.
  const std::size_t end = archive.rfind("PK\x05\x06");
  const std::uint32_t size = Get32(archive, end + 12);
  const std::uint32_t offset = Get32(archive, end + 16);
  return {archive.substr(0, offset), archive.substr(offset, size), Get16(archive, end + 10)};
}

// Where each record of a directory starts.
std::vector<std::size_t> Records(const std::string& directory) {
  std::vector<std::size_t> records;
  // Each record is 46 fixed bytes plus the name, extra and comment lengths at 28, 30 and 32. A
  // record with a 10-byte name and nothing else puts the next one at 56.
  for (std::size_t at = 0; at + 46 <= directory.size();
       at += 46 + Get16(directory, at + 28) + Get16(directory, at + 30) + Get16(directory, at + 32))
    records.push_back(at);
  return records;
}

}  // namespace

std::string WithHiddenArchive(const std::string& outer, const std::string& inner) {
  const Parts visible = PartsOf(outer);
  Parts hidden = PartsOf(inner);
  // The hidden entries follow the visible ones.
  for (const std::size_t record : Records(hidden.directory))
    Put32(
        hidden.directory, record + 42,
        Get32(hidden.directory, record + 42) + static_cast<std::uint32_t>(visible.entries.size()));
  const std::string gap = hidden.entries + hidden.directory;
  // The visible directory now starts after the visible entries and the whole hidden archive.
  const std::size_t directory = visible.entries.size() + gap.size();
  std::string records = visible.directory;
  const std::size_t last = Records(records).back();
  const std::size_t zip64End = directory + records.size();  // the comment runs to the end
  // The record length is 44, the bytes after its first 12. Its directory offset, visible plus
  // hidden entries, is where the hidden directory now starts.
  const std::string zip64 = "PK\x06\x06" + Le(44, 8) + Le(45, 2) + Le(45, 2) + Le(0, 4) + Le(0, 4) +
                            Le(hidden.count, 8) + Le(hidden.count, 8) +
                            Le(hidden.directory.size(), 8) +
                            Le(visible.entries.size() + hidden.entries.size(), 8);
  // Points back at the zip64 record, on disk 0 of 1.
  const std::string locator = "PK\x06\x07" + Le(0, 4) + Le(zip64End, 8) + Le(1, 4);
  records += zip64 + locator;
  // The 56-byte zip64 record and the 20-byte locator become a 76-byte comment on the last record.
  // The end record's directory size then covers them, and the locator ends right where the end
  // record begins.
  Put16(records, last + 32, static_cast<std::uint16_t>(zip64.size() + locator.size()));
  // Both disk numbers are 0 in Le(0, 4); the counts are the visible ones; there is no archive
  // comment.
  return visible.entries + gap + records + "PK\x05\x06" + Le(0, 4) + Le(visible.count, 2) +
         Le(visible.count, 2) + Le(records.size(), 4) + Le(directory, 4) + Le(0, 2);
}

std::string Zip(const Files& files) { return helpbook::WriteArchive(files); }

std::string ToolkitZip(const Files& files, wxZipMethod method) {
  StringOutput out;
  {
    wxZipOutputStream zip(out);
    for (const auto& [name, content] : files) {
      auto* entry = new wxZipEntry(wxString::FromUTF8(name.c_str()));
      entry->SetMethod(method);
      zip.PutNextEntry(entry);
      zip.Write(content.data(), content.size());
    }
    zip.Close();
  }
  return std::move(out.bytes);
}

Files Unzip(const std::string& archive) {
  std::vector<helpbook::ArchiveEntry> entries;
  std::string why;
  // Any failure, in the directory or in one entry, gives no files at all, never a partial list.
  if (!helpbook::ReadArchive(archive, entries, why)) return {};
  Files files;
  for (const helpbook::ArchiveEntry& entry : entries) {
    std::string content;
    if (!helpbook::UnpackEntry(archive, entry, content)) return {};
    files.emplace_back(entry.name, std::move(content));
  }
  return files;
}

Files ToolkitUnzip(const std::string& archive) {
  // Keeps the toolkit's complaints about damaged archives out of the test's log.
  const wxLogNull quiet;
  wxMemoryInputStream bytes(archive.data(), archive.size());
  wxZipInputStream zip(bytes);
  Files files;
  for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry != nullptr;
       entry.reset(zip.GetNextEntry())) {
    std::string content;
    char block[4096];
    while (zip.Read(block, sizeof block).LastRead() > 0) content.append(block, zip.LastRead());
    files.emplace_back(entry->GetName(wxPATH_UNIX).utf8_string(), std::move(content));
  }
  return files;
}

std::string WithNameWritten(std::string archive, const std::string& from, const std::string& to) {
  // Only a name of the same length keeps every offset and length field valid; otherwise the result
  // is empty.
  if (from.size() != to.size()) return {};
  for (std::size_t at = archive.find(from); at != std::string::npos; at = archive.find(from, at))
    archive.replace(at, from.size(), to);
  return archive;
}

std::string ClaimingSize(std::string archive, std::uint32_t size) {
  // The first local header starts the archive; its unpacked size is 22 bytes in.
  for (int i = 0; i < 4; ++i) archive[22 + i] = static_cast<char>(size >> (8 * i) & 0xff);
  return archive;
}

Files SmallBook() {
  helpbook::BookSource source;
  source.topics = {{1500, "GIFTEN.i01", "Giften", "topics.txt"}};
  source.explanations = {{"GIFTEN.i01", "Giften aan instellingen. [t1500]"}};
  source.pages = {{"GIFTEN", "<h1>Giften</h1>\n<p>Wat u aan goede doelen gaf.</p>"}};
  source.startPage = helpbook::PageHead("Tarvalon 2013") + "<h1>Tarvalon 2013</h1>\n" +
                     std::string(helpbook::kPageEnd);
  std::map<std::string, std::string> files;
  std::string error;
  // A failed compose still returns a file, "error", holding the message.
  if (!helpbook::ComposeBook(source, files, error)) return {{"error", error}};
  return {files.begin(), files.end()};
}

std::string BuiltBookPath() { return std::string(TARVALON_RESOURCE_DIR) + "/xr2013.htb"; }

Files BuiltBook() {
  std::ifstream in(BuiltBookPath(), std::ios::binary);
  return Unzip({std::istreambuf_iterator<char>(in), {}});
}

Files Replaced(Files files, const std::string& name, const std::string& from, const std::string& to,
               bool all) {
  for (auto& [file, content] : files) {
    if (file != name) continue;
    for (std::size_t at = content.find(from); at != std::string::npos;
         at = all ? content.find(from, at + to.size()) : std::string::npos) {
      content.replace(at, from.size(), to);
    }
  }
  return files;
}

std::string ContentOf(const Files& files, const std::string& name) {
  for (const auto& [file, content] : files)
    if (file == name) return content;
  return {};
}

std::string ShownText() {
  wxHtmlHelpFrame* frame = ShownViewer();
  // Empty when no viewer is shown or it has no HTML window yet.
  if (frame == nullptr || frame->GetHelpWindow() == nullptr ||
      frame->GetHelpWindow()->GetHtmlWindow() == nullptr)
    return {};
  return frame->GetHelpWindow()->GetHtmlWindow()->ToText().utf8_string();
}

wxHtmlHelpFrame* ShownViewer() {
  // A frame that is closing but still listed is skipped.
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* frame = dynamic_cast<wxHtmlHelpFrame*>(window);
        frame != nullptr && frame->IsShown() && !frame->IsBeingDeleted())
      return frame;
  return nullptr;
}
