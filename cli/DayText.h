#pragma once
// Days on the command line: read as yyyy-mm-dd or yyyymmdd, written as
// yyyy-mm-dd.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zorvalin::cli {

// The calendar day of yyyy-mm-dd or yyyymmdd; empty for any other text and
// for a day that does not exist.
std::optional<std::chrono::year_month_day> ParseDayArgument(std::string_view text);

std::string IsoDate(std::chrono::year_month_day day);

}  // namespace zorvalin::cli
