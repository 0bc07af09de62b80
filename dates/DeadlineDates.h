#pragma once
// Deadline arithmetic and the texts the date page shows for a day: the date,
// its weekday, and the marks for weekends, the National Day week, Labour Day
// and the dated festivals of the holiday table. All texts are code page 936.
// Every text function but WeekendMark throws DateRangeError for a day outside
// the supported range (SupportedDays.h).

#include <array>
#include <chrono>
#include <cstdint>

#include "dates/Date.h"
#include "text/Text.h"

namespace zorvalin {

struct HolidayRow {
  Text dateKey;  // "yyyyMMdd"
  Text name;     // no trailing space
};

// That many calendar days after the start (before it for a negative count),
// the start's time of day kept: the date page's serial arithmetic.
Date AddDays(Date start, std::int32_t days);

Text DateText(std::chrono::sys_days day);     // "2009年4月4日"
Text WeekdayText(std::chrono::sys_days day);  // "星期六"
Text MonthDayKey(std::chrono::sys_days day);  // "44" for 4 April, "101" for 1 October
Text DateKey(std::chrono::sys_days day);      // "20090404"

// WeekendMark followed by FestivalMark of the day.
Text DayMarks(std::chrono::sys_days day);

// "假日 " for a Saturday or Sunday (IsWeekend), otherwise empty.
Text WeekendMark(std::chrono::sys_days day);

// "国庆节 ", "劳动节 ", or the names of the matching holiday table rows.
Text FestivalMark(std::chrono::sys_days day);

const std::array<HolidayRow, 16>& HolidayTable();

}  // namespace zorvalin
