#pragma once
// The table of bad books: copies of the built help book changed as a user's copy may be damaged
// or replaced, or made to show another reader another book, each refused by the start's check. The
// check's test runs every row; the program's test starts the program with the rows marked for it.
#include <functional>
#include <string>
#include <vector>

#include "core/helpbook/BookCheck.h"
#include "core/helpbook/ShapeCheck.h"

struct BadBook {
  const char* name;
  std::function<std::string()> bytes;  // the book's archive
  helpbook::BookState state;           // kDamaged or kOtherShape
  helpbook::ShapeFault fault;          // the rule it breaks (kArchive for kDamaged)
  bool inProgram = false;              // tried at the program's start as well
};

const std::vector<BadBook>& BadBooks();

// A zip of a contents file and a page, to put inside a book.
std::string InnerZip();
// A PNG of that many pixels a side: its header and a few bytes of picture.
std::string PictureClaiming(std::uint32_t side);
