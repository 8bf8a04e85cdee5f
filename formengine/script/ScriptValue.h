#pragma once
// The attribute value of a form-script grammar symbol: nothing, an integer, a character, a text,
// a colour pair or a controller.
#include <cstdint>
#include <string>
#include <variant>

class BaseController;

// An entry of the platform's colour table: code 1 none, 2 "wit", 3 "lpaars", 4 "paars",
// 5 "dpaars", 6 "year", 7 the explicit colour value.
struct ColourPair {
  int code = 1;
  std::uint32_t value = 0;
  bool operator==(const ColourPair&) const = default;
};

// Controllers are never owned by a value: they belong to their parents.
using ScriptValue =
    std::variant<std::monostate, std::int64_t, char, std::string, ColourPair, BaseController*>;
