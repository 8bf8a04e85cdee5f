#pragma once
// The one source of "now" for deadlines, time stamps and ages (UtilSeams().clock). Tests fix
// it with ScopedClock.
#include <functional>
#include <optional>

struct LocalDateTime {
  int year = 0;
  int month = 0;  // 1-12
  int day = 0;    // 1-31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

using ClockSource = std::function<std::optional<LocalDateTime>()>;

// The local date and time, or nothing when the clock cannot be read.
std::optional<LocalDateTime> ClockNow();

// Fixes the clock for the life of a scope (tests).
class ScopedClock {
 public:
  explicit ScopedClock(LocalDateTime fixed);
  explicit ScopedClock(ClockSource source);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  ClockSource previous_;
};
