/*
 * Turns a computed interest result and the request behind it into a sheet: named inputs, the
 * segment table with each segment's multiplication written out, a total section and closing notes.
 * AddInputs fills the fields first; InterestSheet then takes the rows from SegmentTable and
 * matches them back to their segments purely by position, so the two must agree on row order. No
 * interest is calculated here: amounts, days and rates come from the result and only their wording
 * is made. The constant words sit in one shared SheetWords, built on first use.
 */
#include "interest/InterestSheet.h"

#include <array>
#include <cstddef>
#include <utility>

#include "interest/InterestTexts.h"
#include "text/Cp936.h"
#include "text/NumberText.h"

namespace zorvalin {
namespace {

struct SheetWords {
  Text title = Cp936FromUtf8("利息计算单");
  Text date = Cp936FromUtf8("计算日期");
  Text principal = Cp936FromUtf8("本金");
  Text kind = Cp936FromUtf8("计算方式");
  Text period = Cp936FromUtf8("期间");
  Text from = Cp936FromUtf8("自");
  Text until = Cp936FromUtf8("起至");
  Text end = Cp936FromUtf8("止");
  Text counting = Cp936FromUtf8("计算规则");
  Text contract = Cp936FromUtf8("合同成立日");
  Text filing = Cp936FromUtf8("起诉日");
  Text costs = Cp936FromUtf8("实现债权的费用");
  Text payments = Cp936FromUtf8("还款");
  Text order = Cp936FromUtf8("抵充顺序");
  Text ordinary = Cp936FromUtf8("一般债务利息");
  Text excluded = Cp936FromUtf8("停止计算期间");
  Text program = Cp936FromUtf8("计算程序");
  Text none = Cp936FromUtf8("无");
  Text yuan = Cp936FromUtf8("元");
  Text separator = Cp936FromUtf8("；");
  Text space = Cp936FromUtf8(" ");
  Text to = Cp936FromUtf8("至");
  Text times = Cp936FromUtf8("×");
  Text days = Cp936FromUtf8("天");
  Text over = Cp936FromUtf8("÷");
  Text equals = Cp936FromUtf8("＝");
  Text total = Cp936FromUtf8("利息合计");
  Text delayTotal = Cp936FromUtf8("迟延履行期间的债务利息合计");
  Text sum = Cp936FromUtf8("各段利息之和");
  // Indexed by the numeric value of InterestKind in AddInputs, so the order here must follow that
  // enum; a new kind needs its text in the matching place.
  std::array<Text, 5> kinds = {Cp936FromUtf8("贷款市场报价利率（LPR）"), Cp936FromUtf8("贷款基准利率"),
                               Cp936FromUtf8("贷款基准利率，2019年8月20日起一年期LPR"),
                               Cp936FromUtf8("固定年利率"),
                               Cp936FromUtf8("迟延履行期间的债务利息（法释〔2014〕8号）")};
  Text rounding = Cp936FromUtf8("各段利息按分四舍五入，合计为各段之和；本金以分计，利率为精确值。");
  Text aid = Cp936FromUtf8("本计算单是计算利息的辅助工具；应付数额以生效法律文书和人民法院的计算为准。");
};

const SheetWords& Words() {
  static const SheetWords words;
  return words;
}

// The rate as it is multiplied: "5.525%", "4.35%×2", "日万分之1.75"; its
// origin is in the row's rate cell.
Text FactorText(const SegmentRate& rate) {
  switch (rate.form) {
    case RateForm::Annual:
      return PercentText(rate.annual);
    case RateForm::DoubledAnnual:
      // The annual field holds the single rate, so the doubling is written as a factor of its own;
      // RateText prints the product instead.
      return PercentText(rate.annual) + Words().times + Text("2");
    case RateForm::DailyDelay:
      break;
  }
  // A daily rate is no percentage a year. For a rate whose origin is Delay, RateText gives just
  // the daily figure, without a bracketed source, so it fits into a product.
  return RateText(rate);
}

// "10000.00元×3.85%×59天÷365＝62.23元"; a daily rate has no year.
Text SegmentLine(const InterestSegment& segment, YearBasis basis) {
  const SheetWords& w = Words();
  Text line = FenText(segment.principalFen) + w.yuan + w.times + FactorText(segment.rate) + w.times +
              IntegerText(segment.days) + w.days;
  // The divisor belongs to annual rates alone. A principal of 1000000 fen at 3.85% for 59 days
  // over 365 gives 62.2328, which the line shows as 62.23; the amount after the equals sign is the
  // stored interestFen, not a product worked out here.
  if (segment.rate.form != RateForm::DailyDelay) {
    line += w.over + Text(basis == YearBasis::Days360 ? "360" : "365");
  }
  return line + w.equals + FenText(segment.interestFen) + w.yuan;
}

// The inputs, each named, so that the sheet can be checked without the program.
void AddInputs(Sheet& sheet, const InterestRequest& request, const InterestResult& result,
               const InterestSheetOrigin& origin) {
  const SheetWords& w = Words();
  sheet.fields.push_back({w.date, origin.date});
  sheet.fields.push_back({w.principal, FenText(result.principalFen) + w.yuan});
  Text kind = w.kinds[static_cast<std::size_t>(request.kind)];
  // For delayed performance ChoiceText returns nothing but the kind's name, which the field
  // already has, so it is left out there.
  if (request.kind != InterestKind::DelayedPerformance) kind += w.space + ChoiceText(request);
  sheet.fields.push_back({w.kind, kind});
  sheet.fields.push_back({w.period, w.from + DayText(request.from) + w.until + DayText(request.to) + w.end});
  sheet.fields.push_back({w.counting, CountingText(result)});
  // The contract day is listed for a fixed rate only, and the filing day only beside a contract
  // day: a filing day given alone does not appear.
  if (request.kind == InterestKind::FixedRate && request.contractDate) {
    sheet.fields.push_back({w.contract, DayText(*request.contractDate)});
    if (request.filingDate) sheet.fields.push_back({w.filing, DayText(*request.filingDate)});
  }
  if (result.delay && result.delay->ordinaryChoice) {
    sheet.fields.push_back({w.ordinary, ChoiceText(*result.delay->ordinaryChoice)});
  }
  if (request.kind == InterestKind::DelayedPerformance && !request.excluded.empty()) {
    Text spans;
    for (const DaySpan& span : request.excluded) {
      // The separator goes before each span but the first, which is recognised by the text still
      // being empty. The payments below are joined in the same way.
      spans += (spans.empty() ? Text() : w.separator) + DayText(span.first) + w.to + DayText(span.last);
    }
    sheet.fields.push_back({w.excluded, spans});
  }
  if (result.costsFen > 0) sheet.fields.push_back({w.costs, FenText(result.costsFen) + w.yuan});
  Text payments;
  for (const SettledPayment& p : result.payments) {
    payments +=
        (payments.empty() ? Text() : w.separator) + DayText(p.day) + w.space + FenText(p.amountFen) + w.yuan;
  }
  sheet.fields.push_back({w.payments, payments.empty() ? w.none : payments});
  if (!result.payments.empty()) sheet.fields.push_back({w.order, OrderText(result)});
  sheet.fields.push_back({w.program, origin.program});
}

}  // namespace

// Both arguments must belong to the same calculation: the fields mix the request's choices with
// the result's amounts, and nothing here checks that they match.
Sheet InterestSheet(const InterestRequest& request, const InterestResult& result,
                    const InterestSheetOrigin& origin) {
  const SheetWords& w = Words();
  Sheet sheet;
  sheet.title = w.title;
  AddInputs(sheet, request, result, origin);

  // The table the page shows, row for row, with each segment's working below it.
  const InterestTable table = SegmentTable(result);
  sheet.table.header = table.header;
  sheet.table.figureColumns.assign(table.header.size(), true);
  // The two day columns and the rate column hold words, not figures. SegmentTable marks the same
  // three, so a change to its columns has to be repeated here and in the swap of cells below.
  sheet.table.figureColumns[0] = sheet.table.figureColumns[1] = sheet.table.figureColumns[4] = false;
  // Its rows: the segments and the payments, interleaved; the total; then,
  // for delayed performance, a heading, the ordinary part's segments and their subtotal.
  std::vector<const InterestSegment*> segmentOfRow;
  std::size_t segment = 0;
  for (std::size_t row = 0; row < result.segments.size() + result.payments.size(); ++row) {
    // The segment counter moves on only at rows that are not payments. Two segments with a payment
    // between them give paymentRows false, true, false, and so first segment, null, second
    // segment. The pointers refer into result and are used only within this call.
    segmentOfRow.push_back(table.paymentRows[row] ? nullptr : &result.segments[segment++]);
  }
  segmentOfRow.push_back(nullptr);
  if (result.delay && result.delay->ordinaryChoice) {
    segmentOfRow.push_back(nullptr);
    for (const InterestSegment& s : result.delay->ordinary) segmentOfRow.push_back(&s);
  }
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    // The ordinary part's subtotal has no entry, hence the size check. With two segments, one
    // payment and two ordinary segments the table has 8 rows and segmentOfRow 7 entries, so row 7
    // gets null and an empty working.
    const InterestSegment* s = row < segmentOfRow.size() ? segmentOfRow[row] : nullptr;
    SheetTableRow sheetRow{table.rows[row], s ? SegmentLine(*s, result.basis) : Text()};
    // On paper a payment's settlement starts after its day, running on over the row.
    if (row < table.paymentRows.size() && table.paymentRows[row])
      std::swap(sheetRow.cells[1], sheetRow.cells[4]);
    sheet.table.rows.push_back(std::move(sheetRow));
  }
  SheetSection total;
  total.heading = result.delay ? w.delayTotal : w.total;
  total.figure = FenText(result.totalFen) + w.yuan;
  total.words = origin.totalWords;
  total.lines.push_back(w.sum);
  // The settlement, owed and cap lines follow the sum, then the caveats, with the wording the
  // other users of these functions get.
  for (const Text& line : SummaryTexts(result)) total.lines.push_back(line);
  for (const Text& caveat : CaveatTexts(result)) total.lines.push_back(caveat);
  sheet.sections.push_back(std::move(total));
  sheet.notes = {w.rounding, w.aid};
  return sheet;
}

}  // namespace zorvalin
