/*
 * A slot index is usable only while it is below both the running count and the allocated capacity,
 * so the capacity also marks "no slot" and "no successor". A stored value counts only while its
 * round equals the current round, so invalidation and Reset advance counters instead of touching
 * slots.
 */
#include "core/gom/CalcCache.h"

CalcCache& CalcCache::Instance() {
  static CalcCache cache;
  return cache;
}

void CalcCache::Reserve(unsigned capacity) {
  if (!slots_.empty() || capacity == 0) return;
  slots_.resize(capacity);
  capacity_ = capacity;
  // Each slot starts with the capacity as its successor, which ends its chain.
  for (Slot& slot : slots_) slot.next = capacity_;
}

unsigned CalcCache::Register(const Component& component) {
  const unsigned slot = count_;
  if (count_ < std::numeric_limits<unsigned>::max()) ++count_;
  if (slot < capacity_) {
    Slot& s = slots_[slot];
    s.validIn = 0;
    s.owner = &component;
    s.next = capacity_;
  }
  return slot;
}

unsigned CalcCache::Find(unsigned head, const Component& component) {
  if (!Usable(head) || !IsEnabled()) return capacity_;
  unsigned slot = head;
  while (slots_[slot].owner != &component && Usable(slots_[slot].next)) slot = slots_[slot].next;
  if (slots_[slot].owner == &component) return slot;
  // A full pool appends nothing: the caller gets the capacity and computes without storing.
  if (count_ >= capacity_) return capacity_;
  const unsigned added = Register(component);
  slots_[slot].next = added;
  return added;
}

bool CalcCache::IsValid(unsigned slot) const {
  return Usable(slot) && IsEnabled() && slots_[slot].validIn == round_;
}

const GomValue& CalcCache::Value(unsigned slot) const {
  return Usable(slot) ? slots_[slot].value : UnsetValue();
}

bool CalcCache::Store(unsigned slot, const GomValue& value) {
  if (!Usable(slot) || !IsEnabled()) return false;
  slots_[slot].value = value;
  slots_[slot].validIn = round_;
  return true;
}

void CalcCache::Enable() {
  if (enableCounter_ == 0) InvalidateAll();
  if (enableCounter_ < std::numeric_limits<unsigned>::max()) ++enableCounter_;
}

void CalcCache::InvalidateAll() { ++round_; }

void CalcCache::Free() {
  slots_.clear();
  slots_.shrink_to_fit();
  // A capacity of 0 makes every index unusable while the count keeps growing.
  capacity_ = 0;
}

void CalcCache::Reset() {
  Free();
  count_ = 0;
  enableCounter_ = 0;
  // A new generation makes every Head register again on its next Memoise.
  ++generation_;
}
