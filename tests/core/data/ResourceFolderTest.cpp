// The resource folder that the build makes from resources/ with the datafiles tool: every file
// reads back through the program's own readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/MessageList.h"
#include "core/data/RepositorySet.h"
#include "core/data/TaxParameters.h"
#include "tests/core/data/DataTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Source folder of the data files, with a subfolder per kind named by its lowered extension, such
// as resources/mld.
const fs::path kSources = fs::path(TARVALON_SOURCE_DIR) / "resources";

// The built folder is given with a trailing slash, as every folder handed to a context in these
// tests.
FixedDataFileContext BuiltFolder() {
  return FixedDataFileContext("XR", 2013, std::string(TARVALON_RESOURCE_DIR) + "/");
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Runs the datafiles tool through the shell with its path quoted and its error output discarded;
// answers the exit code, or -1 when the process did not exit normally, as when killed by a signal.
int RunTool(const std::string& arguments) {
  const std::string command =
      std::string("\"") + TARVALON_DATAFILES_TOOL + "\" " + arguments + " 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ResourceFolder, EveryArchiveOpensAndHoldsItsSourceFiles) {
  // Any fatal report throws, which gtest records as a failure of this test.
  datatest::ThrowOnFatal fatal;
  const auto context = BuiltFolder();
  RepositorySet set;
  ASSERT_TRUE(set.OpenMessages(context));
  ASSERT_TRUE(set.OpenAllButMessages(context));
  for (const auto& kind : kDataFileKinds) {
    // Kinds without an archive key have no archive to check.
    if (kind.archiveKey.empty()) continue;
    const CArchiveRepos* archive = set.ArchiveByKey(kind.archiveKey);
    ASSERT_NE(archive, nullptr) << kind.archiveKey;
    std::size_t files = 0;
    std::vector<fs::path> folders = {kSources / Lower(kind.extension)};
    // The GUI archive also holds the pictures drawn at build time.
    if (kind.archiveKey == "GUI") folders.emplace_back(TARVALON_PICTURE_DIR);
    for (const auto& folder : folders)
      for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Names starting with a dot, such as hidden files, are not counted as archive entries.
        if (name.front() == '.') continue;
        ++files;
        EXPECT_EQ(set.EntryContent(name, kind.archiveKey),
                  datatest::ReadText(entry.path().string()))
            << name;
      }
    // Equal counts mean the archive holds no entry beyond its source files.
    EXPECT_EQ(archive->Count(), files) << kind.archiveKey;
  }
  EXPECT_TRUE(set.HasEntry("menu.scr", "SCR")) << "the first screen of the program";
  EXPECT_TRUE(set.HasEntry("MELDING.H", "MLD"));
}

TEST(ResourceFolder, MessageTextsOfTheEdition) {
  datatest::ThrowOnFatal fatal;
  RepositorySet set;
  ASSERT_TRUE(set.OpenMessages(BuiltFolder()));
  MessageCatalog texts([&set](std::string_view name) { return set.EntryContent(name, "MLD"); });
  EXPECT_EQ(texts.Text(1500), "PUBL");
  EXPECT_EQ(texts.Text(2304), "Bezig met kopi\xebren: ") << "Windows-1252 text";
  EXPECT_EQ(texts.Text(2000), "Het bestand %s kan niet worden geopend.");
  bool found = true;
  // The built archive answers unknown numbers with its own fallback text rather than the built-in
  // default.
  EXPECT_EQ(texts.Text(999999, &found), "Voor deze situatie is geen melding beschikbaar.");
  EXPECT_FALSE(found);
}

// A number defined in two files would silently take the later text: every define counts.
TEST(ResourceFolder, EveryMessageNumberIsDefinedOnce) {
  datatest::ThrowOnFatal fatal;
  RepositorySet set;
  ASSERT_TRUE(set.OpenMessages(BuiltFolder()));
  MeldingenList list([&set](std::string_view name) { return set.EntryContent(name, "MLD"); });
  ASSERT_TRUE(list.Parse());
  // Counts each define of a MSG_ name at the start of a line; as a repeated number keeps a single
  // entry in the list, equal counts mean no number is defined twice. A define on a file's very
  // first line has no newline before it and is not counted.
  std::size_t defines = 0;
  for (const auto& entry : fs::directory_iterator(kSources / "mld")) {
    const std::string text = datatest::ReadText(entry.path().string());
    for (std::size_t at = text.find("\n#define MSG_"); at != std::string::npos;
         at = text.find("\n#define MSG_", at + 1))
      ++defines;
  }
  EXPECT_EQ(list.Count(), defines);
}

