/*
 * Reads shipped resources straight from the source tree: the folder of a kind under resources, a
 * file's bytes, the sorted stems of one extension's files, and "#include" entries looked up as
 * .scr files there.
 */
#include "tests/product/scripts/ScriptSources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace script_sources {

namespace fs = std::filesystem;

fs::path SourceFolder(std::string_view kind) {
  return fs::path(TARVALON_SOURCE_DIR) / "resources" / kind;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Stems(std::string_view kind, std::string_view extension) {
  std::vector<std::string> stems;
  for (const auto& entry : fs::directory_iterator(SourceFolder(kind)))
    if (entry.path().extension() == extension) stems.push_back(entry.path().stem().string());
  // Directory iteration order is unspecified, so sorting keeps listings stable.
  std::ranges::sort(stems);
  return stems;
}

std::optional<std::string> FolderIncludes::LoadEntry(std::string_view entryName) {
  // Drops the extension after the last dot, so "persoon.SCR" loads resources/scr/persoon.scr; a
  // name without a dot is kept whole.
  const std::string name(entryName.substr(0, entryName.rfind('.')));
  const fs::path path = SourceFolder("scr") / (name + ".scr");
  if (!fs::exists(path)) return std::nullopt;
  return ReadFile(path);
}

}  // namespace script_sources
