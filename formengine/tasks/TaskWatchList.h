#pragma once
// The values a task watches so that it loses its done mark when they change behind its back.
//   WatchedValue        one watched member with the value last seen
//   ReadTaskWatchList   the paths of one task in a ".SUR" entry
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/GomValue.h"

struct WatchedValue {
  int component = -1;
  int member = -1;
  GomValue last;  // Unset until first seen

  // Resolves the path once; nothing for a path that does not name a member or names a transient
  // one (those are undone with every screen, so they can never change behind a task's back).
  static std::optional<WatchedValue> ForPath(std::string_view path);

  // Whether the value differs from the last one seen; the current value becomes the last one. A
  // component that does not apply reads as "no value": a change only when one was seen before.
  [[nodiscard]] bool Changed();
  // A new baseline: forgets the last value and reads the current one.
  void Rebase();
};

// The GOM paths listed for the task identifier (compared without regard to case) in the text of
// a ".SUR" entry: blocks of a quoted identifier, "{", quoted paths, "}". Reading stops at the
// first token that does not fit; what was read before it counts.
std::vector<std::string> ReadTaskWatchList(std::string_view text, std::string_view identifier);
