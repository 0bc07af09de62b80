/*
 * Finds the day on which a period ends and supplies the words for its units. PeriodEnd leaves days
 * to AddDays; for months and years it checks the final month, lets chrono do the step, and then
 * mends a day that month lacks.
 */
#include "dates/Periods.h"

#include <chrono>

#include "dates/DayConversions.h"
#include "dates/DeadlineDates.h"
#include "text/Cp936.h"
#include "text/NumberText.h"

namespace zorvalin {

namespace {

using std::chrono::year_month_day;

struct PeriodWords {
  Text day = Cp936FromUtf8("日");
  Text month = Cp936FromUtf8("个月");
  Text year = Cp936FromUtf8("年");
  Text dayCount = Cp936FromUtf8("天数");
  Text monthCount = Cp936FromUtf8("月数");
  Text yearCount = Cp936FromUtf8("年数");
  Text rule = Cp936FromUtf8(
      "按月、年计算的期间，到期月的对应日为期间的最后一日；没有对应日的，月末日为期间的最后一日"
      "（民法典第二百零二条）。如2026年1月31日加1个月为2026年2月28日。");
};

const PeriodWords& Words() {
  static const PeriodWords words;
  return words;
}

// Months since year 0, as a plain number, so that a count far out of range is
// refused before chrono's years (which reach only ±32767) could overflow.
constexpr long long kFirstMonth = 1601LL * 12;
// December is 11 because months count from 0 here: January 2026 is 2026 * 12 = 24312.
constexpr long long kLastMonth = 9999LL * 12 + 11;

}  // namespace

Date PeriodEnd(Date start, Period period) {
  if (period.unit == PeriodUnit::Day) {
    return AddDays(start, period.count);
  }
  const year_month_day from{SysDayOfDate(start)};
  // The long long factor matters: a large 32-bit count of years times 12 would overflow an int.
  const long long months = period.unit == PeriodUnit::Year ? 12LL * period.count : period.count;
  const long long finalMonth =
      static_cast<int>(from.year()) * 12LL + (static_cast<unsigned>(from.month()) - 1) + months;
  // Comparing months is enough, as the supported days begin on a 1 January and end on a 31
  // December.
  if (finalMonth < kFirstMonth || finalMonth > kLastMonth) {
    throw DateRangeError("the period ends outside 1601-01-01 to 9999-12-31");
  }
  // chrono keeps the day number even where the month lacks it: 2026-01-31 plus one month is
  // 2026-02-31, which fails ok() and becomes 2026-02-28 below.
  year_month_day end = period.unit == PeriodUnit::Year ? from + std::chrono::years{period.count}
                                                       : from + std::chrono::months{period.count};
  if (!end.ok()) {
    // No corresponding day in the final month (31 April, 29 February of a
    // common year): the month's last day.
    end = end.year() / end.month() / std::chrono::last;
  }
  return DateFromCivil(end);
}

const Text& UnitWord(PeriodUnit unit) {
  switch (unit) {
    case PeriodUnit::Month:
      return Words().month;
    case PeriodUnit::Year:
      return Words().year;
    case PeriodUnit::Day:
      break;
  }
  // Day leaves the switch to end here, so every path returns a word.
  return Words().day;
}

const Text& CountName(PeriodUnit unit) {
  switch (unit) {
    case PeriodUnit::Month:
      return Words().monthCount;
    case PeriodUnit::Year:
      return Words().yearCount;
    case PeriodUnit::Day:
      break;
  }
  return Words().dayCount;
}

Text PeriodText(Period period) { return IntegerText(period.count) + UnitWord(period.unit); }

const Text& MonthEndRuleText() { return Words().rule; }

}  // namespace zorvalin
