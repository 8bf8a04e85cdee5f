/*
 * Tests the INI settings store, kept per program under XDG_CONFIG_HOME. The fixture points that
 * variable at a fresh temporary folder for each test and restores it afterwards. WriteText plants
 * files by hand, and ReadText checks what a write left behind, down to the byte.
 */
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A missing file reads as an empty string, because the stream fails and both iterators start at
// the end.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the parent folders first, since tests plant files where the store has written nothing
// yet.
void WriteText(const fs::path& file, std::string_view text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

constexpr std::string_view kProgram = "xr2013";

// A private configuration folder for each test, through XDG_CONFIG_HOME.
class SettingsStoreTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the X's in place, so pattern then names the created folder; the old
  // XDG_CONFIG_HOME is saved for TearDown.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) oldConfig_ = old;
    setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
  }

  // Restores the variable exactly, unsetting it when it was absent, before removing the folder.
  void TearDown() override {
    if (oldConfig_) {
      setenv("XDG_CONFIG_HOME", oldConfig_->c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    fs::remove_all(root_);
  }

  fs::path File() const { return root_ / "Cijnshuis" / "xr2013" / "settings.ini"; }

  fs::path root_;
  std::optional<std::string> oldConfig_;
};

TEST_F(SettingsStoreTest, AbsentOrEmptyValuesGiveTheDefault) {
  EXPECT_EQ(ReadRegistrySetting(kProgram, "Bestanden", "Data", "standaard"),
            "standaard");  // no file

  WriteText(File(), "[Bestanden]\nLeeg=\nData=D:\\Aangifte\n[Anders]\nNaam=x\n");
  EXPECT_EQ(ReadRegistrySetting(kProgram, "Bestanden", "Data", "standaard"), "D:\\Aangifte");
  EXPECT_EQ(ReadRegistrySetting(kProgram, "Bestanden", "Leeg", "standaard"), "standaard");
  EXPECT_EQ(ReadRegistrySetting(kProgram, "Bestanden", "Naam", "standaard"),
            "standaard");  // other section
  EXPECT_EQ(ReadRegistrySetting(kProgram, "Onbekend", "Data", ""), "");
  EXPECT_EQ(ReadRegistrySetting("ander", "Bestanden", "Data", "standaard"), "standaard");
}

// The 255 bytes include CR, '=', brackets and comment marks. Each write replaces the one Data
// line, so only the last value is left in the file.
TEST_F(SettingsStoreTest, EveryByteButNewlineSurvivesARoundTrip) {
  std::string odd;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte != '\n') odd.push_back(static_cast<char>(byte));
  }
  const std::string values[] = {
      odd, "  leading and trailing blanks  ", "a=b=c", "[x]", ";#", "ends in CR\r", "caf\xE9 \x80"};
  for (const std::string& value : values) {
    ASSERT_TRUE(WriteRegistrySetting(kProgram, "Bestanden", "Data", value));
    EXPECT_EQ(ReadRegistrySetting(kProgram, "Bestanden", "Data", "standaard"), value);
  }
  EXPECT_EQ(ReadText(File()), "[Bestanden]\nData=caf\xE9 \x80\n");
}

