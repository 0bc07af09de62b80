// zorvalin-cli interest AMOUNT FROM TO: the interest of a period, segment by segment.

#include <optional>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/DayText.h"
#include "cli/HelpTexts.h"
#include "cli/InterestEnglish.h"
#include "cli/InterestJson.h"
#include "cli/Messages.h"
#include "dates/Date.h"
#include "dates/SupportedDays.h"
#include "fees/AmountText.h"
#include "interest/InterestCalculation.h"
#include "interest/InterestTexts.h"
#include "interest/PaymentList.h"
#include "text/Cp936.h"

namespace zorvalin::cli {
namespace {

using std::chrono::sys_days;

// In the order of InterestKind: Read casts an option's place in this list to the kind, so --lpr at
// 0 has to be Lpr and --delay at 4 DelayedPerformance.
constexpr std::string_view kKindOptions[] = {"--lpr", "--benchmark", "--benchmark-then-lpr", "--rate",
                                             "--delay"};

// A value with the full-width colon the window takes read as the ASCII one.
std::string AsciiColons(std::string text) {
  // The full-width colon takes three bytes in UTF-8, the count replaced. Each round removes one,
  // so searching again from the start comes to an end.
  for (std::size_t at = text.find("："); at != std::string::npos; at = text.find("："))
    text.replace(at, 3, ":");
  return text;
}

// The payments of the --payment values, each value split as the page splits
// its payments box.
std::vector<std::string> PaymentEntries(const std::vector<std::string>& values) {
  std::vector<std::string> entries;
  for (const std::string& value : values) {
    // One value may hold several payments. The entries go back to UTF-8 because AsciiColons looks
    // for the colon's UTF-8 bytes.
    for (const Text& entry : ListEntries(TypedText(value))) entries.push_back(Utf8FromCp936(entry));
  }
  return entries;
}

// A value of an option that must be one of the words.
template <std::size_t N>
std::size_t Choice(const Arguments& args, std::string_view option, const std::string_view (&words)[N]) {
  // Gives the word's place in words, which the callers cast to an enum, so each list has to keep
  // its enum's order: for --lpr, "5y" is at 1. The match is exact, case included.
  const std::string& value = args.Value(option);
  for (std::size_t i = 0; i < N; ++i) {
    if (words[i] == value) return i;
  }
  throw BadChoice(option, value, words);
}

// Throws when the option is given where allowed is false; an option not given passes in any case.
// kinds names the options it goes with and is used in the message alone.
void OnlyWith(const Arguments& args, std::string_view option, bool allowed, std::string_view kinds) {
  if (args.Has(option) && !allowed) {
    throw UsageError(Bilingual("选项" + QuotedZh(option) + "只用于 " + std::string(kinds),
                               "option " + QuotedEn(option) + " goes only with " + std::string(kinds)));
  }
}

// The request of the command line, without the typed numbers' checks, which
// the computation makes; a date that is not one is told here.
class RequestReader {
 public:
  explicit RequestReader(CommandContext& context) : context_(context) {}

  // An empty result means that the message has been reported, so a caller just passes the failure
  // on. Text that is no date and a date before kFirstSupportedDay get the same message.
  std::optional<sys_days> Day(const std::string& text, std::string_view zh, std::string_view en) {
    const auto day = ParseDayArgument(text);
    if (!day || sys_days{*day} < kFirstSupportedDay) {
      context_.Report(Bilingual(
          std::string(zh) + QuotedZh(text) + "不是 yyyy-mm-dd 或 yyyymmdd 形式的有效日期",
          std::string(en) + " " + QuotedEn(text) + " is not a valid date written yyyy-mm-dd or yyyymmdd"));
      return std::nullopt;
    }
    return sys_days{*day};
  }

  // Reads the option's day into the field when the option is given; false
  // when it is not a day (told).
  bool OptionalDay(const Arguments& args, std::string_view option, std::string_view zh, std::string_view en,
                   std::optional<sys_days>& day) {
    // An absent option is no failure and leaves the field as it was.
    if (!args.Has(option)) return true;
    day = Day(args.Value(option), zh, en);
    return day.has_value();
  }

