#pragma once
// The open resource archives of the program, one per key: "SCR" screens, "MLD" messages,
// "EFR" message templates, "PRT" print layouts, "TOP" explanations, "GUI" resources.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/DataFileKinds.h"
#include "core/data/FileVersion.h"
#include "core/data/Repository.h"

class RepositorySet {
 public:
  void SetFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& Folder() const { return folder_; }

  // Opens (and checks) the archive of a key from a path with an expected label, releasing the
  // one already open under that key. False for an unknown key or after a reported failure.
  [[nodiscard]] bool Open(std::string_view key, const std::string& path, const std::string& label);

  // Opens the archive of a key as the data-file table names it (a CResFileVersion of the
  // context: its full path and its header text as label).
  [[nodiscard]] bool OpenFromTable(std::string_view key, const DataFileContext& context);

  // The messages archive alone.
  [[nodiscard]] bool OpenMessages(const DataFileContext& context) {
    return OpenFromTable("MLD", context);
  }

  // Every archive but the messages: "SCR", "PRT", "TOP", "GUI", then "EFR" unless left out
  // (the edition that cannot send has no message templates).
  [[nodiscard]] bool OpenAllButMessages(const DataFileContext& context, bool withTemplates = true);

  // The open archive of a key, or null.
  CArchiveRepos* ArchiveByKey(std::string_view key) const;

  [[nodiscard]] bool HasEntry(std::string_view name, std::string_view key) const;

  // The data of an entry of the archive of a key (see CRepository::GetEntry); null when there
  // is no such archive or entry. ReleaseResource frees it.
  const char* GetResource(std::string_view name, std::string_view key, std::size_t* size = nullptr);
  void ReleaseResource(std::string_view key);

  // A copy of an entry's content, or nothing.
  std::optional<std::string> EntryContent(std::string_view name, std::string_view key) const;

  void Release(std::string_view key);
  // Releases every archive; the messages only when asked.
  void ReleaseAll(bool alsoMessages);

 private:
  static std::optional<std::size_t> Slot(std::string_view key);

  std::string folder_;
  std::array<std::unique_ptr<CArchiveRepos>, kArchiveKeys.size()> archives_;
};
