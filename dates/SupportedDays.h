#pragma once
// The days the program can show, 1601-01-01 … 9999-12-31, and the error
// raised for any other: the texts and the calendar check each day they are
// given here, so a day out of range is refused alike everywhere.

#include <chrono>
#include <stdexcept>

namespace zorvalin {

// Raised when a text is asked for a day outside 1601-01-01 … 9999-12-31.
class DateRangeError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

inline constexpr std::chrono::sys_days kFirstSupportedDay{std::chrono::year{1601} / std::chrono::January / 1};
inline constexpr std::chrono::sys_days kLastSupportedDay{std::chrono::year{9999} / std::chrono::December /
                                                         31};

// The day itself; throws DateRangeError for a day outside the supported days.
inline std::chrono::sys_days SupportedDay(std::chrono::sys_days day) {
  if (day < kFirstSupportedDay || day > kLastSupportedDay) {
    throw DateRangeError("day outside 1601-01-01 to 9999-12-31");
  }
  return day;
}

}  // namespace zorvalin
