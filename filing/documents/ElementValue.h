#pragma once
// Where an element of a message template meets the model: the value of its bound member as text
// (output), and the storing of a text into that member (reading a data document back). Paths
// are GOM paths; "aangifte" is the current person's return.
#include <string>
#include <string_view>

#include "core/values/GomValue.h"
#include "filing/documents/Facets.h"

// The value text (Windows-1252) of a bound element: its member read without force (a function
// called with the repetition index when one is set), formatted by the element's mask or, without
// one, by the value's default format with a decimal point. Empty for a path that does not
// resolve and for an empty value.
std::string ElementValueText(const ElementSettings& settings);

// A value as an element writes it.
std::string FormatElementValue(const GomValue& value, std::string_view mask);

// Whether the element's member exists (its path with every "#" read as 0) and may change.
[[nodiscard]] bool ElementMemberAccepts(const ElementSettings& settings);

// Stores a text (Windows-1252) into the element's stored member, as the user would type it:
// checked, parsed into the member's kind, logged. False when the path names no stored member or
// the member refuses the text.
[[nodiscard]] bool StoreElementText(const ElementSettings& settings, std::string_view text);
