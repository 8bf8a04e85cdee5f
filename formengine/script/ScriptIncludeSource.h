#pragma once
// Where "#include NAME" finds the entry it reads: the screens archive in the program, a map in
// tests. The parser asks for NAME + ".SCR".
#include <optional>
#include <string>
#include <string_view>

class ScriptIncludeSource {
 public:
  virtual ~ScriptIncludeSource() = default;
  // The entry's text (Windows-1252), or nothing when there is no such entry.
  virtual std::optional<std::string> LoadEntry(std::string_view entryName) = 0;
};
