/*
 * Tests the cfgwriter tool and the key=value reader behind it. ParseSettingsInput turns UTF-8
 * lines into the fixed slots of connection_settings::Texts in Windows-1252. The built tool, run
 * through std::system, must write a file that ReadSenderConfig reads back, keep that file at mode
 * 0600, and report on it with --check without showing user name or password. Each tool test works
 * in its own TempFolder.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "filing/ConnectionSettings.h"
#include "tests/filing/server/TempFolder.h"
#include "tools/cfgwriter/SettingsInput.h"

namespace {

using filing_test::TempFolder;

// Besides the password line, the input mixes CRLF and LF line ends, a comment, an empty line, a
// blank before '=' and a last line without a newline.
const char kInput[] =
    "# PIN receiving service\r\n"
    "endpoint=https://ontvangst.example/aanleveren?a=b\r\n"
    "\n"
    "user =gebruiker\n"
    "password=w8=w\xE2\x82\xAC"
    "rd \n"  // ends in a blank, holds "=" and the euro sign
    "connect-timeout=30\n"
    "send-timeout=60\n"
    "receive-timeout=120\n"
    "ca-file=certs/ca.pem\n"
    "slot10=tien";

TEST(CfgWriterInput, FillsTheSlotsInWindows1252) {
  connection_settings::Texts texts;
  std::string error;
  ASSERT_TRUE(cfgwriter::ParseSettingsInput(kInput, texts, error)) << error;
  // Slots follow a fixed order, and keys not given stay empty. slot10 lands at index 10. The euro
  // sign becomes one byte and the trailing blank is kept.
  const connection_settings::Texts expected = {"https://ontvangst.example/aanleveren?a=b",
                                               "gebruiker",
                                               "w8=w\x80rd ",
                                               "30",
                                               "60",
                                               "120",
                                               "certs/ca.pem",
                                               "",
                                               "",
                                               "",
                                               "tien"};
  EXPECT_EQ(texts, expected);
}

TEST(CfgWriterInput, RefusesBadLinesWithoutShowingValues) {
  // Each message names the line and the key but never the value. The longest value taken is 254
  // characters.
  const std::pair<std::string, std::string> cases[] = {
      {"password=geheim1\nwachtwoord=geheim2", "line 2: unknown key \"wachtwoord\""},
      {"password=geheim1\npassword=geheim2", "line 2: \"password\" is given twice"},
      {"geheim", "line 1: expected key=value"},
      {"password=geh\xC5\x81im",
       "line 1: the value of \"password\" holds a character that "
       "Windows-1252 lacks"},
      {"password=" + std::string(255, 'g'),
       "line 1: the value of \"password\" is longer than 254 characters"}};
  for (const auto& [input, message] : cases) {
    connection_settings::Texts texts;
    texts[0] = "unchanged";
    std::string error;
    EXPECT_FALSE(cfgwriter::ParseSettingsInput(input, texts, error));
    EXPECT_EQ(error, message);
    // A failing parse leaves the slots as they were.
    EXPECT_EQ(texts[0], "unchanged");
  }
}

TEST(CfgWriterTool, WritesAFileTheProgramReads) {
  TempFolder folder;
  TempFolder::Write(folder.File("input.txt"), kInput);
  const std::string output = folder.File("verbinding.cfg");
  // Paths are wrapped in single quotes for the shell, and '-' as input makes the tool read the
  // settings from standard input.
  const std::string command = std::string("'") + CFGWRITER_PATH + "' - '" + output + "' < '" +
                              folder.File("input.txt") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  SenderConfig settings;
  ASSERT_TRUE(ReadSenderConfig(settings, output));
  EXPECT_EQ(settings.Password(), "w8=w\x80rd ");
  EXPECT_EQ(settings.CaFile(), "certs/ca.pem");

  const std::string check = std::string("'") + CFGWRITER_PATH + "' --check '" + output + "' > '" +
                            folder.File("check.txt") + "'";
  ASSERT_EQ(std::system(check.c_str()), 0);
  const std::string report = TempFolder::Read(folder.File("check.txt"));
  // The check report shows a set password only as "(set)" and must contain neither the password
  // nor the user name.
  EXPECT_NE(report.find("password:        (set)"), std::string::npos) << report;
  EXPECT_EQ(report.find("w8=w"), std::string::npos) << report;
  EXPECT_EQ(report.find("gebruiker"), std::string::npos) << report;
}

TEST(CfgWriterTool, ReplacesAFileOthersMayChangeAndTheCheckRefusesSuchAFile) {
  TempFolder folder;
  TempFolder::Write(folder.File("input.txt"), kInput);
  const std::string output = folder.File("verbinding.cfg");
  TempFolder::Write(output, "oud");
  // The old file is first made writable by all. The tool must replace it with a file at mode 0600
  // rather than keep the old mode.
  ASSERT_EQ(chmod(output.c_str(), 0666), 0);
  const std::string write =
      std::string("'") + CFGWRITER_PATH + "' '" + folder.File("input.txt") + "' '" + output + "'";
  ASSERT_EQ(std::system(write.c_str()), 0);
  struct stat info {};
  ASSERT_EQ(stat(output.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);

  // The mode is widened again after writing, so --check must fail and explain the mode on standard
  // error.
  ASSERT_EQ(chmod(output.c_str(), 0666), 0);
  const std::string check = std::string("'") + CFGWRITER_PATH + "' --check '" + output + "' 2> '" +
                            folder.File("check.txt") + "'";
  EXPECT_NE(std::system(check.c_str()), 0);
  EXPECT_EQ(TempFolder::Read(folder.File("check.txt")),
            "cfgwriter: " + output +
                " may be changed by users other than its owner (mode 0666); only its owner may "
                "write it (mode 0600)\n");
}

}  // namespace
