/*
 * Checks how data file versions derive their file names, header texts and full paths from a
 * context of product letters, tax year and folders. Kinds become versions through DataFileKindOf
 * and MakeFileVersion, or the version classes are built directly. A name is fixed when a version
 * is built or Set, and an existing file is found whatever its case.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/data/FileVersion.h"
#include "tests/core/data/DataTestSupport.h"

namespace {

struct NameCase {
  DataFile file;
  const char* name;
  const char* header;
};

class DataFileNames : public testing::TestWithParam<NameCase> {};

TEST_P(DataFileNames, NameAndHeaderOfXr2013) {
  const FixedDataFileContext context("XR", 2013, "/prog/");
  const auto version = MakeFileVersion(context, DataFileKindOf(GetParam().file));
  EXPECT_EQ(version->FileName(), GetParam().name);
  EXPECT_EQ(version->HeaderText(), GetParam().header);
}

// Kinds with an empty label, such as kProgram and kCertificate, get a header that begins with the
// blank before the letters.
INSTANTIATE_TEST_SUITE_P(
    FileVersion, DataFileNames,
    testing::Values(NameCase{DataFile::kProgram, "xr2013.exe", " XR2013\r\n\x1a"},
                    NameCase{DataFile::kResourceArchive, "xr2013.gui", "Resource XR2013\r\n\x1a"},
                    NameCase{DataFile::kHelp, "xr2013.htb", "Hulp XR2013\r\n\x1a"},
                    NameCase{DataFile::kProgramSettings, "xr2013.dat",
                             "Programmadata XR2013\r\n\x1a"},
                    NameCase{DataFile::kExplanations, "xr2013.top", "Toelichting XR2013\r\n\x1a"},
                    NameCase{DataFile::kScreens, "xr2013.scr", "Schermen XR2013\r\n\x1a"},
                    NameCase{DataFile::kMessages, "xr2013.mld", "Meldingen XR2013\r\n\x1a"},
                    NameCase{DataFile::kPrintLayouts, "xr2013.pfr", "Print XR2013\r\n\x1a"},
                    NameCase{DataFile::kMessageTemplates, "xr2013.efr", "Edifact XR2013\r\n\x1a"},
                    NameCase{DataFile::kCertificate, "xr2013.pem", " XR2013\r\n\x1a"},
                    NameCase{DataFile::kAmounts, "xr2013.bdr", "Bedragen XR2013\r\n\x1a"},
                    NameCase{DataFile::kConnectionSettings, "xr2013d.cfg", " XR2013\r\n\x1a"}),
    [](const testing::TestParamInfo<NameCase>& info) {
      // gtest test names allow only letters, digits and underscores, so xr2013.exe becomes
      // xr2013_exe.
      std::string n = info.param.name;
      for (char& c : n)
        if (c == '.') c = '_';
      return n;
    });

TEST(FileVersion, HeaderOfTheAmountsFileIs18Bytes) {
  // Eighteen bytes: eight of the label, one blank, six of letters and year, then carriage return,
  // line feed and the closing byte; the year is zero-padded to four digits, 7 giving 0007.
  EXPECT_EQ(MakeHeaderText("Bedragen", "XR", 2013).size(), 18u);
  EXPECT_EQ(MakeHeaderText("Schermen", "XR", 7), "Schermen XR0007\r\n\x1a");
}

TEST(FileVersion, PrefixNamePartAndEmptyExtension) {
  const FixedDataFileContext context("XR", 2013);
  // The name is prefix, letters, year and name part in lower case, with a dot and the lowered
  // extension only if there is one; Extension keeps the given case.
  CDatFileVersion product(context, "", "", "", "Verzoek");
  EXPECT_EQ(product.FileName(), "xr2013") << "no dot without an extension";
  EXPECT_EQ(product.Extension(), "");
  CDatFileVersion custom(context, "Pre", "Deel", "XRD", "Verzoek");
  EXPECT_EQ(custom.FileName(), "prexr2013deel.xrd");
  EXPECT_EQ(custom.Extension(), ".XRD");
  EXPECT_EQ(custom.ExtensionWithoutDot(), "XRD");
  EXPECT_EQ(custom.HeaderText(), "Verzoek XR2013\r\n\x1a");
}

TEST(FileVersion, NameIsKeptUntilSetRuns) {
  FixedDataFileContext context("XR", 2013);
  CResFileVersion screens(context, "", "", "SCR", "Schermen");
  EXPECT_EQ(screens.FileName(), "xr2013.scr");
  EXPECT_EQ(screens.HeaderText(), "Schermen XR2013\r\n\x1a");
  // A new context year leaves the already built version alone until Set recomputes name and header
  // from the context.
  context.SetTaxYear(2014);
  EXPECT_EQ(screens.FileName(), "xr2013.scr");
  EXPECT_EQ(screens.HeaderText(), "Schermen XR2013\r\n\x1a");
  screens.Set("", "", "SCR", "Schermen");
  EXPECT_EQ(screens.FileName(), "xr2014.scr");
  EXPECT_EQ(screens.HeaderText(), "Schermen XR2014\r\n\x1a");
}

TEST(FileVersion, SettingsFileOfAnotherProductAndYear) {
  FixedDataFileContext context("XR", 2013, "/prog/");
  context.SetFolder(FileFolder::kAppData, "/home/u/.cijnshuis/");
  // Name and header follow the given code and year rather than the context's XR 2013, while the
  // folder still comes from the context's kAppData setting.
  CPrevApplicationDataFileVersion previous(context, 0x4942, 2012);
  EXPECT_EQ(previous.FileName(), "ib2012.dat");
  EXPECT_EQ(previous.HeaderText(), "Programmadata IB2012\r\n\x1a");
  EXPECT_EQ(previous.FullPath(), "/home/u/.cijnshuis/ib2012.dat");
  EXPECT_EQ(TypeCodeLetters(0x5852), "XR");
  EXPECT_EQ(TypeCodeOf("XR"), 0x5852);
}

TEST(FileVersion, FolderByClassAndExistenceWithoutCase) {
  datatest::ScratchFolder scratch;
  FixedDataFileContext context("XR", 2013, "/nowhere/");
  // Folders come by class: screens from kResource, the product file from kData, and the program
  // from the folder given to the constructor.
  context.SetFolder(FileFolder::kResource, scratch.Folder());
  context.SetFolder(FileFolder::kData, "/data/");
  const auto screens = MakeFileVersion(context, DataFileKindOf(DataFile::kScreens));
  const auto product = MakeFileVersion(context, DataFileKindOf(DataFile::kProductFile));
  const auto program = MakeFileVersion(context, DataFileKindOf(DataFile::kProgram));
  EXPECT_EQ(product->FullPath(), "/data/xr2013");
  EXPECT_EQ(program->FullPath(), "/nowhere/xr2013.exe");
  EXPECT_EQ(screens->FullPath(), scratch.File("xr2013.scr"));
  EXPECT_FALSE(screens->Exists());
  // Exists finds the file although it is written in upper case, and FullPath then reports the
  // spelling found on disk.
  std::ofstream(scratch.File("XR2013.SCR")) << "x";
  EXPECT_TRUE(screens->Exists());
  EXPECT_EQ(screens->FullPath(), scratch.File("XR2013.SCR")) << "the file's own spelling";
}

}  // namespace
