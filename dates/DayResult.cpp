#include "dates/DayResult.h"

#include <utility>

#include "dates/DayConversions.h"
#include "dates/DeadlineDates.h"

namespace zorvalin {

DayResult ResultAfterPeriod(Date start, Period period, const HolidayCalendar& calendar) {
  DayResult result;
  result.day = SysDayOfDate(PeriodEnd(start, period));  // throws for a day out of range
  result.dateText = DateText(result.day);
  result.weekdayText = WeekdayText(result.day);
  result.marks = calendar.MarksOf(result.day);
  try {
    Deadline deadline = calendar.DeadlineOf(result.day);
    result.deadline = deadline.day;
    result.deadlineLine = std::move(deadline.line);
  } catch (const DateRangeError&) {
    // No working day to name: no deadline, and the line stays empty.
  }
  return result;
}

DayResult ResultAfterDays(Date start, std::int32_t days, const HolidayCalendar& calendar) {
  return ResultAfterPeriod(start, {days, PeriodUnit::Day}, calendar);
}

}  // namespace zorvalin
