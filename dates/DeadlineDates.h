#pragma once
// Deadline arithmetic and the texts the date page shows for a day: the date,
// its weekday, and the marks for weekends, the National Day week, Labour Day
// and the dated festivals of the holiday table. All texts are code page 936.
// Every text function throws DateRangeError for a day outside the supported
// range.

#include <array>
#include <cstdint>

#include "dates/Date.h"
#include "text/Text.h"

namespace zorvalin {

struct HolidayRow {
  Text dateKey;  // "yyyyMMdd"
  Text name;     // no trailing space
};

// That many calendar days after the start (before it for a negative count).
Date AddDays(Date start, std::int32_t days);

Text DateText(Date date);     // "2009年4月4日"
Text WeekdayText(Date date);  // "星期六"
Text MonthDayKey(Date date);  // "44" for 4 April, "101" for 1 October
Text DateKey(Date date);      // "20090404"

// WeekendMark of the weekday text followed by FestivalMark of the date.
Text DayMarks(Date date);

// "假日 " for "星期六" and "星期日", otherwise empty.
Text WeekendMark(const Text& weekdayText);

// "国庆节 ", "劳动节 ", or the names of the matching holiday table rows.
Text FestivalMark(Date date);

const std::array<HolidayRow, 16>& HolidayTable();

}  // namespace zorvalin
