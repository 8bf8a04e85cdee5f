#pragma once
// Member tables: every component class publishes its members (stored values and named
// computations) as a static table of rows, chained to its base class's table, so that scripts,
// the saved return, print layouts and message templates reach any member by name or by
// (component index, member index) without knowing the class.
//
// A class declares its rows as data after the class definition:
//
//   constexpr MemberEntry kBedragRows[] = {
//       AttributeRow<&CBedrag::wBedrag>("wBedrag"),
//       FunctionRow<&CBedrag::VISGevuld>("VISGevuld"),
//   };
//   constinit const MemberTable CBedrag::kMemberTable{kBedragRows, &Component::kMemberTable};
//
// and answers it from GetMemberTable. Attribute rows (kinds 2 and 4) come first, then the
// function rows (kind 8), each in the order the class declares them.
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "core/values/GomValue.h"

class Component;

enum class MemberKind : int {
  None = 0,
  Attribute = 2,           // a stored value, written to the saved return
  TransientAttribute = 4,  // a stored value never saved; undone at the end of every transaction
  Function = 8,            // a computed, script-callable member
};

constexpr bool IsAttributeKind(MemberKind kind) {
  return kind == MemberKind::Attribute || kind == MemberKind::TransientAttribute;
}

// The uniform shape of every member operation: an argument (Unset for a read), a force flag (act
// even when the component does not apply) and a notify flag (report a change to the
// application); answers the member's value.
using MemberOperation = GomValue (*)(Component& component, const GomValue& argument, bool force,
                                     bool notify);

struct MemberEntry {
  const char* name;
  MemberOperation operation;
  MemberKind kind;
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
struct MemberFunctionClass;
template <class C, class R, class... A>
struct MemberFunctionClass<R (C::*)(A...)> {
  using type = C;
};
template <class C, class R, class... A>
struct MemberFunctionClass<R (C::*)(A...) const> {
  using type = C;
};

// Calls the member function behind a row. It may take the full (argument, force, notify), the
// argument alone, or nothing; virtual functions dispatch to the most derived override.
template <auto Op>
GomValue MemberThunk(Component& component, const GomValue& argument, bool force, bool notify) {
  using C = typename MemberFunctionClass<decltype(Op)>::type;
  C& self = static_cast<C&>(component);
  if constexpr (std::is_invocable_v<decltype(Op), C&, const GomValue&, bool, bool>) {
    return (self.*Op)(argument, force, notify);
  } else if constexpr (std::is_invocable_v<decltype(Op), C&, const GomValue&>) {
    return (self.*Op)(argument);
  } else {
    return (self.*Op)();
  }
}

}  // namespace gom_detail

// The operation of a member function as a table entry; also what BeforeMemberChange,
// AfterMemberChange and AcceptValue receive, so an override can compare against it.
template <auto Op>
constexpr MemberOperation OperationOf() {
  return &gom_detail::MemberThunk<Op>;
}

template <auto Op>
constexpr MemberEntry AttributeRow(const char* name) {
  return {name, OperationOf<Op>(), MemberKind::Attribute};
}

template <auto Op>
constexpr MemberEntry TransientRow(const char* name) {
  return {name, OperationOf<Op>(), MemberKind::TransientAttribute};
}

template <auto Op>
constexpr MemberEntry FunctionRow(const char* name) {
  return {name, OperationOf<Op>(), MemberKind::Function};
}
