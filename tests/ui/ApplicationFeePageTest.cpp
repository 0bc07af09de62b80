// The application fee page (申请费), typed key by key on the real widgets.

#include <QDir>
#include <QFile>

#include "tests/ui/UiTestSupport.h"

using namespace zorvalin;
using namespace zorvalin::test;

class ApplicationFeePageTest : public QObject {
  Q_OBJECT

 private:
  struct Captions {
    QString execution, preservation, paymentOrder, amountText;
  };
  static Captions Shown(TForm1& form) {
    return {Find<QToolButton>(form, "SpeedButton4")->text(), Find<QToolButton>(form, "SpeedButton7")->text(),
            Find<QToolButton>(form, "SpeedButton8")->text(), Find<QLabel>(form, "Label25")->text()};
  }
  // Starts the program and turns to the page, as a user clicks its tab.
  static bool StartOnPage(ProgramUnderTest& program) {
    if (!program.Start()) return false;
    Find<QTabWidget>(program.Form1(), "PageControl1")
        ->setCurrentWidget(Find<QWidget>(program.Form1(), "TabSheet5"));
    return Find<QLineEdit>(program.Form1(), "Edit7")->isVisible();
  }
  // The display mode chosen through the list, which is enabled only while
  // the box holds a text; the box is left empty.
  static void ChooseDisplay(TForm1& form, int display) {
    TypeKeys(Find<QLineEdit>(form, "Edit7"), QStringLiteral("1"));
    ChooseItem(Find<QComboBox>(form, "ComboBox3"), display);
    QTest::keyClick(Find<QLineEdit>(form, "Edit7"), Qt::Key_Backspace);
  }

 private Q_SLOTS:
  void typedAmounts_data();
  void typedAmounts();
  void eachKeystrokeComputes();
  void closingTheListRecomputes();
  void pastedAmountBelowOneYuan();
  void zeroAsFirstCharacterEmptiesTheBox();
  void rejectedTextsKeepTheResults_data();
  void rejectedTextsKeepTheResults();
  void enterEmptiesTheBoxAndDisablesTheList();
  void twelfthCharacterIsRefused();
  void listStaysEnabledUntilTheFirstChange();
  void disabledListLooksDisabled();
  void preservationIsCapped_data();
  void preservationIsCapped();
  void resultButtonsCopyTheirCaptions();
  void hoverColoursTheResultNames();
  void pageNeverTouchesTheStore();
  void calculatorIconsStartTheCalculator_data();
  void calculatorIconsStartTheCalculator();
};

