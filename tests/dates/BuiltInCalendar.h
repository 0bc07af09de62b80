#pragma once
// What several date tests share: the built-in arrangements alone, as a
// machine without holiday files has them, a day written as a civil date, and
// a date value printed by its serial when a comparison fails.

#include <chrono>
#include <ostream>

#include "dates/Date.h"
#include "dates/DayConversions.h"
#include "dates/HolidayCalendar.h"
#include "dates/HolidaySources.h"

namespace zorvalin {

// A failed comparison of two days names them by their serials.
inline void PrintTo(Date date, std::ostream* out) { *out << "Date(" << date.Serial() << ")"; }

}  // namespace zorvalin

namespace zorvalin::test {

inline const HolidayCalendar& BuiltIn() {
  static const LoadedHolidays loaded = LoadHolidays({});
  return loaded.calendar;
}

inline std::chrono::sys_days D(std::chrono::year_month_day day) { return std::chrono::sys_days{day}; }

// The date value this many days (or a fraction, a time of day) after a day.
inline Date Plus(std::chrono::sys_days day, double days) { return Date(DateOfSysDay(day).Serial() + days); }

}  // namespace zorvalin::test
