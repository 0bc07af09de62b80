/*
 * Works out the day a period ends and keeps the answer as UTF-8 texts. Compute reads the start,
 * count and unit as typed and either fills the result members or leaves a reason in error_; Fill
 * then copies the members into a record. Fill therefore belongs after Compute, and reports on the
 * latest call. An object can be used again, since each call clears a text before appending to it.
 */
#include "cli/DeadlineFigures.h"

#include <chrono>
#include <cstdint>
#include <optional>

#include "cli/DayText.h"
#include "cli/Messages.h"
#include "cli/PeriodUnits.h"
#include "dates/Date.h"
#include "dates/DayConversions.h"
#include "dates/DayResult.h"
#include "dates/DeadlineDates.h"
#include "dates/Periods.h"
#include "text/NumberParse.h"

namespace zorvalin::cli {
namespace {

bool Supported(Date date) { return date >= kFirstSupportedDate && date <= kLastSupportedDate; }

}  // namespace

// The checks run in a fixed order and the first to fail sets error_: the form of the start date,
// its range, the unit, the count, then the resulting day. The inputs are stored before any check,
// so that Fill can show them on a refusal too. The result members are not cleared on a refusal and
// may still hold an earlier answer.
bool DeadlineFigures::Compute(std::string_view startUtf8, std::string_view countUtf8,
                              std::string_view unitUtf8, const HolidayCalendar& holidays, Utf8Writer& utf8) {
  start_.clear();
  utf8.Append(start_, TypedText(startUtf8));
  const Text typedCount = TypedText(countUtf8);
  days_.clear();
  utf8.Append(days_, typedCount);
  error_.clear();
  // The unit as it is named, or as given when it names none.
  const std::optional<PeriodUnit> unit = UnitOfName(unitUtf8);
  unit_.clear();
  if (unit) {
    unit_ = UnitName(*unit);
  } else {
    utf8.Append(unit_, TypedText(unitUtf8));
  }

  const std::optional<std::chrono::year_month_day> startDay = ParseDayArgument(start_);
  if (!startDay) {
    error_ = Bilingual(
        "起算日" + QuotedZh(start_) + "不是 yyyy-mm-dd 或 yyyymmdd 形式的有效日期",
        "the start date " + QuotedEn(start_) + " is not a valid date written yyyy-mm-dd or yyyymmdd");
    return false;
  }
  const Date start = DateFromCivil(*startDay);
  if (!Supported(start)) {
    error_ = Bilingual("起算日" + QuotedZh(start_) + "不在 1601-01-01 至 9999-12-31 之间",
                       "the start date " + QuotedEn(start_) + " lies outside 1601-01-01 to 9999-12-31");
    return false;
  }
  // Looked up above so that unit_ is set in every case, but refused only here, so that a bad start
  // date is told first.
  if (!unit) {
    error_ = Bilingual("单位" + QuotedZh(unit_) + "不是 day、month 或 year（日、个月、年）",
                       "the unit " + QuotedEn(unit_) + " is not day, month or year");
    return false;
  }
  // The messages about the count name it after its unit, so the unit has to be known to be good by
  // now.
  const std::string countName = utf8.Convert(CountName(*unit));
  const std::string_view englishCountName = EnglishCountName(*unit);

  if (typedCount.empty()) {
    error_ = Bilingual(countName + "为空", "the " + std::string(englishCountName) + " is empty");
    return false;
  }
  std::int32_t count = 0;
  try {
    count = ParseInteger(typedCount.View());
  } catch (const ParseError&) {
    error_ = Bilingual("填写有误：" + countName + QuotedZh(days_) + "不是整数",
                       "the " + std::string(englishCountName) + " " + QuotedEn(days_) +
                           " is not a whole number from -2147483648 to 2147483647");
    return false;
  }
  DayResult result;
  try {
    // A supported start does not ensure a supported end: one day after 9999-12-31 is already
    // outside the range.
    result = ResultAfterPeriod(start, {count, *unit}, holidays);
  } catch (const DateRangeError&) {
    error_ = Bilingual("填写有误：届满日超出 1601-01-01 至 9999-12-31",
                       "the resulting day lies outside 1601-01-01 to 9999-12-31");
    return false;
  }

  isoDate_ = IsoDate(std::chrono::year_month_day{result.day});
  dateText_.clear();
  utf8.Append(dateText_, result.dateText);
  weekdayText_.clear();
  utf8.Append(weekdayText_, result.weekdayText);
  marks_.clear();
  utf8.Append(marks_, result.marks.text);
  // Left empty when the result has no deadline; Fill writes the key all the same.
  isoDeadline_ = result.deadline ? IsoDate(std::chrono::year_month_day{*result.deadline}) : std::string();
  deadlineText_.clear();
  utf8.Append(deadlineText_, result.deadlineLine);
  return true;
}

void DeadlineFigures::Fill(Record& record) const {
  record.clear();
  record.push_back({kDeadlineKeys[0], start_});
  record.push_back({kDeadlineKeys[1], days_});
  // A refused record holds the two inputs, the error and the unit, and stops before the result
  // members, which may be left from an earlier call. The unit comes last in both kinds of record.
  if (Refused()) {
    record.push_back({kErrorKey, error_});
    record.push_back({kUnitKey, unit_});
    return;
  }
  record.push_back({kDeadlineKeys[2], isoDate_});
  record.push_back({kDeadlineKeys[3], dateText_});
  record.push_back({kDeadlineKeys[4], weekdayText_});
  record.push_back({kDeadlineKeys[5], marks_});
  record.push_back({kExtendedDeadlineKeys[0], isoDeadline_});
  record.push_back({kExtendedDeadlineKeys[1], deadlineText_});
  record.push_back({kUnitKey, unit_});
}

}  // namespace zorvalin::cli