void ApplicationFeePageTest::typedAmounts_data() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<int>("display");
  QTest::addColumn<QString>("execution");
  QTest::addColumn<QString>("preservation");
  QTest::addColumn<QString>("paymentOrder");
  QTest::addColumn<QString>("amountText");

  const QString wan15 = Utf8("一十五万元");
  const QString amount12345 = Utf8("一万二千三百四十五元六角七分");
  const QString amount896000 = Utf8("八十九万六千元");
  const QString amountMax = Utf8("九百九十九亿九千九百九十九万九千九百九十九元");
  QTest::newRow("150000 plain") << "150000" << 0 << "2150.00"
                                << "1270.00"
                                << "1100.00" << wan15;
  QTest::newRow("150000 chinese") << "150000" << 1 << Utf8("二千一百五十元") << Utf8("一千二百七十元")
                                  << Utf8("一千一百元") << wan15;
  QTest::newRow("1000 plain") << "1000" << 0 << "50.00"
                              << "30.00"
                              << "16.67" << Utf8("一千元");
  QTest::newRow("1000 chinese") << "1000" << 1 << Utf8("五十元") << Utf8("三十元") << Utf8("一十六元六角七分")
                                << Utf8("一千元");
  QTest::newRow("5000 plain") << "5000" << 0 << "50.00"
                              << "70.00"
                              << "16.67" << Utf8("五千元");
  QTest::newRow("5000 chinese") << "5000" << 1 << Utf8("五十元") << Utf8("七十元") << Utf8("一十六元六角七分")
                                << Utf8("五千元");
  QTest::newRow("12345.67 plain") << "12345.67" << 0 << "85.19"
                                  << "143.46"
                                  << "36.21" << amount12345;
  QTest::newRow("12345.67 chinese") << "12345.67" << 1 << Utf8("八十五元一角九分")
                                    << Utf8("一百四十三元四角六分") << Utf8("三十六元二角一分")
                                    << amount12345;
  QTest::newRow("896000 plain") << "896000" << 0 << "11360.00"
                                << "5000.00"
                                << "4253.33" << amount896000;
  QTest::newRow("896000 chinese") << "896000" << 1 << Utf8("一万一千三百六十元") << Utf8("五千元")
                                  << Utf8("四千二百五十三元三角三分") << amount896000;
  // The execution fee is exactly 76305.325 (art. 14 (1) 2), computed as
  // 76305.324999999997: it rounds up, and its words say the same fen.
  const QString amount9781065 = Utf8("九百七十八万一千零六十五元");
  QTest::newRow("9781065 plain, exact half fen rounds up") << "9781065" << 0 << "76305.33"
                                                           << "5000.00"
                                                           << "26755.82" << amount9781065;
  QTest::newRow("9781065 chinese, exact half fen rounds up")
      << "9781065" << 1 << Utf8("七万六千三百零五元三角三分") << Utf8("五千元")
      << Utf8("二万六千七百五十五元八角二分") << amount9781065;
  QTest::newRow("9781065 bill, exact half fen rounds up")
      << "9781065" << 2 << Utf8("人民币柒万陆仟叁佰零伍元叁角叁分") << Utf8("人民币伍仟元整")
      << Utf8("人民币贰万陆仟柒佰伍拾伍元捌角贰分") << amount9781065;
  QTest::newRow("99999999999 plain") << "99999999999" << 0 << "100067400.00"
                                     << "5000.00"
                                     << "166680600.00" << amountMax;
  QTest::newRow("99999999999 chinese") << "99999999999" << 1 << Utf8("一亿零六万七千四百元") << Utf8("五千元")
                                       << Utf8("一亿六千六百六十八万零六百元") << amountMax;
}

void ApplicationFeePageTest::typedAmounts() {
  QFETCH(QString, amount);
  QFETCH(int, display);
  ProgramUnderTest program;
  QVERIFY(StartOnPage(program));
  TForm1& form = program.Form1();
  auto* ComboBox3 = Find<QComboBox>(form, "ComboBox3");
  auto* Edit7 = Find<QLineEdit>(form, "Edit7");

  ChooseDisplay(form, display);
  QCOMPARE(ComboBox3->currentIndex(), display);
  TypeKeys(Edit7, amount);

  QCOMPARE(Edit7->text(), amount);
  const Captions shown = Shown(form);
  QTEST(shown.execution, "execution");
  QTEST(shown.preservation, "preservation");
  QTEST(shown.paymentOrder, "paymentOrder");
  QTEST(shown.amountText, "amountText");
  QVERIFY(ComboBox3->isEnabled());
  QVERIFY(program.platform.errors.isEmpty());
  QVERIFY(program.platform.messages.isEmpty());
}

void ApplicationFeePageTest::eachKeystrokeComputes() {
  ProgramUnderTest program;
  QVERIFY(StartOnPage(program));
  TForm1& form = program.Form1();
  auto* Edit7 = Find<QLineEdit>(form, "Edit7");
  const struct {
    const char* key;
    const char* execution;
    const char* preservation;
    const char* paymentOrder;
    const char* amountText;
  } steps[] = {
      {"1", "50.00", "30.00", "16.67", "一元"},         {"5", "50.00", "30.00", "16.67", "一十五元"},
      {"0", "50.00", "30.00", "16.67", "一百五十元"},   {"0", "50.00", "35.00", "16.67", "一千五百元"},
      {"0", "125.00", "170.00", "58.33", "一万五千元"}, {"0", "2150.00", "1270.00", "1100.00", "一十五万元"}};
  for (const auto& step : steps) {
    TypeKeys(Edit7, QString::fromLatin1(step.key));
    const Captions shown = Shown(form);
    QCOMPARE(shown.execution, QString::fromLatin1(step.execution));
    QCOMPARE(shown.preservation, QString::fromLatin1(step.preservation));
    QCOMPARE(shown.paymentOrder, QString::fromLatin1(step.paymentOrder));
    QCOMPARE(shown.amountText, Utf8(step.amountText));
  }
}

