/*
 * Places each sparse row at the first base where all its keys land on free slots, keeping the
 * taken slots in used_, and narrows table values to 16 bits with an error that names the table.
 */
#include "tools/scriptgen/CombPacker.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

int CombPacker::Place(const std::vector<int>& keys, bool forbidZero) {
  // An empty row marks nothing and gets base 0.
  if (keys.empty()) return 0;
  const int lowest = *std::min_element(keys.begin(), keys.end());
  // Starting at -lowest puts the lowest key at place 0: keys {2, 5} try base -2 first (places 0
  // and 3). The loop ends because places past used_ are always free.
  for (int base = -lowest;; ++base) {
    if (forbidZero && base == 0) continue;
    const bool fits = std::all_of(keys.begin(), keys.end(), [&](int key) {
      const auto at = static_cast<std::size_t>(base + key);
      return at >= used_.size() || !used_[at];
    });
    if (!fits) continue;
    for (int key : keys) {
      const auto at = static_cast<std::size_t>(base + key);
      if (at >= used_.size()) used_.resize(at + 1, false);
      used_[at] = true;
    }
    return base;
  }
}

std::int16_t NarrowToTable(long value, const char* table, const char* what) {
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    throw std::runtime_error(std::string(table) + what + " does not fit 16 bits");
  }
  return static_cast<std::int16_t>(value);
}
