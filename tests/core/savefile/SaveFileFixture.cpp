/*
 * Test support for the save-file tests. FailingWriteOps passes each file call through to the real
 * FileWriteOps, except that it fails one chosen step on one chosen call, and it can cut writes
 * into short pieces. SaveFileTest gives each test its own temporary folder, a real SavedReturnFile
 * as the tree's store, and message texts that show which file they name. The free helpers fill the
 * tree with sample values, snapshot it for comparison, read and write raw file bytes, and parse or
 * rebuild record lists.
 */
#include "tests/core/savefile/SaveFileFixture.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "core/data/DataFileKinds.h"
#include "core/data/FileVersion.h"
#include "core/gom/CalcCache.h"
#include "core/gom/Component.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/MemberRef.h"
#include "core/savefile/SavefileSeams.h"

namespace fs = std::filesystem;
using savefile::Record;

// --- failing write calls -----------------------------------------------------------------------

bool FailingWriteOps::Fails(Step step) {
  // Only calls of the chosen step are counted, and only the call whose count equals failOnCall
  // fails. With failOnCall 3, calls 1 and 2 pass, call 3 fails and call 4 passes again.
  if (step != failAt) return false;
  return ++calls_[static_cast<int>(step)] == failOnCall;
}

int FailingWriteOps::CreateNew(const std::string& path) {
  if (Fails(Step::kCreate)) {
    // The caller sees a disk-full errno, just as when a real create fails for lack of space.
    errno = ENOSPC;
    return -1;
  }
  const int fd = FileWriteOps::CreateNew(path);
  // Only paths whose create actually gave a descriptor are recorded.
  if (fd >= 0) created.push_back(path);
  return fd;
}

long FailingWriteOps::Write(int fd, const char* data, std::size_t size) {
  if (Fails(Step::kWrite)) {
    errno = ENOSPC;
    return -1;
  }
  // With writeChunk 7 and 20 bytes asked, 7 are written and reported, so the caller must loop to
  // write the rest. A writeChunk of 0 leaves the size as asked.
  return FileWriteOps::Write(fd, data, writeChunk != 0 && size > writeChunk ? writeChunk : size);
}

bool FailingWriteOps::Sync(int fd) { return !Fails(Step::kSync) && FileWriteOps::Sync(fd); }

bool FailingWriteOps::Close(int fd) {
  const bool closed = FileWriteOps::Close(fd);  // the descriptor is gone either way
  // The real close has already run, so a failing close step does not leave the descriptor open.
  return !Fails(Step::kClose) && closed;
}

// When the rename step fails, the real rename is never called, so the target file keeps its old
// bytes.
bool FailingWriteOps::Rename(const std::string& from, const std::string& to) {
  return !Fails(Step::kRename) && FileWriteOps::Rename(from, to);
}

// --- fixture -----------------------------------------------------------------------------------

namespace {

// A value of the attribute's kind, different per member and seed.
GomValue SampleValue(const GomValue& current, int component, int member, int seed) {
  // For example, component 2, member 1 and seed 3 give n = 20, and a Date member gets day 21,
  // month 9, year 1970.
  const int n = component * 7 + member * 3 + seed;
  switch (current.Kind()) {
    case ValueKind::Number:
      return GomValue::FromInt(100 + n);
    case ValueKind::Date:
      return GomValue::FromDate(1 + n % 28, 1 + n % 12, 1950 + n % 50);
    case ValueKind::DayMonth:
      return GomValue::FromDayMonth(1 + n % 28, 1 + n % 12);
    case ValueKind::Text: {
      std::string text = std::to_string(n);
      text.insert(text.begin(), 't');
      // Texts are "t" plus n, cut to a positive MaxLength. With n = 20 and a maximum of 2, the
      // text is "t2".
      if (current.MaxLength() > 0 && text.size() > static_cast<std::size_t>(current.MaxLength())) {
        text.resize(static_cast<std::size_t>(current.MaxLength()));
      }
      return GomValue::FromText(text);
    }
    case ValueKind::Char:
      return GomValue::FromChar(n % 2 == 0 ? 'J' : 'N');
    case ValueKind::Bool:
      return GomValue::FromBool(true);
    case ValueKind::Time:
      return GomValue::FromTime(n % 24, n % 60, 0);
    case ValueKind::Unset:
      break;
  }
  // An unset value is returned for the Unset kind, and FillEveryMember writes nothing then.
  return GomValue();
}

// Calls visit(component, member index, row) for every attribute row of the component's chain.
template <class Visit>
void ForEachAttribute(Component& component, Visit&& visit) {
  // Member indices run across the chain: the component's own rows come first and the base table's
  // rows continue the count. With 4 own rows, the first base row is member 4. A table stops at its
  // first non-attribute row, and the walk stops at a null table or one with count 0.
  int member = 0;
  for (const MemberTable* table = &component.GetMemberTable(); table != nullptr && table->count > 0;
       member += table->count, table = table->base) {
    for (int row = 0; row < table->count && IsAttributeKind(table->rows[row].kind); ++row) {
      visit(member + row, table->rows[row]);
    }
  }
}

}  // namespace

void SaveFileTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The suite name is included and '/' is replaced, so parameterised tests each get one folder one
  // level deep, which TearDown removes whole.
  std::string name = std::string(info->test_suite_name()) + "-" + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  configFolder =
      (fs::temp_directory_path() / ("tarvalon-savefile-" + std::to_string(::getpid()) + "-" + name))
          .string();
  fs::remove_all(configFolder);
  fs::create_directories(configFolder);
  // Every test starts with the real key-byte source, whatever an earlier test set.
  SavefileSeams().keyByteSource = nullptr;

  // The program settings go to this test's own folder, never to the current one.
  programFolder = configFolder + "/";
  // programFolder must be set before the base SetUp runs.
  PersonTreeTest::SetUp();
  if (HasFatalFailure()) return;

  // The file messages with their "%s", so the tests see which file a message names.
  for (int number : {2000, 2002, 2003, 2004, 2010, 2016, 2030, 2040}) {
    host->messages[number] = "M" + std::to_string(number) + " %s";
  }
  sink->Clear();
  host->screenCalls.clear();
}

std::unique_ptr<SavedReturnStore> SaveFileTest::MakeStore(TwoPersonRoot& tree) {
  auto real = std::make_unique<SavedReturnFile>(tree);
  // The fixture keeps a raw pointer, while the returned unique_ptr owns the store; file stays
  // valid only as long as the tree keeps that store.
  file = real.get();
  return real;
}

void SaveFileTest::TearDown() {
  // The seam is cleared before the base teardown, so no test-set source outlives the test.
  SavefileSeams().keyByteSource = nullptr;
  PersonTreeTest::TearDown();
  std::error_code error;
  fs::remove_all(configFolder, error);
}

std::string SaveFileTest::SettingsFile() const {
  return host->GetDataFile(DataFile::kProgramSettings).FullPath();
}

void FillEveryMember(int seed) {
  const int root = RootIndex();
  for (int index = 0; index < ComponentCount(); ++index) {
    Component* component = ComponentAt(index);
    // The root component and empty slots are skipped. Inside the callback, only plain Attribute
    // rows are written, so transient attributes keep their values.
    if (component == nullptr || index == root) continue;
    ForEachAttribute(*component, [&](int member, const MemberEntry& row) {
      if (row.kind != MemberKind::Attribute) return;
      const GomValue current = component->AccessMember(member, GomValue(), true, nullptr, false);
      const GomValue value = SampleValue(current, index, member, seed);
      // Forced writes put the sample values in; the fixed names, numbers and PINs below then
      // overwrite those members.
      if (!value.IsUnset()) MemberRef(index, member).Write(value, MemberWriteMode::kForced);
    });
  }
  const auto set = [](std::string_view path, std::string_view text) {
    ResolveMember(path).Write(GomValue::FromText(text), MemberWriteMode::kForced);
  };
  set("/aangever.sNaam", "Jan Jansen");
  set("/aangever.soFi.sNr", "123456782");
  set("/partner.sNaam", "Els Jansen-de Vries");
  set("/partner.soFi.sNr", "111222333");
  set("/partner.verzend.handtekening.sPin1", "54321");
  set("/aangever.verzend.handtekening.sPin1", "12345");
}

// Each line reads "path=kind:text", so two snapshots compare equal only if every attribute has the
// same kind and text. Unlike FillEveryMember, this includes the root component, and transient
// attributes only when withTransient is set.
std::vector<std::string> SaveFileTest::Snapshot(bool withTransient) {
  std::vector<std::string> lines;
  for (int index = 0; index < ComponentCount(); ++index) {
    Component* component = ComponentAt(index);
    if (component == nullptr) continue;
    ForEachAttribute(*component, [&](int member, const MemberEntry& row) {
      if (row.kind == MemberKind::TransientAttribute && !withTransient) return;
      const GomValue value = component->AccessMember(member, GomValue(), true, nullptr, false);
      lines.push_back(MemberPathText(index, member) + "=" +
                      std::to_string(static_cast<int>(value.Kind())) + ":" + value.Text());
    });
  }
  return lines;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, std::string_view bytes) {
  // The file is truncated, so old bytes beyond the new length never remain.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<Record> RecordsOf(std::string_view bytes) {
  savefile::RecordReader reader(bytes);
  std::vector<Record> records;
  // The result is empty when the header or key byte cannot be read. Otherwise parsing stops at the
  // first record Next refuses, so a damaged file gives the records before the damage, with the
  // trailer among them when it is reached.
  if (!reader.ReadHeader() || !reader.ReadKeyByte()) return records;
  Record record;
  while (reader.Next(record)) records.push_back(record);
  return records;
}

std::string RewriteRecords(std::string_view bytes,
                           const std::function<void(std::vector<Record>&)>& change) {
  savefile::RecordReader reader(bytes);
  const auto header = reader.ReadHeader();
  EXPECT_TRUE(header.has_value());
  EXPECT_TRUE(reader.ReadKeyByte());
  std::vector<Record> records = RecordsOf(bytes);
  // The old trailer is dropped because its CRC would no longer fit the changed records; AddTrailer
  // writes a new one. No AddCrc follows, so the result ends with the trailer record and no 4 CRC
  // bytes.
  if (!records.empty() && records.back().key == savefile::kTrailerKey) records.pop_back();
  change(records);
  // With no readable header, the header is rewritten as empty. The records are then whatever
  // RecordsOf could parse, which is none.
  savefile::RecordWriter writer(header.value_or(""), reader.Key());
  for (const Record& record : records) EXPECT_TRUE(writer.Add(record.key, record.value));
  writer.AddTrailer();
  return writer.TakeBytes();
}