  // The ordinary part of delayed performance: "lpr1y", "lpr5y", "benchmark",
  // "benchmark-then-lpr" or "rate:PCT", with its own options.
  static RateChoice Ordinary(const Arguments& args) {
    // Being static, this has no context to report with, so what it refuses is thrown. Read
    // therefore takes the day of --ordinary-fix-on itself, and here it is checked just whether
    // that option fits the kind.
    RateChoice choice;
    const std::string& value = args.Value("--ordinary");
    if (value == "lpr1y" || value == "lpr5y") {
      choice.kind = InterestKind::Lpr;
      choice.lprTerm = value == "lpr1y" ? LprTerm::OneYear : LprTerm::OverFiveYears;
    } else if (value == "benchmark") {
      choice.kind = InterestKind::Benchmark;
    } else if (value == "benchmark-then-lpr") {
      choice.kind = InterestKind::BenchmarkThenLpr;
    } else if (value.rfind("rate:", 0) == 0) {
      // The 5 bytes of "rate:" are cut off, so rate:6.5 gives 6.5. With nothing after the colon
      // the rate is empty and goes on unjudged.
      choice.kind = InterestKind::FixedRate;
      choice.annualRate = TypedText(value.substr(5));
    } else {
      throw UsageError(
          Bilingual("选项“--ordinary”的值应为 lpr1y|lpr5y|benchmark|benchmark-then-lpr|rate:年利率",
                    "option '--ordinary' takes lpr1y|lpr5y|benchmark|benchmark-then-lpr|rate:PCT"));
    }
    const bool multiplied = choice.kind != InterestKind::FixedRate;
    OnlyWith(args, "--ordinary-times", multiplied, "--ordinary lpr1y|lpr5y|benchmark|benchmark-then-lpr");
    OnlyWith(args, "--ordinary-plus-bp", choice.kind == InterestKind::Lpr, "--ordinary lpr1y|lpr5y");
    OnlyWith(args, "--ordinary-tier",
             choice.kind == InterestKind::Benchmark || choice.kind == InterestKind::BenchmarkThenLpr,
             "--ordinary benchmark|benchmark-then-lpr");
    OnlyWith(args, "--ordinary-fix-on",
             choice.kind == InterestKind::Lpr || choice.kind == InterestKind::BenchmarkThenLpr,
             "--ordinary lpr1y|lpr5y|benchmark-then-lpr");
    if (args.Has("--ordinary-times")) choice.multiplier = TypedText(args.Value("--ordinary-times"));
    if (args.Has("--ordinary-plus-bp")) choice.basisPoints = TypedText(args.Value("--ordinary-plus-bp"));
    if (args.Has("--ordinary-tier")) {
      choice.tier = static_cast<BenchmarkTier>(Choice(args, "--ordinary-tier", kTiers));
    }
    return choice;
  }

