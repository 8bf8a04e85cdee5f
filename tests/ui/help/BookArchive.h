#pragma once
// Help books made and taken apart in the tests: the files of a book, and its zip archive as the
// book's builder writes one.
#include <string>
#include <utility>
#include <vector>

#include <wx/zipstrm.h>

// A book's files: names and contents, in the archive's order.
using Files = std::vector<std::pair<std::string, std::string>>;

// The archive of the files (deflated entries, unless told otherwise).
std::string Zip(const Files& files, wxZipMethod method = wxZIP_METHOD_DEFLATE);
// The files of a whole archive (nothing for a damaged one).
Files Unzip(const std::string& archive);
