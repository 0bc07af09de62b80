// The interest page's results read in full, as a user meets them: at the
// window's design size the table shows four rows and every column, the
// notes every line (taking the table's room when asked), the total its whole
// text at any amount; enlarged, table and notes grow, and the size is kept
// for the next start; Tab visits every control in reading order and leaves
// the table; a copy says so in the status bar.

#include <QCheckBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>

#include "tests/ui/InterestPageFixture.h"
#include "tests/ui/UiTestSupport.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

constexpr QSize kDesignSize(487, 409);

// 250000 at the one-year LPR from its first day to 2024: fourteen segments.
void TypeFourteenSegments(InterestControls& page) {
  ChooseItem(page.kind, Lpr);
  page.from->setDate(QDate(2019, 8, 20));
  page.to->setDate(QDate(2024, 1, 1));
  TypeKeys(page.principal, QStringLiteral("250000"));
  QApplication::processEvents();
}

// Forty payments of 1000 yuan, on the 1st of each month from September 2019.
QString FortyPayments() {
  QStringList entries;
  for (int month = 0; month < 40; ++month) {
    entries << QDate(2019, 9, 1).addMonths(month).toString(QStringLiteral("yyyy-MM-dd")) +
                   QStringLiteral(":1000");
  }
  return entries.join(u';');
}

// Room for four rows, and as many of the first four shown whole as there are.
bool FourRowsShow(const QTableWidget* table) {
  int shown = 0;
  for (int row = 0; row < std::min(4, table->rowCount()); ++row) {
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    if (cell.top() >= 0 && cell.bottom() < table->viewport()->height()) ++shown;
  }
  return shown == std::min(4, table->rowCount()) && table->viewport()->height() >= 4 * table->rowHeight(0);
}

// The rows whose whole height the table's viewport shows.
int WholeRowsInView(const QTableWidget* table) {
  int rows = 0;
  for (int row = 0; row < table->rowCount(); ++row) {
    const QRect cell = table->visualRect(table->model()->index(row, 0));
    if (cell.top() >= 0 && cell.bottom() < table->viewport()->height()) ++rows;
  }
  return rows;
}

// Cells whose text does not fit the column (the rate column and a payment's row, which show
// the rest under the pointer, aside), or that are not aligned as their kind of text is.
QStringList CellFaults(const QTableWidget* table) {
  QStringList faults;
  const QFontMetrics metrics(table->font());
  for (int row = 0; row < table->rowCount(); ++row) {
    if (table->columnSpan(row, 1) > 1) continue;  // a payment
    for (int column = 0; column < table->columnCount(); ++column) {
      const QTableWidgetItem* item = table->item(row, column);
      if (item == nullptr || item->text().isEmpty()) continue;
      if (column != 4 && metrics.horizontalAdvance(item->text()) + 6 > table->columnWidth(column)) {
        faults << QStringLiteral("row %1 column %2: \"%3\" cut").arg(row).arg(column).arg(item->text());
      }
      const bool figure = column == 2 || column == 3 || column >= 5;
      if (figure != ((item->textAlignment() & Qt::AlignRight) != 0)) {
        faults << QStringLiteral("row %1 column %2: \"%3\" aligned wrongly")
                      .arg(row)
                      .arg(column)
                      .arg(item->text());
      }
    }
  }
  return faults;
}

}  // namespace

class InterestResultsRoomTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void tableShowsFourRowsAndEveryColumn_data();
  void tableShowsFourRowsAndEveryColumn();
  void notesShowEveryLine();
  void enlargedWindowGrowsTableAndNotes();
  void windowSizeIsKeptForTheNextStart();
  void totalShowsItsWholeText_data();
  void totalShowsItsWholeText();
  void largestTotalOfThePageFits();
  void tabVisitsEveryControlInReadingOrder();
  void copyingSaysSoInTheStatusBar();
};

void InterestResultsRoomTest::tableShowsFourRowsAndEveryColumn_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("principal");
  QTest::addColumn<QDate>("from");
  QTest::addColumn<QDate>("to");
  QTest::addColumn<QString>("payments");
  QTest::addColumn<bool>("lending");
  QTest::addColumn<int>("columns");
  QTest::newRow("LPR, 14 segments") << int{Lpr} << "250000" << QDate(2019, 8, 20) << QDate(2024, 1, 1) << ""
                                    << false << 6;
  QTest::newRow("LPR, 40 payments") << int{Lpr} << "99999999999" << QDate(2019, 8, 20) << QDate(2023, 12, 31)
                                    << FortyPayments() << false << 6;
  QTest::newRow("LPR, largest principal")
      << int{Lpr} << "99999999999" << QDate(2019, 8, 20) << QDate(2029, 12, 31) << "" << false << 6;
  // Private lending adds the agreed interest and the difference: eight columns.
  QTest::newRow("lending") << int{FixedRate} << "200000" << QDate(2019, 1, 1) << QDate(2029, 12, 31) << ""
                           << true << 8;
}

