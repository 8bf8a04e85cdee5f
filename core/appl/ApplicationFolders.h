#pragma once
// The program's folders: where it is installed and reads its resources, the user's data folder
// (the default below the user's documents, the folder the user chose, or the setting of an edition
// with a shared folder), the per-user application-data folder, and the companion program's folder.
// The application object owns one; it is the model's DataFolders.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/components/ModelHost.h"
#include "core/data/DataFileKinds.h"
#include "core/data/ProgramIdentity.h"

// Longest data or application-data folder the program accepts (characters, separator included).
inline constexpr std::size_t kMaxFolderLength = 235;

class ApplicationFolders final : public DataFolders {
 public:
  // The identity names the default data folder; `usesSetting` tells whether the data folder comes
  // from the program's setting instead (asked each time the folder is determined).
  ApplicationFolders(const ProgramIdentity& identity, std::function<bool()> usesSetting);

  // Stores the folder with a path separator appended when it does not end in one.
  void SetProgramFolder(std::string_view folder);
  const std::string& ProgramFolder() const { return programFolder_; }
  // The resources are read beside the program; the setting is kept under the program's name.
  void SetResourceFolder(std::string folder, std::string settingsName);
  const std::string& ResourceFolder() const { return resourceFolder_; }
  // The folder of a class of files, ending in a separator.
  std::string Folder(FileFolder folder) const;

  // Determines the data folder: the setting, the chosen folder (`chosen` in place of the stored
  // one), or the default, which is made when missing. False with the explaining message queued.
  [[nodiscard]] bool DetermineDataFolder(std::optional<std::string_view> chosen = std::nullopt);
  // The per-user application-data folder, determined (and created) on first use; empty after a
  // failure, which is then queued.
  const std::string& AppDataFolder() const;
  // Stores the chosen folder as the program settings hold it (no determination).
  void SetChosenDataFolderValue(bool chosen, std::string_view folder);

  // --- DataFolders ----------------------------------------------------------------------------
  const std::string& GetDataFolder() const override { return dataFolder_; }
  [[nodiscard, gnu::warn_unused_result]] bool HasChosenDataFolder() const override {
    return chosenDataFolderFlag_;
  }
  const std::string& GetChosenDataFolderText() const override { return chosenDataFolder_; }
  // Stores the chosen folder, sets the flag and determines the data folder again.
  [[nodiscard, gnu::warn_unused_result]] bool SetChosenDataFolder(std::string_view folder) override;
  [[nodiscard, gnu::warn_unused_result]] bool HasCompanionFolder() const override {
    return companionFolderFlag_;
  }
  const std::string& GetCompanionFolder() const override { return companionFolder_; }
  // Stores the companion-program folder with a backslash appended when non-empty and missing.
  void SetCompanionFolder(std::string_view folder) override;

 private:
  std::string MakeDefaultDataFolder() const;
  [[nodiscard]] bool DetermineAppDataFolder() const;

  const ProgramIdentity& identity_;
  std::function<bool()> usesSetting_;
  std::string programFolder_;
  std::string settingsName_;  // the program's file name without extension
  std::string resourceFolder_;
  std::string dataFolder_;
  mutable std::string appDataFolder_;
  mutable bool appDataFolderTried_ = false;
  bool chosenDataFolderFlag_ = false;
  std::string chosenDataFolder_;
  bool companionFolderFlag_ = false;
  std::string companionFolder_;
};
