/*
 * Declares the program's entries on a library parser, turns a parsed line into CommandLineOptions
 * and builds the usage text. ParseCommandLine chains these for callers without an application
 * object: it adds the library's help and verbose entries behind the program's own, so the outcome
 * matches the start-up's. The parser's result picks the outcome: 0 reads the options, -1 (help)
 * and any other value (an error) give the usage under their own headers.
 */
#include "ui/app/CommandLine.h"

#include <wx/cmdline.h>
#include <wx/msgout.h>

#include "ui/controls/WxText.h"

namespace {

constexpr char kScreenReaderSwitch[] = "A";
constexpr char kFileOption[] = "o";
constexpr char kFontOption[] = "L";

std::string Utf8(const wxString& text) { return text.utf8_string(); }

// A file name as the file system spells it.
std::string FileSystemBytes(const wxString& name) {
  // wxConvFile gives the name as the file system spells it, not UTF-8, so a name in another
  // encoding still opens; the string takes the buffer's length.
  const wxScopedCharBuffer bytes = name.mb_str(wxConvFile);
  return std::string(bytes.data(), bytes.length());
}

}  // namespace

void DescribeCommandLine(wxCmdLineParser& parser) {
  parser.SetSwitchChars("-");
  parser.AddSwitch(kScreenReaderSwitch, "screenreader", "omkeren screenreaderdetectie");
  parser.AddOption(kFileOption, "bestand", "open [voorinvul]bestand");
  parser.AddOption(kFontOption, "font", "gebruik font facename");
  parser.AddParam("bestand", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

CommandLineOptions ReadCommandLine(const wxCmdLineParser& parser) {
  CommandLineOptions options;
  wxString value;
  // -o wins: with both given, as in "-o a.txt b.txt", startFile holds "a.txt" and the free
  // parameter is ignored.
  if (parser.Found(kFileOption, &value)) {
    options.startFile = FileSystemBytes(value);
  } else if (parser.GetParamCount() > 0) {
    options.startFile = FileSystemBytes(parser.GetParam(0));
  }
  if (parser.Found(kFontOption, &value)) options.fontFace = FromWx(value);
  options.invertDetection = parser.Found(kScreenReaderSwitch);
  return options;
}

std::string UsageText(wxCmdLineParser& parser, std::string_view header) {
  return std::string(header) + Utf8(parser.GetUsageString());
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  // The parser wants mutable char pointers, so it reads from these copies, which must live as long
  // as the parser; the list ends with nullptr.
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  wxCmdLineParser parser(static_cast<int>(copies.size()), argv.data());
  DescribeCommandLine(parser);
  // The library's own entries, as its start-up adds them behind the program's.
  parser.AddSwitch("h", "help", "show this help message", wxCMD_LINE_OPTION_HELP);
  parser.AddLongSwitch("verbose", "generate verbose log messages");
  // The parser's own diagnostics go to standard error, as in the program's start-up.
  wxMessageOutput* kept = wxMessageOutput::Set(new wxMessageOutputStderr());
  // false: the parser does not show the usage itself; it goes into parsed.usage for the caller to
  // show.
  const int result = parser.Parse(false);
  delete wxMessageOutput::Set(kept);
  ParsedCommandLine parsed;
  switch (result) {
    case 0:
      parsed.options = ReadCommandLine(parser);
      break;
    case -1:
      parsed.outcome = CommandLineOutcome::kHelp;
      parsed.usage = UsageText(parser, kHelpHeader);
      break;
    default:
      parsed.outcome = CommandLineOutcome::kUnrecognised;
      parsed.usage = UsageText(parser, kUnrecognisedHeader);
      break;
  }
  return parsed;
}
