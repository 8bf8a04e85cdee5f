#include "core/savefile/SavedReturnFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <new>

#include "core/components/CAangifte.h"
#include "core/components/ModelHost.h"
#include "core/data/FileVersion.h"
#include "core/gom/Component.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomHost.h"
#include "core/gom/MemberRef.h"
#include "core/iface/MessageSink.h"
#include "core/savefile/BuildStamp.h"
#include "core/savefile/FileReplace.h"
#include "core/savefile/KeyedRecordFile.h"
#include "core/savefile/SavedReturnFormat.h"
#include "core/util/Files.h"

namespace fs = std::filesystem;
using savefile::MemberRecord;
using savefile::MemberRecords;
using savefile::ParsedReturn;

class SavedReturnFile::RootHandOver : public ForeignRecordHandOver {
 public:
  explicit RootHandOver(CGOM& root) : root_(root) {}
  bool Start(int year, int typeCode) override { return root_.StartOvernemen(year, typeCode); }
  bool Offer(std::string_view path, std::string_view value) override {
    return root_.OverneemWaarde(path, value);
  }
  bool Finish() override { return root_.EindeOvernemen(); }

 private:
  CGOM& root_;
};

namespace {

// Shown when a file in a shared data folder cannot be read; "%s" is the file's path.
constexpr std::string_view kFileInUseText =
    "Bestand is in gebruik: %s\n\nU kunt deze aangifte op dit moment niet benaderen.";

// The existing file that matches the path as Windows would (case-insensitively), if any.
std::optional<fs::path> ExistingFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  return FindFileNoCase(fs::path(path));
}

std::string EditionCode() { return ModelMessageText(1500_msg).substr(0, 4); }

// The file is of the program's own year and kind.
bool IsOwnKind(const ParsedReturn& parsed) {
  const ProgramIdentity& identity = ModelIdentity();
  return CurrentModelHost() != nullptr && parsed.summary.taxYear == identity.taxYear &&
         parsed.summary.documentTypeCode == identity.documentTypeCode;
}

// A shared data folder may hold a file another user has open: say so at once.
void ShowFileInUse(const std::string& path) {
  const ModelHost* host = CurrentModelHost();
  if (host == nullptr || !(host->Identity().IsNoSendEdition() || host->UsesSharedDataFolder())) {
    return;
  }
  const std::size_t at = kFileInUseText.find("%s");
  QueuedMessage message;
  message.kind = MessageKind::kError;
  message.text.append(kFileInUseText.substr(0, at));
  message.text.append(path);
  message.text.append(kFileInUseText.substr(at + 2));
  CurrentMessageSink().ShowNow(message);
}

// Calls visit(component, index, member, path) for every stored (kind 2) member of the
// numbered tree in the order a saved return lists them: components by index, each class's own
// table first; a table ends at its first row of another kind than 2 or 4. The path is the record's
// ("aangever.soFi.sNr"). Stops and answers false as soon as visit does.
template <class Visit>
bool ForEachStoredMember(Visit&& visit) {
  const int count = ComponentCount();
  std::string path;
  for (int index = 0; index < count; ++index) {
    Component* component = ComponentAt(index);
    if (component == nullptr) continue;
    path = MemberPathText(index, -1);
    if (!path.empty()) path += '.';
    const std::size_t prefix = path.size();
    int member = 0;
    for (const MemberTable* table = &component->GetMemberTable();
         table != nullptr && table->count > 0; member += table->count, table = table->base) {
      for (int row = 0; row < table->count; ++row) {
        const MemberEntry& entry = table->rows[row];
        if (entry.kind == MemberKind::TransientAttribute) continue;
        if (entry.kind != MemberKind::Attribute) break;
        path.resize(prefix);
        path += entry.name;
        if (!visit(*component, index, member + row, path)) return false;
      }
    }
  }
  return true;
}

// Says which member kept the return from being saved ("%s" is the member's path).
void ReportValueTooLong(std::string_view path) {
  QueueMessageDialog(MessageKind::kError, ButtonSet::kDefault, "",
                     FillFirstPlaceholder(ModelMessageText(2041_msg), path));
}

}  // namespace