void InterestResultsRoomTest::tableShowsFourRowsAndEveryColumn() {
  QFETCH(int, kind);
  QFETCH(QString, principal);
  QFETCH(QDate, from);
  QFETCH(QDate, to);
  QFETCH(QString, payments);
  QFETCH(bool, lending);
  QFETCH(int, columns);
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  InterestControls& page = fixture.Page();
  ChooseItem(page.kind, kind);
  page.from->setDate(from);
  page.to->setDate(to);
  if (kind == FixedRate) TypeKeys(page.rate, QStringLiteral("30"));
  if (lending) {
    page.contract->setChecked(true);
    page.contractDate->setDate(QDate(2021, 1, 1));
  }
  if (!payments.isEmpty()) Paste(page.payments, payments);
  TypeKeys(page.principal, principal);
  QApplication::processEvents();

  QVERIFY2(!page.total->text().isEmpty(), qPrintable(page.notes->toPlainText()));
  QCOMPARE(fixture.Form().size(), kDesignSize);
  QCOMPARE(page.table->columnCount(), columns);
  QVERIFY(page.table->isVisible());
  int across = 0;
  for (int column = 0; column < columns; ++column) across += page.table->columnWidth(column);
  QVERIFY2(across <= page.table->viewport()->width(),
           qPrintable(
               QStringLiteral("columns %1 px, view %2 px").arg(across).arg(page.table->viewport()->width())));
  QCOMPARE(page.table->horizontalScrollBar()->maximum(), 0);
  QVERIFY2(FourRowsShow(page.table),
           qPrintable(QStringLiteral("%1 rows; viewport %2, header %3, row %4, table %5, across %6")
                          .arg(WholeRowsInView(page.table))
                          .arg(page.table->viewport()->height())
                          .arg(page.table->horizontalHeader()->height())
                          .arg(page.table->rowHeight(0))
                          .arg(page.table->height())
                          .arg(page.table->viewport()->width()) +
                      QStringLiteral(" tops %1 %2 %3 %4 scroll %5")
                          .arg(page.table->rowViewportPosition(0))
                          .arg(page.table->rowViewportPosition(1))
                          .arg(page.table->rowViewportPosition(2))
                          .arg(page.table->rowViewportPosition(3))
                          .arg(page.table->verticalScrollBar()->value())));
  // Every column in view: nothing to scroll sideways.
  const QStringList faults = CellFaults(page.table);
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
  QVERIFY(page.table->font().pixelSize() >= 10);
  // The rate's whole text is the cell's tooltip.
  const QTableWidgetItem* rate = page.table->item(0, 4);
  QCOMPARE(rate->toolTip(), rate->text());
}

void InterestResultsRoomTest::notesShowEveryLine() {
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  InterestControls& page = fixture.Page();
  // An old lending contract over 2020-08-20 at 30 %: the cap's lines, the
  // amounts above it, the caveats; more lines than the design size shows.
  ChooseItem(page.kind, FixedRate);
  page.from->setDate(QDate(2019, 1, 1));
  page.to->setDate(QDate(2022, 1, 1));
  TypeKeys(page.rate, QStringLiteral("30"));
  page.contract->setChecked(true);
  page.contractDate->setDate(QDate(2018, 6, 1));
  TypeKeys(page.principal, QStringLiteral("100000"));
  QApplication::processEvents();
  QVERIFY(!page.total->text().isEmpty());
  const int lines = page.notes->document()->blockCount();
  QVERIFY2(lines >= 4, qPrintable(page.notes->toPlainText()));

  // Too many to show beside four rows of the table: the button shows them
  // all, above the page, whole.
  QVERIFY(page.notesButton->isVisible());
  QVERIFY(FourRowsShow(page.table));
  QVERIFY(page.notes->verticalScrollBar()->maximum() > 0);
  page.notesButton->click();
  QApplication::processEvents();
  auto* popup = fixture.Form().findChild<QTextEdit*>(QStringLiteral("NotesPopup"));
  QVERIFY(popup != nullptr && popup->isVisible());
  QCOMPARE(popup->toPlainText(), page.notes->toPlainText());
  QVERIFY2(popup->document()->size().height() <= popup->viewport()->height(),
           qPrintable(QStringLiteral("%1 lines need %2 px, shown %3")
                          .arg(lines)
                          .arg(popup->document()->size().height())
                          .arg(popup->viewport()->height())));
  QCOMPARE(popup->verticalScrollBar()->maximum(), 0);
  QTest::keyClick(popup, Qt::Key_Escape);
  QTRY_VERIFY(fixture.Form().findChild<QTextEdit*>(QStringLiteral("NotesPopup")) == nullptr);
}

