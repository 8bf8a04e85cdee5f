#pragma once
// A memoised yes/no of the tax model: the answer is kept in the calculation cache (as a Bool) until
// the next write clears it. The head belongs to the call site:
//
//   bool CPersoon::IsApplicable() {
//     static CalcCache::Head head;
//     return MemoisedTruth(head, *this, [this] { return Component::IsApplicable(); });
//   }
#include "core/gom/CalcCache.h"
#include "core/gom/Component.h"
#include "core/values/GomValue.h"

template <class Compute>
[[nodiscard]] bool MemoisedTruth(CalcCache::Head& head, const Component& component,
                                 Compute&& compute) {
  return CalcCache::Instance()
      .Memoise(head, component, [&] { return GomValue::FromBool(compute()); })
      .IsTrue();
}
