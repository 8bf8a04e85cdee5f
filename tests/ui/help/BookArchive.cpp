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
