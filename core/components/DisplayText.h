#pragma once
// Value texts as the screens and print layouts show them: the application's display formats when
// the application object exists, the plain letter formatter otherwise.
#include <string>
#include <string_view>

// The text formatted by a display format letter ('S' citizen number, 'w' amount with currency
// ...), in a buffer of 512 characters.
std::string FormatForDisplay(std::string text, char letter, std::string_view pattern = {});
