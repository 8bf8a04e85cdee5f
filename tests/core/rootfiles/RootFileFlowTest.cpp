// The root's file operations against real saved returns: opening (with the questions about
// files of another year, kind or version), saving, the default file name and the
// program-settings records.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/savefile/SavedReturnFormat.h"
#include "tests/core/savefile/SaveFileFixture.h"

namespace fs = std::filesystem;

namespace {

// The fixture adds to SaveFileTest a builder for last year's files and a helper that leaves two
// snapshots, `other` and `open`, for the tests to compare the tree against after an open.
class RootFileFlowTest : public SaveFileTest {
 protected:
  // A saved return of last year's programs: a header of the take-over table, an old stamp and
  // member records found by their paths.
  static std::string LastYearFile(std::string_view header, std::string_view citizenNumber,
                                  const std::vector<std::pair<std::string, std::string>>& members) {
    ReturnFileSummary summary;
    summary.nameDeclarant = "Piet Vorig";
    summary.citizenNumberDeclarant = std::string(citizenNumber);
    // The header passed in decides the kind of file: the tests pass a request header ("Verzoek
    // XR2012") or an income tax header ("Aangifte IB2012"), and only the citizen number and the
    // members change between them.
    savefile::SavedReturnWriter writer(header, 0x4D, summary, "Nov 28 2011 14:03:51");
    int n = 1;
    // Member numbers start at 1 and follow the order of the list. A member the writer refuses
    // fails the test but does not stop the file from being built.
    for (const auto& [path, value] : members) EXPECT_TRUE(writer.AddMember(n++, 0, path, value));
    // The whole file comes back as bytes, which the tests write to disk with WriteBytes.
    return writer.Finish();
  }

  // The open request, saved as the current year's file of another person.
  std::string SaveOtherPerson() {
    Root().fiscalPartner = true;
    FillRequest(4);
    Write("/aangever.soFi.sNr", Text("987654321"));
    // The name is chosen by hand, but it is what DataFileName would give: the first eight digits
    // of the citizen number, as the default-name test shows for 123456782.
    const std::string path = DataFile("98765432.xrd");
    EXPECT_EQ(file->Write(path), FileState::kOk);
    // Taken after the save, so this is exactly what opening that file must bring back.
    other = Snapshot();
    // The tree is cleared before the second fill, so the open request shares no values with the
    // saved one.
    EXPECT_TRUE(root->Reinitialise(true));
    FillRequest(5);
    open = Snapshot();
    // Messages from the setup are dropped, so the tests' checks on shown and queued see only their
    // own call.
    sink->Clear();
    return path;
  }

  // The values of the saved other person's request, as a successful open must restore them.
  std::vector<std::string> other;
  // The values of the request that was open before the test's call, which a refused or declined
  // open must leave as they are.
  std::vector<std::string> open;
};

}  // namespace

TEST_F(RootFileFlowTest, OpeningAnotherPersonsFileAsksNothingAndRecordsIt) {
  const std::string path = SaveOtherPerson();
  // It starts as true, so the false afterwards proves that OpenDataFile wrote it.
  bool changed = true;
  EXPECT_TRUE(root->OpenDataFile(path, &changed, true));
  EXPECT_FALSE(changed);
  EXPECT_TRUE(sink->shown.empty());
  EXPECT_TRUE(sink->queued.empty());
  EXPECT_EQ(Snapshot(), other);
  EXPECT_EQ(root->CurrentDataFile(), path);
  // The last-file record (read with at most 260 characters) already holds the path, without any
  // call to SaveSessionState.
  EXPECT_EQ(file->ReadRecord(kSessionLastFile, 260), path);
  // A current-year file is not foreign; compare the income tax return taken over below.
  EXPECT_FALSE(root->IsForeignFile());
}

