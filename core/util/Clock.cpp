#include "core/util/Clock.h"

#include <ctime>

namespace {

std::optional<LocalDateTime> SystemNow() {
  const std::time_t now = std::time(nullptr);
  if (now == static_cast<std::time_t>(-1)) return std::nullopt;
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return std::nullopt;
  return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour,        local.tm_min,     local.tm_sec};
}

ClockSource& Source() {
  static ClockSource source;
  return source;
}

}  // namespace

std::optional<LocalDateTime> ClockNow() { return Source() ? Source()() : SystemNow(); }

void SetClock(ClockSource source) { Source() = std::move(source); }

ScopedClock::ScopedClock(LocalDateTime fixed) {
  SetClock([fixed] { return std::optional<LocalDateTime>(fixed); });
}
ScopedClock::ScopedClock(ClockSource source) { SetClock(std::move(source)); }
ScopedClock::~ScopedClock() { SetClock({}); }