// The file is planted under lower-case folder names with non-ASCII section and key names, then
// read back under other spellings.
TEST_F(SettingsStoreTest, SectionsNamesAndFoldersMatchIgnoringCase) {
  WriteText(root_ / "cijnshuis" / "XR2013" / "settings.ini",
            "[bestanden]\nDATA=eerste\n[\xC9\xC8N]\n\xC4pfel=appel\n");
  EXPECT_EQ(ReadRegistrySetting(kProgram, "Bestanden", "data", ""), "eerste");
  EXPECT_EQ(ReadRegistrySetting(kProgram, "\xE9\xE8n", "\xE4PFEL", ""), "appel");

  // Writing under another spelling replaces the value in its place.
  ASSERT_TRUE(WriteRegistrySetting(kProgram, "BESTANDEN", "Data", "tweede"));
  EXPECT_EQ(ReadText(root_ / "cijnshuis" / "XR2013" / "settings.ini"),
            "[bestanden]\nDATA=tweede\n[\xC9\xC8N]\n\xC4pfel=appel\n");
  // No file appears under the fixture's spelling, so the write went to the existing folders even
  // on a case-sensitive file system.
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(SettingsStoreTest, WritingKeepsOtherLinesAndReplacesTheFileAtomically) {
  WriteText(File(), "; kept comment\n[Bestanden]\nData=oud\n\n[Anders]\nNaam=x\n");
  // A stream opened before the writes keeps reading the old contents only if the file is replaced
  // by renaming.
  std::ifstream oldFile(File(), std::ios::binary);  // still open while the file is replaced

  ASSERT_TRUE(WriteRegistrySetting(kProgram, "Bestanden", "Extra", "nieuw"));
  ASSERT_TRUE(WriteRegistrySetting(kProgram, "Derde", "Waarde", "3"));
  // The new key goes at the end of its section, before the blank line; the new section follows a
  // blank line at the end of the file.
  EXPECT_EQ(ReadText(File()),
            "; kept comment\n[Bestanden]\nData=oud\nExtra=nieuw\n\n[Anders]\nNaam=x\n"
            "\n[Derde]\nWaarde=3\n");

  // The old file was replaced by renaming, not rewritten in place.
  std::stringstream old;
  old << oldFile.rdbuf();
  EXPECT_EQ(old.str(), "; kept comment\n[Bestanden]\nData=oud\n\n[Anders]\nNaam=x\n");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(File().parent_path())) ++entries;
  EXPECT_EQ(entries, 1) << "a temporary file was left behind";
}

TEST_F(SettingsStoreTest, RefusedWritesLeaveTheFileAsItWas) {
  ASSERT_TRUE(WriteRegistrySetting(kProgram, "Bestanden", "Data", "goed"));
  const std::string before = ReadText(File());
  struct Case {
    const char* section;
    const char* name;
    const char* value;
  };
  // Refused: a newline in the value, an empty section, ']' in a section, '=' in a name, '[' or ';'
  // opening a name, and a blank before a section or after a name.
  const Case refused[] = {{"Bestanden", "Data", "twee\nregels"}, {"", "Data", "x"},
                          {"Best]anden", "Data", "x"},           {"Bestanden", "Da=ta", "x"},
                          {"Bestanden", "[Data", "x"},           {"Bestanden", ";Data", "x"},
                          {" Bestanden", "Data", "x"},           {"Bestanden", "Data ", "x"}};
  for (const Case& c : refused) {
    EXPECT_FALSE(WriteRegistrySetting(kProgram, c.section, c.name, c.value))
        << c.section << "/" << c.name;
  }
  EXPECT_EQ(ReadText(File()), before);

  // A settings "file" that cannot be read is never overwritten.
  fs::remove(File());
  // A folder in the file's place cannot be read as settings, so the write fails and the folder
  // stays.
  fs::create_directory(File());
  EXPECT_FALSE(WriteRegistrySetting(kProgram, "Bestanden", "Data", "x"));
  EXPECT_TRUE(fs::is_directory(File()));
}

TEST_F(SettingsStoreTest, ProgramNamesThatAreNoPlainFileNameAreRefused) {
  // Plants a settings file in the vendor folder; every name below still reads only the default,
  // and every write is refused.
  WriteText(root_ / "Cijnshuis" / "geheim", "[Bestanden]\nData=x\n");
  for (const char* name : {"..", ".", "../Cijnshuis", "a/b", ""}) {
    EXPECT_EQ(ReadRegistrySetting(name, "Bestanden", "Data", "standaard"), "standaard") << name;
    EXPECT_FALSE(WriteRegistrySetting(name, "Bestanden", "Data", "x")) << name;
  }
}

// Blanks around the header and the name are dropped, while the value keeps those after '='; '#'
// lines and lines without '=' are skipped.
TEST(SettingsText, HandEditedLinesAreReadAsTheRegistryWould) {
  const SettingsText text(
      "  [ Bestanden ]  \n"
      "# comment=1\n"
      "  Data = waarde met blanks \n"
      "zonder gelijkteken\n"
      "Data=tweede\n"
      "[Bestanden]\n"
      "Later=ook\n"
      "[Kapot\n"
      "Na=kapot\n");
  EXPECT_EQ(text.Find("Bestanden", "Data"), " waarde met blanks ");  // the first match
  EXPECT_EQ(text.Find("Bestanden", "Later"), "ook");  // a repeated section still counts
  EXPECT_EQ(text.Find("Bestanden", "# comment"), std::nullopt);
  EXPECT_EQ(text.Find("Bestanden", "Na"), "kapot");  // a broken header opens nothing
}

}  // namespace
