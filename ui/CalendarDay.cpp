/*
 * Carries days between QDate and sys_days by their year, month and day fields, so neither type's
 * own day count matters; the Date values and both range limits build on these two conversions.
 */
#include "ui/CalendarDay.h"

#include "dates/DayConversions.h"
#include "dates/SupportedDays.h"

namespace zorvalin {

std::chrono::sys_days SysDayOfQDate(QDate day) {
  using namespace std::chrono;
  // The day must be valid: a null QDate reports month 0, which has no defined sys_days.
  return sys_days{year{day.year()} / month{static_cast<unsigned>(day.month())} /
                  std::chrono::day{static_cast<unsigned>(day.day())}};
}

QDate QDateOfSysDay(std::chrono::sys_days day) {
  const std::chrono::year_month_day civil{day};
  return QDate(static_cast<int>(civil.year()), static_cast<int>(static_cast<unsigned>(civil.month())),
               static_cast<int>(static_cast<unsigned>(civil.day())));
}

Date DateOfQDate(QDate day) { return DateOfSysDay(SysDayOfQDate(day)); }

QDate FirstShownDay() { return QDateOfSysDay(kFirstSupportedDay); }

QDate LastShownDay() { return QDateOfSysDay(kLastSupportedDay); }

}  // namespace zorvalin
