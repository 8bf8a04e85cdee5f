/*
 * Replaces the global operator new and delete of the test binary with wrappers over malloc and
 * free that keep a running count of the usable bytes in use. ScopedAllocationLimit records that
 * count as a base at its start. While it lives, each new checks the bytes beyond the base against
 * the limit: past it, the throwing forms raise bad_alloc and the nothrow forms return null. Each
 * allocation also raises the recorded peak.
 */
#include "tests/core/savefile/AllocationLimit.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

std::atomic<std::size_t> inUse{0};
std::atomic<std::size_t> peak{0};
// While this holds kNoLimit, the check is skipped entirely.
std::atomic<std::size_t> limit{std::numeric_limits<std::size_t>::max()};  // beyond base
std::atomic<std::size_t> refused{0};
std::atomic<std::size_t> base{0};

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

std::size_t BeyondBase(std::size_t used) {
  const std::size_t start = base.load();
  return used > start ? used - start : 0;
}

void* Allocate(std::size_t size, std::size_t alignment) {
  if (const std::size_t cap = limit.load(); cap != kNoLimit) {
    const std::size_t beyond = BeyondBase(inUse.load());
    // Written so that the sum never overflows: with cap 100, beyond 60 and size 50, 60 > 50 and
    // the allocation is refused.
    if (size > cap || beyond > cap - size) {
      ++refused;
      return nullptr;
    }
  }
  // aligned_alloc needs a size that is a multiple of the alignment: 40 bytes at alignment 64
  // becomes 64. Size 0 goes to malloc as 1, because a null result would count as failure.
  void* p = alignment > alignof(std::max_align_t)
                ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                : std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) return nullptr;
  // Counts the usable size of the block, which can be more than was asked; Release subtracts the
  // same amount, so the two stay matched.
  const std::size_t beyond = BeyondBase(inUse += malloc_usable_size(p));
  // Raises the peak only while the new value is higher; a failed exchange reloads `seen` and the
  // loop tests again.
  for (std::size_t seen = peak.load();
       beyond > seen && !peak.compare_exchange_weak(seen, beyond);) {
  }
  return p;
}

void Release(void* p) {
  if (p == nullptr) return;
  inUse -= malloc_usable_size(p);
  std::free(p);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
  void* p = Allocate(size, alignment);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

}  // namespace

ScopedAllocationLimit::ScopedAllocationLimit(std::size_t bytes) {
  // Bytes already in use at the start of the scope are not charged against the limit.
  base = inUse.load();
  peak = 0;
  refused = 0;
  limit = bytes;
}

ScopedAllocationLimit::~ScopedAllocationLimit() {
  limit = kNoLimit;
  base = 0;
}

std::size_t ScopedAllocationLimit::Peak() const { return peak.load(); }
std::size_t ScopedAllocationLimit::Refused() const { return refused.load(); }

void* operator new(std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size, 0); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
