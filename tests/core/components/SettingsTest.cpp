// The settings screen (platform choices through the factory, folders through the application)
// and the print dialog's choices.
#include "core/components/CGomPrinter.h"
#include "core/components/CSettings.h"
#include "core/gom/MemberRef.h"
#include "core/gom/TransLog.h"
#include "tests/core/components/PersonTree.h"
#include "tests/support/RecordingPlatformFactory.h"

namespace {

// Installs a RecordingPlatformFactory for each test. Act calls "settings.<action>()" and reports
// whether it answered true.
class SettingsTest : public PersonTreeTest {
 protected:
  CSettings& Settings() { return *Root().Settings(); }
  bool Act(std::string_view action) {
    return Read("settings." + std::string(action) + "()").IsTrue();
  }

  RecordingPlatformFactory factory;
  // Declared after factory, so it is built from a fully constructed factory and destroyed before
  // it. Both exist before SetUp builds the tree.
  ScopedPlatformFactory scoped{factory};
};

TEST_F(SettingsTest, InitReadsThePlatformAndTheApplication) {
  factory.SetSetting(PlatformSetting::kScaleToScreen, true);
  factory.SetSetting(PlatformSetting::kHighContrast, false);
  factory.SetSetting(PlatformSetting::kTooltips, true);
  // Given without a trailing separator; the companion path is shown with one added.
  host->SetCompanionFolder("C:\\pelmo");
  EXPECT_TRUE(Act("ACTInit"));
  EXPECT_TRUE(Read("settings.schermVullendVergroten.bSchalen").IsTrue());
  EXPECT_FALSE(Read("settings.bKleuren").IsTrue());
  EXPECT_TRUE(Read("settings.bTooltip").IsTrue());
  EXPECT_EQ(Read("settings.instelbaarDataPad.sDataPath").Text(), dataFolder);
  EXPECT_EQ(Read("settings.instelbaarDataPad.DataPathDisp()").Text(), dataFolder);
  EXPECT_TRUE(Read("settings.pelmoPad.bGeselecteerd", true).IsTrue());
  EXPECT_EQ(Read("settings.instelbaarPelmoPad.PelmoPathDisp()").Text(), "C:\\pelmo\\");
  // Init asks for the three platform settings in this order and calls nothing else.
  EXPECT_EQ(factory.Calls(),
            (std::vector<std::string>{"GetScaleToScreen() -> true", "GetHighContrast() -> false",
                                      "GetTooltipsEnabled() -> true"}));
}

TEST_F(SettingsTest, OkayHandsTheChoicesToThePlatformAndKeepsWhatItApplied) {
  Write("settings.schermVullendVergroten.bSchalen", GomValue::FromBool(true));
  Write("settings.bKleuren", GomValue::FromBool(true));
  Write("settings.bTooltip", GomValue::FromBool(false));
  // The factory's setter for high contrast answers false.
  factory.ForceSetterAnswer(PlatformSetting::kHighContrast, false);  // the platform refuses
  const std::string folder = (temp / "elders").string();
  std::filesystem::create_directories(folder);
  Write("settings.instelbaarDataPad.sDataPath", Text(folder));
  // Only the calls made by Okay are checked below.
  factory.ClearCalls();

  EXPECT_TRUE(Act("ACTOkay"));
  // Every setter is called, even after one has refused.
  EXPECT_EQ(factory.Calls(), (std::vector<std::string>{"SetScaleToScreen(true) -> true",
                                                       "SetHighContrast(true) -> false",
                                                       "SetTooltipsEnabled(false) -> false"}));
  EXPECT_TRUE(Read("settings.schermVullendVergroten.bSchalen").IsTrue());
  // The refused high-contrast choice reads false again, while the accepted scale choice stays
  // true.
  EXPECT_FALSE(Read("settings.bKleuren").IsTrue());
  EXPECT_TRUE(host->HasChosenDataFolder());
  EXPECT_EQ(host->GetChosenDataFolderText(), folder);
  // The chosen folder text is kept as typed, and the data folder gets a '/' added.
  EXPECT_EQ(host->GetDataFolder(), folder + "/");
  EXPECT_FALSE(host->HasCompanionFolder());
  // The new data folder is written to the store as the kSessionDataFolder record.
  EXPECT_EQ(store->records[kSessionDataFolder], folder);  // the program settings were written
}

TEST_F(SettingsTest, OkayReportsProgramSettingsThatCouldNotBeWritten) {
  // A %s in message 2004 lets the test see which file path the message names.
  host->messages[2004] = "M2004 %s";
  store->recordWritesFail = true;
  EXPECT_TRUE(Act("ACTOkay"));  // the screen's choices still apply
  // One queued error that names the program settings file's full path.
  ASSERT_EQ(QueuedTexts(),
            (std::vector<std::string>{"M2004 " +
                                      host->GetDataFile(DataFile::kProgramSettings).FullPath()}));
  EXPECT_EQ(sink->queued[0].kind, MessageKind::kError);
}

TEST_F(SettingsTest, SettingsAreTransient) {
  TransLogBegin();
  Write("settings.bTooltip", GomValue::FromBool(true));
  TransLogEnd(true);
  // After the transaction log ends, the written flag reads false again.
  EXPECT_FALSE(Read("settings.bTooltip").IsTrue());
}

// The folder choosers of the screen: the data folder's and the companion program's.
constexpr const char* kDataDir = "ACTDataDir";
// ChosenFolder compares its action pointer against these constants, so the case table must use
// them and not equal literals.
constexpr const char* kPelmoDir = "ACTPelmoDir";

// One folder chooser case, traced through the host's scripted dialog.
struct FolderCase {
  const char* name;
  const char* action;  // kDataDir or kPelmoDir
  std::string answer;  // "<data>" the folder shown, "<new>" an existing other folder
  bool currentUpper;   // the screen shows the folder in upper case
  bool dialogOpens;
  const char* message;  // shown at once, "" none
  bool stored;
};

// Lets gtest print a case by its name.
void PrintTo(const FolderCase& folder, std::ostream* out) { *out << folder.name; }

class FolderChoiceTest : public SettingsTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(FolderChoiceTest, ChosenFolder) {
  const FolderCase& c = GetParam();
  // Pointer comparison; it works because each case stores kDataDir or kPelmoDir itself.
  const std::string path = c.action == kDataDir ? "settings.instelbaarDataPad.sDataPath"
                                                : "settings.instelbaarPelmoPad.sPelmoPath";
  const std::string other = (temp / "Nieuw").string();
  std::filesystem::create_directories(other);
  std::string current = dataFolder;
  // Upper-cases the current data folder. The table expects the same message for it as for the
  // identical folder.
  if (c.currentUpper) {
    for (char& ch : current) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  }
  Write(path, Text(current));
  host->directoryDialogOpens = c.dialogOpens;
  // "<data>" and "<new>" are placeholders. Any other answer is used literally, and "" stands for a
  // cancelled chooser.
  host->chosenFolder = c.answer == "<data>" ? dataFolder : c.answer == "<new>" ? other : c.answer;
  EXPECT_TRUE(Act(c.action));
  // The chooser opens at the folder currently shown.
  EXPECT_EQ(host->screenCalls.front(), "ChooseDirectory(" + current + ")");
  // The screen is closed last only when the dialog opened.
  EXPECT_EQ(host->screenCalls.back() == "CloseCurrentScreen", c.dialogOpens);
  if (*c.message != '\0') {
    ASSERT_EQ(sink->shown.size(), 1u);
    EXPECT_EQ(sink->shown[0].text, c.message);
    EXPECT_EQ(sink->shown[0].kind, MessageKind::kWarning);
    EXPECT_EQ(sink->shown[0].buttonSet, ButtonSet::kOk);
  } else {
    EXPECT_TRUE(sink->shown.empty());
  }
  // A stored choice replaces the shown folder. Otherwise the folder is left unchanged.
  EXPECT_EQ(Read(path).Text(), c.stored ? host->chosenFolder : current);
}

// For example, TooLong answers "/" plus 240 characters, 241 in all, and expects message 2601 with
// nothing stored. The companion folder, unlike the data folder, is stored even when it is the
// same.
const FolderCase kFolders[] = {
    {"OtherFolderIsStored", kDataDir, "<new>", false, true, "", true},
    {"SameFolderOtherCase", kDataDir, "<data>", true, true, "M2600", false},
    {"SameFolder", kDataDir, "<data>", false, true, "M2600", false},
    {"MissingFolder", kDataDir, "/geen/map/hier", false, true, "M2604", false},
    {"TooLong", kDataDir, "/" + std::string(240, 'x'), false, true, "M2601", false},
    // A chooser closed without a choice chooses nothing: the folder is not changed.
    {"Cancelled", kDataDir, "", false, true, "M2600", false},
    {"DialogDidNotOpen", kDataDir, "<new>", false, false, "", false},
    {"CompanionOtherFolderIsStored", kPelmoDir, "<new>", false, true, "", true},
    {"CompanionSameFolderIsStored", kPelmoDir, "<data>", false, true, "", true},
    {"CompanionMissingFolder", kPelmoDir, "/geen/map/hier", false, true, "M2604", false},
    {"CompanionTooLong", kPelmoDir, "/" + std::string(240, 'x'), false, true, "M2601", false},
    {"CompanionCancelled", kPelmoDir, "", false, true, "M2600", false},
    {"CompanionDialogDidNotOpen", kPelmoDir, "<new>", false, false, "", false},
};

INSTANTIATE_TEST_SUITE_P(Folders, FolderChoiceTest, ::testing::ValuesIn(kFolders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, CompanionFolderIsStoredEvenWhenUnchanged) {
  const std::string folder = (temp / "pelmo").string();
  std::filesystem::create_directories(folder);
  Write("settings.instelbaarPelmoPad.sPelmoPath", Text(folder));
  host->chosenFolder = folder;
  EXPECT_TRUE(Act("ACTPelmoDir"));
  EXPECT_TRUE(sink->shown.empty());
  // Choosing the companion folder it already holds shows no message and leaves the transaction log
  // empty.
  EXPECT_TRUE(TransLogIsEmpty());
}

TEST_F(SettingsTest, CompanionChoiceAppliesWithThePinPath) {
  // Hidden until the host uses the PIN path.
  EXPECT_FALSE(Read("settings.VISPelmoDir()").IsTrue());
  host->usesPin = true;
  EXPECT_TRUE(Read("settings.VISPelmoDir()").IsTrue());
  EXPECT_FALSE(Read("settings.VISPelmoDirPopup()").IsTrue());

  // Ticking the box fills the folder: the application's, else "A:\".
  const auto [choice, selected] = MemberOf("settings.pelmoPad.bGeselecteerd");
  Write("settings.pelmoPad.bGeselecteerd", GomValue::FromBool(true));
  MemberRef(choice, selected).AfterChange();
  // With no companion folder known, the filled path is "A:\".
  EXPECT_EQ(Read("settings.instelbaarPelmoPad.sPelmoPath").Text(), "A:\\");
  host->SetCompanionFolder("D:\\pelmo");
  MemberRef(choice, selected).AfterChange();
  // Once the host knows a companion folder, it is filled in with a trailing backslash.
  EXPECT_EQ(Read("settings.instelbaarPelmoPad.sPelmoPath").Text(), "D:\\pelmo\\");
  EXPECT_TRUE(Read("settings.VISPelmoDirPopup()").IsTrue());
}

TEST_F(SettingsTest, DataFolderPopupOnlyBeforeTheCitizenNumber) {
  // Offered only while the declarant has no citizen number.
  EXPECT_TRUE(Read("settings.VISDataDirPopup()").IsTrue());
  Write("aangever.soFi.sNr", Text("123456782"));
  EXPECT_FALSE(Read("settings.VISDataDirPopup()").IsTrue());
}

// --- the printer -------------------------------------------------------------------------------

TEST_F(SettingsTest, PrintFileNames) {
  // A name without ".txt" gets it appended, even after another extension. ".TXT" in upper case is
  // kept as it is, an absolute path is not joined to the folder, and an empty name stays empty.
  const std::pair<std::string, std::string> cases[] = {
      {"aangifte", dataFolder + "aangifte.txt"},
      {"a.doc", dataFolder + "a.doc.txt"},
      {"verzoek.TXT", dataFolder + "verzoek.TXT"},
      {"/tmp/uit.txt", "/tmp/uit.txt"},
      {"", ""},
  };
  for (const auto& [name, completed] : cases) {
    EXPECT_EQ(CompletePrintFileName(name, dataFolder), completed) << name;
  }
  EXPECT_EQ(CompletePrintFileName(std::string(256, 'a'), "/"), "");  // 261 with ".txt"
  // 255 characters plus ".txt" gives 259, which is accepted, while 261 is refused.
  EXPECT_EQ(CompletePrintFileName(std::string(255, 'a'), "").size(), 259u);
}

TEST_F(SettingsTest, PrintFileNameCheck) {
  EXPECT_FALSE(Read("printerInst.ERRBestandsNaamFout()").IsTrue());  // not printing to a file
  // Destination 'B' makes the file-name field visible and hides the preview.
  Write("printerInst.destination", GomValue::FromChar('B'));
  EXPECT_TRUE(Read("printerInst.VISBestand()").IsTrue());
  EXPECT_FALSE(Read("printerInst.VISPreview()").IsTrue());
  // Empty names, a bare extension, a missing folder and names with '?', ':' or '\' are refused.
  // Plain names, even with a space, pass.
  const std::pair<const char*, bool> cases[] = {
      {"", true},    {"aangifte", false}, {".txt", true}, {"/geen/map/a", true},
      {"a?b", true}, {"a:b", true},       {"a\\b", true}, {"verzoek 2013", false},
  };
  for (const auto& [name, error] : cases) {
    Write("printerInst.filename", Text(name));
    EXPECT_EQ(Read("printerInst.ERRBestandsNaamFout()").IsTrue(), error) << name;
  }
  // Destination 'P' shows the preview, and the own-use print appears only once 'A' is written to
  // "aangifte".
  Write("printerInst.destination", GomValue::FromChar('P'));
  EXPECT_TRUE(Read("printerInst.VISPreview()").IsTrue());
  EXPECT_FALSE(Read("printerInst.VISPrintVoorEigenGebruik()").IsTrue());
  Write("printerInst.aangifte", GomValue::FromChar('A'));
  EXPECT_TRUE(Read("printerInst.VISPrintVoorEigenGebruik()").IsTrue());
}

}  // namespace
