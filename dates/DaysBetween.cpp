/*
 * Walks the span day by day from the earlier date forward, sorting each day into working day or
 * day off; the sign is put on at the end.
 */
#include "dates/DaysBetween.h"

#include <utility>

#include "dates/SupportedDays.h"

namespace zorvalin {

DaysBetween CountDaysBetween(std::chrono::sys_days from, std::chrono::sys_days to,
                             const HolidayCalendar& calendar) {
  using std::chrono::days;
  using std::chrono::sys_days;
  const sys_days fromDay = SupportedDay(from);
  const sys_days toDay = SupportedDay(to);
  const bool backwards = toDay < fromDay;
  // The earlier day is left out: 1 May to 3 May counts the 2nd and 3rd, and the way back counts
  // the same two, as -2.
  const sys_days first = (backwards ? toDay : fromDay) + days{1};
  const sys_days last = backwards ? fromDay : toDay;

  DaysBetween between;
  for (sys_days day = first; day <= last; day += days{1}) {
    if (calendar.IsDayOff(day)) {
      ++between.daysOff;
    } else {
      ++between.workingDays;
    }
  }
  between.calendarDays = between.workingDays + between.daysOff;
  // Equal dates leave first after last: the counts stay 0 and no years are asked for.
  if (first <= last) {
    between.unrecordedYears = calendar.UnrecordedYears(first, last);
  }
  if (backwards) {
    between.calendarDays = -between.calendarDays;
    between.workingDays = -between.workingDays;
    between.daysOff = -between.daysOff;
  }
  return between;
}

}  // namespace zorvalin
