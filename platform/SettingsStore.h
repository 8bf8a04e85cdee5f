#pragma once
// The per-user settings of the program: the values that live in the Windows registry under
// "Software\Cijnshuis\<program>\<section>". Here they live in one plain text file per program,
//
//   $XDG_CONFIG_HOME/Cijnshuis/<program>/settings.ini
//
// ($HOME/.config when XDG_CONFIG_HOME is unset, empty or relative). The folders are found
// case-insensitively, as Windows finds registry keys.
//
// File format, lines ending in "\n":
//   [section]      opens a section
//   name=value     a value of the open section: the name runs to the first '=', the value is
//                  every byte after it up to the line end (any byte but "\n"), kept as it is:
//                  the program's Windows-1252 text
//   ; or #         at the start of a line: a comment
// Blanks around section names and names are ignored; other lines are ignored. Sections and
// names match case-insensitively (Windows-1252 letters), as registry keys and value names do;
// the first match wins.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of one settings file. Setting a value keeps every other line, comments included.
class SettingsText {
 public:
  SettingsText() = default;
  explicit SettingsText(std::string_view text);

  // The value, or nothing when the section or the name is absent.
  std::optional<std::string> Find(std::string_view section, std::string_view name) const;

  // Sets the value (replacing the first match, else adding it to the section, else adding the
  // section at the end). False, with nothing changed, when the format cannot hold it: a section
  // that is empty or holds "\n" or ']', a name that holds "\n" or '=' or begins with '[', ';' or
  // '#', blanks around either, or a value that holds "\n".
  [[nodiscard]] bool Set(std::string_view section, std::string_view name, std::string_view value);

  // The file text: every line ended by "\n".
  std::string Text() const;

 private:
  std::vector<std::string> lines_;
};

// One settings file.
class SettingsStore {
 public:
  explicit SettingsStore(std::filesystem::path file);

  // The settings file of a program, or nothing when the program name is not a plain file name
  // or no configuration folder is known. The file need not exist.
  static std::optional<SettingsStore> ForProgram(std::string_view programName);

  const std::filesystem::path& File() const { return file_; }

  // The value, or nothing when the file or the value is absent or the file cannot be read.
  std::optional<std::string> Read(std::string_view section, std::string_view name) const;

  // Writes one value. The file is replaced atomically (a temporary file in the same folder,
  // renamed over it), so a reader sees the old or the new file, never a part. The folders are
  // created when missing. False when the value cannot be stored (see SettingsText::Set) or the
  // file cannot be read or written; the old file then stays as it was.
  [[nodiscard]] bool Write(std::string_view section, std::string_view name,
                           std::string_view value) const;

 private:
  std::filesystem::path file_;
};

// The value `name` of `section` in the settings of a program (its file name without
// extension); the default when it is absent or empty, or when the program name is no plain
// file name.
std::string ReadRegistrySetting(std::string_view programName, std::string_view section,
                                std::string_view name, std::string_view defaultValue);

// Stores a value in a program's settings (installation and tests); false when it could not.
[[nodiscard]] bool WriteRegistrySetting(std::string_view programName, std::string_view section,
                                        std::string_view name, std::string_view value);
