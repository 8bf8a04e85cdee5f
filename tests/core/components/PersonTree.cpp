/*
 * Builds the two-person component tree that the component tests run against, an in-memory
 * saved-return store that answers with scripted states, and the gtest fixture that joins them to a
 * ModelTestContext. BuildTree sets things up in a fixed order: a fresh temp data folder, the
 * context and host settings, the root, and the store installed before Reinitialise. After that it
 * clears the records, messages and screen calls that initialisation left behind, so each test
 * starts clean. The path helpers resolve dotted member paths and report a missing member as a test
 * failure together with its path.
 */
#include "tests/core/components/PersonTree.h"

#include <unistd.h>

#include <fstream>

#include "core/data/ArchiveFormat.h"
#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomAccess.h"
#include "core/gom/MemberRef.h"
#include "core/iface/MessageSink.h"
#include "core/iface/PlatformFactory.h"

namespace fs = std::filesystem;

// --- the tree ----------------------------------------------------------------------------------

void TestVraag::AnswerChanged() {
  // Counts every answer change, so tests can check how often the hook ran.
  ++answerChanges;
  // The amount is emptied only when the question's parent is a TestAangifte. Under any other
  // parent only the counter changes.
  if (auto* person = dynamic_cast<TestAangifte*>(Parent())) {
    // Empties the sibling amount member with a forced write of an empty text.
    Write(person->Bedrag().wBedrag_, GomValue::FromText(""), kForced);
  }
}

namespace {

// Kept at namespace scope, so the pointer that kLanden takes from c_str() stays valid for the
// whole run.
const std::string kLongName(300, 'a');

// A 'V' in the flags column hides the row from IsOffered. "XX" is the only hidden row; the others
// have empty flags.
const CodeTableRow kLanden[] = {
    {"NL", "Nederland", ""}, {"BE", "Belgie", ""},          {"XX", "Verborgen", "V"},
    {"DE", "Duitsland", ""}, {"LG", kLongName.c_str(), ""},
};

}  // namespace

// Returns every row, hidden ones included. Which rows are offered is decided only by IsOffered.
std::span<const CodeTableRow> TestLandKeuze::CodeTable() const { return kLanden; }

bool TestLandKeuze::IsOffered(const CodeTableRow& row) {
  // A 'V' anywhere in the flags hides the row. Empty flags, such as "", contain no 'V', so the row
  // is offered.
  return std::string_view(row.flags).find('V') == std::string_view::npos;
}

// Names the two attributes; the table links to CRegel's table after them.
constexpr MemberEntry kTestRegelRows[] = {
    AttributeRow<&TestRegel::sOmschrijving_>("sOmschrijving"),
    AttributeRow<&TestRegel::wBedrag_>("wBedrag"),
};
constinit const MemberTable TestRegel::kMemberTable{kTestRegelRows, &CRegel::kMemberTable};

// Empty only when both fields read empty, and complete only when both are filled. A row with a
// description but no amount is therefore neither empty nor complete.
bool TestRegel::IsEmpty() {
  return ReadForced(sOmschrijving_).IsEmpty() && ReadForced(wBedrag_).IsEmpty();
}

bool TestRegel::IsComplete() {
  return !ReadForced(sOmschrijving_).IsEmpty() && !ReadForced(wBedrag_).IsEmpty();
}

constexpr MemberEntry kPaginaRows[] = {AttributeRow<&TestPagina::bDone_>("bDone")};
constinit const MemberTable TestPagina::kMemberTable{kPaginaRows, &Component::kMemberTable};

constexpr MemberEntry kGezamenlijkRows[] = {AttributeRow<&TestGezamenlijk::bDone_>("bDone")};
constinit const MemberTable TestGezamenlijk::kMemberTable{kGezamenlijkRows,
                                                          &Component::kMemberTable};

// One static array shared by every TestAangifte, so the declarant and the partner reach the same
// TestGezamenlijk.
const SharedComponentArray<TestGezamenlijk> TestAangifte::gezamenlijk;

// Creates its own children first, then the base return's children. The shared component comes last
// and is created only if the array is still empty, so the first return built owns it and later
// returns reuse it.
void TestAangifte::CreateChildren() {
  vraag_.Create("vraag", this, 1);
  vinkje_.Create("vinkje", this, 1);
  bedrag_.Create("bedrag", this, 1);
  percentage_.Create("percentage", this, 1);
  land_.Create("land", this, 1);
  pagina_.Create("pagina", this, 1);
  CAangifte::CreateChildren();
  gezamenlijk.CreateIfEmpty("gezamenlijk", this, 1);
}

// The declarant is created before the partner, so the shared component ends up under "aangever".
// The root's own children come after both.
void TwoPersonRoot::CreateChildren() {
  CreateChild<TestAangifte>(aangever_, "aangever");
  CreateChild<TestPartner>(partner_, "partner");
  CGOM::CreateChildren();
}

// --- the saved-return file ---------------------------------------------------------------------

FileState FakeReturnStore::Read(const std::string& path, bool checkOnly) {
  // Records whether the read was a check-only read, so tests can assert the exact call sequence.
  calls.push_back("Read(" + path + (checkOnly ? ", check)" : ")"));
  const auto found = readStates.find(path);
  // A path with no scripted state reads as kOk.
  FileState state = found == readStates.end() ? FileState::kOk : found->second;
  // A full-read state replaces the path's state only for full reads. Check-only reads still see
  // readStates.
  if (const auto full = fullReadStates.find(path); !checkOnly && full != fullReadStates.end()) {
    state = full->second;
  }
  // The hook runs only after a successful full read, as a file filling the tree would.
  if (state == FileState::kOk && !checkOnly && onRead) onRead();
  return state;
}

