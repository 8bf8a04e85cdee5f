/*
 * Each component registers itself when constructed, and its members are addressed by one index
 * that runs through its chain of member tables. Index access (AccessMember, ValidateText,
 * ResetMembers) and the attribute protocol (Read, ReadForced, Write) both end in AccessAttribute.
 * AccessAttribute applies the applicability rule, logs the old value, assigns, and reports when
 * asked to. Child arrays own their elements, set them up last to first and name them with a
 * numeric suffix.
 */
#include "core/gom/Component.h"

#include <cstdio>
#include <cstdlib>

#include "core/gom/CalcCache.h"
#include "core/gom/ComponentRegistry.h"
#include "core/gom/GomHost.h"
#include "core/gom/TransLog.h"

// Has no rows, so it ends every table chain that reaches it.
constinit const MemberTable Component::kMemberTable{};

namespace {

// Amounts outside this range do not fit a display field ("!te veel", "!te weinig").
constexpr double kDisplayMax = 9999999999999.0;
constexpr double kDisplayMin = -999999999999.0;

// Walks the table chain; calls visit(table, offset) for each table until it answers true or a
// table without rows ends the chain.
template <class Visit>
void ForEachTable(const MemberTable& first, Visit&& visit) {
  // Indices run across the chain: with tables of 5 and 3 rows, the second table's row 1 is member
  // 6.
  int offset = 0;
  for (const MemberTable* table = &first; table != nullptr && table->count > 0;
       table = table->base) {
    if (visit(*table, offset)) return;
    offset += table->count;
  }
}

}  // namespace

// --- registry and tree -------------------------------------------------------------------------

Component::Component() { ComponentRegistry::Instance().Register(*this); }

Component::~Component() { ComponentRegistry::Instance().Unregister(*this); }

void Component::SetNameAndParent(std::string_view name, Component* parent) {
  // Only fills in what is missing: the first name stays, and a null parent keeps the current one.
  if (name_.empty()) name_ = name;
  if (parent != nullptr) parent_ = parent;
}

int Component::LookupIndex(std::string_view /*name*/) const { return -1; }

const MemberTable& Component::GetMemberTable() const { return kMemberTable; }

Component& Component::Top() {
  Component* c = this;
  while (c->parent_ != nullptr && c->parent_ != c) c = c->parent_;
  return *c;
}

const Component& Component::Top() const { return const_cast<Component*>(this)->Top(); }

bool Component::IsApplicable() {
  if (parent_ == nullptr || parent_ == this) return true;
  // A component with a lower index than its parent counts as shared and applies whatever the
  // parent does; any other child applies only when its ordinary ancestors do.
  if (index_ < parent_->index_) return true;  // a shared component under an ordinary parent
  return parent_->IsApplicable();
}

Component* Component::OtherPersonCounterpart() {
  return ComponentAt(ComponentRegistry::Instance().Counterpart(index_));
}

// --- members -----------------------------------------------------------------------------------

int Component::FindMember(std::string_view name, MemberKind kind) const {
  if (!::IsNumbered()) return -1;
  int found = -1;
  if (IsAttributeKind(kind)) {
    ForEachTable(GetMemberTable(), [&](const MemberTable& table, int offset) {
      // Attribute rows must lead each table, since the scan stops at the first row of another
      // kind; earlier tables are searched first, so their names hide equal names in base tables.
      for (int row = 0; row < table.count && IsAttributeKind(table.rows[row].kind); ++row) {
        if (name == table.rows[row].name) {
          found = offset + row;
          return true;
        }
      }
      return false;
    });
  } else if (kind == MemberKind::Function) {
    ForEachTable(GetMemberTable(), [&](const MemberTable& table, int offset) {
      // Function rows must close a table: this scan runs backwards and stops at the first row that
      // is not a Function.
      for (int row = table.count - 1; row >= 0 && table.rows[row].kind == MemberKind::Function;
           --row) {
        if (name == table.rows[row].name) {
          found = offset + row;
          return true;
        }
      }
      return false;
    });
  }
  return found;
}

int Component::MemberIndex(std::string_view name) const {
  int found = -1;
  ForEachTable(GetMemberTable(), [&](const MemberTable& table, int offset) {
    for (int row = 0; row < table.count; ++row) {
      if (name == table.rows[row].name) {
        found = offset + row;
        return true;
      }
    }
    return false;
  });
  return found;
}

const MemberEntry* Component::MemberRow(int member) const {
  if (member < 0) return nullptr;
  const MemberEntry* entry = nullptr;
  ForEachTable(GetMemberTable(), [&](const MemberTable& table, int offset) {
    if (member < offset + table.count) {
      entry = &table.rows[member - offset];
      return true;
    }
    return false;
  });
  return entry;
}

