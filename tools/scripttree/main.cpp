// scripttree [--task-list] [--screen-reader] [--include-dir DIR] [--true PATH]... [--check]
//            [--stamp FILE] SCRIPT...
// Parses each script into an area of its own and prints the controller tree it built (with
// --check only the failures). "#include" conditions hold for the paths given with --true.
// Inclusions are read from DIR as NAME.scr or NAME.SCR. A script that does not parse is reported
// as "SCRIPT:LINE:COLUMN: does not parse (token N)", where the token that did not fit begins; when
// that token lies in an included entry, as "ENTRY-FILE:LINE:COLUMN: does not parse (token N),
// included by SCRIPT". The exit status is 1 when a script is missing or does not parse; --stamp
// touches FILE when all parsed.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/util/Files.h"
#include "formengine/controllers/StandardParts.h"
#include "formengine/parser/ControllerTreeDump.h"
#include "formengine/parser/ScriptParse.h"
#include "formengine/script/ScriptIncludeSource.h"

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class FolderIncludeSource final : public ScriptIncludeSource {
 public:
  explicit FolderIncludeSource(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> LoadEntry(std::string_view entryName) override {
    // Entry names come from the scripts: only plain names inside the folder are read.
    if (entryName.find('/') != std::string_view::npos ||
        entryName.find('\\') != std::string_view::npos || entryName.starts_with('.')) {
      missing_.emplace_back(entryName);
      return std::nullopt;
    }
    // The program's archive matches entry names without regard to case; so does the folder.
    if (const auto file = FindFileNoCase(folder_ / std::string(entryName))) return ReadFile(*file);
    missing_.emplace_back(entryName);
    return std::nullopt;
  }

  // The file an entry name stands for, as LoadEntry finds it; the name in the folder when none.
  std::filesystem::path FileOf(std::string_view entryName) const {
    const std::filesystem::path named = folder_ / std::string(entryName);
    return FindFileNoCase(named).value_or(named);
  }

  // The entries asked for since the last call that the folder does not hold.
  std::vector<std::string> TakeMissing() { return std::exchange(missing_, {}); }

 private:
  std::filesystem::path folder_;
  std::vector<std::string> missing_;
};

struct Options {
  bool taskList = false;
  bool screenReader = false;
  bool check = false;
  std::optional<std::filesystem::path> includeDir;
  std::optional<std::filesystem::path> stamp;
  std::vector<std::string> trueConditions;
  std::vector<std::filesystem::path> scripts;
};

std::optional<Options> ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--task-list") {
      options.taskList = true;
    } else if (argument == "--screen-reader") {
      options.screenReader = true;
    } else if (argument == "--check") {
      options.check = true;
    } else if ((argument == "--include-dir" || argument == "--stamp") && i + 1 < argc) {
      (argument == "--stamp" ? options.stamp : options.includeDir) = argv[++i];
    } else if (argument == "--true" && i + 1 < argc) {
      options.trueConditions.emplace_back(argv[++i]);
    } else if (argument.starts_with("--")) {
      return std::nullopt;
    } else {
      options.scripts.emplace_back(argument);
    }
  }
  if (options.scripts.empty()) return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseArguments(argc, argv);
  if (!options) {
    std::cerr << "usage: scripttree [--task-list] [--screen-reader] [--include-dir DIR] "
                 "[--true PATH]... [--check] [--stamp FILE] SCRIPT...\n";
    return 2;
  }
  StandardControllerParts parts;
  std::optional<FolderIncludeSource> includes;
  if (options->includeDir) includes.emplace(*options->includeDir);
  SetScriptIncludeSource(includes ? &*includes : nullptr);

  bool allParsed = true;
  for (const auto& script : options->scripts) {
    const std::optional<std::string> text = ReadFile(script);
    if (!text) {
      std::cerr << script.string() << ": cannot be read\n";
      allParsed = false;
      continue;
    }
    RecordingBuildSink sink;
    sink.trueConditions.insert(options->trueConditions.begin(), options->trueConditions.end());
    DumpArea area(sink, options->taskList ? 0 : 3, options->screenReader);
    const bool parsed = ParseScriptInto(*text, area, !options->taskList, sink);
    if (!parsed) {
      const ScriptParseStop stop = LastScriptParseStop();
      if (!stop.entry.empty() && includes) {
        std::cerr << includes->FileOf(stop.entry).string() << ":" << stop.line << ":" << stop.column
                  << ": does not parse (token " << stop.token << "), included by "
                  << script.string() << "\n";
      } else {
        std::cerr << script.string() << ":" << stop.line << ":" << stop.column
                  << ": does not parse (token " << stop.token << ")\n";
      }
      allParsed = false;
    }
    // An inclusion the folder does not hold would leave part of a shipped screen unread.
    if (includes) {
      for (const std::string& name : includes->TakeMissing()) {
        std::cerr << script.string() << ": includes " << name << ", which "
                  << options->includeDir->string() << " does not hold\n";
        allParsed = false;
      }
    }
    if (!options->check) std::cout << DumpControllerTree(area, sink);
  }
  SetScriptIncludeSource(nullptr);
  if (allParsed && options->stamp) std::ofstream(*options->stamp) << "parsed\n";
  return allParsed ? 0 : 1;
}
