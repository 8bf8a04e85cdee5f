#pragma once
// The memo of computed members: one fixed pool of slots, one chain of slots per memoised member
// (one slot per component that evaluated it). Switched on by the first read through the access
// layer (GomAccess.h) and cleared as a whole by every write through it, by the clean-up of list
// blocks and by reloads. A full pool only means that new (member, component) pairs are computed
// every time.
//
// A memoised member keeps the head of its chain in a function-local static:
//
//   GomValue CBox::Totaal() {
//     static CalcCache::Head head;
//     return CalcCache::Instance().Memoise(head, *this, [&] { return ComputeTotaal(); });
//   }
#include <cstdint>
#include <limits>
#include <vector>

#include "core/values/GomValue.h"

class Component;

class CalcCache {
 public:
  // The first slot of a member's chain; belongs to the cache generation it was registered in.
  struct Head {
    unsigned slot = 0;
    std::uint64_t generation = 0;  // 0: not registered
  };

  static constexpr unsigned kProductCapacity = 1000;

  static CalcCache& Instance();

  // Allocates the slots (all Unset) when none exist yet and the capacity is positive.
  void Reserve(unsigned capacity);
  // Hands out the next slot index (the count, which then grows, saturating); a slot below the
  // capacity becomes invalid, owned by the component, without successor.
  unsigned Register(const Component& component);
  // The slot of the chain starting at head for the component, appending one when missing; the
  // capacity (no slot) when the head is unusable, the cache is off or the pool is full.
  unsigned Find(unsigned head, const Component& component);
  [[nodiscard]] bool IsValid(unsigned slot) const;
  const GomValue& Value(unsigned slot) const;  // the shared Unset value for an unusable slot
  [[nodiscard]] bool Store(unsigned slot, const GomValue& value);
  // Switches the cache on: the first time every slot is invalidated first.
  void Enable();
  void EnableIfNeeded() {
    if (enableCounter_ == 0) Enable();
  }
  [[nodiscard]] bool IsEnabled() const { return enableCounter_ > 0; }
  void InvalidateAll();
  // Destroys the slots; afterwards every memoised member is simply computed.
  void Free();
  // Back to the state at program start, forgetting every head registered so far (tests).
  void Reset();

  unsigned Capacity() const { return capacity_; }
  unsigned SlotCount() const { return count_; }  // slots handed out (may exceed the capacity)

  // The memoised evaluation of a computed member on a component.
  template <class Compute>
  GomValue Memoise(Head& head, const Component& component, Compute&& compute) {
    if (head.generation != generation_) {
      head.slot = Register(component);
      head.generation = generation_;
    }
    const unsigned slot = Find(head.slot, component);
    if (IsValid(slot)) return Value(slot);
    GomValue result = compute();
    // A full cache keeps nothing: the next read computes again.
    [[maybe_unused]] const bool kept = Store(slot, result);
    return result;
  }

 private:
  struct Slot {
    GomValue value;
    std::uint64_t validIn = 0;  // the invalidation round the value was stored in; 0: none
    const Component* owner = nullptr;
    unsigned next = 0;
  };

  CalcCache() = default;
  [[nodiscard]] bool Usable(unsigned slot) const { return slot < count_ && slot < capacity_; }

  std::vector<Slot> slots_;
  unsigned capacity_ = 0;
  unsigned count_ = 0;
  unsigned enableCounter_ = 0;
  std::uint64_t generation_ = 1;
  // Every invalidation starts a new round, so clearing every answer is one increment.
  std::uint64_t round_ = 1;
};
