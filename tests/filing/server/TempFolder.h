#pragma once
// A fresh temporary folder for one test, removed with everything in it at the end.
#include <string>
#include <vector>

namespace filing_test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  // The path of a file in the folder.
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // The names of the files in the folder, sorted.
  std::vector<std::string> Names() const;

  // Creates or truncates the file (a new one readable and writable by its owner only).
  static void Write(const std::string& path, const std::string& bytes);
  // The file's bytes, or "" when it cannot be read.
  static std::string Read(const std::string& path);

 private:
  std::string path_;
};

}  // namespace filing_test