TEST(ResourceFolder, AmountsOf2013LoadAndMatchTheirSource) {
  TaxParameters built;
  // The built amounts file must load through the program's reader and agree field by field, by
  // offset and type, with the parsed source text.
  ASSERT_TRUE(ControleerResourceVersie(BuiltFolder(), built));
  TaxParameters source;
  std::string why;
  ASSERT_TRUE(ParseTaxParametersSource(
      datatest::ReadText((kSources / "bdr" / "bedragen.txt").string()), source, &why))
      << why;
  for (const auto& f : kTaxFields) {
    if (f.type == TaxFieldType::kInt32)
      EXPECT_EQ(built.IntAt(f.offset), source.IntAt(f.offset)) << f.name;
    else
      EXPECT_EQ(built.DoubleAt(f.offset), source.DoubleAt(f.offset)) << f.name;
  }
  // A few figures of 2013 that the calculation depends on.
  EXPECT_EQ(built.Get(tpBracket1Limit), 19645);
  EXPECT_EQ(built.Get(tpBracket2Limit), 33363);
  EXPECT_EQ(built.Get(tpBracket2LimitBornBefore1946), 33555);
  EXPECT_EQ(built.Get(tpBracket3Limit), 55991);
  // The first bracket's rate is checked as the sum of these four rates.
  EXPECT_DOUBLE_EQ(built.Get(tpBracket1Rate) + built.Get(tpAowRate) + built.Get(tpAnwRate) +
                       built.Get(tpAwbzRate),
                   0.37);
  EXPECT_DOUBLE_EQ(built.Get(tpBracket4Rate), 0.52);
  EXPECT_EQ(built.Get(tpGeneralCredit), 2001);
  EXPECT_EQ(built.Get(tpTaxFreeCapitalSingle), 21139);
  EXPECT_EQ(built.Get(tpZvwMaxIncome), 50853);
}

// Each Tool test gets a fresh scratch folder named after the test, removed when the test ends.
class Tool : public testing::Test {
 protected:
  datatest::ScratchFolder scratch_;
};

TEST_F(Tool, ArchiveOfArbitraryFilesReadsBack) {
  std::string binary;
  // Values 0 to 299 wrap into char, so every byte value occurs, and three zero bytes end the data.
  for (int i = 0; i < 300; ++i) binary.push_back(static_cast<char>(i));
  binary += std::string(3, '\0');
  std::ofstream(scratch_.File("plaatje.bmp"), std::ios::binary) << binary;
  std::ofstream(scratch_.File("Scherm.scr"), std::ios::binary) << "titel \"x\"";
  const std::string label = "Resource XR2013\r\n\x1a";
  ASSERT_EQ(RunTool("archive \"" + scratch_.File("a.gui") + "\" \"" + label + "\" \"" +
                    scratch_.File("plaatje.bmp") + "\" \"" + scratch_.File("Scherm.scr") + "\""),
            0);
  datatest::ThrowOnFatal fatal;
  // Opened with the label the tool was given; entries are then found whatever the case of their
  // names.
  const auto archive = CArchiveRepos::Construct(scratch_.File("a.gui"), label);
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(archive->EntryContent("PLAATJE.BMP"), binary)
      << "zero bytes inside and at the end survive";
  EXPECT_EQ(archive->EntryContent("scherm.scr"), "titel \"x\"");
}

// Files drawn or made at build time join an archive from a folder of their own; a name that both
// folders hold is refused rather than one of them silently lost.
TEST_F(Tool, FolderTakesExtraFilesForAKind) {
  fs::create_directories(scratch_.File("extra"));
  std::ofstream(scratch_.File("extra/EXTRA.i01"), std::ios::binary) << "toelichting";
  // The top= argument adds the extra folder's files to the top archive beside those from the
  // sources.
  ASSERT_EQ(RunTool("folder \"" + kSources.string() + "\" \"" + scratch_.File("out") +
                    "\" XR 2013 \"top=" + scratch_.File("extra") + "\""),
            0);
  datatest::ThrowOnFatal fatal;
  const auto archive = CArchiveRepos::Construct(scratch_.File("out/xr2013.top"), "");
  ASSERT_NE(archive, nullptr);
  EXPECT_EQ(archive->EntryContent("EXTRA.i01"), "toelichting");
  EXPECT_TRUE(archive->EntryContent("PERSOON.i01"));

  fs::create_directories(scratch_.File("twice"));
  std::ofstream(scratch_.File("twice/MENU.SCR")) << "titel \"x\"";
  // MENU.SCR clashes with the sources' menu.scr, which differs only in case, so the tool must
  // fail.
  EXPECT_NE(RunTool("folder \"" + kSources.string() + "\" \"" + scratch_.File("out2") +
                    "\" XR 2013 \"scr=" + scratch_.File("twice") + "\""),
            0);
}

TEST_F(Tool, AmountsFromSourceReadBackAndBadSourceWritesNothing) {
  std::string text;
  // A source line for every field, 7 for integer fields and 0.25 for the others.
  for (const auto& f : kTaxFields)
    text += std::string(f.name) + " = " + (f.type == TaxFieldType::kInt32 ? "7\n" : "0.25\n");
  std::ofstream(scratch_.File("goed.txt")) << text;
  ASSERT_EQ(RunTool("amounts \"" + scratch_.File("goed.txt") + "\" \"" +
                    scratch_.File("xr2013.bdr") + "\" XR 2013"),
            0);
  TaxParameters record;
  ASSERT_TRUE(
      ControleerResourceVersie(scratch_.File("xr2013.bdr"), "Bedragen XR2013\r\n\x1a", record));
  EXPECT_EQ(record.Get(tpGeneralCredit), 7);
  EXPECT_DOUBLE_EQ(record.Get(tpBox2Rate), 0.25);

  std::ofstream(scratch_.File("fout.txt")) << "tpGeneralCredit = 7\n";
  EXPECT_NE(RunTool("amounts \"" + scratch_.File("fout.txt") + "\" \"" + scratch_.File("fout.bdr") +
                    "\" XR 2013"),
            0);
  // A source that sets only one field is refused, and no output file is left behind.
  EXPECT_FALSE(fs::exists(scratch_.File("fout.bdr")));
  // An unknown command also ends with a non-zero exit.
  EXPECT_NE(RunTool("nonsense"), 0);
}

}  // namespace
