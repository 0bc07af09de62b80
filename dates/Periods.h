#pragma once
// Periods counted in days, months or years, and where they end. The start
// day is never counted (Civil Code art. 201): a period of days ends that many
// days after it; one of months or years ends on the corresponding day of the
// final month, or on that month's last day when it has none (art. 202), so
// 2026-01-31 + 1 month is 2026-02-28 and 2024-02-29 + 1 year is 2025-02-28.
// Texts are code page 936.

#include <cstdint>

#include "dates/Date.h"
#include "text/Text.h"

namespace zorvalin {

enum class PeriodUnit { Day, Month, Year };

struct Period {
  std::int32_t count = 0;  // may be negative: the period then runs back from the start
  PeriodUnit unit = PeriodUnit::Day;

  friend bool operator==(const Period&, const Period&) = default;
};

// The last day of the period. Days keep the start's time of day, as AddDays
// always has; months and years give a whole day. Throws DateRangeError when a
// period of months or years would end outside 1601-01-01 … 9999-12-31 (a
// period of days is checked where its day is shown, as before).
Date PeriodEnd(Date start, Period period);

// "日", "个月", "年": the words of the date page's unit list, in its order.
const Text& UnitWord(PeriodUnit unit);

// "天数", "月数", "年数": what the count is called for each unit.
const Text& CountName(PeriodUnit unit);

// "15日", "6个月", "2年".
Text PeriodText(Period period);

// The rule of art. 202, for the unit list's tooltip.
const Text& MonthEndRuleText();

}  // namespace zorvalin
