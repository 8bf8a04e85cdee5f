// The root's file names, program-settings records and the opening of another saved return.
#include <fstream>

#include "core/gom/TransLog.h"
#include "tests/core/components/PersonTree.h"

namespace {

// Adds files on disk and another person's saved return to the person tree fixture.
class RootFileTest : public PersonTreeTest {
 protected:
  // One byte is enough: the tests below need only that the file exists.
  void Touch(const std::string& path) { std::ofstream(path) << "x"; }
  // The file of another person of this year.
  std::string OtherReturn(int year = 2013, int type = 0x5852) {
    // The store reports this summary for the file. Citizen number 010000008 has 01000000 as its
    // first eight digits, so the take-over tests expect the own name 01000000.xrd.
    store->summary.citizenNumberDeclarant = "010000008";
    store->summary.taxYear = year;
    store->summary.documentTypeCode = type;
    // Reading the file writes this name, so a test can see whether the content was loaded.
    store->onRead = [this] { Write("aangever.sNaam", Text("Uit het bestand")); };
    return (temp / "elders.xrd").string();
  }
};

TEST_F(RootFileTest, FileTitleIsTheFirstEightDigits) {
  Write("aangever.soFi.sNr", Text("123456782"));
  // An empty argument takes the declarant's citizen number. Either way only eight characters are
  // kept, so 123456782 gives 12345678.
  EXPECT_EQ(Root().FileTitle(""), "12345678");
  EXPECT_EQ(Root().FileTitle("abcdefghij"), "abcdefgh");
}

TEST_F(RootFileTest, DataFileNameFromTheCitizenNumberOrTheLastRun) {
  EXPECT_EQ(Root().DataFileName(), "");  // nothing to go by
  // With no citizen number, the last run's file from the settings is used, prefixed with the data
  // folder.
  store->records[kSessionLastFile] = "vorige.xrd";
  EXPECT_EQ(Root().DataFileName(), dataFolder + "vorige.xrd");  // the last run's file

  // The path and the records are cleared, so the citizen number is the only source left.
  Root().SetDataFilePath("");
  store->records.clear();
  Write("aangever.soFi.sNr", Text("123456782"));
  EXPECT_EQ(Root().DataFileName(), dataFolder + "12345678.xrd");
  EXPECT_EQ(store->records[kSessionLastFile], dataFolder + "12345678.xrd");  // settings written
  Write("aangever.soFi.sNr", Text("010000008"));
  EXPECT_EQ(Root().DataFileName(), dataFolder + "12345678.xrd");  // kept once set
}

TEST_F(RootFileTest, DataFilePath) {
  // Without a shared data folder, a bare name is kept as given.
  Root().SetDataFilePath("a.xrd");
  EXPECT_EQ(Root().CurrentDataFile(), "a.xrd");
  host->sharedDataFolder = true;  // a bare name goes into the data folder
  Root().SetDataFilePath("a.xrd");
  EXPECT_EQ(Root().CurrentDataFile(), dataFolder + "a.xrd");
  Root().SetDataFilePath("/elders/a.xrd");
  EXPECT_EQ(Root().CurrentDataFile(), "/elders/a.xrd");
  // At 261 characters the path is refused and the current file is emptied.
  Root().SetDataFilePath("/" + std::string(260, 'a'));  // never cut into another name
  EXPECT_EQ(Root().CurrentDataFile(), "");
}

TEST_F(RootFileTest, LoadSessionState) {
  const std::string chosen = (temp / "gekozen").string();
  // The folder must exist; the second half of the test shows a missing folder failing the load.
  std::filesystem::create_directories(chosen);
  store->records = {{kSessionLastFile, "/elders/vorige.xrd"},
                    {kSessionTakeOverMark, "J"},
                    {kSessionDataFolder, chosen},
                    {kSessionCompanionFolder, "C:\\pelmo"}};
  EXPECT_TRUE(Root().LoadSessionState());
  EXPECT_EQ(Root().CurrentDataFile(), "/elders/vorige.xrd");
  EXPECT_EQ(Root().TakeOverMark(), 'J');
  EXPECT_EQ(host->GetChosenDataFolderText(), chosen);
  // Folders come back with a separator added: a slash on the data folder and a backslash on the
  // companion folder.
  EXPECT_EQ(host->GetDataFolder(), chosen + "/");
  EXPECT_EQ(host->GetCompanionFolder(), "C:\\pelmo\\");  // a PIN edition keeps it
  EXPECT_TRUE(sink->queued.empty());
  EXPECT_EQ(host->screenCalls, (std::vector<std::string>{"MarkToolbarButton(1, 1)"}));

  // A data folder that is not there fails the load, leaves no current file and no companion
  // folder, and queues warning M2602 with an OK button.
  store->records = {{kSessionDataFolder, "/geen/map"}};
  EXPECT_FALSE(Root().LoadSessionState());
  EXPECT_EQ(Root().CurrentDataFile(), "");
  EXPECT_FALSE(host->HasCompanionFolder());
  ASSERT_EQ(QueuedTexts(), (std::vector<std::string>{"M2602"}));
  EXPECT_EQ(sink->queued[0].kind, MessageKind::kWarning);
  EXPECT_EQ(sink->queued[0].buttonSet, ButtonSet::kOk);
}

TEST_F(RootFileTest, SaveSessionState) {
  Root().SetDataFilePath(dataFolder + "12345678.xrd");
  host->SetCompanionFolder("C:\\pelmo");
  EXPECT_TRUE(Root().SaveSessionState());
  // No take-over mark is saved until MarkTakeOverDone sets one.
  EXPECT_EQ(store->records,
            (std::map<int, std::string>{{kSessionLastFile, dataFolder + "12345678.xrd"},
                                        {kSessionDataFolder, dataFolder},
                                        {kSessionCompanionFolder, "C:\\pelmo\\"}}));
  Root().MarkTakeOverDone();  // records the take-over and writes the settings
  EXPECT_EQ(Root().TakeOverMark(), 'J');
  EXPECT_EQ(store->records[kSessionTakeOverMark], "J");
  EXPECT_FALSE(Read("bOvernemenDone").IsTrue());  // recorded: cleared

  Write("bOvernemenDone", GomValue::FromBool(true));
  // When the writes fail, the save reports false and bOvernemenDone stays set.
  store->recordWritesFail = true;
  EXPECT_FALSE(Root().SaveSessionState());
  EXPECT_TRUE(Read("bOvernemenDone").IsTrue());  // kept for the next write

  // One failed record is a failed save, whichever record it was and though the later ones were
  // written.
  store->recordWritesFail = false;
  store->failingRecordKeys = {kSessionLastFile};
  store->records.clear();
  EXPECT_FALSE(Root().SaveSessionState());
  EXPECT_EQ(store->records[kSessionDataFolder], dataFolder);
  // The mark is written again from the J that MarkTakeOverDone set earlier.
  EXPECT_EQ(store->records[kSessionTakeOverMark], "J");
  EXPECT_EQ(store->records.count(kSessionLastFile), 0u);
}

TEST_F(RootFileTest, AFailedSettingsWriteIsReportedWithTheSettingsFile) {
  // The %s is filled with the settings file's path, so the queued text names that file.
  host->messages[2004] = "M2004 %s";
  store->failingRecordKeys = {kSessionDataFolder};
  Write("aangever.soFi.sNr", Text("123456782"));
  EXPECT_EQ(Root().DataFileName(), dataFolder + "12345678.xrd");  // named all the same
  ASSERT_EQ(QueuedTexts(),
            (std::vector<std::string>{"M2004 " +
                                      host->GetDataFile(DataFile::kProgramSettings).FullPath()}));
  EXPECT_EQ(sink->queued[0].kind, MessageKind::kError);
}

TEST_F(RootFileTest, ReadAndSaveGoThroughTheSavedReturnFile) {
  Root().SetDataFilePath(dataFolder + "a.xrd");
  store->readStates[dataFolder + "b.xrd"] = FileState::kBadCrc;
  // The test read of b.xrd checks that file and then puts a.xrd back as the current file.
  EXPECT_EQ(Root().TestReadDataFile(dataFolder + "b.xrd"), FileState::kBadCrc);
  EXPECT_EQ(Root().CurrentDataFile(), dataFolder + "a.xrd");  // restored after the test read
  // The state is set to another value first, so kOk can only come from the read.
  FileState state = FileState::kCannotRead;
  EXPECT_TRUE(Root().ReadDataFile(&state));
  EXPECT_EQ(state, FileState::kOk);
  EXPECT_TRUE(Root().ReloadDataFile());
  EXPECT_TRUE(Root().SaveDataFile());
  // The store sees the check read, then the plain read of a.xrd, then the reload as a check read,
  // then the write, in that order.
  EXPECT_EQ(store->calls,
            (std::vector<std::string>{
                "Read(" + dataFolder + "b.xrd, check)", "Read(" + dataFolder + "a.xrd)",
                "Read(" + dataFolder + "a.xrd, check)", "Write(" + dataFolder + "a.xrd)"}));
  store->writeState = FileState::kCannotWrite;
  EXPECT_FALSE(Root().SaveDataFile());
  // A failed save queues M2016.
  EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{"M2016"}));
}