void InterestResultsRoomTest::enlargedWindowGrowsTableAndNotes() {
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  InterestControls& page = fixture.Page();
  TypeFourteenSegments(page);
  const QSize tableAtDesign = page.table->size();
  const int rowsAtDesign = WholeRowsInView(page.table);

  fixture.Form().resize(900, 760);
  QApplication::processEvents();
  QVERIFY(page.table->width() > tableAtDesign.width() + 300);
  QVERIFY(page.table->height() > tableAtDesign.height() + 300);
  QCOMPARE(WholeRowsInView(page.table), page.table->rowCount());
  QVERIFY(WholeRowsInView(page.table) > rowsAtDesign);
  // Every note in view, no button needed; the rate's whole text too.
  QVERIFY(!page.notesButton->isVisible());
  QCOMPARE(page.notes->verticalScrollBar()->maximum(), 0);
  const QTableWidgetItem* rate = page.table->item(0, 4);
  QVERIFY(QFontMetrics(page.table->font()).horizontalAdvance(rate->text()) + 6 <= page.table->columnWidth(4));
  // The other pages keep their controls where they were.
  auto* amount = Find<QLineEdit>(fixture.Form(), "edtBd");
  QCOMPARE(amount->pos(), QPoint(89, 12));
}

void InterestResultsRoomTest::windowSizeIsKeptForTheNextStart() {
  {
    InterestPageFixture fixture(QSize(800, 600));
    QVERIFY(fixture.Started());
    QCOMPARE(fixture.Form().size(), QSize(800, 600));
    fixture.Form().resize(700, 650);
    fixture.Form().close();
    QCOMPARE(fixture.Platform().savedWindowSize, std::optional<QSize>(QSize(700, 650)));
  }
  // None kept: the design's size. One beyond the screen (an edited file, a
  // smaller screen since): within the screen.
  InterestPageFixture first;
  QVERIFY(first.Started());
  QCOMPARE(first.Form().size(), kDesignSize);
  InterestPageFixture huge(QSize(100000, 100000));
  QVERIFY(huge.Started());
  const QSize screen = huge.Form().screen()->availableSize();
  QVERIFY(huge.Form().width() <= screen.width() && huge.Form().height() <= screen.height());
}

void InterestResultsRoomTest::totalShowsItsWholeText_data() {
  QTest::addColumn<QString>("text");
  // The largest total the limits allow (99999999999 yuan at 1000 % a year
  // from 1601-01-01 to 9999-12-31, both days counted, in a 360-day year), and
  // everyday ones, in the three styles.
  QTest::newRow("largest, 小写") << "8521308333278796.96";
  QTest::newRow("largest, 大写") << Utf8(
      "八千五百二十一万三千零八十三亿三千三百二十七万八千七百九十六元九角六分");
  QTest::newRow("largest, 票据") << Utf8(
      "人民币捌仟伍佰贰拾壹万叁仟零捌拾叁亿叁仟叁佰贰拾柒万捌仟柒佰玖拾陆元玖角陆分");
  QTest::newRow("123456789.12, 大写") << Utf8("一亿二千三百四十五万六千七百八十九元一角二分");
  QTest::newRow("123456789.12, 票据") << Utf8("人民币壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元壹角贰分");
  QTest::newRow("1234567.89, 大写") << Utf8("一百二十三万四千五百六十七元八角九分");
  QTest::newRow("1234567.89, 票据") << Utf8("人民币壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分");
  QTest::newRow("3934.51, 小写") << "3934.51";
  QTest::newRow("3934.51, 票据") << Utf8("人民币叁仟玖佰叁拾肆元伍角壹分");
}

void InterestResultsRoomTest::totalShowsItsWholeText() {
  QFETCH(QString, text);
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  TFittingButton* total = fixture.Page().total;
  total->setText(text);
  const TFittingButton::CaptionFit fit = total->FitCaption();
  QCOMPARE(fit.lines.join(QString()), text);
  const QRect room = total->CaptionRoom();
  const QFontMetrics metrics(fit.font);
  for (const QString& line : fit.lines) {
    QVERIFY2(metrics.horizontalAdvance(line) <= room.width(), qPrintable(line));
  }
  QVERIFY(fit.lineHeight * fit.lines.size() <= room.height());
  QVERIFY(fit.lineHeight >= fit.font.pixelSize());
  QVERIFY2(fit.font.pixelSize() >= 10, qPrintable(QString::number(fit.font.pixelSize())));
  // An everyday amount keeps the button's own size.
  if (text == QStringLiteral("3934.51")) QCOMPARE(fit.font.pixelSize(), total->font().pixelSize());
}