std::vector<UnstorableTextMember> UnstorableTextMembers() {
  std::vector<UnstorableTextMember> found;
  [[maybe_unused]] const bool walked =  // the visit never stops the walk
      ForEachStoredMember([&](Component& component, int, int member, const std::string& path) {
        const GomValue value = component.AccessMember(member, GomValue(), true, nullptr, false);
        if (value.Kind() != ValueKind::Text) return true;
        const std::size_t room = savefile::MaxMemberValueLength(path);
        if (value.MaxLength() <= 0 || static_cast<std::size_t>(value.MaxLength()) > room) {
          found.push_back({path, value.MaxLength(), room});
        }
        return true;
      });
  return found;
}

int RemoveStaleReturnTemporaries(const std::string& otherFolder, FileWriteOps* ops) {
  const ModelHost* host = CurrentModelHost();
  if (host == nullptr) return 0;
  FileWriteOps& writeOps = ops != nullptr ? *ops : SystemFileWriteOps();
  const std::string extension = host->GetDataFile(DataFile::kProductFile).Extension();
  const std::string dataFolder = ModelDataFolder();
  int removed = 0;
  if (!dataFolder.empty())
    removed += RemoveStaleTemporariesInFolder(dataFolder, extension, writeOps);
  struct stat data {};
  struct stat other {};
  const bool same = !dataFolder.empty() && ::stat(dataFolder.c_str(), &data) == 0 &&
                    ::stat(otherFolder.c_str(), &other) == 0 && data.st_dev == other.st_dev &&
                    data.st_ino == other.st_ino;
  if (!otherFolder.empty() && !same) {
    removed += RemoveStaleTemporariesInFolder(otherFolder, extension, writeOps);
  }
  return removed;
}

SavedReturnFile::SavedReturnFile(CGOM& root)
    : root_(root),
      ops_(&SystemFileWriteOps()),
      rootHandOver_(std::make_unique<RootHandOver>(root)),
      handOver_(rootHandOver_.get()) {}

SavedReturnFile::~SavedReturnFile() = default;

void SavedReturnFile::SetWriteOps(FileWriteOps* ops) {
  ops_ = ops != nullptr ? ops : &SystemFileWriteOps();
}

void SavedReturnFile::SetHandOver(ForeignRecordHandOver* handOver) {
  handOver_ = handOver != nullptr ? handOver : rootHandOver_.get();
}

// --- reading -----------------------------------------------------------------------------------

FileState SavedReturnFile::Load(const std::string& path, std::string& bytes) {
  const auto existing = ExistingFile(path);
  std::error_code error;
  if (!existing || !fs::is_regular_file(*existing, error)) return FileState::kMissing;
  if (!ReadWholeFile(existing->string(), bytes, kMaxFileSize)) {
    ShowFileInUse(path);
    return FileState::kCannotRead;
  }
  return FileState::kOk;
}

FileState SavedReturnFile::Read(const std::string& path, bool checkOnly) {
  if (path.empty() && !checkOnly) return state_ = FileState::kOk;
  // A return is opened: no leftover of an interrupted save keeps a readable copy of one. (The
  // sweep is no part of the read: without memory for it, the read goes on without it.)
  if (!checkOnly) {
    try {
      const fs::path folder = fs::path(path).parent_path();
      RemoveStaleReturnTemporaries(folder.empty() ? std::string(".") : folder.string(), ops_);
    } catch (const std::bad_alloc&) {
    }
  }
  try {
    std::string bytes;
    state_ = Load(path, bytes);
    if (state_ != FileState::kOk) return state_;
    return state_ = DoRead(bytes, checkOnly);
  } catch (const std::bad_alloc&) {
    // A file too large for the memory left is not one this program wrote.
    return state_ = FileState::kBadRecord;
  }
}

FileState SavedReturnFile::ReadContent(std::string_view bytes, bool checkOnly) {
  try {
    return state_ = DoRead(bytes, checkOnly);
  } catch (const std::bad_alloc&) {
    return state_ = FileState::kBadRecord;
  }
}

