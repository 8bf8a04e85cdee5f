#pragma once
// An archive of the running application object as the form engine reads it: the entries of one
// key ("SCR" for the parser's inclusions, "PRT" for the print scripts), copied out of
// CAppl::GetResource (without the terminators) and released at once.
#include <optional>
#include <string>
#include <string_view>

#include "formengine/script/ScriptIncludeSource.h"

// The entry of the archive of the key; nothing without an application, archive or entry.
std::optional<std::string> ApplicationArchiveEntry(std::string_view name, std::string_view key);

class ApplicationArchiveSource final : public ScriptIncludeSource {
 public:
  explicit ApplicationArchiveSource(std::string key) : key_(std::move(key)) {}
  std::optional<std::string> LoadEntry(std::string_view entryName) override {
    return ApplicationArchiveEntry(entryName, key_);
  }

 private:
  std::string key_;
};
