#pragma once
// Member tables: every component class publishes its members (stored values and named
// computations) as a static table of rows, chained to its base class's table, so that scripts,
// the saved return, print layouts and message templates reach any member by name or by
// (component index, member index) without knowing the class.
//
// A stored value is declared once, as an Attribute field of the class with the value it starts
// from; its row carries the field:
//
//   class CBedrag : public Component {
//    public:
//     Attribute wBedrag_{*this, GomValue::WithKind(ValueKind::Number)};
//   };
//   constexpr MemberEntry kBedragRows[] = {
//       AttributeRow<&CBedrag::wBedrag_>("wBedrag"),      // kind 2, saved
//       FunctionRow<&CBedrag::VISGevuld>("VISGevuld"),    // kind 8
//   };
//   constinit const MemberTable CBedrag::kMemberTable{kBedragRows, &Component::kMemberTable};
//
// and the class answers it from GetMemberTable. Attribute rows (kinds 2 and 4) come first, then
// the function rows (kind 8), each in the order the class declares them: the order, the names and
// the kinds are a file format (the member indices of the saved return).
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "core/values/GomValue.h"

class Attribute;
class Component;

enum class MemberKind : int {
  None = 0,
  Attribute = 2,           // a stored value, written to the saved return
  TransientAttribute = 4,  // a stored value never saved; undone at the end of every transaction
  Function = 8,            // a computed, script-callable member
};

[[nodiscard]] constexpr bool IsAttributeKind(MemberKind kind) {
  return kind == MemberKind::Attribute || kind == MemberKind::TransientAttribute;
}

// The uniform shape of a function member: an argument (Unset for none), a force flag and a notify
// flag; answers the member's value.
using MemberOperation = GomValue (*)(Component& component, const GomValue& argument, bool force,
                                     bool notify);
// The field of an attribute row in a component.
using AttributeField = Attribute& (*)(Component& component);

struct MemberEntry {
  const char* name;
  MemberOperation operation;  // function rows
  MemberKind kind;
  AttributeField field;  // attribute rows
};

struct MemberTable {
  constexpr MemberTable() = default;
  template <std::size_t N>
  constexpr MemberTable(const MemberEntry (&entries)[N], const MemberTable* baseTable)
      : rows(entries), count(static_cast<int>(N)), base(baseTable) {}

  const MemberEntry* rows = nullptr;
  int count = 0;
  const MemberTable* base = nullptr;  // the base class's table; null ends the chain
};

namespace gom_detail {

template <class T>
struct MemberClass;
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...)> {
  using type = C;
};
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...) const> {
  using type = C;
};
template <class C, class T>
struct MemberClass<T C::*> {
  using type = C;
};

// Calls the member function behind a row. It may take the full (argument, force, notify), the
// argument alone, or nothing; virtual functions dispatch to the most derived override.
template <auto Op>
GomValue MemberThunk(Component& component, const GomValue& argument, bool force, bool notify) {
  using C = typename MemberClass<decltype(Op)>::type;
  C& self = static_cast<C&>(component);
  if constexpr (std::is_invocable_v<decltype(Op), C&, const GomValue&, bool, bool>) {
    return (self.*Op)(argument, force, notify);
  } else if constexpr (std::is_invocable_v<decltype(Op), C&, const GomValue&>) {
    return (self.*Op)(argument);
  } else {
    return (self.*Op)();
  }
}

template <auto Field>
Attribute& FieldThunk(Component& component) {
  using C = typename MemberClass<decltype(Field)>::type;
  return static_cast<C&>(component).*Field;
}

}  // namespace gom_detail

// The operation of a member function as a table entry; a change hook can compare a row's
// operation against it (IsFunctionRow).
template <auto Op>
constexpr MemberOperation OperationOf() {
  return &gom_detail::MemberThunk<Op>;
}

// A stored attribute (kind 2) and a transient one (kind 4): the row carries the field.
template <auto Field>
constexpr MemberEntry AttributeRow(const char* name) {
  return {name, nullptr, MemberKind::Attribute, &gom_detail::FieldThunk<Field>};
}

template <auto Field>
constexpr MemberEntry TransientRow(const char* name) {
  return {name, nullptr, MemberKind::TransientAttribute, &gom_detail::FieldThunk<Field>};
}

template <auto Op>
constexpr MemberEntry FunctionRow(const char* name) {
  return {name, OperationOf<Op>(), MemberKind::Function, nullptr};
}

// Whether the row is the row of the member function Op.
template <auto Op>
[[nodiscard]] bool IsFunctionRow(const MemberEntry& row) {
  return row.operation == OperationOf<Op>();
}
