// Editions, document kinds, numbered messages and the about text of the application object.
#include <filesystem>
#include <fstream>
#include <ostream>

#include <gtest/gtest.h>

#include "core/appl/CAppl.h"
#include "core/data/FileVersion.h"
#include "core/iface/PlatformFactory.h"
#include "core/root/CGOM.h"
#include "core/savefile/FileReplace.h"
#include "core/savefile/KeyedRecordFile.h"
#include "tests/core/appl/ApplTestSupport.h"
#include "tests/support/RecordingPlatformFactory.h"

namespace fs = std::filesystem;
using namespace appltest;

namespace {

// Start writes a program folder whose message 1500 holds the given edition code, starts the
// application from it and hands back the started object, so a test can go straight on with member
// calls.
class ApplMessagesTest : public ApplFixture {
 protected:
  CAppl& Start(std::string_view edition = "QZOL") {
    EXPECT_TRUE(StartApplication(MakeProgramFolder(DefaultMessages(edition))));
    return *GetApplication();
  }
};

// One row of the edition table: the code that is written as message 1500, and the four edition
// flags that the started application must report for that code.
struct EditionCase {
  const char* code;
  bool noSend;
  bool test;
  bool nonFinal;
  bool pin;
};

// gtest prints a failing case by its code rather than as raw struct bytes.
void PrintTo(const EditionCase& c, std::ostream* os) { *os << c.code; }

class EditionTest : public ApplFixture, public ::testing::WithParamInterface<EditionCase> {};

TEST_P(EditionTest, CodeSelectsTheEdition) {
  const EditionCase& c = GetParam();
  // A no-send edition may report a failed start, so the start result is required only for the
  // other codes; the object must exist in both cases.
  ASSERT_TRUE(StartApplication(MakeProgramFolder(DefaultMessages(c.code))) || c.noSend);
  ASSERT_TRUE(ApplicationExists());
  // The same message 1500 is read back both as the edition code and as the supplier code.
  EXPECT_EQ(GetApplication()->GetEditionCode(), c.code);
  EXPECT_EQ(GetApplication()->GetSupplierCode(), c.code);
  EXPECT_EQ(IsNoSendEdition(), c.noSend);
  EXPECT_EQ(IsTestEdition(), c.test);
  EXPECT_EQ(IsNonFinalEdition(), c.nonFinal);
  EXPECT_EQ(IsPinEdition(), c.pin);
}

// Each code sets at most one flag. RZEM alone is no-send, TEST is the test edition and XXXX is
// non-final. The eleven other QZ and RZ codes are PIN editions, and ABCD sets none.
const EditionCase kEditions[] = {
    {"RZEM", true, false, false, false},  {"TEST", false, true, false, false},
    {"XXXX", false, false, true, false},  {"QZOL", false, false, false, true},
    {"QZEN", false, false, false, true},  {"QZAF", false, false, false, true},
    {"QZAC", false, false, false, true},  {"QZIR", false, false, false, true},
    {"QZOK", false, false, false, true},  {"RZOL", false, false, false, true},
    {"RZEN", false, false, false, true},  {"RZAF", false, false, false, true},
    {"RZAC", false, false, false, true},  {"RZIR", false, false, false, true},
    {"ABCD", false, false, false, false},
};

// Cases are named by their code, so a failure reads as
// Codes/EditionTest.CodeSelectsTheEdition/RZEM.
INSTANTIATE_TEST_SUITE_P(Codes, EditionTest, ::testing::ValuesIn(kEditions),
                         [](const auto& info) { return std::string(info.param.code); });

TEST_F(ApplMessagesTest, NoEditionWithoutMessages) {
  // CreateAppl alone reads no message archive, so the edition code stays empty and every edition
  // check and the product type check report false.
  ASSERT_NE(CreateAppl(), nullptr);
  EXPECT_EQ(GetApplication()->GetEditionCode(), "");
  EXPECT_FALSE(IsNoSendEdition());
  EXPECT_FALSE(IsTestEdition());
  EXPECT_FALSE(IsNonFinalEdition());
  EXPECT_FALSE(IsPinEdition());
  EXPECT_FALSE(IsKnownProductType());
}

TEST_F(ApplMessagesTest, MissingEditionMessageLeavesTheCodeEmpty) {
  auto messages = DefaultMessages();
  // With message 1500 removed, the start still succeeds; only the edition code is left empty.
  messages.erase(1500);
  ASSERT_TRUE(StartApplication(MakeProgramFolder(messages)));
  EXPECT_EQ(GetApplication()->GetEditionCode(), "");
}

TEST_F(ApplMessagesTest, DocumentKinds) {
  ASSERT_NE(CreateAppl(), nullptr);
  CAppl* appl = GetApplication();
  ASSERT_NE(FindDocumentKind(4), nullptr);
  // Kind 4 resolves to row 0, the same row as kind 0, while kind 2 resolves to row 1.
  EXPECT_EQ(FindDocumentKind(4), &appl->GetDocumentKinds()[0]);  // no pre-fill row
  EXPECT_EQ(FindDocumentKind(0), &appl->GetDocumentKinds()[0]);
  EXPECT_EQ(FindDocumentKind(2), &appl->GetDocumentKinds()[1]);
  // Enabling with 2 turns row 0 off and rows 1 and 2 on. Enabling with 1 swaps rows 0 and 1 back.
  appl->EnableDocumentKinds(2);
  EXPECT_FALSE(appl->GetDocumentKinds()[0].enabled);
  EXPECT_TRUE(appl->GetDocumentKinds()[1].enabled);
  EXPECT_TRUE(appl->GetDocumentKinds()[2].enabled);
  appl->EnableDocumentKinds(1);
  EXPECT_TRUE(appl->GetDocumentKinds()[0].enabled);
  EXPECT_FALSE(appl->GetDocumentKinds()[1].enabled);
  appl->EnableAllDocumentKinds();
  for (const auto& row : appl->GetDocumentKinds()) EXPECT_TRUE(row.enabled);
  // Without an extension in row 0 nothing changes.
  appl->DocumentKinds()[0].extension.clear();
  // Row 0 was enabled by EnableAllDocumentKinds and stays so, even though 2 switched it off
  // earlier in this test.
  appl->EnableDocumentKinds(2);
  EXPECT_TRUE(appl->GetDocumentKinds()[0].enabled);
}

TEST_F(ApplMessagesTest, AskWarningMessagesJoinsTheTextsAndHonoursTheAnswer) {
  Start();
  // Answers are consumed in order: the first question gets yes and returns true, the second gets
  // no and returns false.
  sink_.scriptedAnswers = {MessageAnswer::kYes, MessageAnswer::kNo};
  // The 0 contributes nothing. 1900 ends in a space, so joined with 1904 it gives one sentence.
  EXPECT_TRUE(AskWarningMessages({1900_msg, 0, 1904_msg}));
  EXPECT_FALSE(AskWarningMessages({1904_msg}));
  ASSERT_EQ(sink_.shown.size(), 2u);
  EXPECT_EQ(sink_.shown[0].text, "Eerste deel. Tweede deel?");
  EXPECT_EQ(sink_.shown[0].kind, MessageKind::kWarning);
  // The joined question is shown at once as a warning with yes and no buttons and no title.
  EXPECT_EQ(sink_.shown[0].buttonSet, ButtonSet::kYesNo);
  EXPECT_EQ(sink_.shown[0].title, "");
}

TEST_F(ApplMessagesTest, FormatFileMessageByState) {
  CAppl& appl = Start();
  // Each state picks a message template with the path put in for %s. Cannot-read and missing share
  // one text, and bad record and write failed both get the unknown-error text.
  const std::pair<FileState, const char*> cases[] = {
      {FileState::kCannotRead, "Bestand /x/a.xrd niet gevonden."},
      {FileState::kMissing, "Bestand /x/a.xrd niet gevonden."},
      {FileState::kBadHeader, "Bestand /x/a.xrd heeft een verkeerde kop."},
      {FileState::kBadCrc, "Bestand /x/a.xrd is beschadigd."},
      {FileState::kOtherVersion, "Bestand /x/a.xrd is van een andere versie."},
      {FileState::kBadRecord, "Bestand /x/a.xrd: onbekende fout."},
      {FileState::kWriteFailed, "Bestand /x/a.xrd: onbekende fout."},
  };
  // The streamed state number tells which row failed.
  for (const auto& [state, expected] : cases)
    EXPECT_EQ(appl.FormatFileMessage(state, "/x/a.xrd"), expected)
        << "state " << static_cast<int>(state);
}

// A file name is filled in as it is: '%' in it is never read as a format.
TEST_F(ApplMessagesTest, FileNameIsNotAFormat) {
  CAppl& appl = Start();
  EXPECT_EQ(appl.FormatFileMessage(FileState::kMissing, "/x/%s%n%d.xrd"),
            "Bestand /x/%s%n%d.xrd niet gevonden.");
}

TEST_F(ApplMessagesTest, FileMessagesUseTheCurrentDataFile) {
  CAppl& appl = Start();
  // ShowFileError and ShowFileMessage take no path: they fill in the data root's current data
  // file, set here.
  appl.GetDataRoot()->SetDataFilePath("/data/12345678.xrd");
  appl.ShowFileError(FileState::kBadCrc);
  appl.ShowFileMessage(FileState::kCannotWrite);
  appl.ShowFileMessage(FileState::kNotWritable);
  appl.ShowFileMessage(FileState::kCannotRead);
  // The four texts are compared in the order QueuedTexts returns them, and each carries the data
  // file path.
  EXPECT_EQ(QueuedTexts(), (std::vector<std::string>{
                               "Fout bij bestand /data/12345678.xrd.",
                               "Bestand /data/12345678.xrd kan niet worden geschreven.",
                               "Bestand /data/12345678.xrd is in gebruik.",
                               "Bestand /data/12345678.xrd is beschadigd.",
                           }));
  // ShowFileMessage queues its texts with the error kind too, not only ShowFileError.
  for (const auto& message : sink_.queued) EXPECT_EQ(message.kind, MessageKind::kError);
}

TEST_F(ApplMessagesTest, AboutText) {
  CAppl& appl = Start();
  RecordingPlatformFactory factory;
  std::string text;
  {
    // The recording factory is installed only for this call. Its platform text, cut to 127
    // characters, is part of the expected about text.
    ScopedPlatformFactory installed(factory);
    text = appl.GetAboutText(1024);
  }
  const std::string platform = factory.GetPlatformVersionText().substr(0, 127);
  // The text is made of the product name, version and product code ending in the edition QZOL, the
  // platform text, and message 1820.
  EXPECT_EQ(text, "Tarvalon 2013 (Versie 1.10 Productcode XR2013-1.10.1130.2350-QZOL)\n\n\n" +
                      platform + "\nAlle rechten voorbehouden.");
  EXPECT_EQ(appl.GetAboutText(20), "Tarvalon 2013 (Vers");  // 19 characters and the end
  // A room of zero yields an empty string.
  EXPECT_EQ(appl.GetAboutText(0), "");
}

TEST_F(ApplMessagesTest, MessageTextFallbacks) {
  CAppl& appl = Start();
  // found starts true, so the test can see the lookup clear it.
  bool found = true;
  // An unknown number gets the text of message 4100 and reports not found. A known number reports
  // found.
  EXPECT_EQ(appl.GetMessageText(9999, &found), "Melding niet gevonden.");
  EXPECT_FALSE(found);
  EXPECT_EQ(appl.GetMessageText(1820_msg, &found), "Alle rechten voorbehouden.");
  EXPECT_TRUE(found);
  EXPECT_TRUE(appl.IsMessageListLoaded());
}

TEST_F(ApplMessagesTest, QueuedNumberedMessagesAreJoined) {
  CAppl& appl = Start();
  const MessageNumber numbers[] = {1900_msg, 1904_msg};
  // The free function and the member both join the listed texts into one queued message of the
  // given kind.
  GomQueueNumberedMessages(MessageKind::kWarning, {1900_msg, 1904_msg}, nullptr);
  appl.QueueNumberedMessages(MessageKind::kError, numbers, nullptr);
  ASSERT_EQ(sink_.queued.size(), 2u);
  EXPECT_EQ(sink_.queued[0].text, "Eerste deel. Tweede deel?");
  EXPECT_EQ(sink_.queued[0].kind, MessageKind::kWarning);
  EXPECT_EQ(sink_.queued[1].kind, MessageKind::kError);
}

TEST_F(ApplMessagesTest, CompanionFolderEndsInABackslash) {
  ASSERT_NE(CreateAppl(), nullptr);
  CAppl* appl = GetApplication();
  // A non-empty folder gets a trailing backslash. An empty one stays empty, and HasCompanionFolder
  // follows that.
  appl->SetCompanionFolder("C:\\Pelmo");
  EXPECT_EQ(appl->GetCompanionFolder(), "C:\\Pelmo\\");
  EXPECT_TRUE(appl->HasCompanionFolder());
  appl->SetCompanionFolder("");
  EXPECT_EQ(appl->GetCompanionFolder(), "");
  EXPECT_FALSE(appl->HasCompanionFolder());
}

TEST_F(ApplMessagesTest, EarlierDataFolderBesideTheOwnOne) {
  ASSERT_TRUE(StartApplication(MakeProgramFolder()));
  const fs::path earlier = home_ / "Documents/Cijnshuis/Aangifte inkomstenbelasting/2012";
  // Index 1 looks for the 2012 folder beside this program's own data folder. It counts only once
  // that folder exists and holds a return file.
  EXPECT_FALSE(FindEarlierDataFolder(1));
  EXPECT_FALSE(HasEarlierDataFolder());
  fs::create_directories(earlier);
  // A folder holding only an unrelated file is still not an earlier data folder.
  std::ofstream(earlier / "notitie.txt") << "x";
  EXPECT_FALSE(FindEarlierDataFolder(1));
  // One .ibd file is enough; the folder is then returned with a trailing '/'.
  std::ofstream(earlier / "12345678.ibd") << "x";
  EXPECT_EQ(FindEarlierDataFolder(1), earlier.string() + "/");
  EXPECT_TRUE(HasEarlierDataFolder());
  EXPECT_FALSE(FindEarlierDataFolder(2));  // Tarvalon/2012 does not exist
  // An index that no earlier program matches gives nothing.
  EXPECT_FALSE(FindEarlierDataFolder(7));
}

TEST_F(ApplMessagesTest, EarlierDataFolderFromThatProgramsSettings) {
  ASSERT_TRUE(StartApplication(MakeProgramFolder()));
  CAppl& appl = *GetApplication();
  const fs::path chosen = temp_ / "oud";
  fs::create_directories(chosen);
  std::ofstream(chosen / "a.XRD") << "x";
  // That program's last file lies in another folder of returns: the chosen folder comes first.
  const fs::path last = temp_ / "laatste";
  fs::create_directories(last);
  std::ofstream(last / "b.XRD") << "x";

  // The settings file of last year's program, beside this program's own.
  const DocumentKind& kind = appl.GetDocumentKinds()[2];
  // Row 2's type code and year name last year's program, whose settings file sits under HOME's
  // .config folder.
  const CPrevApplicationDataFileVersion settings(appl, static_cast<std::uint16_t>(kind.typeCode),
                                                 kind.year);
  const std::string path = settings.FullPath();
  ASSERT_EQ(path, home_.string() + "/.config/Cijnshuis/xr2012.dat");
  // The last file and the chosen data folder are stored as two keyed records in that settings
  // file.
  ASSERT_TRUE(savefile::WriteKeyedRecord(path, settings.HeaderText(), kSessionLastFile,
                                         (last / "b.XRD").string(), SystemFileWriteOps()));
  ASSERT_TRUE(savefile::WriteKeyedRecord(path, settings.HeaderText(), kSessionDataFolder,
                                         chosen.string(), SystemFileWriteOps()));
  // With both records present, the chosen folder is returned, not the folder of the last file.
  EXPECT_EQ(FindEarlierDataFolder(2), chosen.string() + "/");

  // Without a chosen folder the folder of the last file is taken.
  ASSERT_TRUE(savefile::WriteKeyedRecord(path, settings.HeaderText(), kSessionDataFolder, "",
                                         SystemFileWriteOps()));
  EXPECT_EQ(FindEarlierDataFolder(2), last.string() + "/");
}

}  // namespace