void InterestResultsRoomTest::largestTotalOfThePageFits() {
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  InterestControls& page = fixture.Page();
  ChooseItem(page.kind, FixedRate);
  ChooseItem(page.dayCount, 2);  // 算头又算尾
  ChooseItem(page.basis, 1);     // 一年按360天
  page.from->setDate(QDate(1601, 1, 1));
  page.to->setDate(QDate(9999, 12, 31));
  TypeKeys(page.rate, QStringLiteral("1000"));
  TypeKeys(page.principal, QStringLiteral("99999999999"));
  ChooseItem(Find<TComboBox>(fixture.Form(), "TextStyleList"), 2);
  // 99999999999 x 1000 % x 3067671 days / 360 = 8521308333248120.25 yuan.
  QCOMPARE(page.total->text(),
           Utf8("人民币捌仟伍佰贰拾壹万叁仟零捌拾叁亿叁仟叁佰贰拾肆万捌仟壹佰贰拾元零贰角伍分"));
  const TFittingButton::CaptionFit fit = page.total->FitCaption();
  QCOMPARE(fit.lines.join(QString()), page.total->text());
  QVERIFY(fit.lineHeight * fit.lines.size() <= page.total->CaptionRoom().height());
}

void InterestResultsRoomTest::tabVisitsEveryControlInReadingOrder() {
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  InterestControls& page = fixture.Page();
  TypeFourteenSegments(page);
  QApplication::setActiveWindow(&fixture.Form());
  page.kind->setFocus();
  QTRY_VERIFY(page.kind->hasFocus());
  // A date box's Tab first walks its year, month and day: each control is
  // counted once.
  QStringList visited;
  for (int step = 0; step < 40; ++step) {
    QWidget* focused = QApplication::focusWidget();
    const QString name = focused == nullptr ? QStringLiteral("-") : focused->objectName();
    if (visited.isEmpty() || visited.back() != name) visited << name;
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  QStringList expected = {
      "KindList",     "PrincipalBox",        "TextStyleList",     "FromDate",        "ToDate",
      "DayCountList", "BasisList",           "LprTermList",       "MultiplierBox",   "RaiseButton",
      "PointsBox",    "FixOnCheck",          "PaymentsBox",       "OrderList",       "CostsBox",
      "TotalButton",  "ButtonPrintInterest", "ButtonPdfInterest", "CopyTableButton", "SegmentTable",
      "Notes"};
  if (page.notesButton->isVisible()) expected << QStringLiteral("NotesButton");
  QCOMPARE(visited.mid(0, expected.size()), expected);

  // In the table the arrows move between cells; Tab leaves it.
  page.table->setFocus();
  page.table->setCurrentCell(0, 0);
  QTest::keyClick(page.table, Qt::Key_Down);
  QTest::keyClick(page.table, Qt::Key_Right);
  QCOMPARE(page.table->currentRow(), 1);
  QCOMPARE(page.table->currentColumn(), 1);
  QTest::keyClick(page.table, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(page.notes));
  // The notes are read with the keyboard: the cursor walks their lines.
  QTest::keyClick(page.notes, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(page.notes, Qt::Key_Down, Qt::ShiftModifier);
  QVERIFY(!page.notes->textCursor().selectedText().isEmpty());
}

void InterestResultsRoomTest::copyingSaysSoInTheStatusBar() {
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  InterestControls& page = fixture.Page();
  TypeKeys(page.principal, QStringLiteral("10000"));
  auto* bar = Find<QStatusBar>(fixture.Form(), "StatusBar1");
  QVERIFY(bar->currentMessage().isEmpty());
  page.total->click();
  QCOMPARE(fixture.Platform().clipboard.value(0), page.total->text());
  QCOMPARE(bar->currentMessage(), Utf8("已复制"));
  bar->clearMessage();
  Find<QPushButton>(fixture.Form(), "CopyTableButton")->click();
  QCOMPARE(fixture.Platform().clipboard.size(), 2);
  QCOMPARE(bar->currentMessage(), Utf8("已复制"));
  // A result caption on a fee page, copied through the banner's edit, too.
  bar->clearMessage();
  Find<QTabWidget>(fixture.Form(), "PageControl1")->setCurrentIndex(0);
  TypeKeys(Find<QLineEdit>(fixture.Form(), "edtBd"), QStringLiteral("10000"));
  Find<TSpeedButton>(fixture.Form(), "SpeedButton3")->click();
  QCOMPARE(bar->currentMessage(), Utf8("已复制"));
}

ZORVALIN_UI_TEST_MAIN(InterestResultsRoomTest)
#include "InterestResultsRoomTest.moc"
