#pragma once
// The program's Windows-1252 text and the library's wxString, converted only through the one
// converter (core/text/Cp1252.h), never through wx's default conversion.
#include <string>
#include <string_view>

#include <wx/string.h>

wxString ToWx(std::string_view text);
std::string FromWx(const wxString& text);

// File and folder names are the file system's bytes, not the program's text: they cross to and from
// wxString through the file-name conversion, so a name the program did not write survives.
wxString FileSystemName(const std::string& path);
std::string FileSystemBytes(const wxString& name);
