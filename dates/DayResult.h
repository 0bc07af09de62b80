#pragma once
// A period's result day as the date page shows it and zorvalin-cli prints it:
// the day, its date and weekday, its marks, and the deadline line with the
// day the period runs to. Texts are code page 936.

#include <chrono>
#include <cstdint>
#include <optional>

#include "dates/Date.h"
#include "dates/HolidayCalendar.h"
#include "dates/Periods.h"
#include "text/Text.h"

namespace zorvalin {

struct DayResult {
  std::chrono::sys_days day;  // the period's last day, its time of day dropped
  Text dateText;              // "2007年10月6日"
  Text weekdayText;           // "星期六"
  DayMarking marks;
  // The first working day from the result day on, and the line that tells
  // it; none and an empty line when no working day follows within the
  // supported days.
  std::optional<std::chrono::sys_days> deadline;
  Text deadlineLine;
};

// The last day of the period that follows start (PeriodEnd: days, months or
// years, the start day itself not counted; a negative count runs back). Throws
// DateRangeError when that day lies outside 1601-01-01 … 9999-12-31.
DayResult ResultAfterPeriod(Date start, Period period, const HolidayCalendar& calendar);

// ResultAfterPeriod of a period of days.
DayResult ResultAfterDays(Date start, std::int32_t days, const HolidayCalendar& calendar);

}  // namespace zorvalin
