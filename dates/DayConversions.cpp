#include "dates/DayConversions.h"

#include <cmath>

namespace zorvalin {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

sys_days SysDayOfDate(Date date) {
  // The whole part is the day, truncated toward zero as the date value has
  // always been read; NaN fails both comparisons and is refused with the rest.
  const double whole = std::trunc(date.Serial());
  if (!(whole >= kFirstSupportedDate.Serial() && whole <= kLastSupportedDate.Serial())) {
    throw DateRangeError("date outside 1601-01-01 to 9999-12-31");
  }
  return kDateDayZero + days{static_cast<int>(whole)};
}

Date DateOfSysDay(sys_days day) { return Date(static_cast<double>((day - kDateDayZero).count())); }

Date DateFromCivil(year_month_day day) {
  // An impossible day (30 February) has no date value; chrono would leave it
  // not defined, so refuse it rather than hand back a made-up day.
  if (!day.ok()) {
    throw DateRangeError("not a calendar day");
  }
  return DateOfSysDay(sys_days{day});
}

year_month_day CivilFromDate(Date date) { return year_month_day{SysDayOfDate(date)}; }

}  // namespace zorvalin
