/*
 * Writes an interest request and its result as a single JSON object by appending to one string
 * from left to right. The helpers decide on a comma by looking at the last character written, so
 * the order of calls matters and the opening brace must come first. Figures go out as JSON
 * strings, not numbers, so no reader can round them. Texts from the interest code pass through the
 * caller's Utf8Writer before they are escaped.
 */
#include "cli/InterestJson.h"

#include "cli/DayText.h"
#include "fees/AmountText.h"
#include "interest/InterestTexts.h"

namespace zorvalin::cli {
namespace {

using std::chrono::sys_days;

// Indexed by the numeric value of the request's kind, so the order must match that enumeration and
// a new kind needs an entry here.
constexpr std::string_view kKindNames[] = {"lpr", "benchmark", "benchmark_then_lpr", "rate", "delay"};

std::string IsoDay(sys_days day) { return IsoDate(std::chrono::year_month_day{day}); }

// The string must not be empty, since back() is read at once. A value ending in a brace cannot
// mislead the check, because the closing quote follows it.
void AppendJsonField(std::string& out, std::string_view key, std::string_view value) {
  if (out.back() != '{') out.push_back(',');
  AppendJsonString(out, key);
  out.push_back(':');
  AppendJsonString(out, value);
}

// Writes its leading comma unconditionally, so at least one field must precede it in the object.
// The agreed amount is added only for lending results.
void AppendJsonSegments(std::string& out, std::string_view key, const std::vector<InterestSegment>& segments,
                        bool lending, Utf8Writer& utf8) {
  out += ",";
  AppendJsonString(out, key);
  out += ":[";
  for (const InterestSegment& s : segments) {
    // Only the first element finds the bracket last; later ones find the closing brace of their
    // predecessor.
    if (out.back() != '[') out.push_back(',');
    out.push_back('{');
    AppendJsonField(out, "from", IsoDay(s.from));
    AppendJsonField(out, "to", IsoDay(s.to));
    AppendJsonField(out, "days", std::to_string(s.days));
    AppendJsonField(out, "principal", utf8.Convert(FenText(s.principalFen)));
    AppendJsonField(out, "rate", utf8.Convert(RateText(s.rate)));
    AppendJsonField(out, "interest", utf8.Convert(FenText(s.interestFen)));
    if (lending) AppendJsonField(out, "agreed", utf8.Convert(FenText(s.agreedFen)));
    out.push_back('}');
  }
  out += "]";
}

// Also needs an earlier field. An empty list still gives the key, with [].
void AppendJsonTexts(std::string& out, std::string_view key, const std::vector<std::string>& texts) {
  out += ",";
  AppendJsonString(out, key);
  out += ":[";
  for (const std::string& text : texts) {
    if (out.back() != '[') out.push_back(',');
    AppendJsonString(out, text);
  }
  out += "]";
}

// Amounts stay decimal texts, exact to the fen.
}  // namespace

// The amount and the caveats are written as given, apart from escaping, so the caller must supply
// them in UTF-8.
std::string InterestJson(const InterestRequest& request, const InterestResult& result,
                         std::string_view amount, const std::vector<std::string>& caveats, Utf8Writer& utf8) {
  const auto fen = [&utf8](std::int64_t value) { return utf8.Convert(FenText(value)); };
  std::string out = "{";
  AppendJsonField(out, "amount", amount);
  AppendJsonField(out, "from", IsoDay(request.from));
  AppendJsonField(out, "to", IsoDay(request.to));
  AppendJsonField(out, "kind", kKindNames[static_cast<std::size_t>(request.kind)]);
  static constexpr std::string_view kCounts[] = {"head", "tail", "both"};
  // Another lookup by enumerator value: the names must stay in the order of the day-count
  // enumeration.
  AppendJsonField(out, "days", kCounts[static_cast<std::size_t>(result.dayCount)]);
  AppendJsonField(out, "basis", result.basis == YearBasis::Days360 ? "360" : "365");
  if (result.fixOn) AppendJsonField(out, "fix_on", IsoDay(*result.fixOn));
  AppendJsonField(out, "order",
                  result.order == PaymentOrder::InterestFirst ? "interest_first" : "principal_first");
  // Doubles as the guard for caps.back() further down, which would be undefined on an empty list.
  const bool lending = !result.caps.empty();
  AppendJsonSegments(out, "segments", result.segments, lending, utf8);
  out += ",\"payments\":[";
  for (const SettledPayment& p : result.payments) {
    if (out.back() != '[') out.push_back(',');
    out.push_back('{');
    AppendJsonField(out, "date", IsoDay(p.day));
    AppendJsonField(out, "amount", fen(p.amountFen));
    AppendJsonField(out, "to_costs", fen(p.toCostsFen));
    AppendJsonField(out, "to_interest", fen(p.toInterestFen));
    AppendJsonField(out, "to_principal", fen(p.toPrincipalFen));
    out.push_back('}');
  }
  out += "]";
  AppendJsonField(out, "total", fen(result.totalFen));
  AppendJsonField(out, "total_text", utf8.Convert(FenResultText(result.totalFen, DisplayMode::Chinese)));
  if (lending) {
    AppendJsonField(out, "agreed_total", fen(result.agreedTotalFen));
    // Where there are several caps, only the last is reported.
    AppendJsonField(out, "cap", utf8.Convert(PercentText(result.caps.back().cap)));
  }
  if (result.delay) {
    const DelayParts& parts = *result.delay;
    AppendJsonField(out, "doubled", fen(parts.doubledFen));
    AppendJsonField(out, "before_2014", fen(parts.before2014Fen));
    AppendJsonField(out, "excluded_days", std::to_string(parts.excludedDays));
    // Without a chosen ordinary rate both ordinary keys are absent, rather than zero or empty.
    if (parts.ordinaryChoice) {
      AppendJsonField(out, "ordinary", fen(parts.ordinaryFen));
      AppendJsonSegments(out, "ordinary_segments", parts.ordinary, false, utf8);
    }
  }
  AppendJsonField(out, "costs", fen(result.costsFen));
  AppendJsonField(out, "principal_owed", fen(result.principalOwedFen));
  AppendJsonField(out, "interest_owed", fen(result.interestOwedFen));
  AppendJsonField(out, "costs_owed", fen(result.costsOwedFen));
  AppendJsonField(out, "owed", fen(result.OwedFen()));
  std::vector<std::string> summary;
  for (const Text& line : SummaryTexts(result)) summary.push_back(utf8.Convert(line));
  AppendJsonTexts(out, "summary", summary);
  AppendJsonTexts(out, "caveats", caveats);
  // The one raw newline in the output: those inside texts are escaped, so the object stays on one
  // line.
  out += "}\n";
  return out;
}

}  // namespace zorvalin::cli
