/*
 * Decides whether a day is off, moves a last day that is off to the next working day, and words
 * the result. Rows are kept per arrangement year in day order; Find looks a day up there, Off
 * falls back on the ordinary week when no row names it, and Extended steps forward while Off
 * holds. The public functions that take a day pass it through SupportedDay first, so the private
 * helpers count on checked days. A later ReplaceYears call overrides earlier ones for the years it
 * names, so the order of the sources matters.
 */
#include "dates/HolidayCalendar.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "dates/DeadlineDates.h"
#include "dates/Weekend.h"
#include "text/Cp936.h"
#include "text/NumberText.h"

namespace zorvalin {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// The constant texts, converted from UTF-8 once, on first use.
struct LineWords {
  Text workingDay = Cp936FromUtf8("届满日为工作日，无需顺延");
  Text madeWorkingDay = Cp936FromUtf8("届满日为调休上班日，无需顺延");
  Text fallsOn = Cp936FromUtf8("届满日逢");
  Text holiday = Cp936FromUtf8("假期");
  Text weekend = Cp936FromUtf8("周末");
  Text extendedTo = Cp936FromUtf8("，顺延至");
  Text unrecordedOpen = Cp936FromUtf8("（");
  Text year = Cp936FromUtf8("年");
  Text yearSeparator = Cp936FromUtf8("、");
  Text unrecordedClose = Cp936FromUtf8("节假日安排未收录，仅按周末计）");
  Text dayOffMark = Cp936FromUtf8("假日 ");
  Text madeWorkingDayMark = Cp936FromUtf8("调休上班 ");
  Text rule = Cp936FromUtf8(
      "期间届满的最后一日是法定休假日的，以法定休假日后的第一日为期间届满的日期。"
      "羁押期间等不因节假日顺延。");
};

// Built on the first call and kept until the program ends, which lets DeadlineRuleText return a
// reference.
const LineWords& Words() {
  static const LineWords words;
  return words;
}

bool EarlierDay(const ArrangedDay& row, sys_days day) { return row.day < day; }

}  // namespace

void HolidayCalendar::ReplaceYears(std::vector<ArrangedDay> rows) {
  const auto earlier = [](const ArrangedDay& a, const ArrangedDay& b) { return a.day < b.day; };
  if (!std::is_sorted(rows.begin(), rows.end(), earlier)) {
    std::sort(rows.begin(), rows.end(), earlier);
  }
  // In day order, each year's rows are one run.
  for (auto run = rows.begin(); run != rows.end();) {
    // The December rule keeps the runs whole: 2026-11-30 gives 2026, while 2026-12-31 and
    // 2027-01-01 both give 2027. Years without a run keep their old rows.
    const int year = ArrangementYear(run->day);
    const auto end = std::find_if(
        run, rows.end(), [year](const ArrangedDay& row) { return ArrangementYear(row.day) != year; });
    years_[year].assign(std::make_move_iterator(run), std::make_move_iterator(end));
    run = end;
  }
}

// Must use the same year key as ReplaceYears, or December rows would be missed. The pointer leads
// into years_ and holds only until that year's rows are replaced.
const ArrangedDay* HolidayCalendar::Find(sys_days day) const {
  const auto year = years_.find(ArrangementYear(day));
  if (year == years_.end()) {
    return nullptr;
  }
  const auto& rows = year->second;
  const auto row = std::lower_bound(rows.begin(), rows.end(), day, EarlierDay);
  return row != rows.end() && row->day == day ? &*row : nullptr;
}

DayKind HolidayCalendar::KindOf(sys_days day) const {
  const ArrangedDay* row = Find(SupportedDay(day));
  return row != nullptr ? row->kind : DayKind::Ordinary;
}

bool HolidayCalendar::Off(sys_days day) const {
  const ArrangedDay* row = Find(day);
  // A row outranks the weekday: a Saturday named 班 is not off, a Tuesday named 休 is.
  return row != nullptr ? row->kind == DayKind::Off : IsWeekend(day);
}

