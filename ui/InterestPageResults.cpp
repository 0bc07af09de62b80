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

  // The table shows the rows that are copied, its days in figures to leave
  // room for every column; the copy, made when asked, writes them out.
  result_ = result;
  ShowTable(zorvalin::SegmentTable(result, TableDays::Numeric));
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
  LayOutResults();

  sheet_->SetSource([request, result] {
    const Text words = FenResultText(result.totalFen, DisplayMode::Bill);
    return InterestSheet(request, result, {SheetDate(), SheetProgram(), words});
  });
}

void TInterestPage::ShowTable(const InterestTable& table) {
  // One repaint and one sizing for the whole table: a keystroke refills it.
  SegmentTable->setUpdatesEnabled(false);
  table_ = table;
  naturalWidths_.clear();
  SegmentTable->clearSpans();
  SegmentTable->setColumnCount(static_cast<int>(table.header.size()));
  QStringList header;
  for (const Text& name : table.header) header << ToQString(name);
  SegmentTable->setHorizontalHeaderLabels(header);
  SegmentTable->setRowCount(static_cast<int>(table.rows.size()));
  const auto put = [this](int row, int column, const QString& text, Qt::Alignment alignment) {
    QTableWidgetItem* item = SegmentTable->item(row, column);
    if (item == nullptr) {
      item = new QTableWidgetItem;
      SegmentTable->setItem(row, column, item);
    }
    item->setText(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    // A text cut for want of room is whole under the pointer.
    item->setToolTip(column == static_cast<int>(InterestTable::kRateColumn) || column == 1 ? text
                                                                                           : QString());
  };
  const auto rate = InterestTable::kRateColumn;
  for (std::size_t row = 0; row < table.rows.size(); ++row) {
    const std::vector<Text>& cells = table.rows[row];
    const int at = static_cast<int>(row);
    if (table.paymentRows[row]) {
      // The payment's day, then how it was settled across the rest of the row.
      put(at, 0, ToQString(cells[0]), Qt::AlignLeft);
      put(at, 1, ToQString(cells[rate]), Qt::AlignLeft);
      for (std::size_t column = 2; column < cells.size(); ++column) {
        put(at, static_cast<int>(column), QString(), Qt::AlignLeft);
      }
      SegmentTable->setSpan(at, 1, 1, static_cast<int>(cells.size()) - 1);
      continue;
    }
    for (std::size_t column = 0; column < cells.size(); ++column) {
      put(at, static_cast<int>(column), ToQString(cells[column]),
          table.figureColumns[column] ? Qt::AlignRight : Qt::AlignLeft);
    }
  }
  // Its columns are fitted as the results are laid out, once the notes are in.
  SegmentTable->setUpdatesEnabled(true);
}

void TInterestPage::ClearResults() {
  TotalButton->setText(QString());
  sheet_->ClearSource();
  result_.reset();
  table_ = {};
  naturalWidths_.clear();
  SegmentTable->clearSpans();
  SegmentTable->clear();
  SegmentTable->setRowCount(0);
  SegmentTable->setColumnCount(0);
  CopyTableButton->setEnabled(false);
  Notes->setPlainText(newestLpr_);
  LayOutResults();
}

void TInterestPage::ShowRefusal(const QString& reason) {
  ClearResults();
  Notes->clear();
  QTextCursor cursor(Notes->document());
  QTextCharFormat red;
  red.setForeground(kRed);
  cursor.insertText(reason, red);
  LayOutResults();
}

}  // namespace zorvalin
