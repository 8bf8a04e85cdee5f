/*
 * Text-only checks for the desktop services; each lowers ASCII letters first, so case never
 * matters, and none keeps state.
 */
#include "ui/rules/DesktopRules.h"

#include <string>

namespace {

// Folds only A–Z; every other byte, non-ASCII included, passes unchanged, so the result is as long
// as the input.
std::string Lower(std::string_view text) {
  std::string lower;
  for (char c : text) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

}  // namespace

std::optional<bool> ParseSwitchOverride(const char* value) {
  if (!value) return std::nullopt;
  const std::string text = Lower(value);
  if (text == "1" || text == "yes" || text == "true" || text == "on") return true;
  if (text == "0" || text == "no" || text == "false" || text == "off") return false;
  return std::nullopt;
}

bool IsHighContrastThemeName(std::string_view theme) {
  std::string letters;
  for (char c : Lower(theme))
    if (c != '-' && c != '_' && c != ' ') letters += c;
  // Dashes, underscores and spaces are dropped first, so "High-Contrast" and "high_contrast" both
  // become "highcontrast"; the match may sit anywhere, as in "HighContrastInverse".
  return letters.find("highcontrast") != std::string::npos;
}

bool IsOpenableUrl(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.size() <= kScheme.size() || url.size() > 2048) return false;
  if (Lower(url.substr(0, kScheme.size())) != kScheme) return false;
  const char first = url[kScheme.size()];
  if (first == '/' || first == '?' || first == '#' || first == '@' || first == ':') return false;
  for (char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7F) return false;
    if (c == '"' || c == '\'' || c == '<' || c == '>' || c == '\\' || c == '`') return false;
  }
  return true;
}