MemberKind Component::MemberKindOf(int member) const {
  const MemberEntry* row = MemberRow(member);
  return row != nullptr ? row->kind : MemberKind::None;
}

bool Component::MemberInfo(int member, MemberKind* kind, std::string_view* name) const {
  const MemberEntry* row = MemberRow(member);
  if (kind != nullptr) *kind = row != nullptr ? row->kind : MemberKind::None;
  if (name != nullptr) *name = row != nullptr ? std::string_view(row->name) : std::string_view();
  return row != nullptr;
}

int Component::MemberIndexOf(const Attribute& attribute) const {
  // Matched by accessor identity, so another owner's attribute, or one outside the leading
  // attribute rows, answers -1.
  if (&attribute.Owner() != this) return -1;
  int found = -1;
  Component& self = const_cast<Component&>(*this);  // the field accessors take the component
  ForEachTable(GetMemberTable(), [&](const MemberTable& table, int offset) {
    for (int row = 0; row < table.count && IsAttributeKind(table.rows[row].kind); ++row) {
      if (&table.rows[row].field(self) == &attribute) {
        found = offset + row;
        return true;
      }
    }
    return false;
  });
  return found;
}

GomValue Component::CallRow(const MemberEntry& row, int member, const GomValue& argument,
                            bool force, bool notify) {
  if (row.field != nullptr)
    return AccessAttribute(row.field(*this), member, argument, force, notify);
  return row.operation(*this, argument, force, notify);
}

GomValue Component::AccessMember(int member, const GomValue& argument, bool force, bool* changed,
                                 bool notify) {
  if (changed != nullptr) *changed = false;
  const MemberEntry* row = MemberRow(member);
  if (row == nullptr) return GomValue();
  // A write without force into a component that does not apply is ignored: no change.
  if (changed != nullptr && IsAttributeKind(row->kind) && (force || IsApplicable())) {
    // Compared in the member's own kind, so "123" against the amount 123 is no change.
    const GomValue current = CallRow(*row, member, GomValue(), true, false);
    *changed = ValueNotEquals(current, argument);
  }
  // Changed is decided before this write; the write itself still follows the applicability rule in
  // AccessAttribute.
  return CallRow(*row, member, argument, force, notify);
}

void Component::CallChangeHook(bool before, int member) {
  const MemberEntry* row = MemberRow(member);
  if (row == nullptr) return;
  if (before) {
    BeforeMemberChange(*row);
  } else {
    AfterMemberChange(*row);
  }
}

bool Component::ValidateText(int member, std::string_view text, BaseController* controller) {
  const MemberEntry* row = MemberRow(member);
  if (row == nullptr) return false;
  // The current value, read forced, gives the member's kind; for a Function row it is the computed
  // value itself, and the entered text is not used.
  GomValue value = CallRow(*row, member, GomValue(), true, false);
  if (row->kind == MemberKind::Function) {
    // An empty Number is the largest double but shows as nothing, so it is not out of range.
    if (value.Kind() == ValueKind::Number && !value.IsEmpty() &&
        (value.NumberValue() > kDisplayMax || value.NumberValue() < kDisplayMin)) {
      GomQueueNumberedMessages(MessageKind::kError, {2410_msg, 2411_msg, 2412_msg}, nullptr);
      return false;
    }
    return AcceptValue(*row, value, controller);
  }
  // The text goes into a local copy of the current value, so it is checked in the member's own
  // kind and nothing is stored yet.
  value.Assign(GomValue::FromText(text));
  if (value.IsEmpty()) return true;
  MessageNumber message = 0;
  if (!value.Validate(message)) {
    GomQueueNumberedMessages(MessageKind::kError, {message != 0 ? message : 1013_msg}, controller);
    return false;
  }
  return AcceptValue(*row, value, controller);
}

int Component::ResetMembers(bool callAfterHook) {
  BeforeReset();
  int reset = 0;
  // One empty value serves every row; written forced and notified with a member index, each reset
  // is logged and reported like any other write.
  const GomValue empty = GomValue::FromText("");
  ForEachTable(GetMemberTable(), [&](const MemberTable& table, int offset) {
    for (int row = 0; row < table.count && IsAttributeKind(table.rows[row].kind); ++row) {
      CallRow(table.rows[row], offset + row, empty, true, true);
      ++reset;
    }
    return false;
  });
  if (callAfterHook) AfterReset();
  // These writes bypass Write, so the memo is invalidated here instead.
  CalcCache::Instance().InvalidateAll();
  return reset;
}

