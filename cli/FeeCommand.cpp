// zorvalin-cli fee AMOUNT…: the figures of each amount.

#include <algorithm>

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
    // The working under its fee, each line indented by two spaces.
    const std::string& working = figures.Workings()[i];
    // Splits the working at its line breaks. The min turns a find that meets no further break into
    // the end of the text; left as npos, end + 1 would wrap to 0 and the loop would never finish.
    // With "a\nbc" (4 bytes) start goes 0, 2, 5, which gives two lines. An empty working adds
    // nothing.
    for (std::size_t start = 0; start < working.size();) {
      const std::size_t end = std::min(working.find('\n', start), working.size());
      out += "  ";
      out.append(working, start, end - start);
      out += '\n';
      start = end + 1;
    }
  }
}

// --words plain|chinese|bill; --chinese is the older spelling of --words chinese.
DisplayMode ReadWords(const Arguments& args) {
  // --words wins when both options are given; --chinese counts only without it.
  if (!args.Has("--words")) return args.Has("--chinese") ? DisplayMode::Chinese : DisplayMode::Plain;
  const std::string& words = args.Value("--words");
  if (words == "plain") return DisplayMode::Plain;
  if (words == "chinese") return DisplayMode::Chinese;
  if (words == "bill") return DisplayMode::Bill;
  throw UsageError(Bilingual("--words 只取 plain、chinese 或 bill，不取" + QuotedZh(words),
                             "--words takes plain, chinese or bill, not " + QuotedEn(words)));
}

}  // namespace

// False when a given base fails its check, and the caller then reports error; a wrong --words
// value throws instead. A base that was not given stays unset.
bool ReadFeeOptions(const Arguments& args, FeeCommandLine& line, std::string& error) {
  line.settings.payment = args.Has("--half") ? PaymentMode::Half : PaymentMode::Full;
  line.settings.display = ReadWords(args);
  line.settings.working = args.Has("--working");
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
  const Arguments args = ParseArguments(argv, kFeeCommandOptions);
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
      // The bases are asked for after an amount has been accepted, so a run in which every amount
      // is refused never needs them.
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
      // The refusal is kept for the exit status while the loop goes on: of three amounts with the
      // second refused, two still get their block.
      status = kExitRefused;
    }
    if (line.json) {
      // A refused amount gets a JSON line too, holding the amount and its error.
      figures.Fill(record);
      AppendJsonLine(text, record);
    } else if (!figures.Refused()) {
      // The blank line separates printed blocks, so a refused first amount leaves none at the top.
      if (!firstBlock) text += '\n';
      firstBlock = false;
      AppendFeeBlock(text, figures);
    }
    // Each amount goes out before the next is read, so what was written stays when a later one
    // stops the run.
    if (!context.Write(text)) return kExitWriteFailed;
  }
  return status;
}

}  // namespace zorvalin::cli
