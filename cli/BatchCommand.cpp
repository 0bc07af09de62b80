// zorvalin-cli batch: one output line for each CSV line on standard input.

#include <array>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/CsvInput.h"
#include "cli/DeadlineFigures.h"
#include "cli/HelpTexts.h"
#include "cli/Messages.h"
#include "cli/Record.h"

namespace zorvalin::cli {
namespace {

constexpr std::size_t kBatchColumnCount =
    kFeeKeys.size() + kDeadlineKeys.size() + 1 + kExtendedDeadlineKeys.size();

// The CSV output's columns: an amount line fills the first eight, a date
// line the next six; a refused line says why in the error column; a date
// line's extended deadline comes last, where it was added.
constexpr std::array<std::string_view, kBatchColumnCount> BatchColumns() {
  std::array<std::string_view, kBatchColumnCount> columns{};
  std::size_t i = 0;
  for (const std::string_view key : kFeeKeys) columns[i++] = key;
  for (const std::string_view key : kDeadlineKeys) columns[i++] = key;
  columns[i++] = kErrorKey;
  for (const std::string_view key : kExtendedDeadlineKeys) columns[i++] = key;
  return columns;
}

constexpr auto kBatchColumns = BatchColumns();

// Output is gathered and written in pieces of about this size.
constexpr std::size_t kFlushBytes = 1 << 16;

class Batch {
 public:
  Batch(const FeeCommandLine& line, CommandContext& context)
      : line_(line), context_(context), bases_(line.bases, context.stores) {}

  int Run() {
    if (!line_.json) AppendCsvHeader(text_, kBatchColumns);
    std::string raw;
    bool first = true;
    while (std::getline(context_.in, raw)) {
      const std::string_view line = BareLine(raw, first);
      const bool header = first && IsHeaderLine(line);
      first = false;
      if (header) continue;
      Line(line);
      if (text_.size() >= kFlushBytes) Flush();
    }
    Flush();
    if (refused_ > 0) {
      context_.Report(
          Bilingual(std::to_string(refused_) + " 行被拒绝",
                    std::to_string(refused_) + (refused_ == 1 ? " line" : " lines") + " refused"));
    }
    return refused_ > 0 ? kExitRefused : kExitOk;
  }

 private:
  void Line(std::string_view line) {
    const std::size_t count = SplitCsvLine(line, fields_);
    if (count == 1) {
      AmountLine(fields_[0]);
    } else if (count == 2) {
      DateLine(fields_[0], fields_[1]);
    } else {
      OtherLine(line, count == 0);
    }
    Write();
  }

  void AmountLine(const std::string& amount) {
    if (fees_.ReadAmount(amount, context_.utf8)) {
      const BaseAmounts* known = bases_.Bases();
      if (known != nullptr) {
        fees_.Compute(*known, line_.settings, context_.utf8);
      } else {
        // Told once on standard error; every amount line carries it.
        if (!storeReported_) context_.Report(bases_.Error());
        storeReported_ = true;
        fees_.Refuse(bases_.Error());
      }
    }
    if (fees_.Refused()) ++refused_;
    fees_.Fill(record_);
  }

  void DateLine(const std::string& start, const std::string& days) {
    if (!deadline_.Compute(start, days, context_.Holidays(), context_.utf8)) ++refused_;
    deadline_.Fill(record_);
  }

  void OtherLine(std::string_view line, bool badQuotes) {
    ++refused_;
    input_.clear();
    context_.utf8.Append(input_, TypedText(line));
    error_ = badQuotes ? Bilingual("引号不成对：" + QuotedZh(input_),
                                   "a quote is left open or misplaced: " + QuotedEn(input_))
                       : Bilingual(QuotedZh(input_) + "不是一个金额，也不是“起算日,天数”",
                                   QuotedEn(input_) + " is neither one amount nor START,DAYS");
    record_.clear();
    record_.push_back({"input", input_});
    record_.push_back({kErrorKey, error_});
  }

  void Write() {
    if (line_.json) {
      AppendJsonLine(text_, record_);
    } else {
      AppendCsvLine(text_, record_, kBatchColumns);
    }
  }

  void Flush() {
    context_.out.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
  }

  const FeeCommandLine& line_;
  CommandContext& context_;
  BaseSource bases_;
  FeeFigures fees_;
  DeadlineFigures deadline_;
  std::vector<std::string> fields_;
  Record record_;
  std::string input_;
  std::string error_;
  std::string text_;
  long long refused_ = 0;
  bool storeReported_ = false;
};

}  // namespace

int RunBatch(std::span<const std::string> argv, CommandContext& context) {
  const Arguments args = ParseArguments(argv, kFeeKnownOptions);
  if (args.help) {
    context.out << BatchHelp(context.stores);
    return kExitOk;
  }
  if (!args.operands.empty()) {
    throw UsageError(Bilingual("batch 从标准输入读取，不带" + QuotedZh(args.operands.front()),
                               "batch reads standard input and takes no " + QuotedEn(args.operands.front())));
  }
  FeeCommandLine line;
  std::string error;
  if (!ReadFeeOptions(args, line, error)) {
    context.Report(error);
    return kExitRefused;
  }
  return Batch(line, context).Run();
}

}  // namespace zorvalin::cli