TEST_F(RootFileTest, FileSummaryByExtension) {
  const std::string own = dataFolder + "12345678.XRD";
  const std::string income = dataFolder + "aangifte.ibd";
  // The upper-case XRD extension still counts as the own kind.
  Touch(own);
  Touch(income);
  Touch(dataFolder + "brief.doc");
  store->summary.nameDeclarant = "Jan";
  ReturnFileSummary summary;
  EXPECT_TRUE(Root().ReadFileSummary(own, &summary));
  EXPECT_EQ(summary.nameDeclarant, "Jan");
  // A null summary is allowed when only the answer is wanted.
  EXPECT_TRUE(Root().ReadFileSummary(income, nullptr));
  EXPECT_FALSE(Root().ReadFileSummary(dataFolder + "brief.doc", &summary));
  EXPECT_FALSE(Root().ReadFileSummary(dataFolder + "weg.xrd", &summary));  // missing
  // Take-overs switched off: only the program's own kind stays enabled.
  for (DocumentKind& kind : host->identity.documentKinds)
    kind.enabled = (kind.kindMask & kDocumentOwn) != 0;
  // The .ibd file is refused once its kind is disabled.
  EXPECT_FALSE(Root().ReadFileSummary(income, &summary));
}

// --- opening another file ----------------------------------------------------------------------

