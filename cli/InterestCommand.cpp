// zorvalin-cli interest AMOUNT FROM TO: the interest of a period, segment by segment.

#include <optional>

#include "cli/Command.h"
#include "cli/DayText.h"
#include "cli/HelpTexts.h"
#include "cli/InterestEnglish.h"
#include "cli/Messages.h"
#include "dates/Date.h"
#include "fees/AmountText.h"
#include "interest/InterestCalculation.h"
#include "interest/InterestTexts.h"
#include "text/Cp936.h"

namespace zorvalin::cli {
namespace {

using std::chrono::sys_days;

constexpr std::string_view kTiers[] = {"6m", "1y", "3y", "5y", "over5y"};

constexpr KnownOption kOptions[] = {{"--lpr", 1},
                                    {"--benchmark", 0, false, kTiers},
                                    {"--benchmark-then-lpr", 0},
                                    {"--rate", 1},
                                    {"--delay", 0},
                                    {"--times", 1},
                                    {"--plus-bp", 1},
                                    {"--basis", 1},
                                    {"--days", 1},
                                    {"--payment", 1, true},
                                    {"--contract-date", 1},
                                    {"--filed", 1},
                                    {"--json", 0}};

constexpr std::string_view kKindOptions[] = {"--lpr", "--benchmark", "--benchmark-then-lpr", "--rate",
                                             "--delay"};
constexpr std::string_view kKindNames[] = {"lpr", "benchmark", "benchmark_then_lpr", "rate", "delay"};

// A value of an option that must be one of the words.
template <std::size_t N>
std::size_t Choice(const Arguments& args, std::string_view option, const std::string_view (&words)[N]) {
  const std::string& value = args.Value(option);
  for (std::size_t i = 0; i < N; ++i) {
    if (words[i] == value) return i;
  }
  std::string listed;
  for (const std::string_view word : words) listed += (listed.empty() ? "" : "|") + std::string(word);
  throw UsageError(Bilingual("选项" + QuotedZh(option) + "的值应为 " + listed,
                             "option " + QuotedEn(option) + " takes " + listed));
}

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

  std::optional<sys_days> Day(const std::string& text, std::string_view zh, std::string_view en) {
    const auto day = ParseDayArgument(text);
    if (!day || sys_days{*day} < sys_days{std::chrono::year{1601} / 1 / 1}) {
      context_.Report(Bilingual(
          std::string(zh) + QuotedZh(text) + "不是 yyyy-mm-dd 或 yyyymmdd 形式的有效日期",
          std::string(en) + " " + QuotedEn(text) + " is not a valid date written yyyy-mm-dd or yyyymmdd"));
      return std::nullopt;
    }
    return sys_days{*day};
  }

  std::optional<InterestRequest> Read(const Arguments& args) {
    InterestRequest request;
    std::size_t kinds = 0;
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
    OnlyWith(args, "--times", multiplied, "--lpr, --benchmark, --benchmark-then-lpr");
    OnlyWith(args, "--plus-bp", kind == InterestKind::Lpr, "--lpr");
    OnlyWith(args, "--contract-date", kind == InterestKind::FixedRate, "--rate");
    OnlyWith(args, "--filed", kind == InterestKind::FixedRate, "--rate");
    if (kind == InterestKind::Lpr) {
      static constexpr std::string_view kTerms[] = {"1y", "5y"};
      request.lprTerm = static_cast<LprTerm>(Choice(args, "--lpr", kTerms));
    }
    if (args.Has("--benchmark") && !args.options.find("--benchmark")->second.empty()) {
      request.tier = static_cast<BenchmarkTier>(Choice(args, "--benchmark", kTiers));
    }
    if (args.Has("--basis")) {
      static constexpr std::string_view kBases[] = {"365", "360"};
      request.basis = static_cast<YearBasis>(Choice(args, "--basis", kBases));
    }
    if (args.Has("--days")) {
      static constexpr std::string_view kCounts[] = {"head", "tail", "both"};
      request.dayCount = static_cast<DayCount>(Choice(args, "--days", kCounts));
    }
    request.principal = TypedText(args.operands[0]);
    if (args.Has("--times")) request.multiplier = TypedText(args.Value("--times"));
    if (args.Has("--plus-bp")) request.basisPoints = TypedText(args.Value("--plus-bp"));
    if (kind == InterestKind::FixedRate) request.annualRate = TypedText(args.Value("--rate"));

    const auto from = Day(args.operands[1], "起日", "FROM");
    if (!from) return std::nullopt;
    const auto to = Day(args.operands[2], "止日", "TO");
    if (!to) return std::nullopt;
    request.from = *from;
    request.to = *to;
    if (args.Has("--payment")) {
      for (const std::string& payment : args.options.find("--payment")->second) {
        const auto colon = payment.find(':');
        const auto day = Day(payment.substr(0, colon), "还款日", "the payment date");
        if (!day) return std::nullopt;
        if (colon == std::string::npos) {
          context_.Report(Bilingual("还款" + QuotedZh(payment) + "应写作 日期:金额",
                                    "the payment " + QuotedEn(payment) + " must be written DATE:AMOUNT"));
          return std::nullopt;
        }
        request.payments.push_back({*day, TypedText(payment.substr(colon + 1))});
      }
    }
    if (args.Has("--contract-date")) {
      request.contractDate = Day(args.Value("--contract-date"), "合同成立日", "the contract date");
      if (!request.contractDate) return std::nullopt;
    }
    if (args.Has("--filed")) {
      request.filingDate = Day(args.Value("--filed"), "起诉日", "the filing date");
      if (!request.filingDate) return std::nullopt;
    }
    return request;
  }

