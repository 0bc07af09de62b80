#pragma once
// A period's unit on the command line: day, month or year, or the date
// page's own words for them.

#include <optional>
#include <string_view>

#include "dates/Periods.h"

namespace zorvalin::cli {

// "day", "month", "year"; the page's 日, 个月 and 年, with 天 and 月; empty for
// anything else. An empty text is a day.
std::optional<PeriodUnit> UnitOfName(std::string_view utf8);

// "day", "month", "year".
std::string_view UnitName(PeriodUnit unit);

// "day count", "month count", "year count".
std::string_view EnglishCountName(PeriodUnit unit);

}  // namespace zorvalin::cli
