/*
 * Converts between the program's Windows-1252 bytes and wxString one code point at a time, passing
 * through UTF-32 both ways.
 */
#include "ui/look/WxText.h"

#include "core/text/Cp1252.h"

wxString ToWx(std::string_view text) {
  const std::u32string wide = cp1252::ToU32(text);
  wxString result;
  result.reserve(wide.size());
  for (char32_t c : wide) result += wxUniChar(static_cast<wxUint32>(c));
  return result;
}

std::string FromWx(const wxString& text) {
  std::u32string wide;
  wide.reserve(text.length());
  for (wxUniChar c : text) wide += static_cast<char32_t>(c.GetValue());
  return cp1252::FromU32(wide);
}
