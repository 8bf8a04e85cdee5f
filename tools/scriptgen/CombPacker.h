#pragma once
// Packs sparse rows into one shared table ("comb" packing): row r's entry for key k sits at
// base(r) + k, and every row's entries land on free places.
#include <cstddef>
#include <cstdint>
#include <vector>

class CombPacker {
 public:
  // The lowest base at which every base + key is free (and 0 <= base + key); marks those places
  // used. With forbidZero the base 0 is skipped.
  int Place(const std::vector<int>& keys, bool forbidZero);
  // One past the highest place used.
  std::size_t Size() const { return used_.size(); }

 private:
  std::vector<bool> used_;
};

// The value as a signed 16-bit table entry; throws std::runtime_error naming the table and the
// entry when it does not fit.
std::int16_t NarrowToTable(long value, const char* table, const char* what);