void ApplicationFeePageTest::closingTheListRecomputes() {
  ProgramUnderTest program;
  QVERIFY(StartOnPage(program));
  TForm1& form = program.Form1();
  auto* Edit7 = Find<QLineEdit>(form, "Edit7");
  auto* ComboBox3 = Find<QComboBox>(form, "ComboBox3");
  auto* SpeedButton8 = Find<QToolButton>(form, "SpeedButton8");
  TypeKeys(Edit7, QStringLiteral("150000"));
  ChooseItem(ComboBox3, 1);
  QCOMPARE(SpeedButton8->text(), Utf8("一千一百元"));
  ChooseItem(ComboBox3, 0);
  QCOMPARE(SpeedButton8->text(), QStringLiteral("1100.00"));
  QTRY_COMPARE(form.focusWidget(), Edit7);  // back in the box after the list
}

void ApplicationFeePageTest::pastedAmountBelowOneYuan() {
  ProgramUnderTest program;
  QVERIFY(StartOnPage(program));
  TForm1& form = program.Form1();
  auto* Edit7 = Find<QLineEdit>(form, "Edit7");
  auto* SpeedButton4 = Find<QToolButton>(form, "SpeedButton4");
  auto* SpeedButton7 = Find<QToolButton>(form, "SpeedButton7");
  auto* SpeedButton8 = Find<QToolButton>(form, "SpeedButton8");
  auto* Label25 = Find<QLabel>(form, "Label25");
  Paste(Edit7, QStringLiteral("0.5"));
  QCOMPARE(Edit7->text(), QStringLiteral("0.5"));
  QCOMPARE(SpeedButton4->text(), QStringLiteral("50.00"));
  QCOMPARE(SpeedButton7->text(), QStringLiteral("30.00"));
  QCOMPARE(SpeedButton8->text(), QStringLiteral("16.67"));
  QCOMPARE(Label25->text(), Utf8("零元五角"));
}

void ApplicationFeePageTest::zeroAsFirstCharacterEmptiesTheBox() {
  ProgramUnderTest program;
  QVERIFY(StartOnPage(program));
  TForm1& form = program.Form1();
  auto* Edit7 = Find<QLineEdit>(form, "Edit7");
  auto* ComboBox3 = Find<QComboBox>(form, "ComboBox3");
  auto* SpeedButton4 = Find<QToolButton>(form, "SpeedButton4");
  auto* Label25 = Find<QLabel>(form, "Label25");
  TypeKeys(Edit7, QStringLiteral("0"));
  QCOMPARE(Edit7->text(), QString());
  QVERIFY(!ComboBox3->isEnabled());
  QVERIFY(SpeedButton4->text().isEmpty());
  QVERIFY(Label25->text().isEmpty());
  // Typed on: "." alone is no number either; "5" then stands alone.
  TypeKeys(Edit7, QStringLiteral(".5"));
  QCOMPARE(Edit7->text(), QStringLiteral("5"));
  QCOMPARE(Label25->text(), Utf8("五元"));
  QVERIFY(program.platform.messages.isEmpty());
}

void ApplicationFeePageTest::rejectedTextsKeepTheResults_data() {
  QTest::addColumn<QString>("pasted");
  QTest::newRow("negative") << "-5";
  QTest::newRow("zero") << "0";
  QTest::newRow("zero with decimals") << "0.00";
  QTest::newRow("letter after digits") << "12a";
  QTest::newRow("beyond a double") << "1e400";
  QTest::newRow("letters") << "abc";
  QTest::newRow("chinese digits") << Utf8("一百");
  QTest::newRow("two points") << "1.2.3";
  QTest::newRow("infinity word") << "inf";
  QTest::newRow("not a number word") << "nan";
}

