#pragma once
// The program's command line, declared in this order:
//   -A  --screenreader     switch: inverts the screen-reader detection
//   -o  --bestand <file>   option: the file to open (a pre-fill file)
//   -L  --font <face>      option: the font to use (a Pango font description)
//   [bestand]              one optional parameter: the file to open when -o is not given
// behind which the library adds its help switch (-h, --help) and --verbose. Options begin with
// "-" only: a "/" would take every absolute path for an option.
//
// A command line that cannot be parsed shows the usage headed by kUnrecognisedHeader and the
// program starts as if nothing had been given; the help switch shows the usage headed by
// kHelpHeader and ends the program.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class wxCmdLineParser;

inline constexpr std::string_view kHelpHeader =
    "De opdrachtregel ondersteunt de volgende opties.\n";
inline constexpr std::string_view kUnrecognisedHeader =
    "De opdrachtregel kan niet worden herkend en wordt genegeerd.\n";

struct CommandLineOptions {
  // The -o value, else the first free parameter (file-system bytes); empty when neither was
  // given.
  std::string startFile;
  // The -L value (the program's text), or nothing.
  std::optional<std::string> fontFace;
  bool invertDetection = false;
};

enum class CommandLineOutcome { kParsed, kHelp, kUnrecognised };

// Declares the program's entries (the library's standard ones are added by its own start-up).
void DescribeCommandLine(wxCmdLineParser& parser);
// The values of a parsed command line.
CommandLineOptions ReadCommandLine(const wxCmdLineParser& parser);
// The usage text under a header (UTF-8).
std::string UsageText(wxCmdLineParser& parser, std::string_view header);

// The whole reading of an argument list (the program's name first), as the program's start-up
// does it, for callers without an application object.
struct ParsedCommandLine {
  CommandLineOutcome outcome = CommandLineOutcome::kParsed;
  CommandLineOptions options;
  std::string usage;  // shown for help and for a line that cannot be parsed
};
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
