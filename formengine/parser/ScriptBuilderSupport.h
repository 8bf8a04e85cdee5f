#pragma once
// Reading the values of a reduction (shared by the builder's translation units). Handlers name
// what they read by the grammar's rule names (script_rule, generated from ScriptGrammar.y):
//   At(r, rule::message::QTEXT)
//   r.alternative == rule::opt_context::CONTEXTTEKST_QTEXT::kAlternative
// so that a change to a rule breaks the build instead of shifting what a handler reads.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>

#include "formengine/controllers/ControllerEvent.h"
#include "formengine/script/ScriptActions.h"
#include "formengine/script/ScriptRuleNames.h"  // generated from ScriptGrammar.y

namespace script_values {

namespace rule = ::script_rule;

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

// An event alternative of a screen or an element: its event and the position of its command
// number or function path.
struct EventAction {
  ControllerEvent event;
  std::size_t what;
};

// What opt_orientation gives.
enum class Orientation : int { kUnset = 0, kHorizontal = 1, kVertical = 2 };

// A value for every alternative of one rule (kCount: the rule's kAlternatives), each row naming
// its alternative, so the table does not depend on the order of the grammar. A table that misses
// an alternative or names one twice does not compile.
template <typename Value, int kCount>
class AlternativeTable {
 public:
  struct Row {
    int alternative;
    Value value;
  };

  consteval AlternativeTable(std::initializer_list<Row> rows) {
    std::array<bool, kCount> seen{};
    for (const Row& row : rows) {
      if (row.alternative < 0 || row.alternative >= kCount) throw "no alternative of this rule";
      if (seen[static_cast<std::size_t>(row.alternative)]) throw "an alternative given twice";
      seen[static_cast<std::size_t>(row.alternative)] = true;
      values_[static_cast<std::size_t>(row.alternative)] = row.value;
    }
    if (rows.size() != static_cast<std::size_t>(kCount)) throw "an alternative without a row";
  }

  constexpr const Value& operator[](int alternative) const {
    return values_.at(static_cast<std::size_t>(alternative));
  }

 private:
  std::array<Value, static_cast<std::size_t>(kCount)> values_{};
};

}  // namespace script_values
