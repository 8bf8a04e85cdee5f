#pragma once
// The shipped scripts as the source folder holds them, read as tools/scripttree reads them for
// the golden listings: a file's bytes, the files of a kind, and "#include NAME" from the folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formengine/parser/ScriptParse.h"
#include "formengine/script/ScriptIncludeSource.h"

namespace script_sources {

// resources/<kind> of the source tree.
std::filesystem::path SourceFolder(std::string_view kind);
std::string ReadFile(const std::filesystem::path& path);
// The names of the files of a source folder with the extension, without it, sorted.
std::vector<std::string> Stems(std::string_view kind, std::string_view extension);

// "#include NAME" from the source folder's scripts, while it lives.
class FolderIncludes final : public ScriptIncludeSource {
 public:
  FolderIncludes() { SetScriptIncludeSource(this); }
  ~FolderIncludes() override { SetScriptIncludeSource(nullptr); }
  FolderIncludes(const FolderIncludes&) = delete;
  FolderIncludes& operator=(const FolderIncludes&) = delete;

  std::optional<std::string> LoadEntry(std::string_view entryName) override;
};

}  // namespace script_sources
