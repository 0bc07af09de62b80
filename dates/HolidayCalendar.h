#pragma once
// The official holiday arrangements and the extended deadline: which days
// are days off, and to which day a period whose last day is a day off runs.
//
// A day is a day off when an arrangement names it 休, or when it is a
// Saturday or Sunday that no arrangement names 班; every other day is a
// working day. A year is known when some source has rows for it (December
// days count for the next year, see ArrangementYear); for a year that is not
// known only the ordinary week applies, and the deadline line says so.
//
// Texts are code page 936. Every function taking a day throws
// DateRangeError for a day outside 1601-01-01 … 9999-12-31.

#include <chrono>
#include <map>
#include <optional>
#include <vector>

#include "dates/HolidayCsv.h"
#include "dates/SupportedDays.h"
#include "text/Text.h"

namespace zorvalin {

// The marks the date page shows beside a result day.
struct DayMarking {
  Text text;
  bool red;  // shown in red, as a day off
};

// A last day's extended deadline and the line that tells it.
struct Deadline {
  std::chrono::sys_days day;
  Text line;
};

class HolidayCalendar {
 public:
  // No arrangements: the ordinary week, and no year known.
  HolidayCalendar() = default;

  // For every year (ArrangementYear) that the rows name, they replace the
  // rows that year had. Sources are applied in order: built-in, system, user.
  void ReplaceYears(std::vector<ArrangedDay> rows);

  // 休, 班, or Ordinary when no arrangement names the day.
  DayKind KindOf(std::chrono::sys_days day) const;

  // The last day itself when it is a working day, otherwise the first working
  // day after it; a whole day (no time of day). Throws DateRangeError when no
  // working day follows within the supported days.
  std::chrono::sys_days ExtendedDeadline(std::chrono::sys_days lastDay) const;

  bool IsKnownYear(int year) const;

  // A day off by the arrangements (休), or an ordinary Saturday or Sunday.
  bool IsDayOff(std::chrono::sys_days day) const;

  // The years, ascending, of the days from the last day to its extended
  // deadline (as ArrangementYear counts them) that are not known.
  std::vector<int> UnrecordedYears(std::chrono::sys_days lastDay) const;

  // The years, ascending, of the days first … last that are not known.
  std::vector<int> UnrecordedYears(std::chrono::sys_days first, std::chrono::sys_days last) const;

  // The line the date page shows under a result day, for example
  // "届满日为工作日，无需顺延", "届满日为调休上班日，无需顺延",
  // "届满日逢春节假期，顺延至2026年2月24日 星期二" or
  // "届满日逢周末，顺延至2028年1月3日 星期一（2028年节假日安排未收录，仅按周末计）".
  Text DeadlineLineText(std::chrono::sys_days lastDay) const;

  // ExtendedDeadline and DeadlineLineText together, the day found once.
  Deadline DeadlineOf(std::chrono::sys_days lastDay) const;

  // In a known year, the marks follow the arrangements: "假日 " and the
  // break's name for a day off an arrangement names ("假日 春节 "), "假日 "
  // for an ordinary weekend day, "调休上班 " for a weekend day made a working
  // day, nothing for an ordinary working day; only a day off is red. In a
  // year that is not known, the fixed marks of DayMarks, red as they always were.
  DayMarking MarksOf(std::chrono::sys_days day) const;

 private:
  const ArrangedDay* Find(std::chrono::sys_days day) const;
  bool Off(std::chrono::sys_days day) const;
  std::chrono::sys_days Extended(std::chrono::sys_days lastDay) const;
  // The years of first … last, days already checked, whose arrangements are not recorded.
  std::vector<int> UnrecordedYearsOfCheckedDays(std::chrono::sys_days first,
                                                std::chrono::sys_days last) const;

  std::map<int, std::vector<ArrangedDay>> years_;  // each year's rows sorted by day
};

// The rule behind the deadline line and its limit, for its tooltip.
const Text& DeadlineRuleText();

// "（2028年、2029年节假日安排未收录，仅按周末计）", or empty for no years.
Text UnrecordedYearsNote(const std::vector<int>& years);

}  // namespace zorvalin
