/*
 * Remembers which line named each day, in a vector sorted by day so that a repeat is found by
 * binary search, and words the reasons for an unreadable or repeated date.
 */
#include "dates/RowDays.h"

#include <algorithm>

#include "text/Cp936.h"
#include "text/DataCsv.h"
#include "text/NumberText.h"

namespace zorvalin {

namespace {

struct DayWords {
  Text dateBefore = Cp936FromUtf8("日期“");
  Text dateAfter = Cp936FromUtf8("”无效，应写作如2028-01-01");
  Text repeatBefore = Cp936FromUtf8("日期");
  Text repeatMiddle = Cp936FromUtf8("与第");
  Text repeatAfter = Cp936FromUtf8("行重复");
};

const DayWords& Words() {
  static const DayWords words;
  return words;
}

}  // namespace

// Files run in date order, so the new day usually goes at the end.
std::optional<int> RowDays::EarlierLine(std::chrono::sys_days day, int line) {
  auto at = seen_.end();
  if (!seen_.empty() && day <= seen_.back().first) {
    at = std::lower_bound(seen_.begin(), seen_.end(), std::pair(day, 0));
    if (at->first == day) {
      return at->second;
    }
  }
  seen_.insert(at, {day, line});
  return std::nullopt;
}

Text BadDayReason(std::string_view field) {
  return Words().dateBefore + ShownField(field) + Words().dateAfter;
}

Text RepeatedDayReason(std::string_view field, int earlierLine) {
  const DayWords& words = Words();
  return words.repeatBefore + ShownField(field) + words.repeatMiddle + IntegerText(earlierLine) +
         words.repeatAfter;
}

}  // namespace zorvalin
