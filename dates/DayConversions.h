#pragma once
// Between the date value (a serial, see Date.h) and calendar days. The logic
// counts in std::chrono::sys_days; a date value is converted once, where it
// enters from the date page's serial arithmetic.

#include <chrono>

#include "dates/Date.h"

namespace zorvalin {

// The calendar day of a date value, its time of day dropped; throws
// DateRangeError outside the supported days.
std::chrono::sys_days SysDayOfDate(Date date);

// The date value of a calendar day (time of day zero).
Date DateOfSysDay(std::chrono::sys_days day);

// The date value of a calendar day (time of day zero); throws DateRangeError
// for a day that does not exist, such as 30 February.
Date DateFromCivil(std::chrono::year_month_day day);

// The calendar day of a date value; throws DateRangeError outside the
// supported days.
std::chrono::year_month_day CivilFromDate(Date date);

}  // namespace zorvalin
