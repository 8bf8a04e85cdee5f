#pragma once
// Resource archives: named entries of one kind (screens, messages, print layouts ...), each
// scrambled and protected by a CRC-32 (layout in ArchiveFormat.h).
//
// An archive is checked completely when it is opened: header, index and every entry. Any
// damage -- a file that cannot be read, a wrong label, a CRC that does not match, an entry that
// lies outside the file -- is fatal: kCorruptFileText is reported through ReportFatalError with
// the archive's path as title (the program then ends with exit code 1).
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/data/ArchiveFormat.h"

using archive::RepositoryEntry;

class CRepository {
 public:
  virtual ~CRepository() = default;
  CRepository(const CRepository&) = delete;
  CRepository& operator=(const CRepository&) = delete;

  [[nodiscard, gnu::warn_unused_result]] virtual bool Open() = 0;

  const std::string& Path() const { return path_; }
  std::uint16_t Count() const { return static_cast<std::uint16_t>(rows_.size()); }

  // Row n; null at or beyond the count.
  const RepositoryEntry* GetIndexEntry(std::size_t n) const;

  // The row whose name equals the name in upper case; null for free rows and absent names.
  const RepositoryEntry* FindEntry(std::string_view name) const;

  // Reads an entry into the archive's one entry block and answers its data, or null when no
  // row has the name (or the entry turned out damaged). The data is followed by a zero byte;
  // size (when asked) is its length plus one. The block stays valid until the next read or
  // FreeEntryMemory: copy what must live longer.
  const char* GetEntry(std::string_view name, std::size_t* size = nullptr);

  // A copy of an entry's content (the stored data without the zero byte the writer adds), or
  // nothing when the archive has no such entry.
  std::optional<std::string> EntryContent(std::string_view name);

  [[nodiscard]] bool HasEntry(std::string_view name) const { return FindEntry(name) != nullptr; }

  void FreeEntryMemory();

 protected:
  explicit CRepository(std::string path) : path_(std::move(path)) {}

  // Hook before an entry is read.
  virtual void BeforeRead() = 0;
  // Reads and checks the entry of a row into block (length + 1 bytes, zero at the end).
  [[nodiscard, gnu::warn_unused_result]] virtual bool ReadEntry(const RepositoryEntry& row,
                                                                std::vector<char>& block) = 0;

  // Makes the rows findable by name (after rows_ was filled or cleared).
  void IndexRows();

  std::vector<RepositoryEntry> rows_;

 private:
  std::string path_;
  std::unordered_map<std::string, std::size_t> rowByName_;  // the first row of each name
  std::vector<char> block_;
  bool hasBlock_ = false;
};

class CArchiveRepos : public CRepository {
 public:
  // Opens the archive for reading and checks it. The label must equal the expected label
  // exactly (an empty expected label accepts the archive's own). Answers null after a failure
  // was reported (only when the fatal handler returns).
  static std::unique_ptr<CArchiveRepos> Construct(std::string path, std::string expectedLabel);

  // Only Construct makes archives (an archive that exists has been checked).
  class Passkey {
    friend class CArchiveRepos;
    Passkey() = default;
  };
  CArchiveRepos(Passkey, std::string path, std::string expectedLabel);

  const std::string& Label() const { return label_; }

  [[nodiscard, gnu::warn_unused_result]] bool Open() override;

 protected:
  void BeforeRead() override {}
  [[nodiscard, gnu::warn_unused_result]] bool ReadEntry(const RepositoryEntry& row,
                                                        std::vector<char>& block) override;

 private:
  [[nodiscard]] bool ReadAt(std::uint64_t offset, void* into, std::size_t size);
  [[nodiscard]] bool Fail();

  std::ifstream file_;
  std::uint64_t fileSize_ = 0;
  std::string label_;
  bool failed_ = false;
};
