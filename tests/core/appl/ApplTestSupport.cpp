/*
 * Builds the files the application tests start from, and the fixture that isolates each test. The
 * resource folder is written with the program's own archive builder and amounts encoder, and its
 * file names and headers come from one data-file context for product XR, year 2013. The fixture
 * gives each test a fresh temporary folder with its own HOME. It points the message sink, product
 * hooks and return store seams at test objects, and resets the object model state around each
 * test. MakeProgramFolder has to run before StartApplication or StartAll, which read the folder it
 * writes.
 */
#include "tests/core/appl/ApplTestSupport.h"

#include <stdlib.h>

#include <fstream>

#include "core/appl/ApplSeams.h"
#include "core/components/CAangifte.h"
#include "core/data/ArchiveFormat.h"
#include "core/data/TaxParameters.h"
#include "core/gom/CalcCache.h"
#include "core/gom/GomAccess.h"
#include "core/iface/DisplayFormat.h"
#include "core/iface/IfaceSeams.h"
#include "core/root/RootSeams.h"
#include "core/savefile/SavedReturnFile.h"
#include "core/util/FatalError.h"

namespace fs = std::filesystem;

namespace appltest {

namespace {

// One context serves the whole process, and each call moves it to the given folder. A reference
// taken earlier therefore sees the folder of the latest call.
const FixedDataFileContext& Context(const fs::path& folder) {
  static FixedDataFileContext context("XR", 2013);
  context.SetFolder(folder.string() + "/");
  return context;
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // ASSERT_TRUE ends only this void helper; the test is marked failed, but the caller goes on.
  ASSERT_TRUE(out.good()) << path;
}

// Builds the archive image under that data file's header text, using keys from one fixed value,
// and writes it under the file's own name. If the build fails, the builder's reason is reported.
void WriteArchive(const fs::path& folder, DataFile which,
                  std::vector<archive::EntrySource> entries) {
  const auto file = MakeFileVersion(Context(folder), DataFileKindOf(which));
  std::string why;
  const auto image =
      archive::BuildArchive(file->HeaderText(), entries, archive::ArchiveKeys::Same(0x5A), &why);
  ASSERT_TRUE(image.has_value()) << why;
  WriteBytes(folder / file->FileName(), *image);
}

}  // namespace

// Message 1500 carries the edition code. 1900 ends in a space so it joins 1904 into one sentence.
// Each file message has one %s for the path, and 4100 is the text for an unknown number.
std::map<int, std::string> DefaultMessages(std::string_view edition) {
  return {
      {1500, std::string(edition)},
      {1820, "Alle rechten voorbehouden."},
      {1900, "Eerste deel. "},
      {1904, "Tweede deel?"},
      {2000, "Bestand %s niet gevonden."},
      {2002, "Fout bij bestand %s."},
      {2003, "Bestand %s heeft een verkeerde kop."},
      {2004, "Bestand %s: onbekende fout."},
      {2010, "Bestand %s is van een andere versie."},
      {2016, "Bestand %s is in gebruik."},
      {2030, "Bestand %s is beschadigd."},
      {2040, "Bestand %s kan niet worden geschreven."},
      {4100, "Melding niet gevonden."},
  };
}

fs::path DataFilePath(const fs::path& folder, DataFile which) {
  return folder / MakeFileVersion(Context(folder), DataFileKindOf(which))->FileName();
}

void WriteMessagesArchive(const fs::path& folder, const std::map<int, std::string>& messages) {
  // The messages archive holds one entry, MELDING.H, whose content MessageSource makes from the
  // number-to-text map.
  WriteArchive(folder, DataFile::kMessages, {{"MELDING.H", MessageSource(messages)}});
}

void BuildResourceFolder(const fs::path& folder, const std::map<int, std::string>& messages) {
  fs::create_directories(folder);
  // Each archive gets one tiny entry, enough for the file to exist and to open.
  WriteArchive(folder, DataFile::kResourceArchive, {{"SPLASH.BMP", "BM"}});
  WriteArchive(folder, DataFile::kExplanations, {{"TOEL1.HTM", "<p>uitleg</p>"}});
  WriteArchive(folder, DataFile::kScreens, {{"MENU.SCR", "screen menu"}});
  WriteArchive(folder, DataFile::kPrintLayouts, {{"AANGIFTE.PRT", "print"}});
  WriteArchive(folder, DataFile::kMessageTemplates, {{"EDIFRAME.TXT", "<frame/>"}});
  WriteMessagesArchive(folder, messages);

  // The amounts file holds a parameter record with two values set, encoded under the amounts
  // file's own header.
  TaxParameters record;
  record.Set(tpGeneralCredit, 2001);
  record.Set(tpBracket1Rate, 0.0585);
  const auto amounts = MakeFileVersion(Context(folder), DataFileKindOf(DataFile::kAmounts));
  WriteBytes(folder / amounts->FileName(), EncodeAmountsFile(amounts->HeaderText(), record));

  // Help, certificate and connection settings are plain one-byte files, so only their presence is
  // provided.
  for (DataFile plain : {DataFile::kHelp, DataFile::kCertificate, DataFile::kConnectionSettings})
    std::ofstream(DataFilePath(folder, plain)) << "x";
}

// --- root and application ------------------------------------------------------------------------

void TestRoot::CreateChildren() {
  // Both returns are created before the base class adds its generic children.
  CreateChild<CAangifte>(aangever_, "aangever");
  CreateChild<CAangifte>(partner_, "partner");
  CGOM::CreateChildren();
}

// The constructor registers the object as the single application instance.
TestAppl::TestAppl() { RegisterSingleton(); }

// Installs the test root as data root and reserves 1000 calc cache entries. It never reports
// failure.
bool TestAppl::CreateRoot() {
  SetDataRoot(std::make_unique<TestRoot>());
  CalcCache::Instance().Reserve(1000);
  return true;
}

// --- fixture -------------------------------------------------------------------------------------

std::string DefaultDataFolder(const fs::path& home) {
  return home.string() + "/Documents/Cijnshuis/Tarvalon/2013/";
}

void ApplFixture::SetUp() {
  std::string pattern = (fs::temp_directory_path() / "appltest-XXXXXX").string();
  // mkdtemp replaces XXXXXX in the string in place, so pattern then names the created folder.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  temp_ = pattern;
  home_ = temp_ / "home";
  fs::create_directories(home_);
  // HOME is pointed at the private folder and the XDG variables are removed, so values from the
  // real environment cannot steer where files are looked for.
  setenv("HOME", home_.c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DOCUMENTS_DIR");
  // The reset comes before the seams are set, so state left by an earlier test cannot reach this
  // one.
  ResetGomState();
  IfaceSeams().messageSink = &sink_;
  ApplSeams().productHooks = &hooks_;
  // The returns and the program settings go to real files, as in the program.
  RootSeams().makeReturnStore = [](CGOM& root) { return std::make_unique<SavedReturnFile>(root); };
}

void ApplFixture::TearDown() {
  // The person, the sent flag and the hosts the object registered go with it.
  DestroyApplication();
  ResetGomState();
  std::error_code ec;
  // The error_code form keeps a failed cleanup from throwing out of TearDown.
  fs::remove_all(temp_, ec);
}

std::string ApplFixture::MakeProgramFolder(const std::map<int, std::string>& messages) {
  // Always the same subfolder, so a second call overwrites the files of the first.
  const fs::path folder = temp_ / "program";
  BuildResourceFolder(folder, messages);
  return folder.string() + "/";
}

bool ApplFixture::StartAll(const std::string& programFolder) {
  // Each step runs only if the one before it succeeded: resources open after a successful start,
  // and parameters and root load after the resources.
  if (!StartApplication(programFolder)) return false;
  CAppl* appl = GetApplication();
  return appl->OpenResources() && appl->LoadParametersAndRoot();
}

}  // namespace appltest
