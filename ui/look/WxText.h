#pragma once
// The program's Windows-1252 text at the edge of wx: every text that enters or leaves a window
// goes through these two, over the one converter (core/text/Cp1252.h), never through wx's own
// conversions (which lose the euro sign or the whole text).
#include <string>
#include <string_view>

#include <wx/string.h>

wxString ToWx(std::string_view text);
std::string FromWx(const wxString& text);
