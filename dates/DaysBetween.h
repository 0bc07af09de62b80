#pragma once
// The days between two dates as a clerk counts them: the calendar days after
// the first date up to and including the second (the first day not counted,
// as in a period), and among them the working days and the days off by the
// official arrangements (HolidayCalendar), with the years among them that
// the arrangements do not cover and where only the ordinary week applies.

#include <chrono>
#include <cstdint>
#include <vector>

#include "dates/HolidayCalendar.h"

namespace zorvalin {

struct DaysBetween {
  // to − from; negative when to comes first, and so are the two counts
  // below, which then cover the days after to up to and including from.
  std::int64_t calendarDays = 0;
  std::int64_t workingDays = 0;
  std::int64_t daysOff = 0;
  std::vector<int> unrecordedYears;  // ascending, as ArrangementYear counts them
};

// Throws DateRangeError for a day outside 1601-01-01 … 9999-12-31.
DaysBetween CountDaysBetween(std::chrono::sys_days from, std::chrono::sys_days to,
                             const HolidayCalendar& calendar);

}  // namespace zorvalin
