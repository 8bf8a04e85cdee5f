#pragma once
// A stored value held once for every instance of a class (a class-level attribute; see
// Attribute.h). It lives with the tree: the next tree (after the root was destroyed or the model
// reset) starts from the initial value again.
#include <cstdint>
#include <utility>

#include "core/values/GomValue.h"

// Changes whenever the shared child arrays are released (with the root, or by a reset).
std::uint64_t SharedArrayEpoch();

class ClassValue {
 public:
  explicit ClassValue(GomValue initial) : initial_(std::move(initial)) {}
  explicit ClassValue(ValueKind kind) : initial_(GomValue::WithKind(kind)) {}

  GomValue& Get() {
    if (generation_ != SharedArrayEpoch()) {
      value_ = initial_;
      generation_ = SharedArrayEpoch();
    }
    return value_;
  }

 private:
  GomValue initial_;
  GomValue value_;
  std::uint64_t generation_ = 0;
};