sys_days HolidayCalendar::Extended(sys_days lastDay) const {
  sys_days day = lastDay;
  while (Off(day)) {
    // Tested before the step, so that Off is not asked about a day past 9999-12-31.
    if (day >= kLastSupportedDay) {
      throw DateRangeError("no working day after the last day before 9999-12-31");
    }
    day += days{1};
  }
  return day;
}

sys_days HolidayCalendar::ExtendedDeadline(sys_days lastDay) const { return Extended(SupportedDay(lastDay)); }

bool HolidayCalendar::IsKnownYear(int year) const { return years_.contains(year); }

bool HolidayCalendar::IsDayOff(sys_days day) const { return Off(SupportedDay(day)); }

std::vector<int> HolidayCalendar::UnrecordedYears(sys_days first, sys_days last) const {
  return UnrecordedYearsOfCheckedDays(SupportedDay(first), SupportedDay(last));
}

std::vector<int> HolidayCalendar::UnrecordedYears(sys_days lastDay) const {
  const sys_days first = SupportedDay(lastDay);
  return UnrecordedYearsOfCheckedDays(first, Extended(first));
}

std::vector<int> HolidayCalendar::UnrecordedYearsOfCheckedDays(sys_days first, sys_days last) const {
  std::vector<int> years;
  constexpr int kLastYear = 9999;  // the last the program shows
  for (sys_days day = first; day <= last; day += days{1}) {
    const int year = ArrangementYear(day);
    if (IsKnownYear(year)) continue;
    // December 9999 counts for a year no one will see; the note names the
    // year the user typed.
    const int named = std::min(year, kLastYear);
    // The years never fall as the days advance, so comparing with the last entry keeps out
    // duplicates, also when November and December 9999 both give 9999.
    if (years.empty() || years.back() != named) years.push_back(named);
  }
  return years;
}

Text HolidayCalendar::DeadlineLineText(sys_days lastDay) const { return DeadlineOf(lastDay).line; }

Deadline HolidayCalendar::DeadlineOf(sys_days lastDay) const {
  const LineWords& words = Words();
  const sys_days day = SupportedDay(lastDay);
  const sys_days extended = Extended(day);  // the day itself when it is a working day
  const ArrangedDay* row = Find(day);
  Text line;
  if (!Off(day)) {
    // A row on a day that is not off can only be 班; in the other branch a row means 休, and no row
    // a plain weekend.
    line = row != nullptr ? words.madeWorkingDay : words.workingDay;
  } else {
    line = words.fallsOn;
    if (row != nullptr) {
      line += row->name;
      line += words.holiday;
    } else {
      line += words.weekend;
    }
    line += words.extendedTo;
    line += DateText(extended);
    line += Text(" ");
    line += WeekdayText(extended);
  }
  // With no rows for 2028, Saturday 2028-01-01 runs to Monday 2028-01-03 and the note names 2028.
  // When all the years passed are known, this adds nothing.
  line += UnrecordedYearsNote(UnrecordedYearsOfCheckedDays(day, extended));
  return {extended, std::move(line)};
}

DayMarking HolidayCalendar::MarksOf(sys_days date) const {
  const sys_days day = SupportedDay(date);
  // Tested first because Find returns null both for an unknown year and for an ordinary day of a
  // known one.
  if (!IsKnownYear(ArrangementYear(day))) {
    return {DayMarks(day), true};
  }
  const LineWords& words = Words();
  const ArrangedDay* row = Find(day);
  if (row == nullptr) {
    return IsWeekend(day) ? DayMarking{words.dayOffMark, true} : DayMarking{Text{}, false};
  }
  if (row->kind == DayKind::Work) {
    return {words.madeWorkingDayMark, false};
  }
  return {words.dayOffMark + row->name + Text(" "), true};
}

const Text& DeadlineRuleText() { return Words().rule; }

Text UnrecordedYearsNote(const std::vector<int>& years) {
  const LineWords& words = Words();
  Text note;
  if (years.empty()) {
    return note;
  }
  note += words.unrecordedOpen;
  for (std::size_t i = 0; i < years.size(); ++i) {
    if (i > 0) {
      note += words.yearSeparator;
    }
    note += IntegerText(years[i]);
    note += words.year;
  }
  note += words.unrecordedClose;
  return note;
}

}  // namespace zorvalin
