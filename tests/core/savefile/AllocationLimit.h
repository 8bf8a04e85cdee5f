#pragma once
// The heap of this test binary, watched: AllocationLimit.cpp replaces the global operator new and
// delete so that a test can see the most memory a call took and can make allocations past a limit
// fail, as they would on a machine with little memory. Only allocations through operator new are
// counted (every standard container and string).
#include <cstddef>

// For its life, counts the bytes allocated beyond those in use at its start and refuses (throws
// std::bad_alloc for) any allocation that would take more than `limit` beyond them.
class ScopedAllocationLimit {
 public:
  explicit ScopedAllocationLimit(std::size_t limit);
  ~ScopedAllocationLimit();
  ScopedAllocationLimit(const ScopedAllocationLimit&) = delete;
  ScopedAllocationLimit& operator=(const ScopedAllocationLimit&) = delete;

  // The most bytes in use beyond the start, so far.
  std::size_t Peak() const;
  // How many allocations were refused.
  std::size_t Refused() const;
};
