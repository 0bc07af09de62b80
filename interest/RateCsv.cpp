/*
 * Reads both rate files with one Parser template, whose form type supplies the header, the number
 * of fields, the row type and any extra rule about the day. Run requires the header on the first
 * line DataLines yields and passes each later line to Row, which checks it and appends the result.
 * The first failure ends the run, and Fail returns a new result, so no rows read before it get
 * out. The messages are written in UTF-8 and converted to code page 936.
 */
#include "interest/RateCsv.h"

#include <array>
#include <cstdint>
#include <utility>

#include "dates/Date.h"
#include "dates/RowDays.h"
#include "text/Cp936.h"
#include "text/DataCsv.h"
#include "text/NumberParse.h"
#include "text/NumberText.h"

namespace zorvalin {

namespace {

using std::chrono::sys_days;

// A field is read as a whole count of 10^-4 %, so "3.45" becomes 34,500.
constexpr int kFilePlaces = 4;
constexpr std::int64_t kLargestFileRate = 100 * 10'000;  // 100 %, in 10^-4 %

struct CsvWords {
  Text lprHeader = Cp936FromUtf8("应为表头“date,lpr_1y,lpr_5y”");
  Text benchmarkHeader = Cp936FromUtf8("应为表头“date,up_to_6m,6m_to_1y,1y_to_3y,3y_to_5y,over_5y”");
  Text lprFields = Cp936FromUtf8("应有3项（日期,一年期,五年期以上），此行有");
  Text benchmarkFields = Cp936FromUtf8("应有6项（日期和五档期限的利率），此行有");
  Text fieldsAfter = Cp936FromUtf8("项");
  Text rateBefore = Cp936FromUtf8("利率“");
  Text rateAfter = Cp936FromUtf8("”无效，应为年利率的百分数，如3.45，大于0、不超过100，至多4位小数");
  Text beforeLprBefore = Cp936FromUtf8("日期");
  Text beforeLprAfter = Cp936FromUtf8("早于2019-08-20，LPR自该日起公布");
};

// The words are converted on the first call rather than at program start, and both forms share
// them.
const CsvWords& Words() {
  static const CsvWords words;
  return words;
}

// A rate field, or nothing when it is not one.
std::optional<PercentRate> RateOf(std::string_view field) {
  const FixedPoint read = ParseFixedPoint(field, kFilePlaces, kLargestFileRate);
  // The verdict comes first, so front() is not reached for a refused field. The sign is tested
  // apart from the value because "+3.45" is positive and would otherwise pass.
  if (read.verdict != FixedPointVerdict::Accepted || read.scaled <= 0 || field.front() == '+' ||
      field.front() == '-') {
    return std::nullopt;
  }
  // From 10^-4 % to the 10^-8 % units of PercentRate: 34,500 times 10,000 is 345,000,000, that is
  // 3.45%.
  return PercentRate{read.scaled * (kRateUnitsPerPercent / 10'000)};
}

// What one kind of file is: its header, its number of fields, how a row is
// made of its fields' day and rates, and any rule of its own about the day.
struct LprForm {
  static constexpr std::size_t kFields = 3;
  static constexpr std::array<std::string_view, kFields> kHeader = {"date", "lpr_1y", "lpr_5y"};
  using Row = LprRow;
  static const Text& Header() { return Words().lprHeader; }
  static const Text& FieldCount() { return Words().lprFields; }
  // The rates arrive in column order without the day, so rates[0] is the one-year rate and
  // rates[1] the five-year one. Reordering the header means reordering these too.
  static Row Make(sys_days day, const std::array<PercentRate, kFields - 1>& rates) {
    return LprRow{day, rates[0], rates[1]};
  }
  // Takes the field as typed as well as the day, so that the message can quote it.
  static std::optional<Text> DayRule(sys_days day, std::string_view field) {
    if (day < kFirstLprDay) return Words().beforeLprBefore + ShownField(field) + Words().beforeLprAfter;
    return std::nullopt;
  }
};

struct BenchmarkForm {
  // One field for the day and one for each tier. The rates go into the row in column order, so the
  // header must list the tiers in the order the row holds them.
  static constexpr std::size_t kFields = 1 + kBenchmarkTierCount;
  static constexpr std::array<std::string_view, kFields> kHeader = {"date",     "up_to_6m", "6m_to_1y",
                                                                    "1y_to_3y", "3y_to_5y", "over_5y"};
  using Row = BenchmarkRow;
  static const Text& Header() { return Words().benchmarkHeader; }
  static const Text& FieldCount() { return Words().benchmarkFields; }
  static Row Make(sys_days day, const std::array<PercentRate, kFields - 1>& rates) {
    return BenchmarkRow{day, rates};
  }
  static std::optional<Text> DayRule(sys_days, std::string_view) { return std::nullopt; }
};

template <class Form>
class Parser {
 public:
  // The result is moved out at the end, so a Parser serves for one text; the two functions below
  // make a new one for each call. A text without any lines gives no rows and no error.
  RateCsvResult<typename Form::Row> Run(std::string_view text) {
    DataLines lines(text);
    result_.rows.reserve(lines.Bound());
    days_.Reserve(lines.Bound());
    bool headerSeen = false;
    std::string_view line;
    int lineNumber = 0;
    while (lines.Next(line, lineNumber)) {
      if (!headerSeen) {
        // All the names must match in their order, so files with the columns swapped are refused
        // instead of being read wrongly.
        if (!DataFields<Form::kFields>(line).Are(Form::kHeader)) return Fail(lineNumber, Form::Header());
        headerSeen = true;
        continue;
      }
      if (auto reason = Row(line, lineNumber)) return Fail(lineNumber, std::move(*reason));
    }
    return std::move(result_);
  }

 private:
  // Appends the row, or says what is wrong with it.
  std::optional<Text> Row(std::string_view line, int lineNumber) {
    const DataFields<Form::kFields> row(line);
    // The fields are read only after this test, so a short line is reported by its count and not
    // as a bad day or rate.
    if (row.count != Form::kFields) {
      return Form::FieldCount() + IntegerText(static_cast<std::int64_t>(row.count)) + Words().fieldsAfter;
    }
    const auto day = DayOfIsoText(row.field[0]);
    if (!day) return BadDayReason(row.field[0]);
    if (auto reason = Form::DayRule(*day, row.field[0])) return reason;
    std::array<PercentRate, Form::kFields - 1> rates;
    for (std::size_t i = 1; i < Form::kFields; ++i) {
      const auto rate = RateOf(row.field[i]);
      if (!rate) return Words().rateBefore + ShownField(row.field[i]) + Words().rateAfter;
      // Field 0 is the day, so the rates sit one place lower than their fields.
      rates[i - 1] = *rate;
    }
    // Comes last, so a row with several faults is reported for its day or rate before it is
    // reported as a repeat.
    if (const auto earlier = days_.EarlierLine(*day, lineNumber))
      return RepeatedDayReason(row.field[0], *earlier);
    result_.rows.push_back(Form::Make(*day, rates));
    return std::nullopt;
  }

  RateCsvResult<typename Form::Row> Fail(int lineNumber, Text reason) {
    return {{}, RateCsvError{lineNumber, std::move(reason)}};
  }

  RateCsvResult<typename Form::Row> result_;
  RowDays days_;
};

}  // namespace

RateCsvResult<LprRow> ParseLprCsv(std::string_view utf8) { return Parser<LprForm>{}.Run(utf8); }

RateCsvResult<BenchmarkRow> ParseBenchmarkCsv(std::string_view utf8) {
  return Parser<BenchmarkForm>{}.Run(utf8);
}

}  // namespace zorvalin