void ApplicationFeePageTest::rejectedTextsKeepTheResults() {
  QFETCH(QString, pasted);
  ProgramUnderTest program;
  QVERIFY(StartOnPage(program));
  TForm1& form = program.Form1();
  auto* Edit7 = Find<QLineEdit>(form, "Edit7");
  auto* ComboBox3 = Find<QComboBox>(form, "ComboBox3");
  TypeKeys(Edit7, QStringLiteral("150000"));
  ChooseItem(ComboBox3, 1);
  const Captions before = Shown(form);
  QCOMPARE(before.execution, Utf8("二千一百五十元"));

  Paste(Edit7, pasted);

  QCOMPARE(Edit7->text(), QString());
  const Captions after = Shown(form);
  QCOMPARE(after.execution, before.execution);
  QCOMPARE(after.preservation, before.preservation);
  QCOMPARE(after.paymentOrder, before.paymentOrder);
  QCOMPARE(after.amountText, before.amountText);
  QVERIFY(!ComboBox3->isEnabled());
  QCOMPARE(ComboBox3->currentIndex(), 1);
  QVERIFY(program.platform.messages.isEmpty());
  QVERIFY(program.platform.errors.isEmpty());
}

void ApplicationFeePageTest::enterEmptiesTheBoxAndDisablesTheList() {
  ProgramUnderTest program;
  QVERIFY(StartOnPage(program));
  TForm1& form = program.Form1();
  auto* Edit7 = Find<QLineEdit>(form, "Edit7");
  auto* ComboBox3 = Find<QComboBox>(form, "ComboBox3");
  TypeKeys(Edit7, QStringLiteral("150000"));
  QVERIFY(ComboBox3->isEnabled());
  QTest::keyClick(Edit7, Qt::Key_Return);
  QCOMPARE(Edit7->text(), QString());
  const Captions shown = Shown(form);
  QCOMPARE(shown.execution, QStringLiteral("2150.00"));
  QCOMPARE(shown.preservation, QStringLiteral("1270.00"));
  QCOMPARE(shown.paymentOrder, QStringLiteral("1100.00"));
  QCOMPARE(shown.amountText, Utf8("一十五万元"));
  QVERIFY(!ComboBox3->isEnabled());
  QVERIFY(Edit7->hasFocus());
  QVERIFY(program.platform.messages.isEmpty());
}

void ApplicationFeePageTest::twelfthCharacterIsRefused() {
  ProgramUnderTest program;
  QVERIFY(StartOnPage(program));
  TForm1& form = program.Form1();
  auto* Edit7 = Find<QLineEdit>(form, "Edit7");
  auto* Label25 = Find<QLabel>(form, "Label25");
  TypeKeys(Edit7, QStringLiteral("123456789012"));
  QCOMPARE(Edit7->text(), QStringLiteral("12345678901"));
  QCOMPARE(Label25->text(), Utf8("一百二十三亿四千五百六十七万八千九百零一元"));
  // A paste that would not fit is refused whole, never cut to another figure.
  Paste(Edit7, QStringLiteral("999999999999"));
  QCOMPARE(Edit7->text(), QStringLiteral("12345678901"));
}

void ApplicationFeePageTest::listStaysEnabledUntilTheFirstChange() {
  ProgramUnderTest program;
  QVERIFY(StartOnPage(program));
  TForm1& form = program.Form1();
  auto* Edit7 = Find<QLineEdit>(form, "Edit7");
  auto* ComboBox3 = Find<QComboBox>(form, "ComboBox3");
  auto* SpeedButton4 = Find<QToolButton>(form, "SpeedButton4");
  auto* Label25 = Find<QLabel>(form, "Label25");
  QVERIFY(Edit7->text().isEmpty());
  QVERIFY(ComboBox3->isEnabled());
  QCOMPARE(ComboBox3->currentIndex(), 0);
  QCOMPARE(ComboBox3->currentText(), Utf8("小写金额"));
  const Captions shown = Shown(form);
  QVERIFY(shown.execution.isEmpty());
  QVERIFY(shown.preservation.isEmpty());
  QVERIFY(shown.paymentOrder.isEmpty());
  QVERIFY(shown.amountText.isEmpty());
  // Closing the list over the empty box computes nothing.
  ChooseItem(ComboBox3, 1);
  QVERIFY(SpeedButton4->text().isEmpty());
  QVERIFY(Label25->text().isEmpty());
}

