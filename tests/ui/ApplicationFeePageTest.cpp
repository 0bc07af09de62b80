// The application fee page (申请费): what it alone does, typed key by key on
// the real widgets: the cap of the preservation fee, a page that never reads
// the store, and the calculator icons. What it does as the other fee pages do
// is in FeePagesTest.

#include "tests/ui/FeePageControls.h"
#include "tests/ui/UiTestSupport.h"

using namespace zorvalin;
using namespace zorvalin::test;

class ApplicationFeePageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void preservationIsCapped_data();
  void preservationIsCapped();
  void pageNeverTouchesTheStore();
  void calculatorIconsStartTheCalculator_data();
  void calculatorIconsStartTheCalculator();
};

void ApplicationFeePageTest::preservationIsCapped_data() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<int>("display");
  QTest::addColumn<QString>("preservation");
  QTest::newRow("500000 plain") << "500000" << 0 << "3020.00";
  QTest::newRow("500000 chinese") << "500000" << 1 << Utf8("三千零二十元");
  QTest::newRow("895999.99 plain, rounds up") << "895999.99" << 0 << "5000.00";
  QTest::newRow("895999.99 chinese, rounds up") << "895999.99" << 1 << Utf8("五千元");
  QTest::newRow("896000 plain") << "896000" << 0 << "5000.00";
  QTest::newRow("896000 chinese") << "896000" << 1 << Utf8("五千元");
  QTest::newRow("896000.01 plain") << "896000.01" << 0 << "5000.00";
  QTest::newRow("1000000 plain") << "1000000" << 0 << "5000.00";
  QTest::newRow("1000000 chinese") << "1000000" << 1 << Utf8("五千元");
  QTest::newRow("12345678901 chinese") << "12345678901" << 1 << Utf8("五千元");
}

void ApplicationFeePageTest::preservationIsCapped() {
  QFETCH(QString, amount);
  QFETCH(int, display);
  ProgramUnderTest program;
  const auto page = StartOnPage<ApplicationFeeControls>(program);
  QVERIFY(page);
  ChooseDisplay(*page, display);
  TypeKeys(page->amount, amount);
  QCOMPARE(page->amount->text(), amount);
  QTEST(page->preservation->text(), "preservation");
}

void ApplicationFeePageTest::pageNeverTouchesTheStore() {
  ZORVALIN_SKIP_UNLESS_THE_STORE_IS_A_FILE();
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  const CaseFeeControls caseFee(form);
  const ApplicationFeeControls page(form);
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  TypeKeys(caseFee.amount, QStringLiteral("150000"));
  const QString captionBefore = caseFee.settings->text();

  // The store's folder becomes a regular file: any store access would fail.
  QVERIFY(MakeStoreUnwritable(program));

  // Turning the pages hides the other page's lists; that closes no list and
  // computes nothing there.
  PageControl1->setCurrentWidget(page.page);
  PageControl1->setCurrentWidget(caseFee.page);
  PageControl1->setCurrentWidget(page.page);
  QCoreApplication::processEvents();
  QCOMPARE(program.platform.errors, QStringList());

  TypeKeys(page.amount, QStringLiteral("150000"));
  ChooseItem(page.display, 1);
  Paste(page.amount, QStringLiteral("-5"));
  TypeKeys(page.amount, QStringLiteral("1000"));
  QTest::keyClick(page.amount, Qt::Key_Return);
  QTest::mouseClick(page.paymentOrder, Qt::LeftButton);

  QCOMPARE(page.paymentOrder->text(), Utf8("一十六元六角七分"));
  QCOMPARE(page.amountText->text(), Utf8("一千元"));
  QCOMPARE(program.platform.clipboard, QStringList{Utf8("一十六元六角七分")});
  QCOMPARE(program.platform.errors, QStringList());
  QCOMPARE(program.platform.messages, QStringList());
  QCOMPARE(caseFee.settings->text(), captionBefore);
}

void ApplicationFeePageTest::calculatorIconsStartTheCalculator_data() {
  QTest::addColumn<bool>("available");
  QTest::newRow("calculator present") << true;
  QTest::newRow("calculator missing") << false;
}

void ApplicationFeePageTest::calculatorIconsStartTheCalculator() {
  QFETCH(bool, available);
  ProgramUnderTest program;
  program.platform.calculatorAvailable = available;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  const CaseFeeControls caseFee(form);
  const ApplicationFeeControls page(form);

  QTest::mouseClick(caseFee.calculator, Qt::LeftButton);  // on the case acceptance page
  QCOMPARE(program.platform.calculatorsStarted, 1);
  QVERIFY(TurnToPage(form, page));
  QTest::mouseClick(page.calculator, Qt::LeftButton);
  QCOMPARE(program.platform.calculatorsStarted, 2);
  QTest::mouseClick(page.calculator, Qt::LeftButton);
  QCOMPARE(program.platform.calculatorsStarted, 3);
  // A press that ends outside the icon is no click.
  QTest::mousePress(page.calculator, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(page.calculator, Qt::LeftButton, {}, QPoint(-20, -20));
  QCOMPARE(program.platform.calculatorsStarted, 3);

  QCOMPARE(program.platform.messages, QStringList());
  QCOMPARE(program.platform.errors, QStringList());
  QVERIFY(program.platform.addresses.empty());
}

ZORVALIN_UI_TEST_MAIN(ApplicationFeePageTest)
#include "ApplicationFeePageTest.moc"
