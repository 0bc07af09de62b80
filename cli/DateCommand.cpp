// zorvalin-cli date START DAYS: the day a period ends.

#include "cli/Command.h"
#include "cli/DeadlineFigures.h"
#include "cli/HelpTexts.h"
#include "cli/Messages.h"
#include "cli/Record.h"

namespace zorvalin::cli {

int RunDate(std::span<const std::string> argv, CommandContext& context) {
  static constexpr KnownOption kOptions[] = {{"--json", 0}};
  const Arguments args = ParseArguments(argv, kOptions);
  if (args.help) {
    context.out << DateHelp();
    return kExitOk;
  }
  if (args.operands.size() != 2) {
    throw UsageError(Bilingual("date 需要起算日和天数两项", "date takes a start date and a day count"));
  }

  DeadlineFigures figures;
  const bool computed = figures.Compute(args.operands[0], args.operands[1], context.Holidays(), context.utf8);
  if (!computed) context.Report(figures.Error());
  Record record;
  figures.Fill(record);
  std::string text;
  if (args.Has("--json")) {
    AppendJsonLine(text, record);
  } else if (computed) {
    for (const std::string_view key : kDeadlineLineKeys) {
      for (const Field& field : record) {
        if (field.key == key) text += field.value;
      }
      text += '\n';
    }
  }
  context.out << text;
  return computed ? kExitOk : kExitRefused;
}

}  // namespace zorvalin::cli
