// The interest page's results: the computation on every change, the total,
// the table filled from the module's rows, and the notes.

#include "ui/InterestPage.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QTextCursor>

#include "fees/AmountText.h"
#include "fees/DisplayMode.h"
#include "interest/InterestCalculation.h"
#include "interest/InterestSheet.h"
#include "interest/InterestTexts.h"
#include "interest/PaymentList.h"
#include "text/NumberText.h"
#include "ui/CalendarDay.h"
#include "ui/Design.h"
#include "ui/EventGuard.h"
#include "ui/TextBridge.h"

namespace zorvalin {

void TInterestPage::Recompute() {
  if (Trim(FromQString(PrincipalBox->text())).empty()) {
    ClearResults();
    return;
  }
  InterestRequest request = RequestOfControls();
  const PaymentListRead payments = ReadPaymentList(FromQString(PaymentsBox->text()));
  if (payments.badEntry) {
    ShowRefusal(ToQString(BadPaymentEntryText(*payments.badEntry)));
    return;
  }
  request.payments = payments.payments;
  if (request.kind == InterestKind::DelayedPerformance) {
    const SpanListRead spans = ReadSpanList(FromQString(SpansBox->text()));
    if (spans.badEntry) {
      ShowRefusal(ToQString(BadSpanEntryText(*spans.badEntry)));
      return;
    }
    request.excluded = spans.spans;
  }

  const InterestOutcome outcome = ComputeInterest(request, *rates_);
  if (outcome.refusal) {
    ShowRefusal(ToQString(RefusalText(*outcome.refusal)));
    return;
  }
  const InterestResult& result = outcome.result;
  const auto style = static_cast<DisplayMode>(TextStyleList->currentIndex());
  TotalButton->setText(ToQString(FenResultText(result.totalFen, style)));

  // The table shows exactly the rows that are copied.
  const InterestTable table = zorvalin::SegmentTable(result);
  tableText_ = ToQString(TableText(table));
  ShowTable(table);
  CopyTableButton->setEnabled(true);

  Notes->clear();
  QTextCursor cursor(Notes->document());
  const auto addLine = [&](const QString& line, const QColor& colour) {
    QTextCharFormat format;
    format.setForeground(colour);
    if (!Notes->document()->isEmpty()) cursor.insertBlock();
    cursor.insertText(line, format);
  };
  for (const Text& caveat : CaveatTexts(result)) addLine(ToQString(caveat), kRed);
  addLine(ToQString(CountingText(result)), kBlack);
  // What the law does not protect, in red.
  const std::vector<Text> unprotected = UnprotectedCapTexts(result);
  for (const Text& line : SummaryTexts(result)) {
    const bool red = std::find(unprotected.begin(), unprotected.end(), line) != unprotected.end();
    addLine(ToQString(line), red ? kRed : kBlack);
  }
  addLine(newestLpr_, kBlack);

  sheet_->SetSource([request, result] {
    const Text words = FenResultText(result.totalFen, DisplayMode::Bill);
    return InterestSheet(request, result, {SheetDate(), SheetProgram(), words});
  });
}

int TInterestPage::TextWidth(const QString& text) {
  int width = 0;
  for (const QChar c : text) {
    auto known = advances_.constFind(c);
    if (known == advances_.cend())
      known = advances_.insert(c, QFontMetrics(SegmentTable->font()).horizontalAdvance(c));
    width += *known;
  }
  return width;
}

void TInterestPage::ShowTable(const InterestTable& table) {
  // One repaint and one sizing for the whole table: a keystroke refills it.
  SegmentTable->setUpdatesEnabled(false);
  SegmentTable->setColumnCount(static_cast<int>(table.header.size()));
  QStringList header;
  for (const Text& name : table.header) header << ToQString(name);
  SegmentTable->setHorizontalHeaderLabels(header);
  SegmentTable->setRowCount(static_cast<int>(table.rows.size()));
  // Each column as wide as its widest text, summed from the characters'
  // advances. The view's own sizing, and even a text's measure, shape every
  // cell anew, which costs milliseconds a keystroke. A payment's long text
  // sizes no column.
  std::vector<int> widths;
  for (const QString& name : header) widths.push_back(TextWidth(name));
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    const std::vector<Text>& cells = table.rows[row];
    for (std::size_t column = 0; column < cells.size(); ++column) {
      const QString text = ToQString(cells[column]);
      if (!table.paymentRows[row]) widths[column] = std::max(widths[column], TextWidth(text));
      QTableWidgetItem* item = SegmentTable->item(static_cast<int>(row), static_cast<int>(column));
      if (item == nullptr) {
        SegmentTable->setItem(static_cast<int>(row), static_cast<int>(column), new QTableWidgetItem(text));
      } else {
        item->setText(text);
      }
    }
  }
  constexpr int kCellPadding = 10;
  for (std::size_t column = 0; column < widths.size(); ++column) {
    SegmentTable->setColumnWidth(static_cast<int>(column), widths[column] + kCellPadding);
  }
  SegmentTable->setUpdatesEnabled(true);
}

void TInterestPage::ClearResults() {
  TotalButton->setText(QString());
  sheet_->ClearSource();
  tableText_.clear();
  SegmentTable->clear();
  SegmentTable->setRowCount(0);
  SegmentTable->setColumnCount(0);
  CopyTableButton->setEnabled(false);
  Notes->setPlainText(newestLpr_);
}

void TInterestPage::ShowRefusal(const QString& reason) {
  ClearResults();
  Notes->clear();
  QTextCursor cursor(Notes->document());
  QTextCharFormat red;
  red.setForeground(kRed);
  cursor.insertText(reason, red);
}

}  // namespace zorvalin