TEST_F(RootFileFlowTest, ADamagedFileIsReportedAndTheOpenRequestStays) {
  const std::string path = SaveOtherPerson();
  std::string bytes = ReadBytes(path);
  bytes[bytes.size() - 3] ^= 0x01;  // the trailer's CRC no longer matches
  WriteBytes(path, bytes);
  // A current path different from the damaged file, to show that a failed open keeps it.
  root->SetDataFilePath(DataFile("12345678.xrd"));
  // A null pointer for the changed flag is accepted.
  EXPECT_FALSE(root->OpenDataFile(path, nullptr, true));
  ASSERT_EQ(sink->queued.size(), 1u);
  EXPECT_EQ(sink->queued[0].kind, MessageKind::kError);
  // An error goes to the queue, not to a question: its text is the code, one blank and the path.
  EXPECT_EQ(sink->queued[0].text, "M2030 " + path);
  EXPECT_TRUE(sink->shown.empty());
  EXPECT_EQ(Snapshot(), open);
  EXPECT_EQ(root->CurrentDataFile(), DataFile("12345678.xrd"));
}

TEST_F(RootFileFlowTest, OpeningAFileThatIsNotThereAsksToStartAnew) {
  const std::string path = DataFile("bestaat-niet.xrd");
  FillRequest(6);
  open = Snapshot();
  // Declines the single Yes/No question that a missing file raises.
  sink->scriptedAnswers = {MessageAnswer::kNo};
  bool changed = false;
  EXPECT_FALSE(root->OpenDataFile(path, &changed, true));
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"M2005M2106"});
  EXPECT_EQ(sink->shown[0].buttonSet, ButtonSet::kYesNo);
  // Declining returns false and reports no change.
  EXPECT_FALSE(changed);
  EXPECT_EQ(Snapshot(), open);

  sink->Clear();
  sink->scriptedAnswers = {MessageAnswer::kYes};
  // Agreeing starts an empty return and returns true with changed set.
  EXPECT_TRUE(root->OpenDataFile(path, &changed, true));
  EXPECT_TRUE(changed);
  EXPECT_TRUE(Read("/aangever.sNaam", true).IsEmpty());  // an empty return
}

TEST_F(RootFileFlowTest, LastYearsOwnRequestAsksAndDecliningChangesNothing) {
  const std::string path = DataFile("vorig.xrd");
  // A request header of the previous year, as opposed to the income tax header used below.
  WriteBytes(path, LastYearFile("Verzoek XR2012\r\n\x1a", "123456782",
                                {{"aangever.sNaam", "Piet Vorig"}}));
  FillRequest(7);
  open = Snapshot();
  root->SetDataFilePath(DataFile("12345678.xrd"));
  sink->scriptedAnswers = {MessageAnswer::kNo};
  // Even when the take-over is declined, the open returns true; only the tree and the current file
  // stay as they were.
  EXPECT_TRUE(root->OpenDataFile(path, nullptr, true));
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"M1900M1903M1904"});
  EXPECT_EQ(Snapshot(), open);
  EXPECT_EQ(root->CurrentDataFile(), DataFile("12345678.xrd"));
}

TEST_F(RootFileFlowTest, AnIncomeTaxReturnIsTakenOverAndSavedAtOnce) {
  const std::string path = DataFile("aangifte.ibd");
  // The third member has no counterpart in this year's tree, yet the take-over still succeeds, and
  // only the two known members are checked below.
  WriteBytes(path, LastYearFile("Aangifte IB2012\r\n\x1a", "555666777",
                                {{"aangever.sNaam", "Piet Vorig"},
                                 {"aangever.bedrag.wBedrag", "4321"},
                                 {"aangever.bestaatNietMeer.wBedrag", "1"}}));
  // Agrees to the take-over question, which is one shown message.
  sink->scriptedAnswers = {MessageAnswer::kYes};
  bool changed = false;
  EXPECT_TRUE(root->OpenDataFile(path, &changed, true));
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"M1902M1903M1904"});
  EXPECT_TRUE(root->IsForeignFile());
  // Named from citizen number 555666777 by its first eight digits.
  const std::string target = DataFile("55566677.xrd");
  EXPECT_EQ(root->CurrentDataFile(), target);
  // The taken-over return is written to disk at once, not on the next save.
  EXPECT_TRUE(fs::exists(target));
  EXPECT_EQ(Read("/aangever.sNaam", true).Text(), "Piet Vorig");
  EXPECT_EQ(Read("/aangever.bedrag.wBedrag", true).NumberAsInt(), 4321);
  EXPECT_EQ(root->TakeOverMark(), 'J');
  EXPECT_EQ(file->ReadRecord(kSessionLastFile, 260), target);
  // Both the target path and the take-over mark reach the settings records without
  // SaveSessionState being called.
  EXPECT_EQ(file->ReadRecord(kSessionTakeOverMark, 1), "J");
  // The saved copy is this year's own file.
  ReturnFileSummary summary;
  ASSERT_EQ(file->ReadSummary(target, summary), FileState::kOk);
  EXPECT_EQ(summary.taxYear, 2013);
  EXPECT_EQ(summary.nameDeclarant, "Piet Vorig");

  // Taking it over again asks first whether the existing file may be replaced.
  sink->Clear();
  // The first answer agrees to the take-over again. The second refuses to replace the target,
  // which now exists from the first take-over.
  sink->scriptedAnswers = {MessageAnswer::kYes, MessageAnswer::kNo};
  EXPECT_TRUE(root->OpenDataFile(path, &changed, true));
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"M1902M1903M1904", "M2100M2107M2102"}));
}