 private:
  CommandContext& context_;
};

std::string IsoDay(sys_days day) { return IsoDate(std::chrono::year_month_day{day}); }

void AppendJsonField(std::string& out, std::string_view key, std::string_view value) {
  if (out.back() != '{') out.push_back(',');
  AppendJsonString(out, key);
  out.push_back(':');
  AppendJsonString(out, value);
}

std::string Json(const InterestRequest& request, const InterestResult& result, std::string_view amount,
                 const std::vector<std::string>& caveats, Utf8Writer& utf8) {
  std::string out = "{";
  AppendJsonField(out, "amount", amount);
  AppendJsonField(out, "from", IsoDay(request.from));
  AppendJsonField(out, "to", IsoDay(request.to));
  AppendJsonField(out, "kind", kKindNames[static_cast<std::size_t>(request.kind)]);
  static constexpr std::string_view kCounts[] = {"head", "tail", "both"};
  AppendJsonField(out, "days", kCounts[static_cast<std::size_t>(result.dayCount)]);
  AppendJsonField(out, "basis", result.basis == YearBasis::Days360 ? "360" : "365");
  out += ",\"segments\":[";
  for (const InterestSegment& s : result.segments) {
    if (out.back() != '[') out.push_back(',');
    out.push_back('{');
    AppendJsonField(out, "from", IsoDay(s.from));
    AppendJsonField(out, "to", IsoDay(s.to));
    AppendJsonField(out, "days", std::to_string(s.days));
    AppendJsonField(out, "principal", utf8.Convert(FenText(s.principalFen)));
    AppendJsonField(out, "rate", utf8.Convert(RateText(s.rate, request.lprTerm)));
    AppendJsonField(out, "interest", utf8.Convert(FenText(s.interestFen)));
    out.push_back('}');
  }
  out += "]";
  AppendJsonField(out, "total", utf8.Convert(FenText(result.totalFen)));
  AppendJsonField(out, "total_text", utf8.Convert(FenResultText(result.totalFen, DisplayMode::Chinese)));
  if (result.cap) AppendJsonField(out, "cap", utf8.Convert(PercentText(result.cap->cap)));
  out += ",\"caveats\":[";
  for (const std::string& caveat : caveats) {
    if (out.back() != '[') out.push_back(',');
    AppendJsonString(out, caveat);
  }
  out += "]}\n";
  return out;
}

}  // namespace

int RunInterest(std::span<const std::string> argv, CommandContext& context) {
  const Arguments args = ParseArguments(argv, kOptions);
  if (args.help) {
    context.out << InterestHelp();
    return kExitOk;
  }
  if (args.operands.size() != 3) {
    throw UsageError(Bilingual("interest 需要金额、起日和止日三项", "interest takes an amount, FROM and TO"));
  }
  RequestReader reader(context);
  const std::optional<InterestRequest> request = reader.Read(args);
  if (!request) return kExitRefused;

  const InterestOutcome outcome = ComputeInterest(*request, context.Rates().tables);
  if (outcome.refusal) {
    context.Report(
        Bilingual(context.utf8.Convert(RefusalText(*outcome.refusal)), EnglishOfRefusal(*outcome.refusal)));
    return kExitRefused;
  }
  const InterestResult& result = outcome.result;
  const std::vector<Text> caveatTexts = CaveatTexts(result);
  std::vector<std::string> caveats;
  for (std::size_t i = 0; i < caveatTexts.size(); ++i) {
    caveats.push_back(context.utf8.Convert(caveatTexts[i]));
    context.Report(Bilingual(caveats.back(), EnglishOfCaveat(result.caveats[i], result)));
  }
  std::string text;
  if (args.Has("--json")) {
    text = Json(*request, result, context.utf8.Convert(TypedText(args.operands[0])), caveats, context.utf8);
  } else {
    context.utf8.Append(text, SegmentTableText(result, request->lprTerm));
    context.utf8.Append(text, CountingText(result));
    text += '\n';
    if (result.cap) {
      context.utf8.Append(text, CapText(*result.cap));
      text += '\n';
    }
  }
  context.out << text;
  return kExitOk;
}

}  // namespace zorvalin::cli