void ApplicationFeePageTest::disabledListLooksDisabled() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* TabSheet5 = Find<QWidget>(form, "TabSheet5");
  auto* Edit7 = Find<QLineEdit>(form, "Edit7");
  auto* ComboBox3 = Find<QComboBox>(form, "ComboBox3");
  PageControl1->setCurrentWidget(TabSheet5);
  TypeKeys(Edit7, QStringLiteral("1"));
  QVERIFY(DarkestLevelOfShownItem(ComboBox3) < 64);
  QTest::keyClick(Edit7, Qt::Key_Backspace);
  QVERIFY(!ComboBox3->isEnabled());
  QVERIFY(DarkestLevelOfShownItem(ComboBox3) > 128);
}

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
  QVERIFY(StartOnPage(program));
  TForm1& form = program.Form1();
  auto* Edit7 = Find<QLineEdit>(form, "Edit7");
  auto* SpeedButton7 = Find<QToolButton>(form, "SpeedButton7");
  ChooseDisplay(form, display);
  TypeKeys(Edit7, amount);
  QCOMPARE(Edit7->text(), amount);
  QTEST(SpeedButton7->text(), "preservation");
}

void ApplicationFeePageTest::resultButtonsCopyTheirCaptions() {
  ProgramUnderTest program;
  QVERIFY(StartOnPage(program));
  TForm1& form = program.Form1();
  auto* Edit7 = Find<QLineEdit>(form, "Edit7");
  auto* SpeedButton8 = Find<QToolButton>(form, "SpeedButton8");
  auto* SpeedButton4 = Find<QToolButton>(form, "SpeedButton4");
  auto* SpeedButton7 = Find<QToolButton>(form, "SpeedButton7");
  auto* ComboBox3 = Find<QComboBox>(form, "ComboBox3");
  auto* Edit1 = Find<QLineEdit>(form, "Edit1");
  TypeKeys(Edit7, QStringLiteral("150000"));
  QTest::mouseClick(SpeedButton8, Qt::LeftButton);
  QCOMPARE(program.platform.clipboard, QStringList{QStringLiteral("1100.00")});
  QTest::mouseClick(SpeedButton4, Qt::LeftButton);
  QTest::mouseClick(SpeedButton7, Qt::LeftButton);
  ChooseItem(ComboBox3, 1);
  QTest::mouseClick(SpeedButton7, Qt::LeftButton);
  QCOMPARE(program.platform.clipboard,
           (QStringList{"1100.00", "2150.00", "1270.00", Utf8("一千二百七十元")}));
  QCOMPARE(Edit1->text(), Utf8("一千二百七十元"));
  QVERIFY(Edit1->isHidden());
  // Copying changes nothing on the page.
  QCOMPARE(Edit7->text(), QStringLiteral("150000"));
  QCOMPARE(SpeedButton7->text(), Utf8("一千二百七十元"));
}

void ApplicationFeePageTest::hoverColoursTheResultNames() {
  ProgramUnderTest program;
  QVERIFY(StartOnPage(program));
  TForm1& form = program.Form1();
  auto* SpeedButton4 = Find<QToolButton>(form, "SpeedButton4");
  auto* Label18 = Find<QLabel>(form, "Label18");
  auto* SpeedButton7 = Find<QToolButton>(form, "SpeedButton7");
  auto* Label20 = Find<QLabel>(form, "Label20");
  auto* SpeedButton8 = Find<QToolButton>(form, "SpeedButton8");
  auto* Label21 = Find<QLabel>(form, "Label21");
  const struct {
    QToolButton* button;
    QLabel* name;
  } results[] = {{SpeedButton4, Label18}, {SpeedButton7, Label20}, {SpeedButton8, Label21}};
  for (const auto& result : results) {
    QCOMPARE(TextColour(result.name), QColor(Qt::black));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(result.button, &enter);
    QCOMPARE(TextColour(result.name), QColor(Qt::red));
    // Only the result under the pointer has its name coloured.
    for (const auto& other : results) {
      if (other.name != result.name) QCOMPARE(TextColour(other.name), QColor(Qt::black));
    }
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(result.button, &leave);
    QCOMPARE(TextColour(result.name), QColor(Qt::black));
  }
}

