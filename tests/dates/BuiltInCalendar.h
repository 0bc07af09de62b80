#pragma once
// What several date tests share: the built-in arrangements alone, as a
// machine without holiday files has them, and a date value written as a day.

#include <chrono>

#include "dates/Date.h"
#include "dates/HolidayCalendar.h"
#include "dates/HolidaySources.h"

namespace zorvalin::test {

inline const HolidayCalendar& BuiltIn() {
  static const LoadedHolidays loaded = LoadHolidays({});
  return loaded.calendar;
}

inline Date D(std::chrono::year_month_day day) { return DateFromCivil(day); }

}  // namespace zorvalin::test
