// zorvalin-cli fee AMOUNT…: the figures of each amount.

#include "cli/Command.h"
#include "cli/HelpTexts.h"
#include "cli/Messages.h"
#include "cli/Record.h"

namespace zorvalin::cli {
namespace {

// 标的金额 150000 一十五万元, then one line for each fee: 财产案件 3300.00 …
void AppendFeeBlock(std::string& out, const FeeFigures& figures) {
  out += "标的金额 ";
  out += figures.Amount();
  out += ' ';
  out += figures.AmountText();
  out += '\n';
  for (std::size_t i = 0; i < kFeeLabels.size(); ++i) {
    out += kFeeLabels[i];
    out += ' ';
    out += figures.Fees()[i];
    out += '\n';
  }
}

}  // namespace

bool ReadFeeOptions(const Arguments& args, FeeCommandLine& line, std::string& error) {
  line.settings.payment = args.Has("--half") ? PaymentMode::Half : PaymentMode::Full;
  line.settings.display = args.Has("--chinese") ? DisplayMode::Chinese : DisplayMode::Plain;
  line.json = args.Has("--json");
  if (args.Has("--divorce-base")) {
    line.bases.divorceBase = CheckGivenBase(BaseKind::Divorce, args.Value("--divorce-base"), error);
    if (!line.bases.divorceBase) return false;
  }
  if (args.Has("--personality-base")) {
    line.bases.personalityBase =
        CheckGivenBase(BaseKind::Personality, args.Value("--personality-base"), error);
    if (!line.bases.personalityBase) return false;
  }
  return true;
}

int RunFee(std::span<const std::string> argv, CommandContext& context) {
  const Arguments args = ParseArguments(argv, kFeeKnownOptions);
  if (args.help) {
    context.out << FeeHelp(context.stores);
    return kExitOk;
  }
  if (args.operands.empty()) throw UsageError(Bilingual("没有给出金额", "no amount given"));
  FeeCommandLine line;
  std::string error;
  if (!ReadFeeOptions(args, line, error)) {
    context.Report(error);
    return kExitRefused;
  }

  BaseSource bases(line.bases, context.stores);
  FeeFigures figures;
  Record record;
  std::string text;
  int status = kExitOk;
  bool firstBlock = true;
  for (const std::string& amount : args.operands) {
    text.clear();
    if (figures.ReadAmount(amount, context.utf8)) {
      const BaseAmounts* known = bases.Bases();
      if (known == nullptr) {
        // Without the bases no amount can be computed.
        context.Report(bases.Error());
        return kExitRefused;
      }
      if (const std::string note = bases.TakeNote(); !note.empty()) context.Report(note);
      figures.Compute(*known, line.settings, context.utf8);
    } else {
      context.Report(figures.Error());
      status = kExitRefused;
    }
    if (line.json) {
      figures.Fill(record);
      AppendJsonLine(text, record);
    } else if (!figures.Refused()) {
      if (!firstBlock) text += '\n';
      firstBlock = false;
      AppendFeeBlock(text, figures);
    }
    context.out << text;
  }
  return status;
}

}  // namespace zorvalin::cli
