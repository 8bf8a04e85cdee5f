/*
 * Builds the names, header texts and full paths of the data files from a DataFileContext. A
 * CFileVersion keeps its four texts and builds the file name and header text on first call. It
 * keeps them until Set clears them. FullPath joins the context's folder for the file's class with
 * the name and prefers the spelling of an existing file. CPrevApplicationDataFileVersion uses its
 * own type code and year in place of the context's, and MakeFileVersion picks the class for one
 * table row by its folder.
 */
#include "core/data/FileVersion.h"

#include <cstdio>

#include "core/util/Files.h"

namespace {

// Only ASCII letters change; every other byte is kept.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return text;
}

std::string Year4(int year) {
  char text[16];
  // Pads to four digits: 2013 gives "2013" and 7 gives "0007".
  std::snprintf(text, sizeof text, "%04d", year);
  return text;
}

std::string WithDot(std::string_view extension) {
  // An empty extension stays empty, so a name without one gets no trailing dot.
  return extension.empty() ? std::string() : "." + std::string(extension);
}

}  // namespace

std::string TypeCodeLetters(std::uint16_t code) {
  // High byte first, so 0x5852 gives "XR".
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

std::uint16_t TypeCodeOf(std::string_view letters) {
  // Fewer than two letters give 0, and letters past the second are ignored.
  if (letters.size() < 2) return 0;
  return static_cast<std::uint16_t>((static_cast<unsigned char>(letters[0]) << 8) |
                                    static_cast<unsigned char>(letters[1]));
}

std::string MakeHeaderText(std::string_view description, std::string_view productCode, int year) {
  std::string text(description);
  text += ' ';
  text += productCode;
  // The year follows the code with no blank, as in "Schermen XR2013".
  text += Year4(year);
  text += "\r\n\x1a";
  return text;
}

FixedDataFileContext::FixedDataFileContext(std::string productCode, int taxYear, std::string folder)
    : productCode_(std::move(productCode)), taxYear_(taxYear), folder_(std::move(folder)) {}

std::uint16_t FixedDataFileContext::DocumentTypeCode() const { return TypeCodeOf(productCode_); }

std::string FixedDataFileContext::Folder(FileFolder folder) const {
  const auto& specific = folders_[static_cast<int>(folder)];
  // A folder set for this one class wins over the common folder.
  return specific ? *specific : folder_;
}

void FixedDataFileContext::SetFolder(FileFolder which, std::string folder) {
  folders_[static_cast<int>(which)] = std::move(folder);
}

CFileVersion::CFileVersion(const DataFileContext& context, FileFolder folder,
                           std::string_view prefix, std::string_view namePart,
                           std::string_view extension, std::string_view description)
    : context_(context), folder_(folder) {
  Set(prefix, namePart, extension, description);
}

void CFileVersion::Set(std::string_view prefix, std::string_view namePart,
                       std::string_view extension, std::string_view description) {
  prefix_ = prefix;
  namePart_ = namePart;
  extension_ = WithDot(extension);
  description_ = description;
  // Clearing both caches makes the next FileName and HeaderText calls rebuild from the new texts.
  fileName_.reset();
  headerText_.reset();
}

const std::string& CFileVersion::FileName() const {
  // An empty prefix, code 0x5852, year 2013 and extension ".SCR" give "xr2013.scr", since the
  // whole name is lower-cased. Later changes to the context are not seen until Set clears the
  // cache.
  if (!fileName_)
    fileName_ = Lower(prefix_ + TypeCodeLetters(context_.DocumentTypeCode()) +
                      Year4(context_.TaxYear()) + namePart_ + extension_);
  return *fileName_;
}

const std::string& CFileVersion::HeaderText() const {
  if (!headerText_)
    headerText_ = MakeHeaderText(description_, context_.ProductCode(), context_.TaxYear());
  return *headerText_;
}

std::string CFileVersion::FullPath() const {
  const std::string path = context_.Folder(folder_) + FileName();
  const auto existing = FindFileNoCase(path);
  // Falls back to the built path when no file matches.
  return existing ? existing->string() : path;
}

bool CFileVersion::Exists() const { return FileExists(FullPath()); }

std::string CFileVersion::ExtensionWithoutDot() const {
  // Drops the dot that WithDot added.
  return extension_.empty() ? std::string() : extension_.substr(1);
}

CPrevApplicationDataFileVersion::CPrevApplicationDataFileVersion(const DataFileContext& c,
                                                                 std::uint16_t documentTypeCode,
                                                                 int year)
    : CFileVersion(c, FileFolder::kAppData, "", "", "DAT", "Programmadata"),
      typeCode_(documentTypeCode),
      year_(year),
      letters_(TypeCodeLetters(documentTypeCode)) {}

const std::string& CPrevApplicationDataFileVersion::FileName() const {
  // These caches are this class's own members, so Set in the base clears only the base's caches.
  if (!fileName_) fileName_ = Lower(letters_ + Year4(year_) + Extension());
  return *fileName_;
}

const std::string& CPrevApplicationDataFileVersion::HeaderText() const {
  if (!headerText_) headerText_ = MakeHeaderText(Description(), letters_, year_);
  return *headerText_;
}

std::unique_ptr<CFileVersion> MakeFileVersion(const DataFileContext& context,
                                              const DataFileKind& kind) {
  // The prefix is always empty, and the folder alone picks the class.
  switch (kind.folder) {
    case FileFolder::kProgram:
      return std::make_unique<CBinFileVersion>(context, "", kind.namePart, kind.extension,
                                               kind.description);
    case FileFolder::kResource:
      return std::make_unique<CResFileVersion>(context, "", kind.namePart, kind.extension,
                                               kind.description);
    case FileFolder::kData:
      return std::make_unique<CDatFileVersion>(context, "", kind.namePart, kind.extension,
                                               kind.description);
    case FileFolder::kAppData:
      return std::make_unique<CApplicationDataFileVersion>(context, "", kind.namePart,
                                                           kind.extension, kind.description);
  }
  // Reached only for a folder value outside the four enumerators.
  return nullptr;
}
