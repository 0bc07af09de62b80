// The result as rows of cells, for the page's table, the copied text and
// the command line alike.

#include <array>

#include "interest/InterestTexts.h"
#include "text/Cp936.h"
#include "text/NumberText.h"

namespace zorvalin {

namespace {

// Labels and separators of the table. The header array fixes the six basic columns; PaymentRow and
// TotalRow write to cells by these positions, so moving a column means changing them too.
struct Words {
  Text tab = Cp936FromUtf8("\t");
  Text lineEnd = Cp936FromUtf8("\n");
  Text pause = Cp936FromUtf8("、");
  Text yuan = Cp936FromUtf8("元");
  std::array<Text, 6> header = {Cp936FromUtf8("起日"), Cp936FromUtf8("止日"), Cp936FromUtf8("天数"),
                                Cp936FromUtf8("本金"), Cp936FromUtf8("利率"), Cp936FromUtf8("利息")};
  Text agreedHeader = Cp936FromUtf8("按约定利率");
  Text differenceHeader = Cp936FromUtf8("差额");
  Text total = Cp936FromUtf8("合计");
  Text subtotal = Cp936FromUtf8("小计");
  Text ordinaryHeading = Cp936FromUtf8("一般债务利息");
  Text paid = Cp936FromUtf8("还款");
  Text paidYuan = Cp936FromUtf8("元：");
  Text toCosts = Cp936FromUtf8("抵费用");
  Text toInterest = Cp936FromUtf8("抵利息");
  Text toPrincipal = Cp936FromUtf8("抵本金");
};

const Words& W() {
  static const Words words;
  return words;
}

Text TableDayText(std::chrono::sys_days day, TableDays days) {
  return days == TableDays::Numeric ? NumericDayText(day) : DayText(day);
}

// Cells in header order. With lending the row grows from six to eight to match the two extra
// headers: interest at the agreed rate, and that less the interest counted, so 200.00 agreed
// against 154.00 gives 46.00.
std::vector<Text> SegmentRow(const InterestSegment& s, bool lending, TableDays days) {
  std::vector<Text> row = {TableDayText(s.from, days), TableDayText(s.to, days), IntegerText(s.days),
                           FenText(s.principalFen),    RateText(s.rate),         FenText(s.interestFen)};
  if (lending) {
    row.push_back(FenText(s.agreedFen));
    row.push_back(FenText(s.agreedFen - s.interestFen));
  }
  return row;
}

// Puts the whole settlement into one text, such as 还款1000.00元：抵利息62.23元、抵本金937.77元. Cells other
// than the day and the rate column stay empty, which InterestSheet relies on when it swaps columns
// 1 and 4.
std::vector<Text> PaymentRow(const SettledPayment& p, std::size_t width, TableDays days) {
  const Words& w = W();
  Text settled = w.paid + FenText(p.amountFen) + w.paidYuan;
  bool first = true;
  // A part of zero is left out, and the flag puts the pause mark only between parts that were
  // written, whichever of them comes first.
  const auto part = [&](const Text& name, std::int64_t fen) {
    if (fen == 0) return;
    if (!first) settled += w.pause;
    settled += name + FenText(fen) + w.yuan;
    first = false;
  };
  part(w.toCosts, p.toCostsFen);
  part(w.toInterest, p.toInterestFen);
  part(w.toPrincipal, p.toPrincipalFen);
  std::vector<Text> row(width);
  row[0] = TableDayText(p.day, days);
  row[InterestTable::kRateColumn] = settled;
  return row;
}

// Sums over the given segments; principal and rate stay blank because they have no meaningful sum.
// Without segments the sums are zero.
std::vector<Text> TotalRow(const Text& name, const std::vector<InterestSegment>& segments,
                           std::size_t width) {
  std::int64_t days = 0;
  std::int64_t interest = 0;
  std::int64_t agreed = 0;
  for (const InterestSegment& s : segments) {
    days += s.days;
    interest += s.interestFen;
    agreed += s.agreedFen;
  }
  std::vector<Text> row(width);
  row[0] = name;
  row[2] = IntegerText(days);
  row[5] = FenText(interest);
  // Cells 6 and 7 exist only in a lending table; writing them in a row of six would run past its
  // end.
  if (width > 6) {
    row[6] = FenText(agreed);
    row[7] = FenText(agreed - interest);
  }
  return row;
}

}  // namespace

InterestTable SegmentTable(const InterestResult& result, TableDays days) {
  const Words& w = W();
  // The presence of caps, not the kind of interest, decides whether the table has six or eight
  // columns.
  const bool lending = !result.caps.empty();
  InterestTable table;
  table.header.assign(w.header.begin(), w.header.end());
  if (lending) {
    table.header.push_back(w.agreedHeader);
    table.header.push_back(w.differenceHeader);
  }
  const std::size_t width = table.header.size();
  // 起日 止日 | 天数 本金 | 利率 | 利息 (按约定利率 差额)
  table.figureColumns.assign(width, true);
  table.figureColumns[0] = table.figureColumns[1] = table.figureColumns[InterestTable::kRateColumn] = false;
  // Adds to rows and paymentRows together, so that one row number is valid in both.
  const auto add = [&](std::vector<Text> row, bool payment) {
    table.rows.push_back(std::move(row));
    table.paymentRows.push_back(payment);
  };
  // A payment comes before the first segment from the day it stops accruing.
  std::size_t next = 0;
  for (const InterestSegment& s : result.segments) {
    // The first day counted, worked back from the last: 10 days ending on 10 March begin on 1
    // March.
    const auto firstDay = s.lastDay - std::chrono::days{s.days - 1};
    // Payments must be in ascending order of stops, because next only moves forward. One that
    // stops on 1 March stands before a segment beginning that day, but after one that began on 28
    // February.
    while (next < result.payments.size() && result.payments[next].stops <= firstDay) {
      add(PaymentRow(result.payments[next++], width, days), true);
    }
    add(SegmentRow(s, lending, days), false);
  }
  while (next < result.payments.size()) add(PaymentRow(result.payments[next++], width, days), true);
  // Covers result.segments alone; the ordinary part below gets its own subtotal. InterestSheet
  // counts on the total standing here, straight after the segments and payments.
  add(TotalRow(w.total, result.segments, width), false);
  if (result.delay && result.delay->ordinaryChoice) {
    std::vector<Text> heading(width);
    heading[0] = w.ordinaryHeading;
    heading[InterestTable::kRateColumn] = ChoiceText(*result.delay->ordinaryChoice);
    add(std::move(heading), false);
    for (const InterestSegment& s : result.delay->ordinary) add(SegmentRow(s, false, days), false);
    add(TotalRow(w.subtotal, result.delay->ordinary, width), false);
  }
  return table;
}

Text TableText(const InterestTable& table) {
  const Words& w = W();
  Text text;
  const auto line = [&](const std::vector<Text>& cells) {
    // Empty cells still get their tab, so a payment's or total's figures stay under the right
    // header when pasted.
    for (std::size_t i = 0; i < cells.size(); ++i) text += (i == 0 ? Text() : w.tab) + cells[i];
    text += w.lineEnd;
  };
  line(table.header);
  for (const std::vector<Text>& row : table.rows) line(row);
  return text;
}

}  // namespace zorvalin
