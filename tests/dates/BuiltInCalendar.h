#pragma once
// What several date tests share: the built-in arrangements alone, as a
// machine without holiday files has them, a date value written as a day, and
// a day printed by its serial when a comparison fails.

#include <chrono>
#include <ostream>

#include "dates/Date.h"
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

inline Date D(std::chrono::year_month_day day) { return DateFromCivil(day); }

// The date value this many days (or a fraction, a time of day) after a day.
inline Date Plus(Date date, double days) { return Date(date.Serial() + days); }

}  // namespace zorvalin::test
