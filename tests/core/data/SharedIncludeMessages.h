#pragma once
// A tampered message archive for the tests and benchmarks of the message texts.
#include <map>
#include <string>

namespace datatest {

// The entries of a tampered message archive whose includes share includes: MELDING.H and every
// level below it define one message and include the next level twice. Parsing every include again
// where it stands reads level n 2^n times: each level doubles the work.
inline std::map<std::string, std::string> SharedIncludeMessages(int levels) {
  std::map<std::string, std::string> entries;
  for (int level = 0; level < levels; ++level) {
    const std::string n = std::to_string(level);
    const std::string next = "\"NIVEAU" + std::to_string(level + 1) + ".H\"\n";
    std::string text = "#ifndef NIVEAU" + n + "_H\n#define NIVEAU" + n + "_H\n#define MSG_NIVEAU_" +
                       n + " " + std::to_string(3000 + level) + " \"Melding van niveau " + n +
                       ".\"\n";
    if (level + 1 < levels) text += "#include " + next + "#include " + next;
    text += "#endif\n";
    entries[level == 0 ? "MELDING.H" : "NIVEAU" + n + ".H"] = text;
  }
  return entries;
}

}  // namespace datatest