TEST_F(RootFileTest, OpeningThisYearsFileOfAnotherPersonAsksNothing) {
  // The default year and type open without a question and leave the file not foreign.
  const std::string path = OtherReturn();
  // It starts true, so the call is seen to clear it.
  bool changed = true;
  EXPECT_TRUE(Root().OpenDataFile(path, &changed, true));
  EXPECT_FALSE(changed);
  EXPECT_TRUE(sink->shown.empty());
  EXPECT_EQ(Read("aangever.sNaam").Text(), "Uit het bestand");
  EXPECT_EQ(Root().CurrentDataFile(), path);
  EXPECT_EQ(store->records[kSessionLastFile], path);
  EXPECT_FALSE(Root().IsForeignFile());
  EXPECT_EQ(host->screenCalls.back(), "RefreshScreenBindings");  // the bindings are refreshed
}

TEST_F(RootFileTest, OpeningAMissingFileOffersAnEmptyReturn) {
  Write("aangever.sNaam", Text("Jan"));
  store->readStates["/weg.xrd"] = FileState::kMissing;
  sink->scriptedAnswers = {MessageAnswer::kNo};
  bool changed = false;
  EXPECT_FALSE(Root().OpenDataFile("/weg.xrd", &changed, false));
  // A missing file asks one combined question, M2005 with M2106. No returns false and keeps the
  // tree.
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"M2005M2106"}));
  EXPECT_EQ(Read("aangever.sNaam").Text(), "Jan");

  // Yes empties the tree, sets changed, refreshes the current screen and marks the toolbar.
  EXPECT_TRUE(Root().OpenDataFile("/weg.xrd", &changed, false));  // yes
  EXPECT_TRUE(changed);
  EXPECT_TRUE(Read("aangever.sNaam").IsEmpty());
  EXPECT_EQ(host->screenCalls,
            (std::vector<std::string>{"RefreshCurrentScreen", "MarkToolbarButton(1, 0)"}));
}

