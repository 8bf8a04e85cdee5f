// Editions, document kinds and the folders of earlier files.
#include <algorithm>
#include <array>
#include <filesystem>

#include "core/appl/CAppl.h"
#include "core/appl/ProductHooks.h"
#include "core/root/CGOM.h"
#include "core/root/SavedReturnStore.h"
#include "core/savefile/KeyedRecordFile.h"
#include "core/savefile/RecordCodec.h"

namespace {

// The identity of the running program; null without an application object.
const ProgramIdentity* Identity() {
  const CAppl* appl = GetApplication();
  return appl ? &appl->Identity() : nullptr;
}

// The text of record `key` of another program's settings file, or nothing when the file or the
// record is absent.
std::optional<std::string> ReadSettingsRecord(const CFileVersion& file, int key) {
  const savefile::KeyedRecord record =
      savefile::ReadKeyedRecord(file.FullPath(), file.HeaderText(), key, savefile::kMaxValueLength);
  if (record.state != FileState::kOk || !record.found) return std::nullopt;
  return record.value;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  if (suffix.size() > text.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<long>(suffix.size()),
                    [](char a, char b) { return Lower(a) == Lower(b); });
}

// The folder exists and holds a file whose name ends in the extension (as "*.IBD" matches on
// Windows: case-insensitively).
bool HoldsFileOfKind(const std::string& folder, std::string_view extension) {
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return false;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    if (EndsWithNoCase(it->path().filename().string(), extension)) return true;
  }
  return false;
}

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// The folder with its last `levels` folder levels removed, ending in '/'.
std::string DropLevels(std::string folder, int levels) {
  for (int i = 0; i < levels; ++i) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const auto slash = folder.rfind('/');
    if (slash == std::string::npos) return {};
    folder.resize(slash + 1);
  }
  return folder;
}

std::string FourDigitYear(int year) {
  std::string text = std::to_string(year);
  if (year >= 0 && text.size() < 4) text.insert(0, 4 - text.size(), '0');
  return text;
}

}  // namespace

// --- editions -----------------------------------------------------------------------------------

bool IsNoSendEdition() { return Identity() && Identity()->IsNoSendEdition(); }
bool IsTestEdition() { return Identity() && Identity()->IsTestEdition(); }
bool IsNonFinalEdition() { return Identity() && Identity()->IsNonFinalEdition(); }
bool IsPinEdition() { return Identity() && Identity()->IsPinEdition(); }

bool IsKnownProductType() { return Identity() && Identity()->IsKnownProductType(); }

// --- document kinds -----------------------------------------------------------------------------

const DocumentKind* FindDocumentKind(int mask) {
  const CAppl* appl = GetApplication();
  if (!appl || appl->GetDocumentKinds().empty()) return nullptr;
  const auto rows = appl->GetDocumentKinds();
  if (mask != 0)
    for (const DocumentKind& row : rows)
      if (row.kindMask == mask) return &row;
  return &rows.front();
}

// --- folders of earlier files -------------------------------------------------------------------

std::optional<std::string> FindEarlierDataFolder(int row) {
  CAppl* appl = GetApplication();
  if (!appl || row < 0 || static_cast<std::size_t>(row) >= appl->GetDocumentKinds().size())
    return std::nullopt;
  const DocumentKind& kind = appl->GetDocumentKinds()[static_cast<std::size_t>(row)];

  // 1 and 2: the chosen data folder and the folder of the last file of that program's settings.
  {
    const CPrevApplicationDataFileVersion settings(*appl, static_cast<std::uint16_t>(kind.typeCode),
                                                   kind.year);
    if (auto chosen = ReadSettingsRecord(settings, kSessionDataFolder);
        chosen && !chosen->empty()) {
      std::string folder = WithSlash(*chosen);
      if (HoldsFileOfKind(folder, kind.extension)) return folder;
    }
    if (auto last = ReadSettingsRecord(settings, kSessionLastFile); last) {
      const auto slash = last->rfind('/');
      if (slash != std::string::npos) {
        std::string folder = last->substr(0, slash + 1);
        if (HoldsFileOfKind(folder, kind.extension)) return folder;
      }
    }
  }

  // 3: beside the own data folder: <documents>/Cijnshuis/<description>/<year>/.
  std::string folder = DropLevels(appl->GetDataFolder(), 2);
  if (folder.empty()) return std::nullopt;
  folder += kind.description + "/" + FourDigitYear(kind.year) + "/";
  if (HoldsFileOfKind(folder, kind.extension)) return folder;
  return std::nullopt;
}

bool HasEarlierDataFolder() {
  const CAppl* appl = GetApplication();
  if (!appl) return false;
  const auto rows = appl->GetDocumentKinds();
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].extension.empty()) break;
    if (rows[i].enabled && rows[i].typeCode != 0 && FindEarlierDataFolder(static_cast<int>(i)))
      return true;
  }
  return false;
}
