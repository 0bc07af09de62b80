// The case acceptance fee page (案件受理费): what it alone does, typed key by
// key on the real widgets: the "50%" of halved fees, the wheel over its two
// lists, the settings button with the base amounts and the store behind
// them. What it does as the other fee pages do is in FeePagesTest.

#include <QFile>

#include "tests/ui/FeePageControls.h"
#include "tests/ui/UiTestSupport.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

// Counts the wheel turns that reach the watched widget.
class WheelCounter : public QObject {
 public:
  explicit WheelCounter(int& turns) : turns_(turns) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Wheel) ++turns_;
    return false;
  }

 private:
  int& turns_;
};

}  // namespace

class CaseFeePageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void watermarkFollowsThePaymentOption();
  void watermarkFitsItsPlace();
  void wheelOverAnUnfocusedListGoesToThePage();
  void firstRunCaptionThenSummary();
  void storeFailureReachesTheErrorDisplay();
  void vanishedStoreIsToldNotReplacedByTheDefaults();
};

void CaseFeePageTest::watermarkFollowsThePaymentOption() {
  ProgramUnderTest program;
  const auto page = StartOnPage<CaseFeeControls>(program);
  QVERIFY(page);
  TypeKeys(page->amount, QStringLiteral("150000"));
  QVERIFY(!page->watermark->isVisibleTo(page->panel));
  ChooseItem(page->payment, 1);
  QVERIFY(page->watermark->isVisibleTo(page->panel));
  QCOMPARE(page->property->text(), QStringLiteral("1650.00"));
  ChooseItem(page->payment, 0);
  QVERIFY(!page->watermark->isVisibleTo(page->panel));
  QCOMPARE(page->property->text(), QStringLiteral("3300.00"));
  QTRY_COMPARE(program.Form1().focusWidget(), static_cast<QWidget*>(page->amount));  // back in the box
}

void CaseFeePageTest::watermarkFitsItsPlace() {
  ProgramUnderTest program;
  const auto page = StartOnPage<CaseFeeControls>(program);
  QVERIFY(page);
  QLabel* watermark = page->watermark;
  QCOMPARE(watermark->text(), QStringLiteral("50%"));
  QCOMPARE(watermark->geometry(), QRect(174, 115, 201, 133));
  QCOMPARE(watermark->font().pixelSize(), 133);
  // The whole caption, "%" included, inside the label: nothing is cut.
  const QFontMetrics metrics(watermark->font());
  QVERIFY2(metrics.horizontalAdvance(watermark->text()) <= watermark->width(),
           qPrintable(QString::number(metrics.horizontalAdvance(watermark->text()))));
  const QRect ink = metrics.boundingRect(watermark->text());
  QVERIFY(ink.left() >= 0);
  QVERIFY(ink.right() < watermark->width());
}

void CaseFeePageTest::wheelOverAnUnfocusedListGoesToThePage() {
  ProgramUnderTest program;
  const auto page = StartOnPage<CaseFeeControls>(program);
  QVERIFY(page);
  TypeKeys(page->amount, QStringLiteral("150000"));
  QVERIFY(page->amount->hasFocus());
  int turnsOnThePage = 0;
  WheelCounter counter(turnsOnThePage);
  page->panel->installEventFilter(&counter);

  for (QComboBox* list : {page->payment, page->display}) {
    TurnWheelOver(list, 1);
    QCOMPARE(list->currentIndex(), 0);
  }
  QCOMPARE(turnsOnThePage, 2);
  QVERIFY(page->amount->hasFocus());
  QVERIFY(page->watermark->isHidden());
  QCOMPARE(page->property->text(), QStringLiteral("3300.00"));

  // The focused list takes the wheel, as it takes the arrow keys: its item
  // changes, and the results follow it at once.
  page->display->setFocus();
  TurnWheelOver(page->display, 1);
  QCOMPARE(page->display->currentIndex(), 1);
  QCOMPARE(turnsOnThePage, 2);
  QCOMPARE(page->property->text(), Utf8("三千三百元"));
}

void CaseFeePageTest::firstRunCaptionThenSummary() {
  ProgramUnderTest program;
  const auto page = StartOnPage<CaseFeeControls>(program);
  QVERIFY(page);
  QCOMPARE(page->settings->text(), Utf8("离婚50元 人格侵权100元"));
  QVERIFY(page->amount->hasFocus());
  TypeKeys(page->amount, QStringLiteral("7"));
  QCOMPARE(page->settings->text(), Utf8("离婚50元 人格权100元"));
}

void CaseFeePageTest::storeFailureReachesTheErrorDisplay() {
  ZORVALIN_SKIP_UNLESS_THE_STORE_IS_A_FILE();
  ProgramUnderTest program;
  program.StoreBases(120, 300);
  const auto page = StartOnPage<CaseFeeControls>(program);
  QVERIFY(page);
  TypeKeys(page->amount, QStringLiteral("150000"));
  const QString propertyBefore = page->property->text();
  const QString amountTextBefore = page->amountText->text();

  // The store's folder becomes a regular file: nothing can be opened there.
  QVERIFY(MakeStoreUnwritable(program));

  TypeKeys(page->amount, QStringLiteral("0"));
  // A message that ends in "'" gets no full stop.
  QCOMPARE(program.platform.errors, QStringList{StoreError(program, "Failed to get data for 'lihun'")});
  QCOMPARE(page->amount->text(), QStringLiteral("1500000"));
  QCOMPARE(page->property->text(), propertyBefore);
  QCOMPARE(page->amountText->text(), amountTextBefore);
  QCOMPARE(page->settings->text(), Utf8("离婚120元 人格权300元"));
  QVERIFY(page->payment->isEnabled());
}

// The machine-wide store removed between two keystrokes: the read is told as
// a store's error, nothing is computed with the defaults, and the tooltip no
// longer names the removed file.
void CaseFeePageTest::vanishedStoreIsToldNotReplacedByTheDefaults() {
  ZORVALIN_SKIP_UNLESS_THE_STORE_IS_A_FILE();
  ProgramUnderTest program;
  program.UseOwnStorePlace();
  program.StoreBases(120, 300);
  const auto page = StartOnPage<CaseFeeControls>(program);
  QVERIFY(page);
  TypeKeys(page->amount, QStringLiteral("150000"));
  const QString path = QString::fromStdString(program.StorePath());
  QCOMPARE(page->settings->toolTip(), Utf8("点击此处，设置起算基数\n基数取自本机共用的设置库 ") + path);
  const QStringList before = page->Results();
  QVERIFY(program.platform.errors.isEmpty());

  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) QFile::remove(path + suffix);
  TypeKeys(page->amount, QStringLiteral("0"));
  QCOMPARE(program.platform.errors, QStringList{StoreError(program, "Failed to get data for 'lihun'")});
  QCOMPARE(page->amount->text(), QStringLiteral("1500000"));
  QCOMPARE(page->Results(), before);  // property, divorce, personality
  QCOMPARE(page->settings->text(), Utf8("离婚120元 人格权300元"));
  QCOMPARE(page->settings->toolTip(), Utf8("点击此处，设置起算基数"));
  // Every keystroke tells it again, until amounts are stored.
  TypeKeys(page->amount, QStringLiteral("0"));
  QCOMPARE(program.platform.errors.size(), 2);
  QCOMPARE(program.platform.errors.back(), StoreError(program, "Failed to get data for 'lihun'"));
}

ZORVALIN_UI_TEST_MAIN(CaseFeePageTest)
#include "CaseFeePageTest.moc"
