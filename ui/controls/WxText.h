#pragma once
// The program's Windows-1252 text and the library's wxString, converted only through the one
// converter (core/text/Cp1252.h), never through wx's default conversion.
#include <string>
#include <string_view>

#include <wx/string.h>

wxString ToWx(std::string_view text);
std::string FromWx(const wxString& text);
