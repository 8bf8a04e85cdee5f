/*
 * Reads connection settings from key=value lines into a fresh Texts and copies it out only when
 * every line passes, so on any error the caller's texts stay untouched and error holds "line N:
 * ..." for the first fault. Each key maps through kKeys to one slot. A line is rejected for a
 * missing '=', an unknown key, a repeated slot, a character outside Windows-1252, or a value
 * longer than kMaxTextLength after conversion.
 */
#include "tools/cfgwriter/SettingsInput.h"

#include <array>
#include <utility>

#include "core/text/Cp1252.h"

namespace cfgwriter {

namespace {

constexpr std::array<std::pair<std::string_view, std::size_t>, connection_settings::kSlotCount>
    kKeys = {{{"endpoint", connection_settings::kEndpoint},
              {"user", connection_settings::kUser},
              {"password", connection_settings::kPassword},
              {"connect-timeout", connection_settings::kConnectTimeout},
              {"send-timeout", connection_settings::kSendTimeout},
              {"receive-timeout", connection_settings::kReceiveTimeout},
              {"ca-file", connection_settings::kCaFile},
              {"signing-host", connection_settings::kSigningHost},
              {"slot8", 8},
              {"slot9", 9},
              {"slot10", 10}}};

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

bool ParseSettingsInput(std::string_view input, connection_settings::Texts& texts,
                        std::string& error) {
  connection_settings::Texts parsed;
  std::array<bool, connection_settings::kSlotCount> seen{};
  int lineNumber = 0;
  while (!input.empty()) {
    const std::size_t end = input.find('\n');
    std::string_view line = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    ++lineNumber;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";

    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    // The '=' is sought in the untrimmed line and the key is trimmed afterwards, so " key = v"
    // gives the key "key".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      error = where + "expected key=value";
      return false;
    }
    const std::string_view key = TrimBlanks(line.substr(0, equals));
    // The value keeps its blanks and only a trailing '\r' is cut, so "user= a " stores " a ".
    std::string_view value = line.substr(equals + 1);
    if (!value.empty() && value.back() == '\r') value.remove_suffix(1);

    // kSlotCount serves as "no match" until a name in kKeys equals the key.
    std::size_t slot = connection_settings::kSlotCount;
    for (const auto& [name, index] : kKeys) {
      if (name == key) slot = index;
    }
    if (slot == connection_settings::kSlotCount) {
      error = where + "unknown key \"" + std::string(key) + "\"";
      return false;
    }
    if (seen[slot]) {
      error = where + "\"" + std::string(key) + "\" is given twice";
      return false;
    }
    seen[slot] = true;
    std::string text = cp1252::FromUtf8(value);
    // A round trip through Windows-1252 must give back the same UTF-8; a value whose round trip
    // differs is refused.
    if (cp1252::ToUtf8(text) != value) {
      error = where + "the value of \"" + std::string(key) +
              "\" holds a character that Windows-1252 lacks";
      return false;
    }
    // The limit counts Windows-1252 bytes, one per character, not UTF-8 bytes: "é" is 2 bytes in
    // the input but 1 here.
    if (text.size() > connection_settings::kMaxTextLength) {
      error = where + "the value of \"" + std::string(key) + "\" is longer than " +
              std::to_string(connection_settings::kMaxTextLength) + " characters";
      return false;
    }
    parsed[slot] = std::move(text);
  }
  texts = std::move(parsed);
  return true;
}

}  // namespace cfgwriter
