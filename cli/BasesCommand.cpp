// zorvalin-cli bases [--set DIVORCE PERSONALITY] [--init | --repair]: the base amounts in the store.

#include "cli/Command.h"
#include "cli/HelpTexts.h"
#include "cli/Messages.h"
#include "cli/Record.h"
#include "text/NumberText.h"

namespace zorvalin::cli {

// Refuses contradictory options, runs --init if asked, then takes one of three branches: repair,
// set or plain reading. Each branch either leaves the amounts in bases for the common printing at
// the end or reports and returns kExitRefused. Wrong usage leaves as a UsageError for the caller.
int RunBases(std::span<const std::string> argv, CommandContext& context) {
  const Arguments args = ParseArguments(argv, kBasesOptions);
  if (args.help) {
    context.out << BasesHelp(context.stores);
    return kExitOk;
  }
  if (!args.operands.empty()) {
    throw UsageError(Bilingual("bases 只带选项，不带" + QuotedZh(args.operands.front()),
                               "bases takes options only, not " + QuotedEn(args.operands.front())));
  }

  // Both conflicts are found before any store is touched. --set together with --repair is allowed:
  // it gives the amounts for the new store.
  if (args.Has("--init") && args.Has("--set")) {
    throw UsageError(Bilingual("--init 与 --set 不能同用", "--init and --set cannot be used together"));
  }
  if (args.Has("--init") && args.Has("--repair")) {
    throw UsageError(Bilingual("--init 与 --repair 不能同用", "--init and --repair cannot be used together"));
  }
  // On success this goes on to the last branch below, as neither --set nor --repair can be
  // present, so the amounts printed come from the store in use.
  if (args.Has("--init")) {
    std::string error;
    if (!InitMachineStore(context.stores, error)) {
      context.Report(error);
      return kExitRefused;
    }
  }

  BaseAmounts bases{};
  if (args.Has("--repair")) {
    bases = DefaultBases();
    if (args.Has("--set")) {
      const BaseInputCheck check =
          CheckBaseInput(TypedText(args.Value("--set", 0)), TypedText(args.Value("--set", 1)));
      // Checked before RepairStore, so a refused figure, such as 40 for divorce where the least is
      // 50, leaves the old store in place.
      if (check.verdict != BaseInputVerdict::Accepted) {
        context.Report(BaseRefusedMessage(check.verdict));
        return kExitRefused;
      }
      bases = check.bases;
    }
    std::string error;
    std::string note;
    if (!RepairStore(context.stores, bases, error, note)) {
      context.Report(error);
      return kExitRefused;
    }
    // RepairStore fills note on every success, so there is no test for empty as in the --set
    // branch.
    context.Report(note);
  } else if (args.Has("--set")) {
    const BaseInputCheck check =
        CheckBaseInput(TypedText(args.Value("--set", 0)), TypedText(args.Value("--set", 1)));
    if (check.verdict != BaseInputVerdict::Accepted) {
      context.Report(BaseRefusedMessage(check.verdict));
      return kExitRefused;
    }
    std::string error;
    std::string note;
    if (!WriteStoredBases(context.stores, check.bases, error, note)) {
      context.Report(error);
      return kExitRefused;
    }
    if (!note.empty()) context.Report(note);
    // The checked figures are printed as they are, without reading the store again.
    bases = check.bases;
  } else {
    std::string error;
    std::string note;
    // The note about defaults is not reported here, since the source line printed at the end tells
    // whose amounts these are.
    const std::optional<BaseAmounts> stored = ReadStoredBases(context.stores, error, note);
    if (!stored) {
      context.Report(error);
      return kExitRefused;
    }
    bases = *stored;
  }

  const Text divorce = IntegerText(bases.divorceBase);
  const Text personality = IntegerText(bases.personalityBase);
  const std::string summary = context.utf8.Convert(BaseSummaryText(divorce, personality));
  // Whose amounts these are: the machine's, the user's own, or the defaults.
  const std::string source = BasesSourceLine(context.stores);
  std::string text;
  if (args.Has("--json")) {
    AppendJsonLine(text, {{"divorce_base", context.utf8.Convert(divorce)},
                          {"personality_base", context.utf8.Convert(personality)},
                          {"summary", summary},
                          {"source", source}});
  } else {
    text = summary + "\n" + source + "\n";
  }
  context.Write(text);
  return kExitOk;
}

}  // namespace zorvalin::cli
