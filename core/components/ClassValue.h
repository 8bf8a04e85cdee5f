#pragma once
// An attribute value held once for every instance of a class (a class-level attribute). It
// lives with the tree: the next tree (after the root was destroyed or the model reset) starts
// from the empty value again.
#include <cstdint>

#include "core/gom/Component.h"
#include "core/values/GomValue.h"

class ClassValue {
 public:
  explicit ClassValue(ValueKind kind) : kind_(kind) {}

  GomValue& Get() {
    if (generation_ != SharedArrayEpoch()) {
      value_ = GomValue::WithKind(kind_);
      generation_ = SharedArrayEpoch();
    }
    return value_;
  }

 private:
  ValueKind kind_;
  GomValue value_;
  std::uint64_t generation_ = 0;
};
