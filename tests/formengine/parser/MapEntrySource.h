#pragma once
// Script inclusions served from a map of entry names to texts, for the parser's tests.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "formengine/script/ScriptIncludeSource.h"

class MapEntrySource final : public ScriptIncludeSource {
 public:
  std::optional<std::string> LoadEntry(std::string_view entryName) override {
    const auto found = entries.find(std::string(entryName));
    if (found == entries.end()) return std::nullopt;
    return found->second;
  }
  std::map<std::string, std::string> entries;
};
