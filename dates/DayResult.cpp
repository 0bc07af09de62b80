#include "dates/DayResult.h"

#include "dates/DeadlineDates.h"

namespace zorvalin {

DayResult ResultAfterDays(Date start, std::int32_t days, const HolidayCalendar& calendar) {
  DayResult result;
  result.day = AddDays(start, days);
  result.dateText = DateText(result.day);  // throws for a day out of range
  result.weekdayText = WeekdayText(result.day);
  result.marks = calendar.MarksOf(result.day);
  try {
    result.deadlineLine = calendar.DeadlineLineText(result.day);
    result.deadline = calendar.ExtendedDeadline(result.day);
  } catch (const DateRangeError&) {
    // No working day to name: the line stays empty.
    result.deadlineLine.clear();
  }
  return result;
}

}  // namespace zorvalin
