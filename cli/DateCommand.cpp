// zorvalin-cli date START COUNT [--unit U] | START --period NAME | --list-periods:
// the day a period ends, and the common periods.

#include <string>

#include "cli/Command.h"
#include "cli/DeadlineFigures.h"
#include "cli/HelpTexts.h"
#include "cli/Messages.h"
#include "cli/PeriodUnits.h"
#include "cli/Record.h"
#include "dates/CommonPeriods.h"
#include "text/NumberText.h"

namespace zorvalin::cli {
namespace {

// One line a period: key, name, length and basis, tab-separated; or one JSON
// object a line.
int ListPeriods(const Arguments& args, CommandContext& context) {
  // Of the options date takes, --json is the one that may stand beside --list-periods.
  if (!args.operands.empty() || args.Has("--unit") || args.Has("--period")) {
    throw UsageError(Bilingual("--list-periods 不带起算日、期间或单位",
                               "--list-periods takes no start date, count, unit or period"));
  }
  Utf8Writer& utf8 = context.utf8;
  std::string text;
  for (const CommonPeriod& period : CommonPeriods()) {
    const std::string name = utf8.Convert(period.name);
    const std::string length = utf8.Convert(CommonPeriodLength(period));
    const std::string basis = utf8.Convert(CommonPeriodBasis(period));
    if (args.Has("--json")) {
      const std::string count = IntegerText(period.period.count).Bytes();
      const Record record = {{"period", period.key},
                             {"name", name},
                             {"count", count},
                             {kUnitKey, UnitName(period.period.unit)},
                             {"minimum", period.minimum ? "true" : "false"},
                             {"length", length},
                             {"basis", basis}};
      AppendJsonLine(text, record);
    } else {
      text.append(period.key).append("\t").append(name).append("\t").append(length).append("\t");
      text.append(basis).append("\n");
    }
  }
  // The whole list goes out in one write, so there is no later step to stop. If it fails, Finish
  // finds the stream broken and replaces kExitOk.
  context.Write(text);
  return kExitOk;
}

}  // namespace

// Brings both forms, START COUNT and START --period NAME, down to a count and a unit in text, so
// that a named period takes the same path through Compute as typed figures. A command line of the
// wrong shape throws UsageError and ends in status 2; a date, count or unit that Compute refuses
// ends in status 1.
int RunDate(std::span<const std::string> argv, CommandContext& context) {
  const Arguments args = ParseArguments(argv, kDateOptions);
  if (args.help) {
    context.out << DateHelp();
    return kExitOk;
  }
  if (args.Has("--list-periods")) return ListPeriods(args, context);

  // Stays null for the START COUNT form, and so also decides further down whether the period's key
  // and its basis are added to the output.
  const CommonPeriod* common = nullptr;
  std::string count;
  std::string unit;
  if (args.Has("--period")) {
    if (args.Has("--unit")) {
      throw UsageError(
          Bilingual("--period 已定单位，不带 --unit", "--period sets the unit; it takes no --unit"));
    }
    if (args.operands.size() != 1) {
      throw UsageError(Bilingual("date --period 只需要起算日一项", "date --period takes a start date only"));
    }
    const std::string& name = args.Value("--period");
    common = FindCommonPeriod(name);
    // Tried exactly as given first, then in the form TypedText makes of it. The message below
    // quotes the name as given.
    if (common == nullptr) common = FindCommonPeriod(TypedText(name).View());
    if (common == nullptr) {
      throw UsageError(
          Bilingual("没有名为" + QuotedZh(name) + "的常用期间（见 date --list-periods）",
                    "no common period is named " + QuotedEn(name) + " (see date --list-periods)"));
    }
    // Put back into text because Compute takes its count and unit as typed.
    count = IntegerText(common->period.count).Bytes();
    unit = UnitName(common->period.unit);
  } else {
    if (args.operands.size() != 2) {
      throw UsageError(Bilingual("date 需要起算日和天数两项", "date takes a start date and a day count"));
    }
    count = args.operands[1];
    if (args.Has("--unit")) unit = args.Value("--unit");
  }

  DeadlineFigures figures;
  const bool computed = figures.Compute(args.operands[0], count, unit, context.Holidays(), context.utf8);
  // A refusal does not return here: with --json the record still goes out, with the error in it.
  if (!computed) context.Report(figures.Error());
  Record record;
  // Fill clears the record before it writes, so the period and the basis can be added only after
  // this call.
  figures.Fill(record);
  std::string basis;
  if (common != nullptr) {
    basis = context.utf8.Convert(CommonPeriodBasis(*common));
    record.push_back({"period", common->key});
    record.push_back({"basis", basis});
  }
  std::string text;
  if (args.Has("--json")) {
    AppendJsonLine(text, record);
  } else if (computed) {
    // Writes one line for each key, in the order of kDeadlineLineKeys. An empty value still gets
    // its line end, so a reader can rely on a given figure standing on the same line in each
    // answer.
    for (const std::string_view key : kDeadlineLineKeys) {
      for (const Field& field : record) {
        if (field.key == key) text += field.value;
      }
      text += '\n';
    }
    if (common != nullptr) text += "依据 " + basis + "\n";
  }
  context.Write(text);
  return computed ? kExitOk : kExitRefused;
}

}  // namespace zorvalin::cli
