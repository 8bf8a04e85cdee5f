#pragma once
// Attribute: a stored value of a component (a member-table row of kind 2 or 4). A class declares
// each of its stored values once, as a field that names its owner and the value it starts from,
// and names the field in its table row (MemberTable.h):
//
//   Attribute sNaam_{*this, TextWithMaximum(70)};
//
// A value the class keeps once for all its instances (a class-level attribute) is an Attribute
// over a static ClassValue: every instance reads and writes the same value, logged and reported
// under its own index.
//
// Code reads and writes attributes through Read, ReadForced and Write, which follow the attribute
// protocol: without force, a component that does not apply reads as an empty value of the
// attribute's kind and ignores writes; a write logs the old value in the undo log under (the
// owner's index, the member's index), assigns the value converted to the attribute's kind and,
// with notify, reports the change to the screens.
#include "core/gom/ClassValue.h"
#include "core/gom/MemberTable.h"
#include "core/values/GomValue.h"

class Component;

class Attribute {
 public:
  Attribute(Component& owner, GomValue initial) : owner_(owner), value_(std::move(initial)) {}
  Attribute(Component& owner, ClassValue& shared) : owner_(owner), shared_(&shared) {}
  Attribute(const Attribute&) = delete;
  Attribute& operator=(const Attribute&) = delete;

  Component& Owner() const { return owner_; }
  // The stored value itself, outside the protocol: nothing is logged or reported.
  GomValue& Stored() { return shared_ != nullptr ? shared_->Get() : value_; }
  const GomValue& Stored() const { return shared_ != nullptr ? shared_->Get() : value_; }
  // Whether the row is this attribute's row (for change hooks that compare rows).
  [[nodiscard]] bool IsRow(const MemberEntry& row) const {
    return row.field != nullptr && &row.field(owner_) == this;
  }

 private:
  Component& owner_;
  GomValue value_;
  ClassValue* shared_ = nullptr;
};

// How a write follows the protocol: force writes into a component that does not apply; notify
// reports the change to the screens.
struct WriteMode {
  bool force;
  bool notify;
};
inline constexpr WriteMode kIfApplicable{false, false};
inline constexpr WriteMode kForced{true, false};
inline constexpr WriteMode kForcedNotified{true, true};
inline constexpr WriteMode kNotified{false, true};

GomValue Read(const Attribute& attribute);
GomValue ReadForced(const Attribute& attribute);
// Answers the value as stored after the write (a copy).
GomValue Write(Attribute& attribute, const GomValue& value, WriteMode mode);
