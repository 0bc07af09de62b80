// zorvalin-cli rates: the rates in force and where each table comes from.

#include "cli/Command.h"
#include "cli/DayText.h"
#include "cli/HelpTexts.h"
#include "cli/Messages.h"
#include "interest/InterestTexts.h"
#include "text/Cp936.h"
#include "text/PlatformFiles.h"

namespace zorvalin::cli {
namespace {

std::string IsoDay(std::chrono::sys_days day) { return IsoDate(std::chrono::year_month_day{day}); }

// "内置 built in" and each file taken after it.
std::string SourcesLine(const std::vector<std::filesystem::path>& files) {
  std::string line = "内置 built in";
  for (const auto& file : files) line += ", " + Utf8FromPath(file);
  return line;
}

// The array opens with a fixed element, so a comma can precede every path: files a and b give
// ["built-in","a","b"].
void AppendJsonSources(std::string& out, std::string_view key,
                       const std::vector<std::filesystem::path>& files) {
  out += ",";
  AppendJsonString(out, key);
  out += ":[\"built-in\"";
  for (const auto& file : files) {
    out += ",";
    AppendJsonString(out, Utf8Lossy(Utf8FromPath(file)));
  }
  out += "]";
}

}  // namespace

// Gathers the output in one string and writes it once at the end, so an exception on the way
// leaves none of it written. A help request returns before the operands are checked or the rates
// are asked for.
int RunRates(std::span<const std::string> argv, CommandContext& context) {
  const Arguments args = ParseArguments(argv, kRatesOptions);
  if (args.help) {
    context.out << RatesHelp();
    return kExitOk;
  }
  if (!args.operands.empty()) {
    throw UsageError(Bilingual("rates 不带" + QuotedZh(args.operands.front()),
                               "rates takes no " + QuotedEn(args.operands.front())));
  }
  const LoadedRates& rates = context.Rates();
  // The last row of each table is taken as the one in force, so the rows must stand in ascending
  // order of day.
  const auto lpr = rates.tables.lpr.Rows();
  const auto benchmark = rates.tables.benchmark.Rows();
  Utf8Writer& utf8 = context.utf8;
  std::string text;
  if (args.Has("--json")) {
    text = "{";
    if (!lpr.empty()) {
      text += "\"lpr_since\":\"" + IsoDay(lpr.back().day) + "\",\"lpr_1y\":";
      AppendJsonString(text, utf8.Convert(PercentText(lpr.back().oneYear)));
      text += ",\"lpr_5y\":";
      AppendJsonString(text, utf8.Convert(PercentText(lpr.back().overFiveYears)));
      text += ",";
    }
    if (!benchmark.empty()) {
      text += "\"benchmark_since\":\"" + IsoDay(benchmark.back().day) + "\"";
      // Index i picks both the key and the tier, so the keys must follow the order of tiers: i = 1
      // pairs "6m_to_1y" with tiers[1]. A further tier needs a key here as well.
      static constexpr std::string_view kKeys[] = {"up_to_6m", "6m_to_1y", "1y_to_3y", "3y_to_5y", "over_5y"};
      for (std::size_t i = 0; i < kBenchmarkTierCount; ++i) {
        text += ",";
        AppendJsonString(text, kKeys[i]);
        text += ":";
        AppendJsonString(text, utf8.Convert(PercentText(benchmark.back().tiers[i])));
      }
    }
    AppendJsonSources(text, "lpr_sources", rates.used.lpr);
    AppendJsonSources(text, "benchmark_sources", rates.used.benchmark);
    text += "}\n";
  } else {
    // An empty table has no last row to read; its lines are left out and the source lines still
    // follow.
    if (!lpr.empty()) {
      utf8.Append(text, NewestLprText(rates.tables));
      text += "\n";
      for (const LprTerm term : {LprTerm::OneYear, LprTerm::OverFiveYears}) {
        utf8.Append(text, LprTermText(term));
        text += "LPR ";
        utf8.Append(text, PercentText(lpr.back().Of(term)));
        text += "\n";
      }
    }
    if (!benchmark.empty()) {
      // Literals are already UTF-8 and go in directly; only code page 936 texts pass through utf8.
      text += "贷款基准利率 " + IsoDay(benchmark.back().day) + " 起\n";
      for (std::size_t i = 0; i < kBenchmarkTierCount; ++i) {
        // The cast relies on BenchmarkTier numbering its tiers from 0 in the order of tiers.
        utf8.Append(text, TierText(static_cast<BenchmarkTier>(i)));
        text += " ";
        utf8.Append(text, PercentText(benchmark.back().tiers[i]));
        text += "\n";
      }
    }
    text += "LPR 来源 Source: " + SourcesLine(rates.used.lpr) + "\n";
    text += "贷款基准利率来源 Source: " + SourcesLine(rates.used.benchmark) + "\n";
  }
  context.Write(text);
  return kExitOk;
}

}  // namespace zorvalin::cli
