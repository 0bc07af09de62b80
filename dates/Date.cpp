#include "dates/Date.h"

#include <cmath>

namespace zorvalin {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Day 0 of the date value.
constexpr sys_days kDayZero = std::chrono::year{1899} / std::chrono::December / 30;

}  // namespace

Date DateFromCivil(year_month_day day) {
  // An impossible day (30 February) has no date value; chrono would leave it
  // not defined, so refuse it rather than hand back a made-up day.
  if (!day.ok()) {
    throw DateRangeError("not a calendar day");
  }
  return Date(static_cast<double>((sys_days{day} - kDayZero).count()));
}

year_month_day CivilFromDate(Date date) {
  // The whole part is the day, truncated toward zero as the date value has
  // always been read; NaN fails both comparisons and is refused with the rest.
  const double whole = std::trunc(date.Serial());
  if (!(whole >= kFirstSupportedDate.Serial() && whole <= kLastSupportedDate.Serial())) {
    throw DateRangeError("date outside 1601-01-01 to 9999-12-31");
  }
  return year_month_day{kDayZero + days{static_cast<int>(whole)}};
}

std::optional<std::chrono::year_month_day> CivilDayOfDigits(std::string_view year, std::string_view month,
                                                            std::string_view day) {
  int fields[3] = {0, 0, 0};
  const std::string_view digits[3] = {year, month, day};
  for (int field = 0; field < 3; ++field) {
    for (const char c : digits[field]) {
      if (c < '0' || c > '9') return std::nullopt;
      fields[field] = fields[field] * 10 + (c - '0');
    }
  }
  const std::chrono::year_month_day civil{std::chrono::year{fields[0]},
                                          std::chrono::month{static_cast<unsigned>(fields[1])},
                                          std::chrono::day{static_cast<unsigned>(fields[2])}};
  if (!civil.ok()) return std::nullopt;
  return civil;
}

std::optional<sys_days> DayOfIsoText(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<year_month_day> day =
      CivilDayOfDigits(text.substr(0, 4), text.substr(5, 2), text.substr(8, 2));
  if (!day || day->year() < std::chrono::year{1601}) return std::nullopt;
  return sys_days{*day};
}

}  // namespace zorvalin
