#include "ui/CalendarDay.h"

namespace zorvalin {

Date DateOf(QDate day) { return DateFromCivil(std::chrono::year_month_day{SysDayOf(day)}); }

std::chrono::sys_days SysDayOf(QDate day) {
  using namespace std::chrono;
  return sys_days{year{day.year()} / month{static_cast<unsigned>(day.month())} /
                  std::chrono::day{static_cast<unsigned>(day.day())}};
}

QDate DayOf(Date date) {
  const std::chrono::year_month_day day = CivilFromDate(date);
  return QDate(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
               static_cast<int>(static_cast<unsigned>(day.day())));
}

QDate FirstShownDay() { return DayOf(kFirstSupportedDate); }

QDate LastShownDay() { return DayOf(kLastSupportedDate); }

}  // namespace zorvalin