FileState SavedReturnFile::DoRead(std::string_view bytes, bool checkOnly) {
  if (CurrentModelHost() == nullptr) return FileState::kBadHeader;
  ParsedReturn parsed;
  const FileState state = savefile::ParseSavedReturn(bytes, ModelIdentity().documentKinds,
                                                     savefile::ParseDepth::kWhole, parsed);
  if (state != FileState::kOk) return state;
  // Only this build writes its own stamp, and it writes it under its own header: a file of
  // another year or kind that carries it has a damaged header.
  if (!IsOwnKind(parsed) && parsed.hasBuildStamp && parsed.buildStamp == savefile::BuildStamp()) {
    return FileState::kBadHeader;
  }
  if (checkOnly) return FileState::kOk;
  summary_ = parsed.summary;
  if (!Apply(parsed, bytes)) return FileState::kBadRecord;
  CheckVersions();
  return FileState::kOk;
}

FileState SavedReturnFile::ReadSummary(const std::string& path, ReturnFileSummary& summary) {
  try {
    std::string bytes;
    state_ = Load(path, bytes);
    if (state_ != FileState::kOk) return state_;
    if (CurrentModelHost() == nullptr) return state_ = FileState::kBadHeader;
    ParsedReturn parsed;
    state_ = savefile::ParseSavedReturn(bytes, ModelIdentity().documentKinds,
                                        savefile::ParseDepth::kSummary, parsed);
    if (state_ != FileState::kOk) return state_;
    summary_ = parsed.summary;
    summary = parsed.summary;
    return state_;
  } catch (const std::bad_alloc&) {
    return state_ = FileState::kBadRecord;
  }
}

bool SavedReturnFile::Apply(const ParsedReturn& parsed, std::string_view bytes) {
  // Index pairs mean the same members only in a file of this kind from a tree of this shape.
  const bool stampMatches =
      IsOwnKind(parsed) && parsed.hasBuildStamp && parsed.buildStamp == savefile::BuildStamp();
  const bool takingOver =
      !stampMatches && handOver_->Start(parsed.summary.taxYear, parsed.summary.documentTypeCode);
  MemberRecords records(bytes, parsed);
  bool offered = false;
  for (MemberRecord record; records.Next(record);) {
    if (takingOver) {
      // A record the take-over has no place for is dropped: it decides what it takes.
      [[maybe_unused]] const bool taken = handOver_->Offer(record.path, record.value);
      offered = true;
    } else if (!(stampMatches && record.hasPair && SetAtPair(record))) {
      SetByPath(record);
    }
  }
  if (!takingOver) return true;
  // A take-over that could not be finished has written nothing into the return. One that was
  // offered no record has nothing to write: the file is sound, and nothing is taken over (the
  // take-over answers that it wrote nothing).
  const bool finished = handOver_->Finish();
  return finished || !offered;
}

// Sets a stored member at the file's index pair when that pair is in the tree and names the
// member of the record's path; false otherwise (the path then decides).
bool SavedReturnFile::SetAtPair(const MemberRecord& record) {
  Component* component = ComponentAt(record.component);
  const MemberEntry* row = component != nullptr ? component->MemberRow(record.member) : nullptr;
  if (row == nullptr || row->kind != MemberKind::Attribute) return false;
  if (MemberPathText(record.component, record.member) != record.path) return false;
  MemberRef(record.component, record.member)
      .Write(GomValue::FromText(record.value), MemberWriteMode::kForced);
  return true;
}

// Sets a stored member found by its path; a path that names nothing stored is passed over.
void SavedReturnFile::SetByPath(const MemberRecord& record) {
  const PathResolution found = ResolvePath(record.path);
  if (!found.IsMember() || found.kind != MemberKind::Attribute) return;
  found.Member().Write(GomValue::FromText(record.value), MemberWriteMode::kForced);
}

