// help_check_probe: the start's check of a help book in a process of its own, to measure one
// check's time and peak memory with /usr/bin/time -v.
//   help_check_probe write FOLDER   writes the built book and every bad book of the table there
//   help_check_probe check BOOK     reads and checks the book; prints what the check finds
#include <cstdio>
#include <fstream>
#include <string>

#include <wx/init.h>

#include "core/helpbook/BookCheck.h"
#include "tests/ui/help/BadBooks.h"
#include "tests/ui/help/BookArchive.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: help_check_probe write FOLDER | check BOOK\n", stderr);
    return 2;
  }
  const wxInitializer wx;
  const std::string command = argv[1];
  if (command == "write") {
    std::ofstream(std::string(argv[2]) + "/Built.htb", std::ios::binary) << Zip(BuiltBook());
    for (const BadBook& bad : BadBooks())
      std::ofstream(std::string(argv[2]) + "/" + bad.name + ".htb", std::ios::binary)
          << bad.bytes();
    return 0;
  }
  std::string bytes;
  if (!helpbook::ReadBookFile(argv[2], bytes)) {
    std::puts("refused: no book of a readable size");
    return 1;
  }
  const helpbook::BookVerdict verdict = helpbook::CheckBook(bytes);
  if (verdict.state == helpbook::BookState::kAccepted) {
    std::puts("accepted");
    return 0;
  }
  std::printf("refused: %s %s\n", verdict.shape.file.c_str(), verdict.shape.why.c_str());
  return 1;
}