TEST_F(RootFileFlowTest, AFileOfAnotherVersionAsksWhetherToKeepIt) {
  const std::string path = SaveOtherPerson();
  // Written by version "10" of the program.
  WriteBytes(path, RewriteRecords(ReadBytes(path), [](std::vector<savefile::Record>& records) {
               for (auto& record : records) {
                 // Replaces the 15 characters of "versieNummer=11". The open succeeding below
                 // shows that RewriteRecords leaves a file that passes the checks.
                 const auto at = record.value.find("versieNummer=11");
                 if (at != std::string::npos) record.value.replace(at, 15, "versieNummer=10");
               }
             }));
  // Yes on this OK/Cancel warning keeps the file: it opens unchanged as the other person's
  // request.
  sink->scriptedAnswers = {MessageAnswer::kYes};
  bool changed = false;
  EXPECT_TRUE(root->OpenDataFile(path, &changed, true));
  ASSERT_EQ(ShownTexts(), std::vector<std::string>{"M2115"});
  EXPECT_EQ(sink->shown[0].kind, MessageKind::kWarning);
  EXPECT_EQ(sink->shown[0].buttonSet, ButtonSet::kOkCancel);
  EXPECT_FALSE(changed);
  EXPECT_EQ(Snapshot(), other);

  sink->Clear();
  // No instead starts an empty return, just as agreeing does for a missing file.
  sink->scriptedAnswers = {MessageAnswer::kNo};
  EXPECT_TRUE(root->OpenDataFile(path, &changed, true));
  EXPECT_TRUE(changed);
  EXPECT_TRUE(Read("/aangever.sNaam", true).IsEmpty());
}

// One failing save step: the name gives the test its suffix, the step is where FailingWriteOps
// fails, and the message is the code expected in the queued error.
struct SaveFailureCase {
  const char* name;
  FailingWriteOps::Step step;
  const char* message;
};

class RootSaveFailureTest : public RootFileFlowTest,
                            public ::testing::WithParamInterface<SaveFailureCase> {};

TEST_P(RootSaveFailureTest, AFailedSaveIsReportedAndTheFileKept) {
  FillRequest(8);
  const std::string path = DataFile("12345678.xrd");
  root->SetDataFilePath(path);
  // First a successful save, so that there is an old file for the failing save to keep.
  ASSERT_TRUE(root->SaveDataFile());
  const std::string before = ReadBytes(path);
  // A change, so that a save that went through would alter the bytes on disk.
  Write("/aangever.sNaam", Text("Gewijzigd"));
  FailingWriteOps ops;
  ops.failAt = GetParam().step;
  file->SetWriteOps(&ops);
  EXPECT_FALSE(root->SaveDataFile());
  // Removed before `ops` goes out of scope, so that `file` keeps no pointer to a destroyed local.
  file->SetWriteOps(nullptr);
  ASSERT_EQ(sink->queued.size(), 1u);
  EXPECT_EQ(sink->queued[0].kind, MessageKind::kError);
  EXPECT_EQ(sink->queued[0].text, std::string(GetParam().message) + " " + path);
  // Whichever step failed, the file on disk is byte for byte the earlier save.
  EXPECT_EQ(ReadBytes(path), before);
}

