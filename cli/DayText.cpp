/*
 * Converts between calendar days and their command-line text. Parsing cuts the text by position
 * alone.
 */
#include "cli/DayText.h"

#include <cstdio>

#include "dates/Date.h"

namespace zorvalin::cli {

std::optional<std::chrono::year_month_day> ParseDayArgument(std::string_view text) {
  std::string_view year, month, day;
  // 2024-02-30 and 20240230 both split into 2024, 02 and 30; CivilDayOfDigits then decides whether
  // the day exists.
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    year = text.substr(0, 4);
    month = text.substr(5, 2);
    day = text.substr(8, 2);
  } else if (text.size() == 8) {
    year = text.substr(0, 4);
    month = text.substr(4, 2);
    day = text.substr(6, 2);
  } else {
    return std::nullopt;
  }
  return CivilDayOfDigits(year, month, day);
}

std::string IsoDate(std::chrono::year_month_day day) {
  // Room for the ten characters of a four-digit year's date and the closing null.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

}  // namespace zorvalin::cli
