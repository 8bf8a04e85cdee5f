// The take-over screen's component: the search for last year's file in the earlier data folders,
// the two questions, and carrying out the user's choice (a failed open changes nothing).
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/savefile/SavedReturnFile.h"
#include "product/takeover/COvernemen.h"
#include "tests/product/root/ProductTreeFixture.h"
#include "tests/product/takeover/TakeOverFiles.h"

namespace {

// Rows of the test identity: 1 the income-tax return of 2012 (".IBD"), 2 the request of 2012.
constexpr int kIncomeTaxRow = 1;
constexpr int kRequestRow = 2;

// Header of a request for the program's own year; the ThisYearsRequest case uses it to show that
// such a file is never offered for take-over.
constexpr std::string_view kRequest2013Header = "Verzoek XR2013\r\n\x1a";

// The program's side: earlier folders by row; an open goes to the root as the application's does.
class FakePlatform : public TakeOverPlatform {
 public:
  // Rows without an entry in folders report no earlier folder, so a case that lists no searched
  // rows leaves the search nothing to walk.
  std::optional<std::string> FindEarlierDataFolder(int row) override {
    const auto found = folders.find(row);
    if (found == folders.end()) return std::nullopt;
    return found->second;
  }
  // The path is recorded before the root is asked to open it, so a test can see that the open was
  // attempted even when the root's open fails; the changed flag is only a throwaway out-parameter.
  bool OpenReturnFile(std::string_view path) override {
    opened.emplace_back(path);
    bool changed = false;
    return root->OpenDataFile(std::string(path), &changed, false);
  }
  // Each call appends its mask, so a test sees both how often and with which mask document kinds
  // were enabled.
  void EnableDocumentKinds(int mask) override { enabledMasks.push_back(mask); }
  // Always reports success and only remembers the folder; no file is chosen or opened here.
  bool OpenFileManager(std::string_view folder) override {
    managerFolders.emplace_back(folder);
    return true;
  }
  // Wraps the number in angle brackets so a test can tell that the screen passed the number
  // through this formatter, e.g. 111222333 is shown as <111222333>.
  std::string DisplayCitizenNumber(std::string_view number) override {
    return "<" + std::string(number) + ">";
  }
  // Counts calls rather than setting a flag, so a test can check that it happened exactly once.
  void KeepScreenOutOfTaskHistory() override { ++keptOut; }