// Only a failed create gives M2016; write, sync and rename all give M2002.
INSTANTIATE_TEST_SUITE_P(
    Steps, RootSaveFailureTest,
    ::testing::Values(SaveFailureCase{"Create", FailingWriteOps::Step::kCreate, "M2016"},
                      SaveFailureCase{"Write", FailingWriteOps::Step::kWrite, "M2002"},
                      SaveFailureCase{"Flush", FailingWriteOps::Step::kSync, "M2002"},
                      SaveFailureCase{"Rename", FailingWriteOps::Step::kRename, "M2002"}),
    [](const ::testing::TestParamInfo<SaveFailureCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(RootFileFlowTest, TheDefaultFileIsNamedAfterTheCitizenNumber) {
  Write("/aangever.soFi.sNr", Text("123456782"));
  // 123456782 gives 12345678.xrd: the first eight digits and the extension.
  EXPECT_EQ(root->DataFileName(), DataFile("12345678.xrd"));
  // Asking for the default name also writes it to the last-file record.
  EXPECT_EQ(file->ReadRecord(kSessionLastFile, 260), DataFile("12345678.xrd"));
  // An empty argument gives the title of the default file, without folder or extension.
  EXPECT_EQ(root->FileTitle({}), "12345678");
}

TEST_F(RootFileFlowTest, SessionStateRoundTripsThroughTheSettingsFile) {
  root->SetDataFilePath(DataFile("12345678.xrd"));
  root->MarkTakeOverDone();
  ASSERT_TRUE(root->SaveSessionState());
  const auto keys = [&] {
    std::vector<std::string> found;
    // RecordsOf keeps the order in which the records stand in the file, which the check of keys
    // below depends on.
    for (const auto& record : RecordsOf(ReadBytes(SettingsFile()))) found.push_back(record.key);
    return found;
  };
  // Each write moves its record to the end: the second save rewrote 2, 4 and 5.
  EXPECT_EQ(keys(), (std::vector<std::string>{"3", "2", "4", "5", "32767"}));
  root->SetDataFilePath("");
  // Both values are cleared, so only LoadSessionState can bring them back.
  root->SetTakeOverMark(0);
  EXPECT_TRUE(root->LoadSessionState());
  EXPECT_EQ(root->CurrentDataFile(), DataFile("12345678.xrd"));
  EXPECT_EQ(root->TakeOverMark(), 'J');
}

TEST_F(RootFileFlowTest, ANewReturnIsSavedUnderItsCitizenNumber) {
  Write("/aangever.soFi.sNr", Text("123456782"));
  Write("/aangever.sNaam", Text("Nieuw"));
  // There is no current file, so the save has to choose the default name itself.
  ASSERT_EQ(root->CurrentDataFile(), "");
  EXPECT_TRUE(root->SaveDataFile());
  EXPECT_EQ(root->CurrentDataFile(), DataFile("12345678.xrd"));
  ReturnFileSummary summary;
  ASSERT_EQ(file->ReadSummary(DataFile("12345678.xrd"), summary), FileState::kOk);
  EXPECT_EQ(summary.nameDeclarant, "Nieuw");
}

TEST_F(RootFileFlowTest, ACitizenNumberThatIsNoNumberNeverNamesAFile) {
  // Read from a file, a citizen number can hold anything.
  Write("/aangever.soFi.sNr", Text("../../etc"));
  EXPECT_EQ(root->FileTitle({}), "");
  EXPECT_EQ(root->DataFileName(), "");
  // The save fails with the same code as a failed create, with an empty path after the blank.
  EXPECT_FALSE(root->SaveDataFile());
  EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"M2016 "});
  // An explicit title that holds path parts is refused as well.
  EXPECT_EQ(root->FileTitle("../a"), "");
  EXPECT_EQ(root->FileTitle("a/b"), "");

  // Not only names that look like paths are refused: a slash inside, a letter among digits and an
  // empty number are refused too.
  for (const char* number : {"../../xx", "1234/678", "", "12a45678"}) {
    sink->Clear();
    // The same file is overwritten each round, which the folder listing at the end depends on.
    const std::string path = DataFile("vorig.ibd");
    WriteBytes(path,
               LastYearFile("Aangifte IB2012\r\n\x1a", number, {{"aangever.sNaam", "Piet Vorig"}}));
    FillRequest(9);
    open = Snapshot();
    // This answer is never used, because the file is refused before any question.
    sink->scriptedAnswers = {MessageAnswer::kYes};
    EXPECT_FALSE(root->OpenDataFile(path, nullptr, true)) << number;
    EXPECT_TRUE(sink->shown.empty()) << number;  // refused before any question
    EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"M2003 " + path}) << number;
    EXPECT_EQ(Snapshot(), open) << number;
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dataFolder))
    names.push_back(entry.path().filename());
  // No file or temporary was made from any of the bad numbers.
  EXPECT_EQ(names, std::vector<std::string>{"vorig.ibd"});
}

