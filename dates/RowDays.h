#pragma once
// The day that begins each row of a data file (holidays, rates): a day
// written yyyy-MM-dd, named on one line only. Its two reasons are worded once
// here, code page 936.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "text/Text.h"

namespace zorvalin {

// The days a file's rows named so far, with their lines.
class RowDays {
 public:
  void Reserve(std::size_t rows) { seen_.reserve(rows); }

  // Records the line that names the day; for a day named before, returns
  // that earlier line instead.
  std::optional<int> EarlierLine(std::chrono::sys_days day, int line);

 private:
  std::vector<std::pair<std::chrono::sys_days, int>> seen_;  // by day
};

// "日期“2028-02-30”无效，应写作如2028-01-01"
Text BadDayReason(std::string_view field);

// "日期2028-01-01与第5行重复"
Text RepeatedDayReason(std::string_view field, int earlierLine);

}  // namespace zorvalin
