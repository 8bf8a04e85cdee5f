/*
 * Finds the user's home, configuration and documents folders from environment variables, the
 * password database and user-dirs.dirs, and finds the executable's folder through /proc.
 * Environment values count only when they are absolute, and trailing slashes are dropped. The
 * documents folder falls back from its variable to the user-dirs entry, and then to Documents
 * under the home folder.
 */
#include "platform/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace {

std::optional<std::string> AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  if (!value || value[0] != '/') return std::nullopt;
  std::string text(value);
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// A value of user-dirs.dirs: XDG_DOCUMENTS_DIR="$HOME/Documenten". Only "$HOME/..." and
// absolute paths are meaningful; anything else is ignored.
std::optional<std::string> UserDirsEntry(const std::string& configFolder, std::string_view key,
                                         const std::string& home) {
  std::ifstream in(configFolder + "/user-dirs.dirs");
  std::string line;
  // The first line with the key and a quoted path that starts with "$HOME" or "/" is used; a line
  // in any other form is skipped, and the search goes on.
  while (std::getline(in, line)) {
    std::string_view view(line);
    while (!view.empty() && (view.front() == ' ' || view.front() == '\t')) view.remove_prefix(1);
    if (!view.starts_with(key)) continue;
    view.remove_prefix(key.size());
    if (view.empty() || view.front() != '=') continue;
    view.remove_prefix(1);
    if (view.size() < 2 || view.front() != '"') continue;
    const auto close = view.find('"', 1);
    if (close == std::string_view::npos) continue;
    std::string_view path = view.substr(1, close - 1);
    std::string result;
    if (path.starts_with("$HOME")) {
      // The five characters of "$HOME" are replaced by the home folder, so "$HOME/Docs" gives the
      // home folder followed by "/Docs".
      result = home + std::string(path.substr(5));
    } else if (path.starts_with("/")) {
      result = std::string(path);
    } else {
      continue;
    }
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    // A documents folder equal to the home folder means "not set" to the desktop.
    if (result == home) return std::nullopt;
    return result;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> UserHomeFolder() {
  if (auto home = AbsoluteEnv("HOME")) return home;
  // The reentrant lookup writes the entry's strings into this caller-owned buffer.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* result = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
      result->pw_dir && result->pw_dir[0] == '/')
    return std::string(result->pw_dir);
  return std::nullopt;
}

std::optional<std::string> UserConfigFolder() {
  if (auto config = AbsoluteEnv("XDG_CONFIG_HOME")) return config;
  const auto home = UserHomeFolder();
  if (!home) return std::nullopt;
  return *home + "/.config";
}

std::optional<std::string> UserDocumentsFolder() {
  if (auto documents = AbsoluteEnv("XDG_DOCUMENTS_DIR")) return documents;
  const auto home = UserHomeFolder();
  if (!home) return std::nullopt;
  // user-dirs.dirs is looked for in the configuration folder, which XDG_CONFIG_HOME may already
  // have moved.
  if (const auto config = UserConfigFolder())
    if (auto entry = UserDirsEntry(*config, "XDG_DOCUMENTS_DIR", *home)) return entry;
  return *home + "/Documents";
}

std::optional<std::string> ExecutableFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::nullopt;
  std::string folder = exe.parent_path().string();
  // A binary in the root folder already has "/" as its folder, so the separator is only added when
  // it is missing.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}
