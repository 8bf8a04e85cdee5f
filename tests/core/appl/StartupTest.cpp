// The start-up operations on a resource folder built with the program's own writers, and each
// failure with the message that explains it.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/appl/ApplSeams.h"
#include "core/appl/CAppl.h"
#include "core/data/TaxParameters.h"
#include "core/gom/GomAccess.h"
#include "core/util/FatalError.h"
#include "core/values/TaxYear.h"
#include "platform/SettingsStore.h"
#include "tests/core/appl/ApplTestSupport.h"

namespace fs = std::filesystem;
using namespace appltest;

namespace {

// The fixture adds nothing of its own; home_, temp_, sink_ and the start helpers come from
// ApplFixture.
class StartupTest : public ApplFixture {};

TEST_F(StartupTest, StartsOnACompleteResourceFolder) {
  const std::string program = MakeProgramFolder();
  // If the start fails, the queued message texts are printed to show why.
  ASSERT_TRUE(StartAll(program)) << ::testing::PrintToString(QueuedTexts());
  CAppl* appl = GetApplication();
  EXPECT_TRUE(QueuedTexts().empty());
  EXPECT_EQ(appl->GetProgramFolder(), program);
  EXPECT_EQ(appl->GetResourceFolder(), program);
  // With the default messages the edition code is QZOL; the no-send tests build the folder with
  // DefaultMessages("RZEM") instead.
  EXPECT_EQ(appl->GetEditionCode(), "QZOL");
  EXPECT_EQ(appl->GetDataFolder(), DefaultDataFolder(home_));
  // The application data folder is the .config/Cijnshuis folder under the home folder, with a
  // trailing separator, and the program data file xr2013.dat sits inside it.
  EXPECT_EQ(appl->GetAppDataFolder(), home_.string() + "/.config/Cijnshuis/");
  EXPECT_EQ(appl->GetProgramDataFile().FullPath(),
            home_.string() + "/.config/Cijnshuis/xr2013.dat");
  // The program settings are filed under the program's file name without its extension
  // (NoSendEditionReadsTheDataFolderSetting reads one back from there).
  const std::string& programFile = appl->GetProgramFile().FileName();
  EXPECT_EQ(programFile.substr(0, programFile.find('.')), "xr2013");
  ASSERT_NE(appl->GetTaxParameters(), nullptr);
  EXPECT_EQ(appl->GetTaxParameters()->Get(tpGeneralCredit), 2001);
  // The global used by other code points at the same parameters object the application holds.
  EXPECT_EQ(CurrentTaxParameters(), appl->GetTaxParameters());
  EXPECT_TRUE(appl->HasResource("MENU.SCR", "SCR"));
  EXPECT_TRUE(appl->HasResource("EDIFRAME.TXT", "EFR"));
  ASSERT_NE(appl->GetDataRoot(), nullptr);
  EXPECT_TRUE(appl->GetDataRoot()->IsTreeBuilt());
  EXPECT_EQ(CurrentGomHost(), appl);
}

// The folders made for the user's returns and settings are the user's alone.
TEST_F(StartupTest, CreatedFoldersAreReadableByTheUserAlone) {
  ASSERT_TRUE(StartAll(MakeProgramFolder()));
  for (const std::string& folder :
       {home_.string() + "/Documents", home_.string() + "/Documents/Cijnshuis",
        DefaultDataFolder(home_), home_.string() + "/.config/Cijnshuis"}) {
    // The stat call must succeed for each of the four folders. Masking st_mode with 0777 keeps
    // only the permission bits, and 0700 means the owner alone may read, write and enter.
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
  }
}

TEST_F(StartupTest, DocumentsFolderFollowsTheUserDirsFile) {
  fs::create_directories(home_ / ".config");
  // The comment line and the desktop entry are skipped. $HOME in the documents entry is expanded,
  // so the data folder becomes home/Documenten followed by /Cijnshuis/Tarvalon/2013/.
  std::ofstream(home_ / ".config/user-dirs.dirs")
      << "# "
         "comment\nXDG_DESKTOP_DIR=\"$HOME/Bureaublad\"\nXDG_DOCUMENTS_DIR=\"$HOME/Documenten\"\n";
  ASSERT_TRUE(StartAll(MakeProgramFolder()));
  EXPECT_EQ(GetApplication()->GetDataFolder(),
            home_.string() + "/Documenten/Cijnshuis/Tarvalon/2013/");
}

// The program settings written in one run choose the data folder of the next.
TEST_F(StartupTest, ChosenDataFolderSurvivesARestart) {
  const std::string program = MakeProgramFolder();
  ASSERT_TRUE(StartAll(program));
  // The chosen folder name contains a space, so the saved setting must keep it whole.
  const std::string chosen = (temp_ / "eigen map").string();
  fs::create_directories(chosen);
  ASSERT_TRUE(GetApplication()->SetChosenDataFolder(chosen));
  ASSERT_TRUE(GetApplication()->SaveProgramSettings());
  // The full teardown is done before starting again on the same program folder: the data model is
  // released, the application destroyed and the GOM state reset.
  ASSERT_TRUE(ReleaseDataModel());
  DestroyApplication();
  ResetGomState();

  ASSERT_TRUE(StartAll(program)) << ::testing::PrintToString(QueuedTexts());
  EXPECT_TRUE(GetApplication()->HasChosenDataFolder());
  // The chosen folder comes back from the settings with a separator appended.
  EXPECT_EQ(GetApplication()->GetDataFolder(), chosen + "/");
  struct stat info {};
  ASSERT_EQ(::stat(GetApplication()->GetProgramDataFile().FullPath().c_str(), &info), 0);
  // The program data file written by SaveProgramSettings is readable and writable by its owner
  // only (0600).
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(StartupTest, MissingArchiveFailsNamingIt) {
  const std::string program = MakeProgramFolder();
  const fs::path missing = DataFilePath(program, DataFile::kExplanations);
  fs::remove(missing);
  // The start hands on the object it started.
  CAppl* appl = StartApplication(program);
  ASSERT_NE(appl, nullptr);
  EXPECT_EQ(appl, GetApplication());
  EXPECT_FALSE(appl->OpenResources());
  ASSERT_EQ(QueuedTexts().size(), 1u);
  // The message names the full path of the missing file.
  EXPECT_EQ(QueuedTexts()[0], "Bestand " + missing.string() + " niet gevonden.");
  EXPECT_EQ(sink_.queued[0].kind, MessageKind::kError);
}

TEST_F(StartupTest, MissingMessagesArchiveFailsNamingIt) {
  const std::string program = MakeProgramFolder();
  const fs::path missing = DataFilePath(program, DataFile::kMessages);
  fs::remove(missing);
  // A missing messages archive already fails StartApplication. Its message cannot come from that
  // archive, so a fixed text is queued, with the path as its title.
  EXPECT_FALSE(StartApplication(program));
  ASSERT_EQ(sink_.queued.size(), 1u);
  EXPECT_EQ(sink_.queued[0].text, "Kon meldingen niet laden.");
  EXPECT_EQ(sink_.queued[0].title, missing.string());
}

TEST_F(StartupTest, DamagedArchiveIsReportedThroughTheFatalHandler) {
  const std::string program = MakeProgramFolder();
  const fs::path damaged = DataFilePath(program, DataFile::kScreens);
  {
    // One byte near the end of the screens archive is overwritten in place, so the file keeps its
    // size. The inner scope closes the stream, which writes the change out before the start.
    std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(-3, std::ios::end);
    file.put('\x55');
  }
  std::vector<std::pair<std::string, std::string>> fatal;
  // While the handler lives, a fatal error is recorded here as a title/text pair.
  ScopedFatalErrorHandler handler([&](std::string_view title, std::string_view text) {
    fatal.emplace_back(std::string(title), std::string(text));
  });
  // The damaged screens archive does not stop StartApplication. OpenResources reports it once
  // through the fatal handler, with the path as title and kCorruptFileText as text.
  ASSERT_TRUE(StartApplication(program));
  EXPECT_FALSE(GetApplication()->OpenResources());
  ASSERT_EQ(fatal.size(), 1u);
  EXPECT_EQ(fatal[0].first, damaged.string());
  EXPECT_EQ(fatal[0].second, kCorruptFileText);
}

TEST_F(StartupTest, AmountsOfAnotherYearFailWithTheHeaderMessage) {
  const std::string program = MakeProgramFolder();
  const fs::path amounts = DataFilePath(program, DataFile::kAmounts);
  {
    // The amounts file is written with a header for year 2012 and default parameters, while the
    // program runs for 2013.
    const auto bytes = EncodeAmountsFile(MakeHeaderText("Bedragen", "XR", 2012), TaxParameters());
    std::ofstream out(amounts, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  ASSERT_TRUE(StartApplication(program));
  ASSERT_TRUE(GetApplication()->OpenResources());
  // The wrong header makes loading fail with one message naming the file, and no tax parameters
  // are published.
  EXPECT_FALSE(GetApplication()->LoadParametersAndRoot());
  ASSERT_EQ(QueuedTexts().size(), 1u);
  EXPECT_EQ(QueuedTexts()[0], "Bestand " + amounts.string() + " heeft een verkeerde kop.");
  EXPECT_EQ(CurrentTaxParameters(), nullptr);
  // The next request tries again.
  EXPECT_EQ(GetApplication()->GetTaxParameters(), nullptr);
}

TEST_F(StartupTest, DataFolderThatCannotBeCreatedFails) {
  // The documents "folder" is a file: nothing can be created below it.
  std::ofstream(home_ / "Documents") << "not a folder";
  // The failure comes from StartApplication itself, and its message has the default data folder as
  // title.
  EXPECT_FALSE(StartApplication(MakeProgramFolder()));
  ASSERT_EQ(sink_.queued.size(), 1u);
  EXPECT_EQ(sink_.queued[0].text, "Document map kon niet aangemaakt worden");
  EXPECT_EQ(sink_.queued[0].title, DefaultDataFolder(home_));
  EXPECT_EQ(sink_.queued[0].kind, MessageKind::kError);
}

TEST_F(StartupTest, WithoutProductHooksNothingStarts) {
  // Without product hooks, StartApplication fails and leaves no application behind.
  ApplSeams().productHooks = nullptr;
  EXPECT_FALSE(StartApplication(MakeProgramFolder()));
  EXPECT_FALSE(ApplicationExists());
}

TEST_F(StartupTest, ProgramFolderGetsOneTrailingSeparator) {
  // CreateAppl only builds the object, which is enough for the setters below.
  ASSERT_NE(CreateAppl(), nullptr);
  CAppl* appl = GetApplication();
  // A separator is appended only when it is missing, so both spellings give the same folder.
  appl->SetProgramFolder("/opt/tarvalon");
  EXPECT_EQ(appl->GetProgramFolder(), "/opt/tarvalon/");
  appl->SetProgramFolder("/opt/tarvalon/");
  EXPECT_EQ(appl->GetProgramFolder(), "/opt/tarvalon/");
}

TEST_F(StartupTest, TaxYearIsSharedWithTheValueRules) {
  ASSERT_NE(CreateAppl(), nullptr);
  // The year set on the application is the one CurrentTaxYear returns.
  EXPECT_EQ(CurrentTaxYear(), 2013);
  GetApplication()->SetTaxYear(2014);
  EXPECT_EQ(CurrentTaxYear(), 2014);
  // The year is put back to 2013 so the shared value is as the other tests expect.
  GetApplication()->SetTaxYear(2013);
}

// The default data folder may be 235 characters long, not 236; nothing is cut.
class DataFolderLengthTest : public ApplFixture, public ::testing::WithParamInterface<int> {};

// The test builds a data folder of exactly the given length and checks which length is accepted.
TEST_P(DataFolderLengthTest, LimitIs235Characters) {
  const int length = GetParam();
  // The tail is 25 characters long.
  const std::string tail = "/Cijnshuis/Tarvalon/2013/";
  const std::string base = temp_.string() + "/d";
  // The padding of x characters is length minus 25 minus the base, so documents plus tail is
  // exactly length characters long; the assert below checks this.
  const std::string documents = base + std::string(length - tail.size() - base.size(), 'x');
  // The documents folder for the data folder is taken from XDG_DOCUMENTS_DIR.
  setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
  ASSERT_NE(CreateAppl(), nullptr);
  CAppl* appl = GetApplication();
  const std::string expected = documents + tail;
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(length));
  // At 235 characters the folder is accepted and created. At 236 DetermineDataFolder fails with a
  // message naming the full path, and nothing is created.
  if (length <= 235) {
    EXPECT_TRUE(appl->DetermineDataFolder());
    EXPECT_EQ(appl->GetDataFolder(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
  } else {
    EXPECT_FALSE(appl->DetermineDataFolder());
    ASSERT_EQ(sink_.queued.size(), 1u);
    EXPECT_EQ(sink_.queued[0].title, "Pad te lang!");
    EXPECT_EQ(sink_.queued[0].text,
              "Het pad waar de data bestanden worden geplaatst is te lang.\n\n" + expected);
    EXPECT_FALSE(fs::exists(expected));
  }
}

INSTANTIATE_TEST_SUITE_P(Lengths, DataFolderLengthTest, ::testing::Values(235, 236),
                         [](const auto& info) { return "Length" + std::to_string(info.param); });

TEST_F(StartupTest, AppDataFolderTooLongIsRefused) {
  // A config home this long makes the application data folder, config + "/Cijnshuis/", too long.
  // It is left empty and the too-long message names it.
  const std::string config = temp_.string() + "/c" + std::string(230, 'y');
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  ASSERT_NE(CreateAppl(), nullptr);
  EXPECT_EQ(GetApplication()->GetAppDataFolder(), "");
  ASSERT_EQ(sink_.queued.size(), 1u);
  EXPECT_EQ(sink_.queued[0].title, "Pad te lang!");
  EXPECT_EQ(sink_.queued[0].text,
            "Het pad waar de applicatie data bestanden worden geplaatst is te lang.\n\n" + config +
                "/Cijnshuis/");
}

TEST_F(StartupTest, ChosenDataFolderIsUsedAsItIs) {
  ASSERT_NE(CreateAppl(), nullptr);
  CAppl* appl = GetApplication();
  // A chosen folder gets a trailing separator but is not created on disk.
  EXPECT_TRUE(appl->SetChosenDataFolder("/srv/aangiften"));
  EXPECT_EQ(appl->GetDataFolder(), "/srv/aangiften/");
  // A folder passed to DetermineDataFolder is taken as given; it already ends in a separator.
  EXPECT_TRUE(appl->DetermineDataFolder(std::string_view("/srv/andere/")));
  EXPECT_EQ(appl->GetDataFolder(), "/srv/andere/");
  EXPECT_FALSE(fs::exists("/srv/aangiften"));
}

// The edition that does not send takes its data folder from the settings.
TEST_F(StartupTest, NoSendEditionReadsTheDataFolderSetting) {
  const std::string program = MakeProgramFolder(DefaultMessages("RZEM"));
  // The setting is written under the program's name xr2013, section Bestanden, key Data.
  ASSERT_TRUE(WriteRegistrySetting("xr2013", "Bestanden", "Data", "X:\\data"));
  ASSERT_TRUE(StartApplication(program));
  // The stored value is used as it stands, backslashes included, with only "/" appended.
  EXPECT_EQ(GetApplication()->GetDataFolder(), "X:\\data/");
  EXPECT_TRUE(IsNoSendEdition());
  // Without the message templates and the send files the edition still starts.
  fs::remove(DataFilePath(program, DataFile::kMessageTemplates));
  EXPECT_TRUE(GetApplication()->OpenResources());
  EXPECT_FALSE(GetApplication()->HasResource("EDIFRAME.TXT", "EFR"));
}

TEST_F(StartupTest, NoSendEditionWithoutTheSettingFails) {
  // Without the Data setting the edition cannot pick a data folder, so the start fails with a
  // single message that offers only an OK button.
  EXPECT_FALSE(StartApplication(MakeProgramFolder(DefaultMessages("RZEM"))));
  ASSERT_EQ(sink_.queued.size(), 1u);
  EXPECT_EQ(
      sink_.queued[0].text,
      "De benodigde registry/ini instelling is niet gevonden.\r\nHet programma wordt beeindigd.");
  EXPECT_EQ(sink_.queued[0].buttonSet, ButtonSet::kOk);
}

TEST_F(StartupTest, DestroyApplicationClearsTheSingleton) {
  // Destroying the application also clears the globals that point at it: the tax parameters and
  // the GOM host.
  ASSERT_TRUE(StartAll(MakeProgramFolder()));
  DestroyApplication();
  EXPECT_FALSE(ApplicationExists());
  EXPECT_EQ(GetApplication(), nullptr);
  EXPECT_EQ(CurrentTaxParameters(), nullptr);
  EXPECT_EQ(CurrentGomHost(), nullptr);
}

}  // namespace
