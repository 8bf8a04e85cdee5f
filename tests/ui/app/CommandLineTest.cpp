// The program's command line as its start-up reads it (the library's parser, without a display).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/app/CommandLine.h"

namespace {

// One row of the table: the arguments with the program name first, the outcome expected and the
// options expected after parsing. Rows that are not kParsed still expect the default options,
// because an unrecognised line drops everything it held.
struct LineCase {
  const char* name;
  std::vector<std::string> arguments;
  CommandLineOutcome outcome;
  std::string startFile;
  // std::nullopt means no font option was given, while an empty string means the option was given
  // with no value, as "--font=" in EmptyFontAsksForOne.
  std::optional<std::string> fontFace;
  // Compared with invertDetection, which "-A" and "--screenreader" turn on.
  bool invert;
};

TEST(CommandLineTest, OptionsSwitchesAndTheFreeParameter) {
  // The order of the arguments matters. In OptionBeatsTheParameter the free "/tmp/vrij.xr3" comes
  // first, but "-o /tmp/gekozen.xr3" becomes startFile. In Everything "-o a.xr3" wins over the
  // free "b.xr3".
  const std::vector<LineCase> cases = {
      {"Nothing", {"tarvalon"}, CommandLineOutcome::kParsed, "", std::nullopt, false},
      {"ScreenReaderShort",
       {"tarvalon", "-A"},
       CommandLineOutcome::kParsed,
       "",
       std::nullopt,
       true},
      {"ScreenReaderLong",
       {"tarvalon", "--screenreader"},
       CommandLineOutcome::kParsed,
       "",
       std::nullopt,
       true},
      {"FreeParameter",
       {"tarvalon", "/home/jan/aangifte.xr3"},
       CommandLineOutcome::kParsed,
       "/home/jan/aangifte.xr3",
       std::nullopt,
       false},
      {"OptionBeatsTheParameter",
       {"tarvalon", "/tmp/vrij.xr3", "-o", "/tmp/gekozen.xr3"},
       CommandLineOutcome::kParsed,
       "/tmp/gekozen.xr3",
       std::nullopt,
       false},
      {"LongFileOption",
       {"tarvalon", "--bestand=/tmp/b.xr3"},
       CommandLineOutcome::kParsed,
       "/tmp/b.xr3",
       std::nullopt,
       false},
      {"Font",
       {"tarvalon", "-L", "DejaVu Sans 9"},
       CommandLineOutcome::kParsed,
       "",
       std::string("DejaVu Sans 9"),
       false},
      {"EmptyFontAsksForOne",
       {"tarvalon", "--font="},
       CommandLineOutcome::kParsed,
       "",
       std::string(),
       false},
      {"Everything",
       {"tarvalon", "-A", "-L", "Sans 10", "-o", "a.xr3", "b.xr3"},
       CommandLineOutcome::kParsed,
       "a.xr3",
       std::string("Sans 10"),
       true},
      // An absolute path is a parameter, never an option.
      {"AbsolutePathIsNoOption",
       {"tarvalon", "/A"},
       CommandLineOutcome::kParsed,
       "/A",
       std::nullopt,
       false},
      // Not recognised: every option and the parameter are dropped.
      {"UnknownOption",
       {"tarvalon", "-A", "-x", "c.xr3"},
       CommandLineOutcome::kUnrecognised,
       "",
       std::nullopt,
       false},
      {"TwoParameters",
       {"tarvalon", "a.xr3", "b.xr3"},
       CommandLineOutcome::kUnrecognised,
       "",
       std::nullopt,
       false},
      {"OptionWithoutValue",
       {"tarvalon", "-o"},
       CommandLineOutcome::kUnrecognised,
       "",
       std::nullopt,
       false},
      {"SwitchesKeepTheirCase",
       {"tarvalon", "-a"},
       CommandLineOutcome::kUnrecognised,
       "",
       std::nullopt,
       false},
      {"Help", {"tarvalon", "-h"}, CommandLineOutcome::kHelp, "", std::nullopt, false},
  };
  for (const LineCase& c : cases) {
    // The row's name goes with any failure, so a failing case can be found in the table.
    SCOPED_TRACE(c.name);
    const ParsedCommandLine parsed = ParseCommandLine(c.arguments);
    // All four fields are checked even for kUnrecognised and kHelp, so those outcomes must leave
    // every option at its default.
    EXPECT_EQ(parsed.outcome, c.outcome);
    EXPECT_EQ(parsed.options.startFile, c.startFile);
    EXPECT_EQ(parsed.options.fontFace, c.fontFace);
    EXPECT_EQ(parsed.options.invertDetection, c.invert);
  }
}

// The usage text opens with a heading that depends on the outcome. rfind(prefix, 0) can only match
// at position 0, so a result of 0 is a starts-with test.
TEST(CommandLineTest, UsageIsHeadedByWhatHappened) {
  const ParsedCommandLine wrong = ParseCommandLine({"tarvalon", "--onbekend"});
  EXPECT_EQ(wrong.usage.rfind("De opdrachtregel kan niet worden herkend en wordt genegeerd.\n", 0),
            0u)
      << wrong.usage;
  const ParsedCommandLine help = ParseCommandLine({"tarvalon", "--help"});
  EXPECT_EQ(help.usage.rfind("De opdrachtregel ondersteunt de volgende opties.\n", 0), 0u)
      << help.usage;
  // The declared entries with their descriptions, in the usage.
  for (const char* line : {"omkeren screenreaderdetectie", "open [voorinvul]bestand",
                           "gebruik font facename", "--screenreader", "--bestand", "--font"})
    EXPECT_NE(help.usage.find(line), std::string::npos) << line;
  // A line parsed without trouble has no usage text at all.
  EXPECT_TRUE(ParseCommandLine({"tarvalon"}).usage.empty());
}

}  // namespace
