/*
 * Formats a value text by its display letter, with the currency "EUR", then caps the result to the
 * 512-character buffer.
 */
#include "core/components/DisplayText.h"

#include "core/iface/DisplayFormat.h"

namespace {
constexpr int kDisplayBuffer = 512;
}

std::string FormatForDisplay(std::string text, char letter, std::string_view pattern) {
  FormatByLetter(text, kDisplayBuffer, letter, pattern, "EUR", 'e');
  // A result of 512 or more characters is cut to 511.
  if (text.size() >= static_cast<std::size_t>(kDisplayBuffer)) text.resize(kDisplayBuffer - 1);
  return text;
}
