#pragma once
// Reading the values of a reduction (shared by the builder's translation units).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "formengine/script/ScriptActions.h"

namespace script_values {

inline const ScriptValue& At(const ScriptReduction& r, std::size_t index) {
  static const ScriptValue kNothing;
  return index < r.rhs.size() ? r.rhs[index] : kNothing;
}

inline const std::string* Text(const ScriptValue& value) {
  return std::get_if<std::string>(&value);
}

inline std::string TextOr(const ScriptValue& value, std::string_view fallback = {}) {
  const std::string* text = Text(value);
  return text != nullptr ? *text : std::string(fallback);
}

inline std::optional<std::int64_t> Number(const ScriptValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  return std::nullopt;
}

inline int NumberOr(const ScriptValue& value, int fallback) {
  const auto number = Number(value);
  return number ? static_cast<int>(*number) : fallback;
}

inline BaseController* Controller(const ScriptValue& value) {
  const auto* controller = std::get_if<BaseController*>(&value);
  return controller != nullptr ? *controller : nullptr;
}

}  // namespace script_values
