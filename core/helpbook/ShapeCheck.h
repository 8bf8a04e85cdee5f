#pragma once
// Whether a help book's files have the shape the writer gives them (BookShape.h), whatever
// another reader would make of them. The writer checks what it wrote with it, the program checks
// the book it is given: a book the writer could write is accepted, every other book is not.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/helpbook/BookShape.h"

namespace helpbook {

// The first rule a book breaks.
enum class ShapeFault {
  kNone,
  kEntries,   // an entry the book has no place for, one missing, or out of the writer's order
  kSize,      // more pages, or a larger entry or book, than the bounds allow
  kProject,   // a project other than the writer's for the contents
  kContents,  // contents the writer does not write
  kIndex,     // an index other than the writer's for the contents
  kPage,      // a page outside the page grammar, or without a topic's anchor
  kArchive,   // no archive as the writer lays one out, or an entry's bytes not whole (BookCheck.h)
};

struct ShapeVerdict {
  ShapeFault fault = ShapeFault::kNone;
  std::string file;  // the entry that breaks it, where one does
  std::string why;
  [[nodiscard]] bool Accepted() const { return fault == ShapeFault::kNone; }
};

// An entry as the archive lists it: its name and unpacked size.
struct ListedEntry {
  std::string name;
  std::size_t size = 0;
};
// The entries' names and sizes, before anything is unpacked: each a name of the book within its
// bound, in the writer's order (byte order, each once), the fixed files among them.
ShapeVerdict CheckEntries(const std::vector<ListedEntry>& entries);

// A book's files (name, content) in the archive's order.
using BookFiles = std::vector<std::pair<std::string, std::string>>;
// The whole book: its entries, its contents read back into the model, the project and index
// the writer writes for that model, and every page.
ShapeVerdict CheckShape(const BookFiles& files);

// The model of contents written as ContentsText writes it; false, with the reason, otherwise.
[[nodiscard]] bool ReadContents(std::string_view text, Contents& contents, std::string& why);

}  // namespace helpbook
