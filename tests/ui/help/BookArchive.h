#pragma once
// Help books made and taken apart in the tests: the files of a book as the book's writer makes
// them, its zip archive as the writer writes one, and the built book's files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <wx/zipstrm.h>

class wxHtmlHelpFrame;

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

// A small book as the writer makes it: the start page and a page GIFTEN.html whose section 1500
// ("Giften") holds "Giften aan instellingen.".
Files SmallBook();
// The files of the book the resources build (TARVALON_RESOURCE_DIR/xr2013.htb).
std::string BuiltBookPath();
Files BuiltBook();
// The file's text with the first `from` replaced (every one with `all`); the files unchanged when
// it holds none.
Files Replaced(Files files, const std::string& name, const std::string& from, const std::string& to,
               bool all = false);
// The content of the named file (empty when there is none).
std::string ContentOf(const Files& files, const std::string& name);
// The help viewer's window while it is up (not one on its way out).
wxHtmlHelpFrame* ShownViewer();