  // Must point at the root before any open; SetUp sets it to the fixture's root.
  CGOM* root = nullptr;
  std::map<int, std::string> folders;
  std::vector<std::string> opened;
  std::vector<int> enabledMasks;
  std::vector<std::string> managerFolders;
  int keptOut = 0;
};

// Gives each test its own temporary base folder with ib, xr and data subfolders, a root with a
// saved-return store, and the screen wired to the fake platform.
class TakeOverScreenTest : public ProductTreeTest {
 protected:
  void SetUp() override {
    ProductTreeTest::SetUp();
    // The random seed and the test name make the folder unique per test and run, and the
    // remove_all below clears whatever an aborted earlier run with the same name left behind.
    base_ = std::filesystem::temp_directory_path() /
            ("tarvalon-takeover-screen-" +
             std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(base_);
    for (const char* folder : {"ib", "xr", "data"}) {
      std::filesystem::create_directories(base_ / folder);
    }
    host->dataFolder = (base_ / "data").string() + "/";
    // The fake's opens go through the root's OpenDataFile, so the root needs a saved-return store
    // before any test places and opens a file.
    Root().SetSavedReturnStore(std::make_unique<SavedReturnFile>(Root()));
    platform_.root = &Root();
    Screen().SetPlatform(&platform_);
  }
  void TearDown() override {
    ProductTreeTest::TearDown();
    std::filesystem::remove_all(base_);
  }

  // Every test reaches the screen through this accessor, which expects the root's take-over
  // answers object to be a COvernemen.
  COvernemen& Screen() { return *dynamic_cast<COvernemen*>(Root().TakeOverAnswers()); }
  std::string Folder(std::string_view name) const { return (base_ / name).string(); }
  // Writes the bytes unchanged in binary mode, overwriting any existing file, and returns the full
  // path; FailedOpen relies on the overwrite to damage a file it placed earlier.
  std::string Place(std::string_view folder, std::string_view name, std::string_view bytes) {
    const std::filesystem::path file = base_ / folder / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }
  // Builds the bytes of a saved return from a header and records, so the placed file reads as a
  // return of the kind and year that the header names.
  std::string Place(std::string_view folder, std::string_view name, std::string_view header,
                    const TakeOverRecords& records) {
    return Place(folder, name, WriteTakeOverFile(header, records));
  }
  static std::string Text(const Attribute& attribute) { return ::ReadForced(attribute).Text(); }
  // Writes the answer character with forcing, standing in for the user's choice on that question.
  void Answer(COvernemenVraag* question, char answer) {
    ::Write(question->cAntwoord_, GomValue::FromChar(answer), kForced);
  }

  FakePlatform platform_;
  std::filesystem::path base_;
};

// The name and citizen number that the summary shows when there is a single candidate.
const TakeOverRecords kLastYear = {{"aangever.sNaam", "Jansen"},
                                   {"aangever.soFi.sNr", "111222333"}};

// One row of the search table: which rows have an earlier folder, which files lie where, and what
// the screen should show afterwards.
struct SearchCase {
  const char* name;
  std::vector<std::pair<int, const char*>> searched;  // row, folder
  // folder, file name, header ("" for bytes that are no saved return)
  std::vector<std::tuple<const char*, const char*, std::string_view>> files;
  // When false, nothing is offered and the take-over mark becomes 'J' at once.
  bool found;
  int matches;  // 1: one candidate shown; 2: a choice among several
  // Expected document word on the screen; empty when nothing matches or several files do.
  const char* type;
  // Folder of the expected candidate, relative to the base folder.
  const char* folderOfFile;
};

// Each case's name becomes its test name through the lambda in INSTANTIATE_TEST_SUITE_P below.
const SearchCase kSearchCases[] = {
    {"NoEarlierFolder", {}, {{"xr", "a.XRD", kRequest2012Header}}, false, 0, "", ""},
    {"EmptyFolders", {{kIncomeTaxRow, "ib"}, {kRequestRow, "xr"}}, {}, false, 0, "", ""},
    {"OneRequest",
     {{kRequestRow, "xr"}},
     {{"xr", "a.XRD", kRequest2012Header}},
     true,
     1,
     "verzoek",
     "xr"},
    {"ExtensionInOtherCase",
     {{kRequestRow, "xr"}},
     {{"xr", "a.xrd", kRequest2012Header}},
     true,
     1,
     "verzoek",
     "xr"},
    {"TwoRequests",
     {{kRequestRow, "xr"}},
     {{"xr", "a.XRD", kRequest2012Header}, {"xr", "b.XRD", kRequest2012Header}},
     true,
     2,
     "",
     "xr"},
    // Rows are searched in table order: the income-tax return ends the walk.
    {"IncomeTaxReturnBeforeRequest",
     {{kIncomeTaxRow, "ib"}, {kRequestRow, "xr"}},
     {{"ib", "a.IBD", kIncomeTax2012Header}, {"xr", "a.XRD", kRequest2012Header}},
     true,
     1,
     "aangifte",
     "ib"},
    // This year's own files are never taken over.
    {"ThisYearsRequest",
     {{kRequestRow, "xr"}},
     {{"xr", "a.XRD", kRequest2013Header}},
     false,
     0,
     "",
     ""},
    // A file that cannot be read does not count; a file of another kind is not looked at.
    {"UnreadableAndOtherKindIgnored",
     {{kRequestRow, "xr"}},
     {{"xr", "a.XRD", kRequest2012Header},
      {"xr", "b.XRD", ""},
      {"xr", "c.IBD", kIncomeTax2012Header}},
     true,
     1,
     "verzoek",
     "xr"},
    // A file of the row's kind in the wrong row's folder is not that row's.
    {"RequestInIncomeTaxFolder",
     {{kIncomeTaxRow, "ib"}},
     {{"ib", "a.XRD", kRequest2012Header}},
     false,
     0,
     "",
     ""},
};

class CandidateSearchTest : public TakeOverScreenTest,
                            public ::testing::WithParamInterface<SearchCase> {};

// Places the case's files, runs the search, then checks every field of the summary against the
// case.
TEST_P(CandidateSearchTest, FindsLastYearsFile) {
  const SearchCase& c = GetParam();
  for (const auto& [row, folder] : c.searched) platform_.folders[row] = Folder(folder);
  // The directory carries a request extension, so a search that went by the extension alone would
  // wrongly count it.
  std::filesystem::create_directories(base_ / "xr" / "folder.XRD");  // a directory never counts
  std::string single;
  for (const auto& [folder, name, header] : c.files) {
    // An empty header stands for bytes that are not a saved return, giving a file whose extension
    // matches but which cannot be read.
    const std::string path = header.empty() ? Place(folder, name, "no saved return")
                                            : Place(folder, name, header, kLastYear);
    if (single.empty()) single = path;
  }

  // ACTInitOvernemen succeeds even when nothing is found, so the outcome is read from the fields
  // below.
  EXPECT_TRUE(Screen().ACTInitOvernemen().IsTrue());

  EXPECT_EQ(Screen().GegevensUitAangifte(), c.found);
  EXPECT_EQ(Root().TakeOverMark() == 'J', !c.found);  // nothing to offer: done
  EXPECT_EQ(Screen().IsApplicable(), c.found);
  // When something is found exactly one question applies: the single one for one candidate, the
  // several one for two; with no match neither applies.
  EXPECT_EQ(Screen().EnkeleVraag()->IsApplicable(), c.matches == 1);
  EXPECT_EQ(Screen().MeerdereVraag()->IsApplicable(), c.matches == 2);
  // Summary fields are filled only for a single candidate and stay empty when there are several.
  EXPECT_EQ(Text(Screen().sOverneemNaam_), c.matches == 1 ? "Jansen" : "");
  EXPECT_EQ(Text(Screen().sOverneemSoFiNr_), c.matches == 1 ? "<111222333>" : "");
  // The partner fields stay empty because kLastYear holds no partner records.
  EXPECT_EQ(Text(Screen().sOverneemNaamPartner_), "");
  EXPECT_EQ(Text(Screen().sOverneemSoFiNrPartner_), "");
  EXPECT_EQ(Text(Screen().sOverneemJaar_), c.matches == 1 ? "2012" : "");
  EXPECT_EQ(Text(Screen().sOverneemType_), c.type);
  if (c.matches == 1) {
    // With one match BestandNaam holds the candidate's full path, so its parent must be the case's
    // folder.
    EXPECT_EQ(std::filesystem::path(Screen().BestandNaam()).parent_path(), base_ / c.folderOfFile);
  }
  if (c.matches == 2) {
    // With several matches only the folder is kept, and the file name stays empty until the user
    // chooses in the file manager.
    EXPECT_EQ(std::filesystem::path(Screen().BestandPath()).parent_path(), base_ / c.folderOfFile);
    EXPECT_EQ(Screen().BestandNaam(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CandidateSearchTest, ::testing::ValuesIn(kSearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A second search starts afresh: the candidate of the first is forgotten.
TEST_F(TakeOverScreenTest, ASecondSearchClearsTheFirstCandidate) {
  platform_.folders[kRequestRow] = Folder("xr");
  const std::string file = Place("xr", "a.XRD", kRequest2012Header, kLastYear);
  ASSERT_TRUE(Screen().ACTInitOvernemen().IsTrue());
  ASSERT_EQ(Text(Screen().sOverneemNaam_), "Jansen");
  // Removing the only file and resetting the mark to 0 lets the second search run again with
  // nothing to find.
  std::filesystem::remove(file);
  Root().SetTakeOverMark(0);
  ASSERT_TRUE(Screen().ACTInitOvernemen().IsTrue());
  EXPECT_FALSE(Screen().GegevensUitAangifte());
  // Name, year and type are empty, which shows the earlier candidate's summary was cleared and not
  // just left in place.
  EXPECT_EQ(Text(Screen().sOverneemNaam_), "");
  EXPECT_EQ(Text(Screen().sOverneemJaar_), "");
  EXPECT_EQ(Text(Screen().sOverneemType_), "");
}

// Only the two kinds' codes map to a word; any other code, zero included, gives an empty word.
TEST(DocumentTypeWordTest, WordsOfTheKinds) {
  EXPECT_EQ(DocumentTypeWord(0x4942), "aangifte");
  EXPECT_EQ(DocumentTypeWord(0x5852), "verzoek");
  EXPECT_EQ(DocumentTypeWord(0x4241), "");
  EXPECT_EQ(DocumentTypeWord(0), "");
}

// --- the questions and the choice ------------------------------------------------------------

struct AnswerCase {
  const char* name;
  // 0 means this question is left unanswered.
  char single;
  char several;
  // Expected result of VISOvernemenJa.
  bool yes;
};

// A 'J' on either question is enough, and an 'N' on one does not cancel a 'J' on the other.
const AnswerCase kAnswerCases[] = {
    {"None", 0, 0, false},
    {"SingleJ", 'J', 0, true},
    {"SingleN", 'N', 0, false},
    {"SeveralJ", 0, 'J', true},
    {"SeveralN", 0, 'N', false},
    {"BothN", 'N', 'N', false},
    {"SingleNSeveralJ", 'N', 'J', true},
};

class OvernemenJaTest : public TakeOverScreenTest,
                        public ::testing::WithParamInterface<AnswerCase> {};

// No search runs here, so the result depends on the answers alone, whichever question would be
// applicable.
TEST_P(OvernemenJaTest, EitherQuestionAnsweredJ) {
  const AnswerCase& c = GetParam();
  if (c.single != 0) Answer(Screen().EnkeleVraag(), c.single);
  if (c.several != 0) Answer(Screen().MeerdereVraag(), c.several);
  EXPECT_EQ(Screen().VISOvernemenJa().IsTrue(), c.yes);
}

INSTANTIATE_TEST_SUITE_P(Cases, OvernemenJaTest, ::testing::ValuesIn(kAnswerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TakeOverScreenTest, ScreenIsHiddenOnceATakeOverWasDone) {
  platform_.folders[kRequestRow] = Folder("xr");
  Place("xr", "a.XRD", kRequest2012Header, kLastYear);
  ASSERT_TRUE(Screen().ACTInitOvernemen().IsTrue());
  ASSERT_TRUE(Screen().IsApplicable());
  // Once the root marks the take-over done, the screen hides even though it still knows its
  // candidate.
  Root().MarkTakeOverDone();
  EXPECT_FALSE(Screen().IsApplicable());
}

TEST_F(TakeOverScreenTest, SingleCandidateAcceptedIsTakenOver) {
  platform_.folders[kRequestRow] = Folder("xr");
  const std::string file = Place("xr", "a.XRD", kRequest2012Header, kLastYear);
  ASSERT_TRUE(Screen().ACTInitOvernemen().IsTrue());
  Answer(Screen().EnkeleVraag(), 'J');
  // Earlier output is cleared so that only what ACTDoOk produces is checked.
  sink->Clear();

  EXPECT_TRUE(Screen().ACTDoOk().IsTrue());

  EXPECT_EQ(platform_.opened, std::vector<std::string>{file});
  EXPECT_EQ(Root().TakeOverMark(), 'J');
  EXPECT_TRUE(Root().IsTakeOverBusy());  // cleared by the refresh after the load
  // The name from last year's file now sits in the open document, showing that the load went
  // through the root.
  EXPECT_EQ(ProductTreeTest::ReadForced("aangever.sNaam").Text(), "Jansen");
  EXPECT_TRUE(context->QueuedTexts().empty());
}

// A file that no longer reads is reported once; the take-over stays to be done and the open
// request is as it was.
TEST_F(TakeOverScreenTest, FailedOpenIsReportedAndChangesNothing) {
  platform_.folders[kRequestRow] = Folder("xr");
  const std::string bytes = WriteTakeOverFile(kRequest2012Header, kLastYear);
  // Runs twice: first the file is damaged by cutting its last two bytes, then it is removed, and
  // each pass places the file afresh and searches again.
  for (const bool removed : {false, true}) {
    SCOPED_TRACE(removed ? "removed" : "damaged");
    const std::string file = Place("xr", "a.XRD", bytes);
    ASSERT_TRUE(Screen().ACTInitOvernemen().IsTrue());
    Answer(Screen().EnkeleVraag(), 'J');
    // Writing a value before the open lets the test prove that a failed open leaves the open
    // document as it was.
    Write("aangever.sNaam", GomValue::FromText("Open verzoek"));
    if (removed) {
      std::filesystem::remove(file);
    } else {
      Place("xr", "a.XRD", bytes.substr(0, bytes.size() - 2));
    }
    sink->Clear();

    EXPECT_FALSE(Screen().ACTDoOk().IsTrue());

    EXPECT_NE(Root().TakeOverMark(), 'J');
    // Both the mark and the done flag stay unset, so the take-over is still to be done.
    EXPECT_FALSE(::ReadForced(Root().bOvernemenDone_).IsTrue());
    EXPECT_FALSE(Root().IsTakeOverBusy());
    EXPECT_EQ(ProductTreeTest::ReadForced("aangever.sNaam").Text(), "Open verzoek");
    // Each failure queues exactly one message, with one code for a missing file and another for a
    // damaged one.
    EXPECT_EQ(context->QueuedTexts(), std::vector<std::string>{removed ? "M2000" : "M2004"});
    EXPECT_TRUE(Screen().IsApplicable());  // the user may try again
  }
}

TEST_F(TakeOverScreenTest, SeveralCandidatesOpenTheFileManagerInTheirFolder) {
  platform_.folders[kRequestRow] = Folder("xr");
  Place("xr", "a.XRD", kRequest2012Header, kLastYear);
  Place("xr", "b.XRD", kRequest2012Header, kLastYear);
  ASSERT_TRUE(Screen().ACTInitOvernemen().IsTrue());
  Answer(Screen().MeerdereVraag(), 'J');

  EXPECT_TRUE(Screen().ACTDoOk().IsTrue());

  // Document kinds are enabled exactly once, with mask 2.
  EXPECT_EQ(platform_.enabledMasks, std::vector<int>{2});
  // The manager gets the candidates' folder with a trailing slash, and the screen opens no file
  // itself.
  EXPECT_EQ(platform_.managerFolders, std::vector<std::string>{Folder("xr") + "/"});
  EXPECT_TRUE(platform_.opened.empty());
  EXPECT_NE(Root().TakeOverMark(), 'J');  // done only once a file is chosen there
}

TEST_F(TakeOverScreenTest, DecliningMarksTheTakeOverDone) {
  platform_.folders[kRequestRow] = Folder("xr");
  Place("xr", "a.XRD", kRequest2012Header, kLastYear);
  ASSERT_TRUE(Screen().ACTInitOvernemen().IsTrue());
  Answer(Screen().EnkeleVraag(), 'N');

  EXPECT_TRUE(Screen().ACTDoOk().IsTrue());

  EXPECT_TRUE(platform_.opened.empty());
  EXPECT_TRUE(platform_.managerFolders.empty());
  // Declining counts as done: the mark is set and the screen hides, so it is not offered again.
  EXPECT_EQ(Root().TakeOverMark(), 'J');
  EXPECT_FALSE(Screen().IsApplicable());
}

TEST_F(TakeOverScreenTest, KeepsTheScreenOutOfTheTaskHistory) {
  EXPECT_TRUE(Screen().ACTNietInTaakHistory().IsTrue());
  // Each ACTNietInTaakHistory call reaches the platform exactly once.
  EXPECT_EQ(platform_.keptOut, 1);
}

}  // namespace