TEST_F(RootFileTest, AFileThatDoesNotReadIsReported) {
  store->readStates["/kapot.xrd"] = FileState::kBadCrc;
  // changed may be null here; a bad CRC only queues M2030.
  EXPECT_FALSE(Root().OpenDataFile("/kapot.xrd", nullptr, false));
  EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{"M2030"}));
}

// Holds another return's year and type, with the question expected for it as the shown message
// numbers run together.
struct ForeignCase {
  const char* name;
  int year;
  int type;
  const char* question;
};

// Each case differs from the own 2013 default in year, type or both, and that picks the first
// message; M1903M1904 follow it in all three cases.
const ForeignCase kForeign[] = {
    {"OwnRequestOf2012", 2012, 0x5852, "M1900M1903M1904"},
    {"OtherKindOf2013", 2013, 0x4942, "M1901M1903M1904"},
    {"IncomeTaxReturnOf2012", 2012, 0x4942, "M1902M1903M1904"},
};

class ForeignFileTest : public RootFileTest, public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(ForeignFileTest, DecliningLeavesTheReturnAlone) {
  Write("aangever.sNaam", Text("Jan"));
  Root().SetDataFilePath(dataFolder + "12345678.xrd");
  const std::string path = OtherReturn(GetParam().year, GetParam().type);
  sink->scriptedAnswers = {MessageAnswer::kNo};
  // Declining still returns true, and it leaves the tree and the current file as they were.
  EXPECT_TRUE(Root().OpenDataFile(path, nullptr, true));
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{GetParam().question}));
  EXPECT_EQ(Read("aangever.sNaam").Text(), "Jan");
  EXPECT_EQ(Root().CurrentDataFile(), dataFolder + "12345678.xrd");
}

TEST_P(ForeignFileTest, TakingOverSavesUnderTheOwnName) {
  const std::string path = OtherReturn(GetParam().year, GetParam().type);
  // No answer is scripted here, and the test expects the take-over to go ahead.
  EXPECT_TRUE(Root().OpenDataFile(path, nullptr, true));
  EXPECT_EQ(Read("aangever.sNaam").Text(), "Uit het bestand");
  EXPECT_TRUE(Root().IsForeignFile());
  // The return is saved at once under the own name in the data folder: 01000000.xrd, from citizen
  // number 010000008.
  EXPECT_EQ(Root().CurrentDataFile(), dataFolder + "01000000.xrd");
  EXPECT_EQ(store->calls.back(), "Write(" + dataFolder + "01000000.xrd)");
  EXPECT_EQ(Root().TakeOverMark(), 'J');
  EXPECT_EQ(store->records[kSessionTakeOverMark], "J");
  EXPECT_EQ(store->records[kSessionLastFile], dataFolder + "01000000.xrd");
}

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Foreign, ForeignFileTest, ::testing::ValuesIn(kForeign),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RootFileTest, ATakeOverThatCannotBeSavedIsNotMarkedDone) {
  const std::string path = OtherReturn(2012);
  store->writeState = FileState::kCannotWrite;
  // The open returns true even though the save fails, and M2016 is queued.
  EXPECT_TRUE(Root().OpenDataFile(path, nullptr, false));
  EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{"M2016"}));
  // The values stay in the tree for the next save, under the own name.
  EXPECT_EQ(Read("aangever.sNaam").Text(), "Uit het bestand");
  EXPECT_EQ(Root().CurrentDataFile(), dataFolder + "01000000.xrd");
  // Without a save, none of these is set: the mark, bOvernemenDone, or the mark's record.
  EXPECT_NE(Root().TakeOverMark(), 'J');
  EXPECT_FALSE(Read("bOvernemenDone").IsTrue());
  EXPECT_EQ(store->records.count(kSessionTakeOverMark), 0u);
}