FileState FakeReturnStore::Write(const std::string& path) {
  calls.push_back("Write(" + path + ")");
  return writeState;
}

FileState FakeReturnStore::ReadSummary(const std::string& path, ReturnFileSummary& read) {
  calls.push_back("Summary(" + path + ")");
  // Always succeeds and hands back the scripted summary.
  read = summary;
  return FileState::kOk;
}

std::optional<std::string> FakeReturnStore::ReadRecord(int key, std::size_t maxLength) {
  const auto found = records.find(key);
  if (found == records.end()) return std::nullopt;
  // A missing key gives nullopt, and a stored value is cut to maxLength characters.
  return found->second.substr(0, maxLength);
}

bool FakeReturnStore::WriteRecord(int key, std::string_view value) {
  // Writes fail either all at once or per listed key. A failed write leaves any earlier record
  // unchanged.
  if (recordWritesFail || failingRecordKeys.contains(key)) return false;
  records[key] = std::string(value);
  return true;
}

// --- fixture -----------------------------------------------------------------------------------

void PersonTreeTest::SetUp() { BuildTree("QZOL"); }

void PersonTreeTest::BuildTree(std::string_view edition) {
  // The old tree is dropped before the context, because the host holds a pointer to the tree.
  root.reset();
  context.reset();
  // Process id plus test name keeps concurrent runs and separate tests out of each other's
  // folders. Anything left from an earlier run is removed first.
  temp =
      fs::temp_directory_path() / ("tarvalon-components-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(temp);
  fs::create_directories(temp / "data");
  // Ends in '/', which the data-folder comparisons in the tests rely on.
  dataFolder = (temp / "data").string() + "/";

  context = std::make_unique<ModelTestContext>(programFolder);
  host = &context->host;
  sink = &context->sink;
  host->identity.editionCode = std::string(edition);
  host->dataFolder = dataFolder;
  // In a void function ASSERT_TRUE only returns from BuildTree. The test body still runs
  // afterwards.
  ASSERT_TRUE(host->SetChosenDataFolder(dataFolder));
  root = std::make_unique<TwoPersonRoot>();
  host->root = root.get();
  CalcCache::Instance().Reserve(CalcCache::kProductCapacity);
  std::unique_ptr<SavedReturnStore> made = MakeStore(*root);
  // This is null when a derived fixture's MakeStore returns a different store type, which is why
  // later uses check it.
  store = dynamic_cast<FakeReturnStore*>(made.get());
  // Installed before Reinitialise, so the initial read and write go through this store.
  root->SetSavedReturnStore(std::move(made));
  ASSERT_TRUE(root->Reinitialise(true));
  // Drops the records, messages and screen calls that Reinitialise produced, so tests see only
  // their own effects.
  if (store != nullptr) store->records.clear();
  sink->Clear();
  host->screenCalls.clear();
}

std::unique_ptr<SavedReturnStore> PersonTreeTest::MakeStore(TwoPersonRoot& /*tree*/) {
  return std::make_unique<FakeReturnStore>();
}

void PersonTreeTest::TearDown() {
  root.reset();
  context.reset();
  std::error_code error;
  // The error_code overload keeps a cleanup failure from throwing in TearDown.
  fs::remove_all(temp, error);
}

int PersonTreeTest::ComponentIndex(std::string_view path) {
  const PathResolution found = ResolvePath(path);
  // Gives -1 when the path names neither a member nor a component.
  return found.IsMember() || found.IsComponent() ? found.component : -1;
}

std::pair<int, int> PersonTreeTest::MemberOf(std::string_view path) {
  const MemberRef member = ResolveMember(path);
  return {member.ComponentIndex(), member.MemberIndex()};
}

GomValue PersonTreeTest::Read(std::string_view path, bool force) {
  const MemberRef member = ResolveMember(path);
  // EXPECT rather than ASSERT: a missing path is reported, but the read still goes ahead.
  EXPECT_TRUE(member.Exists()) << path;
  return force ? member.ReadForced() : member.Read();
}

GomValue PersonTreeTest::Write(std::string_view path, const GomValue& value, bool force) {
  const MemberRef member = ResolveMember(path);
  EXPECT_TRUE(member.Exists()) << path;
  // Force defaults to true in the declaration, so plain calls write in kForced mode.
  return member.Write(value, force ? MemberWriteMode::kForced : MemberWriteMode::kUser);
}

void PersonTreeTest::ExpectValidation(std::string_view path, std::string_view text, bool accepted,
                                      std::string_view refusal) {
  const auto [component, member] = MemberOf(path);
  EXPECT_EQ(MemberRef(component, member).ValidateText(text, nullptr), accepted) << text;
  if (accepted) {
    EXPECT_TRUE(sink->queued.empty()) << text;
  } else {
    // A refusal must queue exactly one error message whose text equals the refusal. An accepted
    // text must queue none.
    ASSERT_EQ(sink->queued.size(), 1u) << text;
    EXPECT_EQ(sink->queued[0].kind, MessageKind::kError);
    EXPECT_EQ(sink->queued[0].text, refusal);
  }
}
