#pragma once
// Help books made and taken apart in the tests: the files of a book, and its zip archive as the
// book's builder writes one.
#include <cstdint>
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
// The archive with an entry's name written otherwise in its local header and directory, as the
// library's writer will not write it (it drops a leading "/" or "./"): a name of the same length.
std::string WithNameWritten(std::string archive, const std::string& from, const std::string& to);
// The archive whose first entry's local header claims that unpacked size.
std::string ClaimingSize(std::string archive, std::uint32_t size);
