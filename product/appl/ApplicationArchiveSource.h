#pragma once
// An archive of an application object as the form engine reads it: the entries of one key ("SCR"
// for the parser's inclusions, "PRT" for the print scripts), copied out of CAppl::GetResource
// (without the terminators) and released at once.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "formengine/script/ScriptIncludeSource.h"

class CAppl;

// The entry of the object's archive of the key; nothing without that archive or entry.
std::optional<std::string> ApplicationArchiveEntry(CAppl& application, std::string_view name,
                                                   std::string_view key);

// Wired once per process, before the first application object: it reads the object the
// composition root's getter answers when asked (nothing while there is none).
class ApplicationArchiveSource final : public ScriptIncludeSource {
 public:
  using ApplicationGetter = std::function<CAppl*()>;

  ApplicationArchiveSource(std::string key, ApplicationGetter application)
      : key_(std::move(key)), application_(std::move(application)) {}
  std::optional<std::string> LoadEntry(std::string_view entryName) override;

 private:
  std::string key_;
  ApplicationGetter application_;
};
