#pragma once
// The per-user folders the program places its files in, found as the desktop does on Linux:
//   documents:  $XDG_DOCUMENTS_DIR, else its line in $XDG_CONFIG_HOME/user-dirs.dirs, else
//               $HOME/Documents
//   config:     $XDG_CONFIG_HOME (absolute), else $HOME/.config
// Each answers the folder without a trailing separator, or nothing when no home folder is
// known.
#include <optional>
#include <string>

std::optional<std::string> UserDocumentsFolder();
std::optional<std::string> UserConfigFolder();
std::optional<std::string> UserHomeFolder();

// The folder of the running executable, ending in '/'; nothing when it cannot be found.
std::optional<std::string> ExecutableFolder();