TEST_F(RootFileTest, TakingOverOntoAnExistingReturnAsksFirst) {
  const std::string path = OtherReturn(2012);
  Touch(dataFolder + "01000000.xrd");
  // Yes takes the return over. The No to the second question, about the existing 01000000.xrd,
  // stops the load, yet the open still returns true.
  sink->scriptedAnswers = {MessageAnswer::kYes, MessageAnswer::kNo};
  EXPECT_TRUE(Root().OpenDataFile(path, nullptr, true));
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"M1900M1903M1904", "M2100M2107M2102"}));
  EXPECT_TRUE(Read("aangever.sNaam").IsEmpty());  // not loaded
}

TEST_F(RootFileTest, AFileOfAnotherProgramVersionAsks2115) {
  const std::string path = OtherReturn();
  // This read clears the version flag instead of writing a name, which makes the open ask M2115.
  store->onRead = [this] { Write("bProgrammaEnDataVersiesGelijk", GomValue::FromBool(false)); };
  sink->scriptedAnswers = {MessageAnswer::kYes};
  bool changed = true;
  // Yes keeps the data: changed stays false and the screen is reevaluated before anything else.
  EXPECT_TRUE(Root().OpenDataFile(path, &changed, false));
  EXPECT_FALSE(changed);
  ASSERT_EQ(ShownTexts(), (std::vector<std::string>{"M2115"}));
  EXPECT_EQ(sink->shown[0].buttonSet, ButtonSet::kOkCancel);
  EXPECT_EQ(host->screenCalls.front(), "ReevaluateScreen");

  sink->scriptedAnswers = {MessageAnswer::kNo};
  EXPECT_TRUE(Root().OpenDataFile(path, &changed, false));
  EXPECT_TRUE(changed);  // emptied
}

TEST_F(RootFileTest, AFailedReadLeavesAnEmptiedTree) {
  Write("aangever.sNaam", Text("Jan"));
  const std::string path = OtherReturn();
  // The summary read passes and only the full read fails, so the tree loses its earlier values
  // too.
  store->fullReadStates[path] = FileState::kBadRecord;
  EXPECT_FALSE(Root().OpenDataFile(path, nullptr, false));
  EXPECT_TRUE(Read("aangever.sNaam").IsEmpty());
  EXPECT_EQ(Root().CurrentDataFile(), "");
  EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{"M2004"}));
}

TEST_F(RootFileTest, ChangedCitizenNumberWarnsOfAnExistingReturn) {
  Touch(dataFolder + "01000000.xrd");
  // The check looks for changes to the citizen number made inside an open transaction.
  TransLogBegin();
  Write("aangever.soFi.sNr", Text("123456782"));
  EXPECT_TRUE(Read("aangever.ACTAangifteBestaat()").IsTrue());
  EXPECT_TRUE(sink->queued.empty());  // no such return
  Write("aangever.soFi.sNr", Text("010000008"));
  Read("aangever.ACTAangifteBestaat()");
  // 010000008 names 01000000.xrd, which is the touched file, so warning M2110 is queued.
  ASSERT_EQ(QueuedTexts(), (std::vector<std::string>{"M2110"}));
  EXPECT_EQ(sink->queued[0].kind, MessageKind::kWarning);
  TransLogEnd(true);

  sink->Clear();
  Read("aangever.ACTAangifteBestaat()");  // no change in this transaction
  EXPECT_TRUE(sink->queued.empty());
}

}  // namespace
