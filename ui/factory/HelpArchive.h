#pragma once
// The help book's archive as the program reads it before the library's reader gets it: the zip
// directory and local headers checked against each other, every entry unpacked whole, and the
// files then held to the shape the book's writer gives them (core/helpbook). A book of
// another shape is refused, whatever the library's reader would make of it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/helpbook/ShapeCheck.h"

// One entry of the book's archive as its directory lists it.
struct BookEntry {
  std::string name;
  std::uint16_t method = 0;  // 0 stored, 8 deflated
  std::uint32_t checksum = 0;
  std::uint32_t packedSize = 0;
  std::uint32_t size = 0;
  std::size_t data = 0;  // where its bytes start in the archive
};

// The entries of a zip archive whose directory and local headers hold together: the directory's
// end record closes the file, every entry it lists has its local header (same name, method,
// checksum and sizes, or those after its data where the header says they follow it) and its data
// inside the file before the directory, stored or deflated, not encrypted, on one disk, the file no
// larger than a book may be. Nothing (and false) for anything else. The sizes the entries claim
// are the book's shape's to bound, before any entry is unpacked.
[[nodiscard]] bool ReadBookDirectory(std::string_view archive, std::vector<BookEntry>& entries);
// The entry's bytes unpacked, when they unpack to its size and checksum; false otherwise. It takes
// as much memory as the entry claims.
[[nodiscard]] bool ReadBookEntry(std::string_view archive, const BookEntry& entry,
                                 std::string& content);

// What the check finds.
enum class BookState {
  kAccepted,    // a book of the writer's shape: the viewer reads it
  kDamaged,     // no whole archive, or an entry that does not unpack to its size and checksum
  kOtherShape,  // a whole archive, but no book the writer writes (the verdict says where)
};
struct BookVerdict {
  BookState state = BookState::kDamaged;
  helpbook::ShapeVerdict shape;  // for kOtherShape
};
// Reads the whole book: its directory, the entries' names and sizes within the shape's bounds
// (before anything is unpacked), every entry unpacked, then the shape of its files.
BookVerdict CheckBook(std::string_view archive);

// The file's bytes, when it can be read and is no larger than a book may be; false otherwise.
[[nodiscard]] bool ReadBookFile(const std::string& path, std::string& bytes);
