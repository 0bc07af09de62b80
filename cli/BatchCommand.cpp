// zorvalin-cli batch: one output line for each CSV line on standard input.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "cli/Command.h"
#include "cli/CsvInput.h"
#include "cli/DeadlineFigures.h"
#include "cli/HelpTexts.h"
#include "cli/InputLines.h"
#include "cli/Messages.h"
#include "cli/Record.h"

namespace zorvalin::cli {
namespace {

constexpr std::size_t kBatchColumnCount =
    kFeeKeys.size() + kDeadlineKeys.size() + 1 + kExtendedDeadlineKeys.size() + 1;

// The CSV output's columns: an amount line fills the first eight, a date
// line the next six; a refused line says why in the error column; a date
// line's extended deadline and then its unit come last, each where it was
// added, so that the columns before keep their places.
constexpr std::array<std::string_view, kBatchColumnCount> BatchColumns() {
  std::array<std::string_view, kBatchColumnCount> columns{};
  std::size_t i = 0;
  for (const std::string_view key : kFeeKeys) columns[i++] = key;
  for (const std::string_view key : kDeadlineKeys) columns[i++] = key;
  columns[i++] = kErrorKey;
  for (const std::string_view key : kExtendedDeadlineKeys) columns[i++] = key;
  columns[i++] = kUnitKey;
  return columns;
}

constexpr auto kBatchColumns = BatchColumns();

class Batch {
 public:
  Batch(const FeeCommandLine& line, CommandContext& context)
      : line_(line), context_(context), bases_(line.bases, context.stores) {}

  int Run() {
    InputLines lines(context_.in);
    if (!line_.json) {
      AppendCsvHeader(text_, kBatchColumns);
      if (!Send(lines)) return kExitWriteFailed;
    }
    std::string_view raw;
    bool first = true;
    for (LineRead read = lines.Next(raw); read != LineRead::End; read = lines.Next(raw)) {
      const bool firstLine = std::exchange(first, false);
      if (read == LineRead::TooLong) {
        TooLongLine();
      } else {
        const std::string_view line = BareLine(raw, firstLine);
        if (firstLine && IsHeaderLine(line)) continue;
        Line(line);
      }
      // Once no line can be written there is no use in computing more.
      Write();
      if (!Send(lines)) return kExitWriteFailed;
    }
    const bool unreadable = context_.in.bad();
    if (unreadable) {
      context_.Report(Bilingual("读取标准输入出错，其后的行未计算",
                                "standard input could not be read; the lines after that were not computed"));
    }
    if (refused_ > 0) {
      context_.Report(
          Bilingual(std::to_string(refused_) + " 行被拒绝",
                    std::to_string(refused_) + (refused_ == 1 ? " line" : " lines") + " refused"));
    }
    return refused_ > 0 || unreadable ? kExitRefused : kExitOk;
  }

 private:
  void Line(std::string_view line) {
    const std::size_t count = SplitCsvLine(line, fields_);
    if (count == 1) {
      AmountLine(fields_[0]);
    } else if (count == 2) {
      DateLine(fields_[0], fields_[1], {});
    } else if (count == 3) {
      DateLine(fields_[0], fields_[1], fields_[2]);
    } else {
      OtherLine(line, count == 0);
    }
  }

  void AmountLine(const std::string& amount) {
    if (fees_.ReadAmount(amount, context_.utf8)) {
      const BaseAmounts* known = bases_.Bases();
      if (known != nullptr) {
        if (const std::string note = bases_.TakeNote(); !note.empty()) context_.Report(note);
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

  void DateLine(const std::string& start, const std::string& count, std::string_view unit) {
    if (!deadline_.Compute(start, count, unit, context_.Holidays(), context_.utf8)) ++refused_;
    deadline_.Fill(record_);
  }

  void OtherLine(std::string_view line, bool badQuotes) {
    ++refused_;
    input_.clear();
    context_.utf8.Append(input_, TypedText(line));
    error_ = badQuotes ? Bilingual("引号不成对：" + QuotedZh(input_),
                                   "a quote is left open or misplaced: " + QuotedEn(input_))
                       : Bilingual(QuotedZh(input_) + "不是一个金额，也不是“起算日,天数[,单位]”",
                                   QuotedEn(input_) + " is neither one amount nor START,COUNT[,UNIT]");
    record_.clear();
    record_.push_back({"input", input_});
    record_.push_back({kErrorKey, error_});
  }

  void TooLongLine() {
    ++refused_;
    static const std::string kTooLong =
        Bilingual("此行超过 " + std::to_string(kMaxLineBytes) + " 字节，未读取",
                  "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes and was not read");
    record_.clear();
    record_.push_back({kErrorKey, kTooLong});
  }

  void Write() {
    if (line_.json) {
      AppendJsonLine(text_, record_);
    } else {
      AppendCsvLine(text_, record_, kBatchColumns);
    }
  }

  // Each line goes out as soon as it is computed, and is flushed whenever
  // the next line is not at hand yet: a pipe or a terminal then has every
  // answer before the program waits for more, and a failure later on loses
  // nothing before it, while a file read whole goes out in large blocks (a
  // flush for every one of a million lines doubled the run's time).
  bool Send(const InputLines& lines) {
    context_.out.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
    if (!lines.MoreAtHand()) context_.out.flush();
    return static_cast<bool>(context_.out);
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
