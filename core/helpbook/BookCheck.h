#pragma once
// The start's check of the help book, which the book's writer also holds what it writes to: the
// file read whole, its archive laid out as the writer lays one out (BookArchive.h), the entries'
// names and sizes within the shape's bounds before anything is unpacked, every entry unpacked,
// then the files held to the shape (ShapeCheck.h). A book it accepts is handed on as the check
// read it: the viewer reads those files and nothing else, never the file or its archive again.
#include <string>
#include <string_view>

#include "core/helpbook/ShapeCheck.h"

namespace helpbook {

// What the check finds.
enum class BookState {
  kAccepted,    // a book of the writer's shape: the viewer reads it
  kDamaged,     // no archive as the writer lays one out, or an entry that does not unpack whole
  kOtherShape,  // the writer's archive, but of files the writer does not write
};
struct BookVerdict {
  BookState state = BookState::kDamaged;
  ShapeVerdict shape;  // where and why, for kDamaged (kArchive) and kOtherShape
  BookFiles files;     // for kAccepted: the book's files, in the archive's order
};
BookVerdict CheckBook(std::string_view archive);

// The file's bytes, when it can be read and is no larger than a book may be; false otherwise.
[[nodiscard]] bool ReadBookFile(const std::string& path, std::string& bytes);

}  // namespace helpbook
