#include "tests/ui/help/BookArchive.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include <wx/html/helpfrm.h>

#include "tools/helpbook/HelpBook.h"
#include "ui/factory/HelpBook.h"

namespace {

// An output stream into a string that grows by doubling (the library's memory stream grows by
// little steps, and zips a book in tenths of a second); seekable, as the writer's file is.
class StringOutput final : public wxOutputStream {
 public:
  std::string bytes;

  bool IsSeekable() const override { return true; }
  wxFileOffset GetLength() const override { return static_cast<wxFileOffset>(bytes.size()); }

 protected:
  size_t OnSysWrite(const void* buffer, size_t size) override {
    if (at_ + size > bytes.size()) bytes.resize(at_ + size);
    std::memcpy(bytes.data() + at_, buffer, size);
    at_ += size;
    return size;
  }
  wxFileOffset OnSysSeek(wxFileOffset offset, wxSeekMode mode) override {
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

}  // namespace

std::string Zip(const Files& files, wxZipMethod method) {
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
  std::vector<BookEntry> entries;
  if (!ReadBookDirectory(archive, entries)) return {};
  Files files;
  for (const BookEntry& entry : entries) {
    std::string content;
    if (!ReadBookEntry(archive, entry, content)) return {};
    files.emplace_back(entry.name, std::move(content));
  }
  return files;
}

std::string WithNameWritten(std::string archive, const std::string& from, const std::string& to) {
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

wxHtmlHelpFrame* ShownViewer() {
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* frame = dynamic_cast<wxHtmlHelpFrame*>(window);
        frame != nullptr && frame->IsShown() && !frame->IsBeingDeleted())
      return frame;
  return nullptr;
}
