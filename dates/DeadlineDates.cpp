#include "dates/DeadlineDates.h"

#include <charconv>
#include <chrono>
#include <string>
#include <utility>

#include "dates/SupportedDays.h"
#include "dates/Weekend.h"
#include "text/Cp936.h"

namespace zorvalin {

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

// The constant texts, converted from UTF-8 once, on first use.
struct DateWords {
  Text year = Cp936FromUtf8("年");
  Text month = Cp936FromUtf8("月");
  Text day = Cp936FromUtf8("日");
  std::array<Text, 7> weekdays{// indexed by days since Sunday
                               Cp936FromUtf8("星期日"), Cp936FromUtf8("星期一"), Cp936FromUtf8("星期二"),
                               Cp936FromUtf8("星期三"), Cp936FromUtf8("星期四"), Cp936FromUtf8("星期五"),
                               Cp936FromUtf8("星期六")};
  Text weekendMark = Cp936FromUtf8("假日 ");
  Text nationalDayMark = Cp936FromUtf8("国庆节 ");
  Text labourDayMark = Cp936FromUtf8("劳动节 ");
};

const DateWords& Words() {
  static const DateWords words;
  return words;
}

// Appends the number without leading zeros, or padded with zeros to width.
void AppendNumber(Text& out, unsigned value, int width = 0) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  const auto length = static_cast<int>(result.ptr - digits);
  std::string ascii;
  if (length < width) {
    ascii.append(static_cast<std::size_t>(width - length), '0');
  }
  ascii.append(digits, result.ptr);
  out += Text(std::move(ascii));  // ASCII digits are the same bytes in code page 936
}

unsigned YearNumber(const year_month_day& day) { return static_cast<unsigned>(static_cast<int>(day.year())); }

// The calendar fields of a day; throws DateRangeError outside the supported days.
year_month_day CivilOf(sys_days day) { return year_month_day{SupportedDay(day)}; }

}  // namespace

Date AddDays(Date start, std::int32_t days) { return Date(start.Serial() + static_cast<double>(days)); }

Text DateText(sys_days date) {
  const year_month_day day = CivilOf(date);
  const DateWords& words = Words();
  Text text;
  text.reserve(16);
  AppendNumber(text, YearNumber(day), 4);
  text += words.year;
  AppendNumber(text, static_cast<unsigned>(day.month()));
  text += words.month;
  AppendNumber(text, static_cast<unsigned>(day.day()));
  text += words.day;
  return text;
}

Text WeekdayText(sys_days day) {
  const std::chrono::weekday weekday{SupportedDay(day)};
  return Words().weekdays[weekday.c_encoding()];
}

Text MonthDayKey(sys_days date) {
  const year_month_day day = CivilOf(date);
  Text key;
  AppendNumber(key, static_cast<unsigned>(day.month()));
  AppendNumber(key, static_cast<unsigned>(day.day()));
  return key;
}

Text DateKey(sys_days date) {
  const year_month_day day = CivilOf(date);
  Text key;
  key.reserve(8);
  AppendNumber(key, YearNumber(day), 4);
  AppendNumber(key, static_cast<unsigned>(day.month()), 2);
  AppendNumber(key, static_cast<unsigned>(day.day()), 2);
  return key;
}

Text DayMarks(sys_days day) { return WeekendMark(day) + FestivalMark(day); }

Text WeekendMark(sys_days day) { return IsWeekend(day) ? Words().weekendMark : Text{}; }

Text FestivalMark(sys_days date) {
  const DateWords& words = Words();
  const Text monthDay = MonthDayKey(date);
  // The National Day week is tested first, so a dated festival that falls in
  // it (Mid-Autumn 2009) shows as National Day.
  for (const char* nationalDay : {"101", "102", "103", "104", "105", "106", "107"}) {
    if (monthDay == Text(nationalDay)) {
      return words.nationalDayMark;
    }
  }
  if (monthDay == Text("51")) {
    return words.labourDayMark;
  }
  // Every matching row is appended; the keys are all different, so at most
  // one name results.
  const Text dateKey = DateKey(date);
  Text mark;
  for (const HolidayRow& row : HolidayTable()) {
    if (row.dateKey == dateKey) {
      mark += row.name;
    }
  }
  return mark;
}

const std::array<HolidayRow, 16>& HolidayTable() {
  static const std::array<HolidayRow, 16> table = [] {
    const Text qingming = Cp936FromUtf8("清明节");
    const Text midAutumn = Cp936FromUtf8("中秋节");
    return std::array<HolidayRow, 16>{{
        {Text("20090404"), qingming},
        {Text("20100405"), qingming},
        {Text("20110405"), qingming},
        {Text("20120404"), qingming},
        {Text("20130404"), qingming},
        {Text("20140405"), qingming},
        {Text("20150405"), qingming},
        {Text("20160404"), qingming},
        // Mid-Autumn fell on 3 October 2009 and on 15 September 2016.
        {Text("20091003"), midAutumn},
        {Text("20100922"), midAutumn},
        {Text("20110912"), midAutumn},
        {Text("20120930"), midAutumn},
        {Text("20130919"), midAutumn},
        {Text("20140908"), midAutumn},
        {Text("20150927"), midAutumn},
        {Text("20160915"), midAutumn},
    }};
  }();
  return table;
}

}  // namespace zorvalin