  // Fails in two ways: options that do not go together throw a UsageError, while a bad date, or a
  // payment or span without its colon, is reported and gives an empty result, which RunInterest
  // turns into kExitRefused. The options are checked before the dates are read, except for
  // --ordinary's value and what depends on it, which come last.
  std::optional<InterestRequest> Read(const Arguments& args) {
    InterestRequest request;
    std::size_t kinds = 0;
    // Goes through the whole list and does not stop at the first hit, so that two kinds given
    // together count as 2 and are refused, like none at all.
    for (std::size_t i = 0; i < std::size(kKindOptions); ++i) {
      if (args.Has(kKindOptions[i])) {
        request.kind = static_cast<InterestKind>(i);
        ++kinds;
      }
    }
    if (kinds != 1) {
      throw UsageError(
          Bilingual("请选择一种计算：--lpr、--benchmark、--benchmark-then-lpr、--rate 或 --delay",
                    "choose one kind: --lpr, --benchmark, --benchmark-then-lpr, --rate or --delay"));
    }
    const InterestKind kind = request.kind;
    const bool multiplied = kind == InterestKind::Lpr || kind == InterestKind::Benchmark ||
                            kind == InterestKind::BenchmarkThenLpr;
    const bool delay = kind == InterestKind::DelayedPerformance;
    OnlyWith(args, "--times", multiplied, "--lpr, --benchmark, --benchmark-then-lpr");
    OnlyWith(args, "--plus-bp", kind == InterestKind::Lpr, "--lpr");
    OnlyWith(args, "--tier", kind == InterestKind::Benchmark || kind == InterestKind::BenchmarkThenLpr,
             "--benchmark, --benchmark-then-lpr");
    OnlyWith(args, "--fix-on", kind == InterestKind::Lpr || kind == InterestKind::BenchmarkThenLpr,
             "--lpr, --benchmark-then-lpr");
    OnlyWith(args, "--contract-date", kind == InterestKind::FixedRate, "--rate");
    // The filing date needs the contract date beside it, not just --rate.
    OnlyWith(args, "--filed", kind == InterestKind::FixedRate && args.Has("--contract-date"),
             "--rate --contract-date");
    OnlyWith(args, "--principal-first", !delay, "--lpr, --benchmark, --benchmark-then-lpr, --rate");
    for (const std::string_view option : {"--exclude", "--ordinary"})
      OnlyWith(args, option, delay, "--delay");
    // These need --ordinary, which the loop above ties to --delay, so they cannot pass with
    // another kind: --lpr 1y --ordinary-times 2 is stopped here, and with --ordinary added it is
    // stopped by the loop above.
    for (const std::string_view option :
         {"--ordinary-times", "--ordinary-plus-bp", "--ordinary-tier", "--ordinary-fix-on"}) {
      OnlyWith(args, option, args.Has("--ordinary"), "--ordinary");
    }
    if (kind == InterestKind::Lpr) {
      static constexpr std::string_view kTerms[] = {"1y", "5y"};
      request.lprTerm = static_cast<LprTerm>(Choice(args, "--lpr", kTerms));
    }
    // --benchmark may come without a value. Its list is then empty and the request's default tier
    // stays. A --tier given as well is read afterwards and wins.
    if (args.Has("--benchmark") && !args.options.find("--benchmark")->second.empty()) {
      request.tier = static_cast<BenchmarkTier>(Choice(args, "--benchmark", kTiers));
    }
    if (args.Has("--tier")) request.tier = static_cast<BenchmarkTier>(Choice(args, "--tier", kTiers));
    if (args.Has("--basis")) {
      static constexpr std::string_view kBases[] = {"365", "360"};
      request.basis = static_cast<YearBasis>(Choice(args, "--basis", kBases));
    }
    if (args.Has("--days")) {
      static constexpr std::string_view kCounts[] = {"head", "tail", "both"};
      request.dayCount = static_cast<DayCount>(Choice(args, "--days", kCounts));
    }
    if (args.Has("--principal-first")) request.order = PaymentOrder::PrincipalFirst;
    // The operands are indexed unchecked, as RunInterest has made sure that there are three.
    request.principal = TypedText(args.operands[0]);
    if (args.Has("--times")) request.multiplier = TypedText(args.Value("--times"));
    if (args.Has("--plus-bp")) request.basisPoints = TypedText(args.Value("--plus-bp"));
    if (kind == InterestKind::FixedRate) request.annualRate = TypedText(args.Value("--rate"));
    if (args.Has("--costs")) request.costs = TypedText(args.Value("--costs"));

    const auto from = Day(args.operands[1], "起日", "FROM");
    if (!from) return std::nullopt;
    const auto to = Day(args.operands[2], "止日", "TO");
    if (!to) return std::nullopt;
    request.from = *from;
    request.to = *to;
    if (!OptionalDay(args, "--fix-on", "利率确定日", "the fixing day", request.fixOn)) return std::nullopt;
    if (args.Has("--payment")) {
      for (const std::string& typed : PaymentEntries(args.options.find("--payment")->second)) {
        const std::string payment = AsciiColons(typed);
        // Without a colon substr(0, npos) is the whole entry, which is read as a day first: "abc"
        // is told to be no date, while 2024-05-01 alone passes that and is then told how a payment
        // is written. In 2024-05-01:3000 the colon is at 10 and the amount is 3000.
        const auto colon = payment.find(':');
        const auto day = Day(payment.substr(0, colon), "还款日", "the payment date");
        if (!day) return std::nullopt;
        if (colon == std::string::npos) {
          context_.Report(Bilingual("还款" + QuotedZh(typed) + "应写作 日期:金额",
                                    "the payment " + QuotedEn(typed) + " must be written DATE:AMOUNT"));
          return std::nullopt;
        }
        request.payments.push_back({*day, TypedText(payment.substr(colon + 1))});
      }
    }
    if (args.Has("--exclude")) {
      for (const std::string& typed : args.options.find("--exclude")->second) {
        const std::string span = AsciiColons(typed);
        // Here the colon is looked for before any day is read, as both sides are days. Unlike a
        // payment value, this one is a single span and is not split into a list.
        const auto colon = span.find(':');
        if (colon == std::string::npos) {
          context_.Report(Bilingual("停止计算期间" + QuotedZh(typed) + "应写作 起日:止日",
                                    "the excluded span " + QuotedEn(typed) + " must be written FROM:TO"));
          return std::nullopt;
        }
        const auto first = Day(span.substr(0, colon), "停止计算期间的起日", "the excluded span's first day");
        if (!first) return std::nullopt;
        const auto last = Day(span.substr(colon + 1), "停止计算期间的止日", "the excluded span's last day");
        if (!last) return std::nullopt;
        request.excluded.push_back({*first, *last});
      }
    }
    if (!OptionalDay(args, "--contract-date", "合同成立日", "the contract date", request.contractDate)) {
      return std::nullopt;
    }
    if (!OptionalDay(args, "--filed", "起诉日", "the filing date", request.filingDate)) return std::nullopt;
    if (args.Has("--ordinary")) {
      // The choice is stored before its fixing day is read, because OptionalDay writes into the
      // stored one.
      request.ordinary = Ordinary(args);
      if (!OptionalDay(args, "--ordinary-fix-on", "一般债务利息的利率确定日",
                       "the ordinary part's fixing day", request.ordinary->fixOn)) {
        return std::nullopt;
      }
    }
    return request;
  }

