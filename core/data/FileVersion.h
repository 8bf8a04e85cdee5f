#pragma once
// How the name, folder and header text of each data file are made. Names are built from a
// prefix, the two letters of the product's document type code, the tax year ("%04d"), a name
// part and the extension, in lower case (xr2013.scr); header texts from the description, a
// blank, the product code and the year, then CR LF and the byte 0x1A ("Schermen XR2013\r\n\x1a").
// Both are built on first use and kept until Set changes the description.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/DataFileKinds.h"

// What the names and folders are made of; the application object implements it, tools and
// tests use FixedDataFileContext.
class DataFileContext {
 public:
  virtual ~DataFileContext() = default;
  virtual std::string ProductCode() const = 0;         // "XR"
  virtual std::uint16_t DocumentTypeCode() const = 0;  // 0x5852: first letter in the high byte
  virtual int TaxYear() const = 0;
  // The folder of a class of files, ending in a path separator (or empty: the current folder).
  virtual std::string Folder(FileFolder folder) const = 0;
};

class FixedDataFileContext : public DataFileContext {
 public:
  FixedDataFileContext(std::string productCode, int taxYear, std::string folder = {});

  std::string ProductCode() const override { return productCode_; }
  std::uint16_t DocumentTypeCode() const override;
  int TaxYear() const override { return taxYear_; }
  std::string Folder(FileFolder folder) const override;

  void SetProductCode(std::string code) { productCode_ = std::move(code); }
  void SetTaxYear(int year) { taxYear_ = year; }
  // One folder for every class, or a folder for one class.
  void SetFolder(std::string folder) { folder_ = std::move(folder); }
  void SetFolder(FileFolder which, std::string folder);

 private:
  std::string productCode_;
  int taxYear_;
  std::string folder_;
  std::optional<std::string> folders_[4];
};

// The two letters of a document type code, high byte first ("XR" for 0x5852).
std::string TypeCodeLetters(std::uint16_t documentTypeCode);

// The document type code of two letters.
std::uint16_t TypeCodeOf(std::string_view letters);

// "<description> <product code><year>\r\n\x1a".
std::string MakeHeaderText(std::string_view description, std::string_view productCode, int year);

class CFileVersion {
 public:
  // The extension is given without its dot; it is kept with one (".scr") unless it is empty.
  CFileVersion(const DataFileContext& context, FileFolder folder, std::string_view prefix,
               std::string_view namePart, std::string_view extension, std::string_view description);
  virtual ~CFileVersion() = default;

  // Stores the four texts and forgets the kept file name and header text.
  void Set(std::string_view prefix, std::string_view namePart, std::string_view extension,
           std::string_view description);

  // The kept file name, built on first use.
  virtual const std::string& FileName() const;
  // The folder of the class followed by the file name (the existing file's own spelling when
  // a file matches case-insensitively).
  virtual std::string FullPath() const;
  // The kept header text, built on first use.
  virtual const std::string& HeaderText() const;
  // Whether a file exists at the full path.
  [[nodiscard, gnu::warn_unused_result]] virtual bool Exists() const;

  const std::string& Prefix() const { return prefix_; }
  const std::string& NamePart() const { return namePart_; }
  const std::string& Extension() const { return extension_; }  // with its dot, or empty
  std::string ExtensionWithoutDot() const;
  const std::string& Description() const { return description_; }
  FileFolder Folder() const { return folder_; }

 protected:
  const DataFileContext& context_;

 private:
  FileFolder folder_;
  std::string prefix_;
  std::string namePart_;
  std::string extension_;
  std::string description_;
  mutable std::optional<std::string> fileName_;
  mutable std::optional<std::string> headerText_;
};

// A file of one folder class; the class decides the folder of the full path.
template <FileFolder kFolder>
class FolderFileVersion : public CFileVersion {
 public:
  FolderFileVersion(const DataFileContext& c, std::string_view prefix, std::string_view namePart,
                    std::string_view extension, std::string_view description)
      : CFileVersion(c, kFolder, prefix, namePart, extension, description) {}
};

using CBinFileVersion = FolderFileVersion<FileFolder::kProgram>;              // program folder
using CResFileVersion = FolderFileVersion<FileFolder::kResource>;             // resource folder
using CDatFileVersion = FolderFileVersion<FileFolder::kData>;                 // data folder
using CApplicationDataFileVersion = FolderFileVersion<FileFolder::kAppData>;  // application data

// The program-settings file of another product or year ("ib2012.dat"), for finding earlier
// files: named and headed with its own type code and year instead of the application's.
class CPrevApplicationDataFileVersion : public CFileVersion {
 public:
  CPrevApplicationDataFileVersion(const DataFileContext& c, std::uint16_t documentTypeCode,
                                  int year);

  const std::string& FileName() const override;
  const std::string& HeaderText() const override;
  std::uint16_t DocumentTypeCode() const { return typeCode_; }
  int Year() const { return year_; }

 private:
  std::uint16_t typeCode_;
  int year_;
  std::string letters_;
  mutable std::optional<std::string> fileName_;
  mutable std::optional<std::string> headerText_;
};

// The file description of one row of the data-file table, of the class its folder decides.
std::unique_ptr<CFileVersion> MakeFileVersion(const DataFileContext& context,
                                              const DataFileKind& kind);
