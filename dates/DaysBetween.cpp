#include "dates/DaysBetween.h"

#include <chrono>
#include <utility>

namespace zorvalin {

DaysBetween CountDaysBetween(Date from, Date to, const HolidayCalendar& calendar) {
  using std::chrono::days;
  using std::chrono::sys_days;
  const sys_days fromDay{CivilFromDate(from)};
  const sys_days toDay{CivilFromDate(to)};
  const bool backwards = toDay < fromDay;
  const sys_days first = (backwards ? toDay : fromDay) + days{1};
  const sys_days last = backwards ? fromDay : toDay;

  DaysBetween between;
  for (sys_days day = first; day <= last; day += days{1}) {
    if (calendar.IsDayOff(DateFromCivil(std::chrono::year_month_day{day}))) {
      ++between.daysOff;
    } else {
      ++between.workingDays;
    }
  }
  between.calendarDays = between.workingDays + between.daysOff;
  if (first <= last) {
    between.unrecordedYears = calendar.UnrecordedYears(DateFromCivil(std::chrono::year_month_day{first}),
                                                       DateFromCivil(std::chrono::year_month_day{last}));
  }
  if (backwards) {
    between.calendarDays = -between.calendarDays;
    between.workingDays = -between.workingDays;
    between.daysOff = -between.daysOff;
  }
  return between;
}

}  // namespace zorvalin
