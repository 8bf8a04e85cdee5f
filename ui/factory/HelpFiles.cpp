#include "ui/factory/HelpFiles.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include <wx/datetime.h>
#include <wx/filesys.h>
#include <wx/mstream.h>

namespace {

constexpr std::string_view kScheme = "tarvalon-help-";  // and the book's number

// The books served, by number: a book goes when the last of its holders lets go of it.
std::map<int, std::weak_ptr<const HelpFiles>>& Served() {
  static std::map<int, std::weak_ptr<const HelpFiles>> served;
  return served;
}

// A file's bytes as the library reads them, the book held until the library is done.
class HeldFile final : public wxMemoryInputStream {
 public:
  HeldFile(std::shared_ptr<const HelpFiles> book, const std::string& content)
      : wxMemoryInputStream(content.data(), content.size()), book_(std::move(book)) {}

 private:
  std::shared_ptr<const HelpFiles> book_;
};

// The book's number and the file's name in an address ("tarvalon-help-N:NAME", an anchor left
// out); false for anything else. The name is looked up as it stands: nothing in it is resolved.
bool ReadAddress(std::string_view address, int& number, std::string_view& name) {
  if (!address.starts_with(kScheme)) return false;
  address.remove_prefix(kScheme.size());
  address = address.substr(0, address.find('#'));
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view digits = address.substr(0, colon);
  if (digits.empty() || digits.size() > 9 || digits.front() == '0' ||
      !std::all_of(digits.begin(), digits.end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
    return false;
  number = std::stoi(std::string(digits));
  name = address.substr(colon + 1);
  return true;
}

// The library's way to the served files, and its only one to a book's.
class HelpFilesHandler final : public wxFileSystemHandler {
 public:
  bool CanOpen(const wxString& location) override {
    return GetProtocol(location).StartsWith(wxString::FromUTF8(std::string(kScheme)));
  }

  wxFSFile* OpenFile(wxFileSystem& /*files*/, const wxString& location) override {
    const std::string address = location.utf8_string();
    int number = 0;
    std::string_view name;
    if (!ReadAddress(address, number, name)) return nullptr;
    const auto served = Served().find(number);
    if (served == Served().end()) return nullptr;
    std::shared_ptr<const HelpFiles> book = served->second.lock();
    const std::string* content = book != nullptr ? book->Find(name) : nullptr;
    if (content == nullptr) return nullptr;
    // Dated as the book's writer dates its entries.
    return new wxFSFile(new HeldFile(std::move(book), *content),
                        wxString::FromUTF8(address.substr(0, address.find('#'))), wxEmptyString,
                        GetAnchor(location), wxDateTime(1, wxDateTime::Jan, 2013));
  }
};

}  // namespace

std::shared_ptr<const HelpFiles> HelpFiles::Serve(helpbook::BookFiles files) {
  static bool registered = false;
  if (!std::exchange(registered, true)) wxFileSystem::AddHandler(new HelpFilesHandler);
  static int books = 0;
  std::erase_if(Served(), [](const auto& served) { return served.second.expired(); });
  std::shared_ptr<const HelpFiles> book(new HelpFiles(++books, std::move(files)));
  Served()[books] = book;
  return book;
}

std::string HelpFiles::Address(std::string_view name) const {
  return std::string(kScheme) + std::to_string(number_) + ":" + std::string(name);
}

const std::string* HelpFiles::Find(std::string_view name) const {
  for (const auto& [file, content] : files_)
    if (file == name) return &content;
  return nullptr;
}
