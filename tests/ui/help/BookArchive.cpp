#include "tests/ui/help/BookArchive.h"

#include <wx/mstream.h>

#include "ui/factory/HelpBook.h"

std::string Zip(const Files& files, wxZipMethod method) {
  wxMemoryOutputStream out;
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
  std::string bytes(out.GetLength(), '\0');
  out.CopyTo(bytes.data(), bytes.size());
  return bytes;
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