 private:
  CommandContext& context_;
};

}  // namespace

int RunInterest(std::span<const std::string> argv, CommandContext& context) {
  const Arguments args = ParseArguments(argv, kInterestOptions);
  if (args.help) {
    context.out << InterestHelp();
    return kExitOk;
  }
  // Checked after --help, which needs no operands, and before Read, which indexes them.
  if (args.operands.size() != 3) {
    throw UsageError(Bilingual("interest 需要金额、起日和止日三项", "interest takes an amount, FROM and TO"));
  }
  RequestReader reader(context);
  const std::optional<InterestRequest> request = reader.Read(args);
  if (!request) return kExitRefused;

  const InterestOutcome outcome = ComputeInterest(*request, context.Rates().tables);
  // Typed numbers that Read passed on unjudged are refused here, with the same status as a bad
  // date.
  if (outcome.refusal) {
    context.Report(
        Bilingual(context.utf8.Convert(RefusalText(*outcome.refusal)), EnglishOfRefusal(*outcome.refusal)));
    return kExitRefused;
  }
  const InterestResult& result = outcome.result;
  const std::vector<Text> caveatTexts = CaveatTexts(result);
  std::vector<std::string> caveats;
  // The texts and result.caveats are walked by one index, so CaveatTexts has to give one text for
  // each caveat, in the same order. Each is reported whichever output is chosen; the JSON is given
  // the texts too.
  for (std::size_t i = 0; i < caveatTexts.size(); ++i) {
    caveats.push_back(context.utf8.Convert(caveatTexts[i]));
    context.Report(Bilingual(caveats.back(), EnglishOfCaveat(result.caveats[i], result)));
  }
  std::string text;
  if (args.Has("--json")) {
    text = InterestJson(*request, result, context.utf8.Convert(TypedText(args.operands[0])), caveats,
                        context.utf8);
  } else {
    context.utf8.Append(text, TableText(SegmentTable(result)));
    context.utf8.Append(text, CountingText(result));
    text += '\n';
    for (const Text& line : SummaryTexts(result)) {
      context.utf8.Append(text, line);
      text += '\n';
    }
  }
  // Written once, after the steps that can refuse, so a refused request leaves no part of a result
  // in the output.
  context.out << text;
  return kExitOk;
}

}  // namespace zorvalin::cli