void ApplicationFeePageTest::pageNeverTouchesTheStore() {
  ZORVALIN_SKIP_UNLESS_THE_STORE_IS_A_FILE();
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* SpeedButtonjishu = Find<QToolButton>(form, "SpeedButtonjishu");
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* TabSheet5 = Find<QWidget>(form, "TabSheet5");
  auto* TabSheet1 = Find<QWidget>(form, "TabSheet1");
  auto* Edit7 = Find<QLineEdit>(form, "Edit7");
  auto* ComboBox3 = Find<QComboBox>(form, "ComboBox3");
  auto* SpeedButton8 = Find<QToolButton>(form, "SpeedButton8");
  auto* Label25 = Find<QLabel>(form, "Label25");
  TypeKeys(edtBd, QStringLiteral("150000"));
  const QString captionBefore = SpeedButtonjishu->text();

  // The store's folder becomes a regular file: any store access would fail.
  const QString storeFolder = QFileInfo(QString::fromStdString(program.StorePath())).path();
  QVERIFY(QDir(storeFolder).removeRecursively());
  QFile blocker(storeFolder);
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  // Turning the pages hides the other page's lists; that closes no list and
  // computes nothing there.
  PageControl1->setCurrentWidget(TabSheet5);
  PageControl1->setCurrentWidget(TabSheet1);
  PageControl1->setCurrentWidget(TabSheet5);
  QCoreApplication::processEvents();
  QCOMPARE(program.platform.errors, QStringList());

  TypeKeys(Edit7, QStringLiteral("150000"));
  ChooseItem(ComboBox3, 1);
  Paste(Edit7, QStringLiteral("-5"));
  TypeKeys(Edit7, QStringLiteral("1000"));
  QTest::keyClick(Edit7, Qt::Key_Return);
  QTest::mouseClick(SpeedButton8, Qt::LeftButton);

  QCOMPARE(SpeedButton8->text(), Utf8("一十六元六角七分"));
  QCOMPARE(Label25->text(), Utf8("一千元"));
  QCOMPARE(program.platform.clipboard, QStringList{Utf8("一十六元六角七分")});
  QCOMPARE(program.platform.errors, QStringList());
  QCOMPARE(program.platform.messages, QStringList());
  QCOMPARE(SpeedButtonjishu->text(), captionBefore);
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
  auto* Image4 = Find<QLabel>(form, "Image4");
  auto* PageControl1 = Find<QTabWidget>(form, "PageControl1");
  auto* TabSheet5 = Find<QWidget>(form, "TabSheet5");
  auto* Image5 = Find<QLabel>(form, "Image5");

  QTest::mouseClick(Image4, Qt::LeftButton);  // on the case acceptance page
  QCOMPARE(program.platform.calculatorsStarted, 1);
  PageControl1->setCurrentWidget(TabSheet5);
  QTest::mouseClick(Image5, Qt::LeftButton);
  QCOMPARE(program.platform.calculatorsStarted, 2);
  QTest::mouseClick(Image5, Qt::LeftButton);
  QCOMPARE(program.platform.calculatorsStarted, 3);
  // A press that ends outside the icon is no click.
  QTest::mousePress(Image5, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(Image5, Qt::LeftButton, {}, QPoint(-20, -20));
  QCOMPARE(program.platform.calculatorsStarted, 3);

  QCOMPARE(program.platform.messages, QStringList());
  QCOMPARE(program.platform.errors, QStringList());
  QVERIFY(program.platform.addresses.empty());
}

ZORVALIN_UI_TEST_MAIN(ApplicationFeePageTest)
#include "ApplicationFeePageTest.moc"
