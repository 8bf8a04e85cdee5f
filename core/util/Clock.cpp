/*
 * Supplies the local time from UtilSeams().clock when a source is set, otherwise from the system
 * clock; ScopedClock swaps a source in and puts the old one back.
 */
#include "core/util/Clock.h"

#include <ctime>
#include <utility>

#include "core/util/UtilSeams.h"

namespace {

std::optional<LocalDateTime> SystemNow() {
  const std::time_t now = std::time(nullptr);
  // std::time answers -1 when no time is available.
  if (now == static_cast<std::time_t>(-1)) return std::nullopt;
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return std::nullopt;
  return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace

std::optional<LocalDateTime> ClockNow() {
  const ClockSource& source = UtilSeams().clock;
  return source ? source() : SystemNow();
}

ScopedClock::ScopedClock(LocalDateTime fixed)
    : ScopedClock(ClockSource([fixed] { return std::optional<LocalDateTime>(fixed); })) {}
// The previous source is kept and restored by the destructor, so nested scopes unwind in reverse
// order.
ScopedClock::ScopedClock(ClockSource source)
    : previous_(std::exchange(UtilSeams().clock, std::move(source))) {}
ScopedClock::~ScopedClock() { UtilSeams().clock = std::move(previous_); }
