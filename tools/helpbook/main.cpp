// helpbook: makes the help book at build time.
//
//   helpbook <resources source folder> <book>
//
// The book (a zip archive) is written beside its name and moved into place once complete, so an
// interrupted build leaves no half book behind.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "tools/helpbook/HelpBook.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: helpbook <resources source folder> <book>\n", stderr);
    return 2;
  }
  std::map<std::string, std::string> files;
  std::string error;
  if (!helpbook::MakeBook(argv[1], files, error)) {
    std::fprintf(stderr, "helpbook: %s\n", error.c_str());
    return 1;
  }
  const fs::path book = argv[2];
  const fs::path partial = book.string() + ".part";
  if (!helpbook::WriteBook(partial, files, error)) {
    std::fprintf(stderr, "helpbook: %s\n", error.c_str());
    return 1;
  }
  std::error_code code;
  fs::rename(partial, book, code);
  if (code) {
    std::fprintf(stderr, "helpbook: %s: %s\n", book.c_str(), code.message().c_str());
    return 1;
  }
  return 0;
}
