// Builds the program's data files from their source form:
//
//   datafiles folder  <source folder> <resource folder> <product code> <year> [<kind>=<folder>...]
//       every archive of the data-file table from <source>/<extension>/ (one entry per file,
//       named after it), and the amounts file from <source>/bdr/bedragen.txt; an archive also
//       takes the files of the folders given for its kind ("gui=build/guiart": the pictures
//       drawn at build time). A name given twice is an error.
//   datafiles archive <archive> <label> <file>...
//       one archive with the given label (use "" to take the label from nothing: no label)
//   datafiles amounts <source text> <amounts file> <product code> <year>
//   datafiles list    <archive>
//
// Every file written is read back with the program's own reader before the tool succeeds.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/data/ArchiveFormat.h"
#include "core/data/DataFileKinds.h"
#include "core/data/FileVersion.h"
#include "core/data/Repository.h"
#include "core/data/TaxParameters.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
  std::fputs(
      "usage: datafiles folder <source> <resource folder> <product code> <year> "
      "[<kind>=<folder>...]\n"
      "       datafiles archive <archive> <label> <file>...\n"
      "       datafiles amounts <source text> <amounts file> <product code> <year>\n"
      "       datafiles list <archive>\n",
      stderr);
  return 2;
}

int Error(const std::string& text) {
  std::fprintf(stderr, "datafiles: %s\n", text.c_str());
  return 1;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes through a temporary file, so that a failed run never leaves half a file behind.
bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& data) {
  const fs::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(data.data()),
                   static_cast<std::streamsize>(data.size())))
      return false;
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  return !ec;
}

// The files of a source folder in name order; hidden files (".gitkeep") are left out.
std::vector<fs::path> SourceFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file() && it->path().filename().string().front() != '.')
      files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

int WriteArchive(const fs::path& out, const std::string& label,
                 const std::vector<fs::path>& files) {
  std::vector<archive::EntrySource> entries;
  for (const auto& file : files) {
    auto content = ReadFile(file);
    if (!content) return Error("cannot read " + file.string());
    entries.push_back({file.filename().string(), std::move(*content)});
  }
  std::string why;
  const auto image = archive::BuildArchive(
      label, entries, archive::ArchiveKeys::Same(archive::KeyForToday()), &why);
  if (!image) return Error(out.string() + ": " + why);
  if (!WriteFile(out, *image)) return Error("cannot write " + out.string());
  // Read back with the program's reader (a damaged result ends the tool with exit code 1).
  const auto check = CArchiveRepos::Construct(out.string(), label);
  if (!check || check->Count() != entries.size())
    return Error("archive does not read back: " + out.string());
  for (const auto& entry : entries)
    if (check->EntryContent(entry.name) != entry.content)
      return Error("entry does not read back: " + entry.name);
  return 0;
}

int WriteAmounts(const fs::path& source, const fs::path& out, const std::string& header) {
  const auto text = ReadFile(source);
  if (!text) return Error("cannot read " + source.string());
  TaxParameters record;
  std::string why;
  if (!ParseTaxParametersSource(*text, record, &why)) return Error(source.string() + ": " + why);
  if (!WriteFile(out, EncodeAmountsFile(header, record)))
    return Error("cannot write " + out.string());
  TaxParameters check;
  if (!ControleerResourceVersie(out.string(), header, check) ||
      !std::equal(check.Bytes().begin(), check.Bytes().end(), record.Bytes().begin()))
    return Error("amounts file does not read back: " + out.string());
  return 0;
}

std::optional<int> ParseYear(const std::string& text) {
  try {
    const int year = std::stoi(text);
    return year >= 1900 && year <= 9999 ? std::optional<int>(year) : std::nullopt;
  } catch (...) {
    return std::nullopt;
  }
}

// Folders that add files to an archive, by the archive's source sub-folder ("gui").
using ExtraFolders = std::multimap<std::string, fs::path>;

int BuildFolder(const fs::path& source, const fs::path& folder, const std::string& product,
                int year, const ExtraFolders& extras) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return Error("cannot create " + folder.string());
  const FixedDataFileContext context(product, year, folder.string() + "/");
  for (const auto& kind : kDataFileKinds) {
    if (kind.archiveKey.empty()) continue;
    const auto file = MakeFileVersion(context, kind);
    std::string sub(kind.extension);
    std::transform(sub.begin(), sub.end(), sub.begin(),
                   [](char c) { return static_cast<char>(std::tolower(c)); });
    std::vector<fs::path> files = SourceFiles(source / sub);
    const auto [from, to] = extras.equal_range(sub);
    for (auto it = from; it != to; ++it) {
      const auto more = SourceFiles(it->second);
      files.insert(files.end(), more.begin(), more.end());
    }
    // The archive finds its entries regardless of case: so are names compared here.
    std::set<std::string> names;
    for (const auto& file : files) {
      std::string name = file.filename().string();
      std::transform(name.begin(), name.end(), name.begin(),
                     [](char c) { return static_cast<char>(std::tolower(c)); });
      if (!names.insert(name).second)
        return Error("two files named " + file.filename().string() + " for " + sub);
    }
    if (const int rc = WriteArchive(folder / file->FileName(), file->HeaderText(), files); rc != 0)
      return rc;
  }
  const auto amounts = MakeFileVersion(context, DataFileKindOf(DataFile::kAmounts));
  if (const int rc = WriteAmounts(source / "bdr" / "bedragen.txt", folder / amounts->FileName(),
                                  amounts->HeaderText());
      rc != 0)
    return rc;
  std::ofstream(folder / ".built") << product << year << "\n";
  return 0;
}

int List(const fs::path& path) {
  const auto archive = CArchiveRepos::Construct(path.string(), "");
  if (!archive) return 1;
  std::printf("label: %.*s\n", static_cast<int>(archive->Label().find('\r')),
              archive->Label().c_str());
  for (std::size_t i = 0; i < archive->Count(); ++i) {
    const RepositoryEntry* row = archive->GetIndexEntry(i);
    std::printf("%-40s %10u %10u\n", row->name.c_str(), row->size, row->offset);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string& command = args[0];
  if (command == "folder" && args.size() >= 5) {
    const auto year = ParseYear(args[4]);
    if (!year || args[3].size() != 2) return Usage();
    ExtraFolders extras;
    for (std::size_t i = 5; i < args.size(); ++i) {
      const auto equals = args[i].find('=');
      if (equals == std::string::npos || equals == 0) return Usage();
      extras.emplace(args[i].substr(0, equals), args[i].substr(equals + 1));
    }
    return BuildFolder(args[1], args[2], args[3], *year, extras);
  }
  if (command == "archive" && args.size() >= 3) {
    std::vector<fs::path> files(args.begin() + 3, args.end());
    return WriteArchive(args[1], args[2], files);
  }
  if (command == "amounts" && args.size() == 5) {
    const auto year = ParseYear(args[4]);
    if (!year || args[3].size() != 2) return Usage();
    return WriteAmounts(
        args[1], args[2],
        MakeHeaderText(DataFileKindOf(DataFile::kAmounts).description, args[3], *year));
  }
  if (command == "list" && args.size() == 2) return List(args[1]);
  return Usage();
}
