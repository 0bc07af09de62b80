/*
 * Reads calendar days from decimal digits. DayOfIsoText checks the shape of the text, cuts it into
 * three fields and leaves digits and calendar to CivilDayOfDigits.
 */
#include "dates/Date.h"

namespace zorvalin {

std::optional<std::chrono::year_month_day> CivilDayOfDigits(std::string_view year, std::string_view month,
                                                            std::string_view day) {
  int fields[3] = {0, 0, 0};
  const std::string_view digits[3] = {year, month, day};
  for (int field = 0; field < 3; ++field) {
    for (const char c : digits[field]) {
      if (c < '0' || c > '9') return std::nullopt;
      // "2024" builds up as 2, 20, 202, 2024; an empty field stays 0, which ok() refuses for a
      // month or day.
      fields[field] = fields[field] * 10 + (c - '0');
    }
  }
  const std::chrono::year_month_day civil{std::chrono::year{fields[0]},
                                          std::chrono::month{static_cast<unsigned>(fields[1])},
                                          std::chrono::day{static_cast<unsigned>(fields[2])}};
  if (!civil.ok()) return std::nullopt;
  return civil;
}

std::optional<std::chrono::sys_days> DayOfIsoText(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<std::chrono::year_month_day> day =
      CivilDayOfDigits(text.substr(0, 4), text.substr(5, 2), text.substr(8, 2));
  // Four digits cap the year at 9999, so only the lower bound is tested.
  if (!day || day->year() < std::chrono::year{1601}) return std::nullopt;
  return std::chrono::sys_days{*day};
}

}  // namespace zorvalin
