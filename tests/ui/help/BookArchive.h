#pragma once
// Help books made and taken apart in the tests: the files of a book as the book's writer makes
// them, its archive as the writer writes one, the same files as the toolkit's own zip writer
// writes them and as its zip reader reads an archive, and the built book's files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <wx/zipstrm.h>

#include "core/helpbook/ShapeCheck.h"

class wxHtmlHelpFrame;

// A book's files: names and contents, in the archive's order.
using Files = helpbook::BookFiles;

// The archive of the files as the book's writer writes it.
std::string Zip(const Files& files);
// The archive of the files as the toolkit's zip writer writes it (a zip the writer never writes).
std::string ToolkitZip(const Files& files, wxZipMethod method = wxZIP_METHOD_DEFLATE);
// The files of an archive as the start reads them, whatever their shape (nothing for an archive
// the writer does not write, or an entry that does not unpack whole).
Files Unzip(const std::string& archive);
// The files the toolkit's zip reader finds in an archive, as its file system serves them: the
// directory it follows (a zip64 one too), each entry read whole.
Files ToolkitUnzip(const std::string& archive);
// The archive with an entry's name written otherwise in its local header and directory, as the
// book's writer will not write it (it writes the name it is given): a name of the same length.
std::string WithNameWritten(std::string archive, const std::string& from, const std::string& to);
// The archive whose first entry's local header claims that unpacked size.
std::string ClaimingSize(std::string archive, std::uint32_t size);
// The outer archive with the inner one hidden in it, as a zip64 reader finds it and a reader of
// the end record alone does not: the inner entries and directory between the outer entries and
// the outer directory, and a zip64 end record and its locator, which points at them, as the
// comment of the outer directory's last record, so that the locator ends where the end record
// starts.
std::string WithHiddenArchive(const std::string& outer, const std::string& inner);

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
// The text of the page the viewer shows, as the user reads it.
std::string ShownText();
