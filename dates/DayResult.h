#pragma once
// A period's result day as the date page shows it and zorvalin-cli prints it:
// the day, its date and weekday, its marks, and the deadline line with the
// day the period runs to. Texts are code page 936.

#include <cstdint>
#include <optional>

#include "dates/Date.h"
#include "dates/HolidayCalendar.h"
#include "text/Text.h"

namespace zorvalin {

struct DayResult {
  Date day;
  Text dateText;     // "2007年10月6日"
  Text weekdayText;  // "星期六"
  DayMarking marks;
  // The first working day from the result day on, and the line that tells
  // it; none and an empty line when no working day follows within the
  // supported days.
  std::optional<Date> deadline;
  Text deadlineLine;
};

// The day `days` calendar days after start (before it for a negative count),
// the start day itself not counted. Throws DateRangeError when that day lies
// outside 1601-01-01 … 9999-12-31.
DayResult ResultAfterDays(Date start, std::int32_t days, const HolidayCalendar& calendar);

}  // namespace zorvalin
