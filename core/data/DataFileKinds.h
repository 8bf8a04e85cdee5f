#pragma once
// The table of the program's data files: which files exist, in which folder each lives, the
// description that makes its header text and, for the resource archives, the key under which
// the archive is opened. The application object builds its file descriptions from it, the
// resource-folder builder writes every archive and the amounts file from it.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class FileFolder : std::uint8_t {
  kProgram,   // the folder of the executable
  kResource,  // the resource folder (the program folder in an installation)
  kData,      // the user's data folder
  kAppData,   // the per-user application-data folder
};

enum class DataFile : std::uint8_t {
  kProgram,
  kResourceArchive,
  kHelp,
  kProductFile,
  kMessageTemplateFile,
  kProgramSettings,
  kExplanations,
  kScreens,
  kMessages,
  kPrintLayouts,
  kMessageTemplates,
  kCertificate,
  kAmounts,
  kConnectionSettings,
};

struct DataFileKind {
  DataFile id;
  FileFolder folder;
  std::string_view extension;    // without the dot, as the installation spells it
  std::string_view description;  // first part of the header text
  std::string_view namePart;     // follows the year in the file name
  std::string_view archiveKey;   // empty for files that are not archives
};

// In the order of the application object's table. The product file's extension and description
// are the product's (see the product layer); they are empty here.
inline constexpr std::array<DataFileKind, 14> kDataFileKinds = {{
    {DataFile::kProgram, FileFolder::kProgram, "EXE", "", "", ""},
    {DataFile::kResourceArchive, FileFolder::kResource, "GUI", "Resource", "", "GUI"},
    {DataFile::kHelp, FileFolder::kResource, "HTB", "Hulp", "", ""},
    {DataFile::kProductFile, FileFolder::kData, "", "", "", ""},
    {DataFile::kMessageTemplateFile, FileFolder::kData, "", "", "", ""},
    {DataFile::kProgramSettings, FileFolder::kAppData, "DAT", "Programmadata", "", ""},
    {DataFile::kExplanations, FileFolder::kResource, "TOP", "Toelichting", "", "TOP"},
    {DataFile::kScreens, FileFolder::kResource, "SCR", "Schermen", "", "SCR"},
    {DataFile::kMessages, FileFolder::kResource, "MLD", "Meldingen", "", "MLD"},
    {DataFile::kPrintLayouts, FileFolder::kResource, "PFR", "Print", "", "PRT"},
    {DataFile::kMessageTemplates, FileFolder::kResource, "EFR", "Edifact", "", "EFR"},
    {DataFile::kCertificate, FileFolder::kResource, "PEM", "", "", ""},
    {DataFile::kAmounts, FileFolder::kResource, "BDR", "Bedragen", "", ""},
    {DataFile::kConnectionSettings, FileFolder::kResource, "CFG", "", "D", ""},
}};

constexpr const DataFileKind& DataFileKindOf(DataFile id) {
  for (const auto& kind : kDataFileKinds)
    if (kind.id == id) return kind;
  return kDataFileKinds[0];
}

// The archive keys in the order of the open archives of the application.
inline constexpr std::array<std::string_view, 6> kArchiveKeys = {"SCR", "MLD", "EFR",
                                                                 "PRT", "TOP", "GUI"};

// The data-file row of an archive key; nothing for an unknown key.
constexpr std::optional<DataFileKind> ArchiveKindOf(std::string_view key) {
  for (const auto& kind : kDataFileKinds)
    if (!kind.archiveKey.empty() && kind.archiveKey == key) return kind;
  return std::nullopt;
}
