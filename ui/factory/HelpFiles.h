#pragma once
// The help book's files as the library's help viewer reads them: the files the start checked,
// held in memory and served to the library's file system by a handler of the program's own, at
// "tarvalon-help-N:NAME" (N the book's number in this process, NAME exactly the name of one of
// its files). The handler serves those files and nothing else: no other name, no file outside
// the book, no archive. Each book is a scheme of its own without folders, so that no name the
// library resolves against a book's page ("x.html", "../x.html") reaches another book's files.
// The viewer is given the project's address; the contents, index and pages it reads from there
// are the checked files, whatever the book's file on disk holds by then, or whether it is still
// there.
#include <memory>
#include <string>
#include <string_view>

#include "core/helpbook/ShapeCheck.h"

class HelpFiles {
 public:
  HelpFiles(const HelpFiles&) = delete;
  HelpFiles& operator=(const HelpFiles&) = delete;

  // Serves the files from now on, under a number of their own, for as long as the answer (or a
  // copy of it) lives. Registers the handler with the library the first time.
  static std::shared_ptr<const HelpFiles> Serve(helpbook::BookFiles files);

  // The address the viewer reads the named file of the book at.
  std::string Address(std::string_view name) const;
  // The file's content, or nullptr when the book has no file of that name.
  const std::string* Find(std::string_view name) const;

 private:
  HelpFiles(int number, helpbook::BookFiles files) : number_(number), files_(std::move(files)) {}

  int number_;
  helpbook::BookFiles files_;
};
