#pragma once
// SavedReturnFile: the root's saved-return file. It writes the current return to a ".XRD" file
// and reads one back (SavedReturnFormat.h), reads a file's summary for the file manager, and
// keeps the numbered records of the program-settings file (KeyedRecordFile.h).
//
// Reading checks the whole file before it touches the tree: a damaged file changes nothing.
// Members are then set with force (a member's relevance may hang on a record further on) and
// without notification, only stored (kind 2) attributes: by their index pair when the file comes
// from a tree of the same shape (the build stamp matches), otherwise by their path, or they are
// handed to the product's take-over when it takes the file over.
//
// Writing builds the whole file in memory and replaces the old file in one step (FileReplace.h):
// a failed save leaves the previous file as it was. Transient (kind 4) members, among them the
// PIN, are never written. A value too long for its record fails the save with state 12 and
// message 2041 naming the member; the text maxima of the members keep the input from ever
// accepting one (UnstorableTextMembers).
//
// Reading never ends the program: a file that the memory left cannot hold is a damaged file
// (state 5).
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/root/CGOM.h"
#include "core/root/SavedReturnStore.h"

class FileWriteOps;

namespace savefile {
struct MemberRecord;
struct ParsedReturn;
}  // namespace savefile

// Where the records of a file of another year, kind or build go when the product takes the file
// over. The default hands them to the root (StartOvernemen, OverneemWaarde, EindeOvernemen).
class ForeignRecordHandOver {
 public:
  virtual ~ForeignRecordHandOver() = default;
  // Whether the file (of that year and document type) is taken over.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Start(int year, int typeCode) = 0;
  // Whether the take-over took the record (one it has no place for is dropped).
  [[nodiscard, gnu::warn_unused_result]] virtual bool Offer(std::string_view path,
                                                            std::string_view value) = 0;
  // Writes what was taken over into the return; false when nothing could be (also when no record
  // was offered: the reader then takes the file as read, with nothing taken over).
  [[nodiscard, gnu::warn_unused_result]] virtual bool Finish() = 0;
};

// A stored text member whose typed value a saved return might not hold: it declares no maximum,
// or one longer than its record leaves for the value.
struct UnstorableTextMember {
  std::string path;      // as in the record ("aangever.pagina.loon.regels(0).sOmschrijving")
  int maxLength = 0;     // 0: none
  std::size_t room = 0;  // the longest value its record holds
};

// Every such member of the numbered tree. A sound tree has none; each tree's tests check it.
std::vector<UnstorableTextMember> UnstorableTextMembers();

// Removes the temporaries of saved returns that interrupted saves left in the data folder (and in
// `otherFolder` when one is given): each holds a whole return (names, citizen numbers, incomes)
// until its own target is saved again. Those a save still writes are left alone. Run at start-up
// and when a return is opened; answers how many were removed.
int RemoveStaleReturnTemporaries(const std::string& otherFolder = {}, FileWriteOps* ops = nullptr);

class SavedReturnFile : public SavedReturnStore {
 public:
  // A saved return is never larger than this; a larger file is not one.
  static constexpr std::size_t kMaxFileSize = std::size_t{64} << 20;

  explicit SavedReturnFile(CGOM& root);
  ~SavedReturnFile() override;

  [[nodiscard, gnu::warn_unused_result]] FileState Read(const std::string& path,
                                                        bool checkOnly) override;
  // The same for a file's content already in memory.
  [[nodiscard]] FileState ReadContent(std::string_view bytes, bool checkOnly);
  [[nodiscard, gnu::warn_unused_result]] FileState Write(const std::string& path) override;
  [[nodiscard, gnu::warn_unused_result]] FileState ReadSummary(const std::string& path,
                                                               ReturnFileSummary& summary) override;
  std::optional<std::string> ReadRecord(int key, std::size_t maxLength) override;
  [[nodiscard, gnu::warn_unused_result]] bool WriteRecord(int key, std::string_view value) override;

  // The state of the last operation.
  [[nodiscard]] FileState State() const { return state_; }
  // The summary, tax year and type code of the file last read outside check mode or summarised.
  const ReturnFileSummary& Summary() const { return summary_; }

  // The system calls of writing (tests make them fail); null: the real ones.
  void SetWriteOps(FileWriteOps* ops);
  // Where a taken-over file's records go; null: the root.
  void SetHandOver(ForeignRecordHandOver* handOver);

 private:
  class RootHandOver;

  [[nodiscard]] FileState DoRead(std::string_view bytes, bool checkOnly);
  [[nodiscard]] FileState DoWrite(const std::string& path);
  // The file's bytes in `bytes`; the state (7 missing, 1 unreadable).
  [[nodiscard]] FileState Load(const std::string& path, std::string& bytes);
  // False when a take-over of the file could not be finished.
  [[nodiscard]] bool Apply(const savefile::ParsedReturn& parsed, std::string_view bytes);
  [[nodiscard]] bool SetAtPair(const savefile::MemberRecord& record);
  void SetByPath(const savefile::MemberRecord& record);
  void CheckVersions();
  ReturnFileSummary CurrentSummary();

  CGOM& root_;
  FileWriteOps* ops_;
  std::unique_ptr<RootHandOver> rootHandOver_;
  ForeignRecordHandOver* handOver_;
  ReturnFileSummary summary_;
  FileState state_ = FileState::kOk;
};
