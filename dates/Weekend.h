#pragma once
// The ordinary week's days off, the one rule the holiday files, the calendar
// and the fixed marks share.

#include <chrono>

namespace zorvalin {

// Saturday or Sunday.
inline bool IsWeekend(std::chrono::sys_days day) {
  const std::chrono::weekday weekday{day};
  return weekday == std::chrono::Saturday || weekday == std::chrono::Sunday;
}

}  // namespace zorvalin
