/*
 * Checks an archive in stages, any of which stops it: ReadArchive for the layout, CheckEntries on
 * the listed names and unpacked sizes, UnpackEntry for each entry, then CheckShape on the files.
 * Layout and unpacking failures give kDamaged with a kArchive fault; shape failures give
 * kOtherShape with the shape's own verdict.
 */
#include "core/helpbook/BookCheck.h"

#include <array>
#include <fstream>
#include <utility>
#include <vector>

#include "core/helpbook/BookArchive.h"

namespace helpbook {

namespace {

// An empty file name marks a fault of the archive as a whole.
BookVerdict Damaged(std::string_view file, std::string why) {
  return {BookState::kDamaged, {ShapeFault::kArchive, std::string(file), std::move(why)}, {}};
}

}  // namespace

BookVerdict CheckBook(std::string_view archive) {
  std::vector<ArchiveEntry> entries;
  std::string why;
  if (!ReadArchive(archive, entries, why)) return Damaged({}, std::move(why));
  // The names and sizes first: nothing larger than the book's bounds is unpacked.
  std::vector<ListedEntry> listed;
  for (const ArchiveEntry& entry : entries) listed.push_back({entry.name, entry.size});
  if (ShapeVerdict shape = CheckEntries(listed); !shape.Accepted())
    return {BookState::kOtherShape, std::move(shape), {}};
  BookFiles files;
  for (const ArchiveEntry& entry : entries) {
    std::string content;
    if (!UnpackEntry(archive, entry, content))
      return Damaged(entry.name, "does not unpack to its size and checksum");
    files.emplace_back(entry.name, std::move(content));
  }
  if (ShapeVerdict shape = CheckShape(files); !shape.Accepted())
    return {BookState::kOtherShape, std::move(shape), {}};
  return {BookState::kAccepted, {}, std::move(files)};
}

bool ReadBookFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  if (path.empty()) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::array<char, 1 << 16> block{};
  // The last, partial block fails the read, but gcount still holds its bytes, so the loop takes
  // them once more.
  while (file.read(block.data(), block.size()) || file.gcount() > 0) {
    bytes.append(block.data(), static_cast<std::size_t>(file.gcount()));
    if (bytes.size() > kLargestBook) return false;
  }
  return !file.bad();
}

}  // namespace helpbook