int Component::ResetSubtree() {
  const int count = ComponentCount();
  const int root = RootIndex();
  int reset = 0;
  auto resetIfBelow = [&](int i) {
    Component* c = ComponentAt(i);
    if (c != nullptr && IsDescendant(index_, i)) {
      c->ResetMembers(true);
      ++reset;
    }
  };
  if (::IsNumbered()) {
    // Shared components sit below the root's index, so a shared component looks only between
    // itself and the root. An ordinary one checks every shared index and every index above its
    // own, highest first.
    if (IsSharedComponent(index_)) {
      for (int i = root - 1; i > index_; --i) resetIfBelow(i);
    } else {
      for (int i = root - 1; i >= 0; --i) resetIfBelow(i);
      for (int i = count - 1; i > index_; --i) resetIfBelow(i);
    }
  }
  // The component itself is reset last and counted in the result; without numbering it is the only
  // one, answering 1.
  ResetMembers(true);
  return reset + 1;
}

GomValue Component::AccessAttribute(Attribute& attribute, int member, const GomValue& argument,
                                    bool force, bool notify) {
  GomValue& field = attribute.Stored();
  // Not applicable and not forced: a copy of the stored value with its content cleared keeps the
  // kind, and the argument is dropped.
  if (!force && !IsApplicable()) {
    GomValue empty = field;
    empty.ClearContent();
    return empty;
  }
  if (!argument.IsUnset()) {
    // The old value is logged before the assignment; with a negative member index the value is
    // still assigned but neither logged nor reported.
    if (member >= 0) LogChange(index_, member, field, argument);
    field.Assign(argument);
    if (notify && member >= 0) GomNotifyValueChanged(index_, member);
  }
  return field;
}

// --- attributes --------------------------------------------------------------------------------

GomValue Read(const Attribute& attribute) {
  GomValue value = attribute.Stored();
  if (!attribute.Owner().IsApplicable()) value.ClearContent();
  return value;
}

GomValue ReadForced(const Attribute& attribute) { return attribute.Stored(); }

GomValue Write(Attribute& attribute, const GomValue& value, WriteMode mode) {
  Component& owner = attribute.Owner();
  // Like every set through the index access: nothing computed from the old value survives.
  if (!value.IsUnset()) CalcCache::Instance().InvalidateAll();
  return owner.AccessAttribute(attribute, owner.MemberIndexOf(attribute), value, mode.force,
                               mode.notify);
}

// --- child arrays ------------------------------------------------------------------------------

ComponentArray::ComponentArray(bool shared) : shared_(shared) {
  ComponentRegistry::Instance().RegisterArray(*this);
}

ComponentArray::~ComponentArray() {
  // Elements go last to first, the reverse of their construction.
  while (!elements_.empty()) elements_.pop_back();
  ComponentRegistry::Instance().UnregisterArray(*this);
}

void ComponentArray::Create(std::vector<std::unique_ptr<Component>> elements, std::string_view name,
                            Component* parent) {
  // Create works once: an array that already has elements, or an empty list, leaves everything
  // unchanged.
  if (!elements_.empty() || elements.empty()) return;
  elements_ = std::move(elements);
  const int count = Count();
  // Elements are set up last to first; a name given before this call stays, since SetNameAndParent
  // keeps the first name.
  for (int n = count - 1; n >= 0; --n) {
    Component& element = *elements_[static_cast<std::size_t>(n)];
    element.CreateChildren();
    element.SetNameAndParent(ElementName(name, n, count), parent);
    element.AfterCreate();
  }
}

std::string ComponentArray::ElementName(std::string_view name, int n, int count) {
  // A single element keeps the bare name; otherwise the zero-based index is appended, so "loon",
  // element 2 of 3, becomes "loon(2)".
  if (count <= 1) return std::string(name);
  std::string text(name);
  char number[16];
  std::snprintf(number, sizeof number, "(%d)", n);
  text += number;
  return text;
}

Component& ComponentArray::At(int n) const {
  if (elements_.empty()) {
    // Only reachable by a class that reads a child it never created: a programming error.
    std::fputs("ComponentArray::At on an empty array\n", stderr);
    std::abort();
  }
  // Out-of-range indices go to the last element: with 3 elements, At(5) answers element 2, and
  // At(-1) converts to 65535 and also answers element 2.
  const auto wanted = static_cast<std::uint16_t>(n);
  const std::size_t last = elements_.size() - 1;
  return *elements_[wanted < last ? wanted : last];
}
