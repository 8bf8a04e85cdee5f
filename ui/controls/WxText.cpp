/*
 * Converts between the program's Windows-1252 byte strings and wxString one character at a time
 * through the cp1252 converter, and passes file and folder names through the library's file-name
 * conversion instead.
 */
#include "ui/controls/WxText.h"

#include "core/text/Cp1252.h"

wxString ToWx(std::string_view text) {
  wxString result;
  result.reserve(text.size());
  for (const char byte : text)
    result += wxUniChar(cp1252::ToUnicode(static_cast<unsigned char>(byte)));
  return result;
}

std::string FromWx(const wxString& text) {
  std::u32string wide;
  wide.reserve(text.length());
  for (const wxUniChar ch : text) wide.push_back(static_cast<char32_t>(ch.GetValue()));
  return cp1252::FromU32(wide);
}

wxString FileSystemName(const std::string& path) { return wxString(path.c_str(), wxConvFile); }

std::string FileSystemBytes(const wxString& name) {
  const wxScopedCharBuffer bytes = name.mb_str(wxConvFile);
  // A name the file-name conversion cannot encode gives null data, so the result is an empty
  // string.
  return bytes.data() != nullptr ? std::string(bytes.data(), bytes.length()) : std::string();
}
