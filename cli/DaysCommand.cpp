// zorvalin-cli days FROM TO: the calendar days after FROM up to TO, and the
// working days and days off among them.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/DayText.h"
#include "cli/HelpTexts.h"
#include "cli/Messages.h"
#include "cli/Record.h"
#include "dates/DaysBetween.h"
#include "dates/SupportedDays.h"

namespace zorvalin::cli {
namespace {

// The day of a day argument; empty, with the reason reported, when refused.
// shown: the argument as the window would hold it once typed, in UTF-8.
std::optional<std::chrono::sys_days> ReadDay(const std::string& given, std::string_view zh,
                                             std::string_view en, CommandContext& context,
                                             std::string& shown) {
  // Append adds to what is there, so shown must come in empty. The same converted text is parsed,
  // quoted in the messages and put into the JSON record, so the user sees exactly what was read.
  context.utf8.Append(shown, TypedText(given));
  const std::optional<std::chrono::year_month_day> day = ParseDayArgument(shown);
  if (!day) {
    context.Report(Bilingual(
        std::string(zh) + QuotedZh(shown) + "不是 yyyy-mm-dd 或 yyyymmdd 形式的有效日期",
        std::string(en) + " " + QuotedEn(shown) + " is not a valid date written yyyy-mm-dd or yyyymmdd"));
    return std::nullopt;
  }
  const std::chrono::sys_days date{*day};
  // Both ends of the range are accepted. The comparison needs a real calendar day, which is why it
  // comes after the parse.
  if (date < kFirstSupportedDay || date > kLastSupportedDay) {
    context.Report(
        Bilingual(std::string(zh) + QuotedZh(shown) + "不在 1601-01-01 至 9999-12-31 之间",
                  std::string(en) + " " + QuotedEn(shown) + " lies outside 1601-01-01 to 9999-12-31"));
    return std::nullopt;
  }
  return date;
}

// The years 2027 and 2028 with the separator "," give "2027,2028"; an empty list gives an empty
// text.
std::string YearsText(const std::vector<int>& years, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < years.size(); ++i) {
    if (i > 0) text += separator;
    text += std::to_string(years[i]);
  }
  return text;
}

}  // namespace

// Reads both days, counts between them and writes the three figures as text or as one JSON object.
// A wrong number of operands throws UsageError, for status 2, while a day that cannot be used
// gives status 1. The order of the two days is not checked here; they go to CountDaysBetween as
// given.
int RunDays(std::span<const std::string> argv, CommandContext& context) {
  const Arguments args = ParseArguments(argv, kDaysOptions);
  if (args.help) {
    context.out << DaysHelp();
    return kExitOk;
  }
  if (args.operands.size() != 2) {
    throw UsageError(Bilingual("days 需要起日和止日两项", "days takes a first and a last date"));
  }
  std::string fromShown;
  std::string toShown;
  const std::optional<std::chrono::sys_days> from =
      ReadDay(args.operands[0], "起日", "the first date", context, fromShown);
  // The second day is read only once the first is accepted, so a command line with two bad dates
  // gets one message, about the first.
  const std::optional<std::chrono::sys_days> to =
      from ? ReadDay(args.operands[1], "止日", "the last date", context, toShown) : std::nullopt;
  if (!from || !to) return kExitRefused;

  // The holiday files are loaded at this point and not sooner, so a refused date or a call for
  // help brings no messages about them.
  const DaysBetween between = CountDaysBetween(*from, *to, context.Holidays());
  const std::string calendarDays = std::to_string(between.calendarDays);
  const std::string workingDays = std::to_string(between.workingDays);
  const std::string daysOff = std::to_string(between.daysOff);
  std::string text;
  if (args.Has("--json")) {
    // The JSON record has this key even when no year is listed, so its set of keys stays the same;
    // the plain text adds its note only when there are such years.
    const std::string years = YearsText(between.unrecordedYears, ",");
    const Record record = {{"from", fromShown},           {"to", toShown},       {"days", calendarDays},
                           {"working_days", workingDays}, {"days_off", daysOff}, {"unrecorded_years", years}};
    AppendJsonLine(text, record);
  } else {
    text = "日数 Days: " + calendarDays + "\n工作日 Working days: " + workingDays +
           "\n休息日 Days off: " + daysOff + "\n";
    if (!between.unrecordedYears.empty()) {
      context.utf8.Append(text, UnrecordedYearsNote(between.unrecordedYears));
      text += "\n";
    }
  }
  // The result can be ignored because nothing follows; Finish turns a failed write into its own
  // status.
  context.Write(text);
  return kExitOk;
}

}  // namespace zorvalin::cli
