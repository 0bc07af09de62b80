#pragma once
// The date value: a day serial whose whole part counts days since 30 December
// 1899 (day 0). A fraction, the time of day, is carried along but never
// enters a text.

#include <chrono>
#include <optional>
#include <string_view>

#include "dates/SupportedDays.h"

namespace zorvalin {

// A day, not just any double: the serial goes in and comes out only through
// the explicit constructor and Serial(), at the edges (a typed date, a test's
// table), so a count of days or an amount can never be passed for one.
class Date {
 public:
  constexpr Date() = default;
  constexpr explicit Date(double serial) : serial_(serial) {}

  constexpr double Serial() const { return serial_; }

  // Ordered as the serials are; a NaN serial is equal to nothing, as before.
  friend constexpr bool operator==(Date a, Date b) { return a.serial_ == b.serial_; }
  friend constexpr auto operator<=>(Date a, Date b) { return a.serial_ <=> b.serial_; }

 private:
  double serial_ = 0.0;
};

// Day 0 of the date value.
inline constexpr std::chrono::sys_days kDateDayZero = std::chrono::year{1899} / std::chrono::December / 30;

// The days the program can show (SupportedDays.h), 1601-01-01 and 9999-12-31,
// as date values (-109205 and 2958465).
inline constexpr Date kFirstSupportedDate{static_cast<double>((kFirstSupportedDay - kDateDayZero).count())};
inline constexpr Date kLastSupportedDate{static_cast<double>((kLastSupportedDay - kDateDayZero).count())};

// The calendar day whose year, month and day are written in these decimal
// digits (no sign, no spaces); empty when a field holds anything else or the
// day does not exist.
std::optional<std::chrono::year_month_day> CivilDayOfDigits(std::string_view year, std::string_view month,
                                                            std::string_view day);

// A day written yyyy-MM-dd, 1601-9999, as the data files write it; empty for
// any other text and for a day that does not exist.
std::optional<std::chrono::sys_days> DayOfIsoText(std::string_view text);

}  // namespace zorvalin