TEST_F(RootFileFlowTest, AnEmptyLastFileRecordNamesNoFile) {
  ASSERT_TRUE(root->SaveSessionState());  // no file in use: key 2 is written empty
  EXPECT_EQ(file->ReadRecord(kSessionLastFile, 260), "");
  // A path set beforehand, so the check that the load clears it means something.
  root->SetDataFilePath(DataFile("oud.xrd"));
  // An empty record makes the load fail and leaves no current file.
  EXPECT_FALSE(root->LoadSessionState());
  EXPECT_EQ(root->CurrentDataFile(), "");
}

TEST_F(RootFileFlowTest, AnExistingFileThatCannotBeReplacedIs2040) {
  // A folder stands under the target's name, so no file can replace it.
  fs::create_directories(DataFile("map.xrd"));
  root->SetDataFilePath(DataFile("map.xrd"));
  EXPECT_FALSE(root->SaveDataFile());
  EXPECT_EQ(QueuedTexts(), std::vector<std::string>{"M2040 " + DataFile("map.xrd")});
}

TEST_F(RootFileFlowTest, AValueTooLongForItsRecordIsNamedAndTheSavedRequestKept) {
  FillRequest(8);
  const std::string path = DataFile("12345678.xrd");
  root->SetDataFilePath(path);
  ASSERT_TRUE(root->SaveDataFile());
  const std::string before = ReadBytes(path);
  // Not typed (the member's maximum keeps a typed text within its record): set past it.
  const std::string member = "partner.pagina.loon.regels(9).sOmschrijving";
  auto* row =
      dynamic_cast<TestRegel*>(ComponentAt(ComponentIndex("/partner.pagina.loon.regels(9)")));
  ASSERT_NE(row, nullptr);
  // With the stored maximum changed, Write keeps all 1000 characters, which the failing save below
  // shows is too long for its record.
  row->sOmschrijving_.Stored().SetMaxLength(0);
  Write("/" + member, Text(std::string(1000, 'x')));
  // Supplies the text of message 2041, so its %s shows the member's path in the queued message.
  host->messages[2041] = "M2041 %s";
  sink->Clear();
  EXPECT_FALSE(root->SaveDataFile());
  // Shown newest first: the failed save, then which member kept it from being saved.
  EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{"M2041 " + member, "M2002 " + path}));
  EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(RootFileFlowTest, ATemporaryFileIsNeverTakenForASavedReturn) {
  FillRequest(8);
  const std::string path = DataFile("12345678.xrd");
  ASSERT_EQ(file->Write(path), FileState::kOk);
  // A dot, a tilde and eight letters or digits after the target's name: the form IsTemporaryName
  // accepts.
  const std::string temporary = path + ".~k3v9x0qa";
  fs::copy_file(path, temporary);
  ReturnFileSummary summary;
  EXPECT_TRUE(root->ReadFileSummary(path, &summary));
  // The copy has the same bytes as the real file, so it is refused by its name alone.
  EXPECT_FALSE(root->ReadFileSummary(temporary, &summary));
}