// A file saved by another edition or version is marked; the root then carries this program's.
void SavedReturnFile::CheckVersions() {
  if (CurrentModelHost() == nullptr) return;
  const std::string code = ReadForced(root_.leveranciersCode_).Text();
  const std::string version = ReadForced(root_.versieNummer_).Text();
  const std::string runningCode = EditionCode();
  const std::string& runningVersion = ModelIdentity().versionText;
  if ((!code.empty() || !version.empty()) && (code != runningCode || version != runningVersion)) {
    ::Write(root_.bProgrammaEnDataVersiesGelijk_, GomValue::FromBool(false), kForced);
  }
  ::Write(root_.leveranciersCode_, GomValue::FromText(runningCode), kForced);
  ::Write(root_.versieNummer_, GomValue::FromText(runningVersion), kForced);
}

// --- writing -----------------------------------------------------------------------------------

FileState SavedReturnFile::Write(const std::string& path) { return state_ = DoWrite(path); }

ReturnFileSummary SavedReturnFile::CurrentSummary() {
  ReturnFileSummary summary;
  summary.nameDeclarant = root_.NameDeclarant();
  summary.citizenNumberDeclarant = root_.CitizenNumberDeclarant();
  if (root_.HeeftFiscalePartner().IsTrue()) {
    summary.namePartner = root_.NamePartner();
    summary.citizenNumberPartner = root_.CitizenNumberPartner();
  }
  summary.sendTimeDeclarant = root_.SendTimeDeclarant();
  summary.sendTimePartner = root_.SendTimePartner();
  summary.sendType = root_.SendType(Person::kTaxpayer);
  return summary;
}

FileState SavedReturnFile::DoWrite(const std::string& path) {
  const ModelHost* host = CurrentModelHost();
  if (path.empty() || host == nullptr || !IsNumbered()) return FileState::kCannotWrite;
  const auto existing = ExistingFile(path);
  const std::string target = existing ? existing->string() : path;
  if (existing) {
    std::error_code error;
    if (!fs::is_regular_file(*existing, error) || ::access(target.c_str(), W_OK) != 0) {
      return FileState::kNotWritable;
    }
  }

  savefile::SavedReturnWriter writer(host->GetDataFile(DataFile::kProductFile).HeaderText(),
                                     savefile::DrawKeyByte(), CurrentSummary(),
                                     savefile::BuildStamp());
  const bool complete = ForEachStoredMember(
      [&](Component& component, int index, int member, const std::string& path) {
        const GomValue value = component.AccessMember(member, GomValue(), true, nullptr, false);
        if (value.IsEmpty() || writer.AddMember(index, member, path, value.Text())) return true;
        // Only a value longer than its record holds is refused (a member path never holds '='):
        // the user learns which one, and the file on disk stays as it was.
        ReportValueTooLong(path);
        return false;
      });
  if (!complete) return FileState::kWriteFailed;
  const std::string bytes = writer.Finish();
  switch (ReplaceFileContents(target, bytes, *ops_)) {
    case ReplaceResult::kOk:
      return FileState::kOk;
    case ReplaceResult::kCannotCreate:
      return FileState::kCannotWrite;
    case ReplaceResult::kWriteFailed:
      break;
  }
  return FileState::kWriteFailed;
}

// --- program settings --------------------------------------------------------------------------

std::optional<std::string> SavedReturnFile::ReadRecord(int key, std::size_t maxLength) {
  const ModelHost* host = CurrentModelHost();
  if (host == nullptr) return std::nullopt;
  const CFileVersion& file = host->GetDataFile(DataFile::kProgramSettings);
  const savefile::KeyedRecord record =
      savefile::ReadKeyedRecord(file.FullPath(), file.HeaderText(), key, maxLength);
  state_ = record.state;
  if (record.state != FileState::kOk || !record.found) return std::nullopt;
  return record.value;
}

bool SavedReturnFile::WriteRecord(int key, std::string_view value) {
  const ModelHost* host = CurrentModelHost();
  if (host == nullptr) return false;
  const CFileVersion& file = host->GetDataFile(DataFile::kProgramSettings);
  const bool written =
      savefile::WriteKeyedRecord(file.FullPath(), file.HeaderText(), key, value, *ops_);
  state_ = written ? FileState::kOk : FileState::kWriteFailed;
  return written;
}
