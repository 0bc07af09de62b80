// The case acceptance fee page, typed key by key on the real widgets.

#include <QDir>
#include <QFile>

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

 private:
  struct Captions {
    QString property, divorce, personality, amountText;
  };
  static Captions Shown(TForm1& form) {
    return {Find<QToolButton>(form, "SpeedButton3")->text(), Find<QToolButton>(form, "SpeedButton5")->text(),
            Find<QToolButton>(form, "SpeedButton6")->text(), Find<QLabel>(form, "Label24")->text()};
  }

 private Q_SLOTS:
  void typedAmounts_data();
  void typedAmounts();
  void eachKeystrokeComputes();
  void zeroAsFirstCharacterEmptiesTheBox();
  void pastedAmountBelowOneYuan();
  void rejectedTextsKeepTheResults_data();
  void rejectedTextsKeepTheResults();
  void enterEmptiesTheBoxAndDisablesTheLists();
  void twelfthCharacterIsRefused();
  void watermarkFollowsThePaymentOption();
  void watermarkFitsItsPlace();
  void listsStayEnabledUntilTheFirstChange();
  void disabledListsLookDisabled();
  void wheelOverAnUnfocusedListGoesToThePage();
  void firstRunCaptionThenSummary();
  void storeFailureReachesTheErrorDisplay();
  void vanishedStoreIsToldNotReplacedByTheDefaults();
  void resultButtonsCopyTheirCaptions();
  void hoverColoursTheResultNames();
};

void CaseFeePageTest::typedAmounts_data() {
  QTest::addColumn<QString>("amount");
  QTest::addColumn<int>("payment");
  QTest::addColumn<int>("display");
  QTest::addColumn<int>("divorceBase");
  QTest::addColumn<int>("personalityBase");
  QTest::addColumn<QString>("property");
  QTest::addColumn<QString>("divorce");
  QTest::addColumn<QString>("personality");
  QTest::addColumn<QString>("amountText");

  const QString wan15 = Utf8("一十五万元");
  const QString amount12345 = Utf8("一万二千三百四十五元六角七分");
  QTest::newRow("150000 full plain") << "150000" << 0 << 0 << 50 << 100 << "3300.00"
                                     << "50.00"
                                     << "850.00" << wan15;
  QTest::newRow("150000 half plain") << "150000" << 1 << 0 << 50 << 100 << "1650.00"
                                     << "25.00"
                                     << "425.00" << wan15;
  QTest::newRow("150000 full chinese") << "150000" << 0 << 1 << 50 << 100 << Utf8("三千三百元")
                                       << Utf8("五十元") << Utf8("八百五十元") << wan15;
  QTest::newRow("150000 half chinese") << "150000" << 1 << 1 << 50 << 100 << Utf8("一千六百五十元")
                                       << Utf8("二十五元") << Utf8("四百二十五元") << wan15;
  QTest::newRow("150000 bases 300 500") << "150000" << 0 << 0 << 300 << 500 << "3300.00"
                                        << "300.00"
                                        << "1250.00" << wan15;
  QTest::newRow("250000 bases 120 300") << "250000" << 0 << 0 << 120 << 300 << "5050.00"
                                        << "370.00"
                                        << "1550.00" << Utf8("二十五万元");
  QTest::newRow("12345.67 full plain") << "12345.67" << 0 << 0 << 50 << 100 << "108.64"
                                       << "50.00"
                                       << "100.00" << amount12345;
  QTest::newRow("12345.67 half plain") << "12345.67" << 1 << 0 << 50 << 100 << "54.32"
                                       << "25.00"
                                       << "50.00" << amount12345;
  QTest::newRow("10000.5 full chinese") << "10000.5" << 0 << 1 << 50 << 100 << Utf8("五十元零一分")
                                        << Utf8("五十元") << Utf8("一百元") << Utf8("一万元五角");
  // Each fee exactly on a half fen (80267.455, 47955.325, 49005.325) rounds
  // up, its words with it (art. 13 (1), (2) 1, (2) 2).
  const QString amount9781065 = Utf8("九百七十八万一千零六十五元");
  QTest::newRow("9781065 full plain, exact half fens round up")
      << "9781065" << 0 << 0 << 50 << 100 << "80267.46"
      << "47955.33"
      << "49005.33" << amount9781065;
  QTest::newRow("9781065 full bill, exact half fens round up")
      << "9781065" << 0 << 2 << 50 << 100 << Utf8("人民币捌万零贰佰陆拾柒元肆角陆分")
      << Utf8("人民币肆万柒仟玖佰伍拾伍元叁角叁分") << Utf8("人民币肆万玖仟零伍元叁角叁分") << amount9781065;
  // Half of 50.07 is 25.035 (art. 15), computed as 25.034999999999997.
  QTest::newRow("10002.80 half chinese, exact half fen rounds up")
      << "10002.80" << 1 << 1 << 50 << 100 << Utf8("二十五元零四分") << Utf8("二十五元") << Utf8("五十元")
      << Utf8("一万零二元八角");
  QTest::newRow("1 full plain") << "1" << 0 << 0 << 50 << 100 << "50.00"
                                << "50.00"
                                << "100.00" << Utf8("一元");
  QTest::newRow("99999999999 full plain")
      << "99999999999" << 0 << 0 << 50 << 100 << "500041800.00"
      << "499999050.00"
      << "500000100.00" << Utf8("九百九十九亿九千九百九十九万九千九百九十九元");
}

void CaseFeePageTest::typedAmounts() {
  QFETCH(QString, amount);
  QFETCH(int, payment);
  QFETCH(int, display);
  QFETCH(int, divorceBase);
  QFETCH(int, personalityBase);
  ProgramUnderTest program;
  program.StoreBases(divorceBase, personalityBase);
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* ComboBox1 = Find<QComboBox>(form, "ComboBox1");
  auto* ComboBox2 = Find<QComboBox>(form, "ComboBox2");
  auto* Label26 = Find<QLabel>(form, "Label26");
  auto* Panel2 = Find<QFrame>(form, "Panel2");

  // The options first, chosen through their lists, while the box still holds
  // a figure so that the lists are enabled; then the amount, key by key.
  TypeKeys(edtBd, QStringLiteral("1"));
  ChooseItem(ComboBox1, payment);
  ChooseItem(ComboBox2, display);
  QTest::keyClick(edtBd, Qt::Key_Backspace);
  TypeKeys(edtBd, amount);

  QCOMPARE(edtBd->text(), amount);
  const Captions shown = Shown(form);
  QTEST(shown.property, "property");
  QTEST(shown.divorce, "divorce");
  QTEST(shown.personality, "personality");
  QTEST(shown.amountText, "amountText");
  QCOMPARE(Label26->isVisibleTo(Panel2), payment == 1);
  QVERIFY(program.platform.errors.isEmpty());
  QVERIFY(program.platform.messages.isEmpty());
}

void CaseFeePageTest::eachKeystrokeComputes() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* SpeedButton3 = Find<QToolButton>(form, "SpeedButton3");
  auto* SpeedButton5 = Find<QToolButton>(form, "SpeedButton5");
  auto* SpeedButton6 = Find<QToolButton>(form, "SpeedButton6");
  const struct {
    const char* key;
    const char* property;
    const char* divorce;
    const char* personality;
  } steps[] = {{"1", "50.00", "50.00", "100.00"},  {"5", "50.00", "50.00", "100.00"},
               {"0", "50.00", "50.00", "100.00"},  {"0", "50.00", "50.00", "100.00"},
               {"0", "175.00", "50.00", "100.00"}, {"0", "3300.00", "50.00", "850.00"}};
  for (const auto& step : steps) {
    TypeKeys(edtBd, QString::fromLatin1(step.key));
    QCOMPARE(SpeedButton3->text(), QString::fromLatin1(step.property));
    QCOMPARE(SpeedButton5->text(), QString::fromLatin1(step.divorce));
    QCOMPARE(SpeedButton6->text(), QString::fromLatin1(step.personality));
  }
}

void CaseFeePageTest::zeroAsFirstCharacterEmptiesTheBox() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* Label24 = Find<QLabel>(form, "Label24");
  TypeKeys(edtBd, QStringLiteral("0.5"));
  // "0" is refused at once; "." alone is no number; "5" then stands alone.
  QCOMPARE(edtBd->text(), QStringLiteral("5"));
  QCOMPARE(Label24->text(), Utf8("五元"));
}

void CaseFeePageTest::pastedAmountBelowOneYuan() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* SpeedButton3 = Find<QToolButton>(form, "SpeedButton3");
  auto* SpeedButton5 = Find<QToolButton>(form, "SpeedButton5");
  auto* SpeedButton6 = Find<QToolButton>(form, "SpeedButton6");
  auto* Label24 = Find<QLabel>(form, "Label24");
  Paste(edtBd, QStringLiteral("0.5"));
  QCOMPARE(SpeedButton3->text(), QStringLiteral("50.00"));
  QCOMPARE(SpeedButton5->text(), QStringLiteral("50.00"));
  QCOMPARE(SpeedButton6->text(), QStringLiteral("100.00"));
  QCOMPARE(Label24->text(), Utf8("零元五角"));
}

void CaseFeePageTest::rejectedTextsKeepTheResults_data() {
  QTest::addColumn<QString>("pasted");
  QTest::newRow("negative") << "-5";
  QTest::newRow("zero") << "0";
  QTest::newRow("zero with decimals") << "0.00";
  QTest::newRow("letter after digits") << "12a";
  QTest::newRow("letters") << "abc";
  QTest::newRow("beyond a double") << "1e400";
  QTest::newRow("chinese digits") << Utf8("一百");
  QTest::newRow("two points") << "1.2.3";
  QTest::newRow("infinity word") << "inf";
}

void CaseFeePageTest::rejectedTextsKeepTheResults() {
  QFETCH(QString, pasted);
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* ComboBox1 = Find<QComboBox>(form, "ComboBox1");
  auto* Label26 = Find<QLabel>(form, "Label26");
  auto* Panel2 = Find<QFrame>(form, "Panel2");
  auto* ComboBox2 = Find<QComboBox>(form, "ComboBox2");
  TypeKeys(edtBd, QStringLiteral("150000"));
  ChooseItem(ComboBox1, 1);
  const Captions before = Shown(form);

  Paste(edtBd, pasted);

  QCOMPARE(edtBd->text(), QString());
  const Captions after = Shown(form);
  QCOMPARE(after.property, before.property);
  QCOMPARE(after.divorce, before.divorce);
  QCOMPARE(after.personality, before.personality);
  QCOMPARE(after.amountText, before.amountText);
  QVERIFY(Label26->isVisibleTo(Panel2));
  QVERIFY(!ComboBox1->isEnabled());
  QVERIFY(!ComboBox2->isEnabled());
  QVERIFY(program.platform.messages.isEmpty());
  QVERIFY(program.platform.errors.isEmpty());
}

void CaseFeePageTest::enterEmptiesTheBoxAndDisablesTheLists() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* SpeedButton3 = Find<QToolButton>(form, "SpeedButton3");
  auto* Label24 = Find<QLabel>(form, "Label24");
  auto* ComboBox1 = Find<QComboBox>(form, "ComboBox1");
  auto* ComboBox2 = Find<QComboBox>(form, "ComboBox2");
  TypeKeys(edtBd, QStringLiteral("150000"));
  QTest::keyClick(edtBd, Qt::Key_Return);
  QCOMPARE(edtBd->text(), QString());
  QCOMPARE(SpeedButton3->text(), QStringLiteral("3300.00"));
  QCOMPARE(Label24->text(), Utf8("一十五万元"));
  QVERIFY(!ComboBox1->isEnabled());
  QVERIFY(!ComboBox2->isEnabled());
  QVERIFY(edtBd->hasFocus());
}

void CaseFeePageTest::twelfthCharacterIsRefused() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  TypeKeys(edtBd, QStringLiteral("123456789012"));
  QCOMPARE(edtBd->text(), QStringLiteral("12345678901"));
  // A paste that would not fit is refused whole, never cut to another figure.
  Paste(edtBd, QStringLiteral("999999999999"));
  QCOMPARE(edtBd->text(), QStringLiteral("12345678901"));
}

void CaseFeePageTest::watermarkFollowsThePaymentOption() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* Label26 = Find<QLabel>(form, "Label26");
  auto* Panel2 = Find<QFrame>(form, "Panel2");
  auto* ComboBox1 = Find<QComboBox>(form, "ComboBox1");
  auto* SpeedButton3 = Find<QToolButton>(form, "SpeedButton3");
  TypeKeys(edtBd, QStringLiteral("150000"));
  QVERIFY(!Label26->isVisibleTo(Panel2));
  ChooseItem(ComboBox1, 1);
  QVERIFY(Label26->isVisibleTo(Panel2));
  QCOMPARE(SpeedButton3->text(), QStringLiteral("1650.00"));
  ChooseItem(ComboBox1, 0);
  QVERIFY(!Label26->isVisibleTo(Panel2));
  QCOMPARE(SpeedButton3->text(), QStringLiteral("3300.00"));
  QTRY_COMPARE(form.focusWidget(), edtBd);  // back in the box after the list
}

void CaseFeePageTest::watermarkFitsItsPlace() {
  ZORVALIN_SKIP_FIT_UNDER_WINE();
  ProgramUnderTest program;
  QVERIFY(program.Start());
  QLabel* watermark = Find<QLabel>(program.Form1(), "Label26");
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

void CaseFeePageTest::listsStayEnabledUntilTheFirstChange() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* ComboBox1 = Find<QComboBox>(form, "ComboBox1");
  auto* ComboBox2 = Find<QComboBox>(form, "ComboBox2");
  auto* SpeedButton3 = Find<QToolButton>(form, "SpeedButton3");
  auto* Label24 = Find<QLabel>(form, "Label24");
  QVERIFY(edtBd->text().isEmpty());
  QVERIFY(ComboBox1->isEnabled());
  QVERIFY(ComboBox2->isEnabled());
  QCOMPARE(ComboBox1->currentText(), Utf8("全额交纳"));
  QCOMPARE(ComboBox2->currentText(), Utf8("小写金额"));
  QVERIFY(SpeedButton3->text().isEmpty());
  QVERIFY(Label24->text().isEmpty());
}

void CaseFeePageTest::disabledListsLookDisabled() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* ComboBox1 = Find<QComboBox>(form, "ComboBox1");
  auto* ComboBox2 = Find<QComboBox>(form, "ComboBox2");
  TypeKeys(edtBd, QStringLiteral("1"));
  for (QComboBox* list : {ComboBox1, ComboBox2}) {
    QVERIFY(list->isEnabled());
    QVERIFY2(DarkestLevelOfShownItem(list) < 64, qPrintable(list->objectName()));
  }
  QTest::keyClick(edtBd, Qt::Key_Backspace);
  for (QComboBox* list : {ComboBox1, ComboBox2}) {
    QVERIFY(!list->isEnabled());
    // Greyed like any disabled control, on its own colour.
    QVERIFY2(DarkestLevelOfShownItem(list) > 128, qPrintable(list->objectName()));
    QCOMPARE(list->palette().color(QPalette::Disabled, QPalette::Base), TooltipBackground());
    QCOMPARE(list->palette().color(QPalette::Active, QPalette::Text), kBlack);
  }
}

void CaseFeePageTest::wheelOverAnUnfocusedListGoesToThePage() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* Panel2 = Find<QFrame>(form, "Panel2");
  auto* ComboBox1 = Find<QComboBox>(form, "ComboBox1");
  auto* ComboBox2 = Find<QComboBox>(form, "ComboBox2");
  auto* Label26 = Find<QLabel>(form, "Label26");
  auto* SpeedButton3 = Find<QToolButton>(form, "SpeedButton3");
  TypeKeys(edtBd, QStringLiteral("150000"));
  QVERIFY(edtBd->hasFocus());
  int turnsOnThePage = 0;
  WheelCounter counter(turnsOnThePage);
  Panel2->installEventFilter(&counter);

  for (QComboBox* list : {ComboBox1, ComboBox2}) {
    TurnWheelOver(list, 1);
    QCOMPARE(list->currentIndex(), 0);
  }
  QCOMPARE(turnsOnThePage, 2);
  QVERIFY(edtBd->hasFocus());
  QVERIFY(Label26->isHidden());
  QCOMPARE(SpeedButton3->text(), QStringLiteral("3300.00"));

  // The focused list takes the wheel, as it takes the arrow keys: its item
  // changes, and the results follow it at once.
  ComboBox2->setFocus();
  TurnWheelOver(ComboBox2, 1);
  QCOMPARE(ComboBox2->currentIndex(), 1);
  QCOMPARE(turnsOnThePage, 2);
  QCOMPARE(SpeedButton3->text(), Utf8("三千三百元"));
}

void CaseFeePageTest::firstRunCaptionThenSummary() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* SpeedButtonjishu = Find<QToolButton>(form, "SpeedButtonjishu");
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  QCOMPARE(SpeedButtonjishu->text(), Utf8("离婚50元 人格侵权100元"));
  QVERIFY(edtBd->hasFocus());
  TypeKeys(edtBd, QStringLiteral("7"));
  QCOMPARE(SpeedButtonjishu->text(), Utf8("离婚50元 人格权100元"));
}

void CaseFeePageTest::storeFailureReachesTheErrorDisplay() {
  ZORVALIN_SKIP_UNLESS_THE_STORE_IS_A_FILE();
  ProgramUnderTest program;
  program.StoreBases(120, 300);
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* SpeedButtonjishu = Find<QToolButton>(form, "SpeedButtonjishu");
  auto* ComboBox1 = Find<QComboBox>(form, "ComboBox1");
  TypeKeys(edtBd, QStringLiteral("150000"));
  const Captions before = Shown(form);

  // The store's folder becomes a regular file: nothing can be opened there.
  const QString storeFolder = QFileInfo(QString::fromStdString(program.StorePath())).path();
  QVERIFY(QDir(storeFolder).removeRecursively());
  QFile blocker(storeFolder);
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();

  TypeKeys(edtBd, QStringLiteral("0"));
  // A message that ends in "'" gets no full stop.
  QCOMPARE(program.platform.errors, QStringList{StoreError(program, "Failed to get data for 'lihun'")});
  QCOMPARE(edtBd->text(), QStringLiteral("1500000"));
  const Captions after = Shown(form);
  QCOMPARE(after.property, before.property);
  QCOMPARE(after.amountText, before.amountText);
  QCOMPARE(SpeedButtonjishu->text(), Utf8("离婚120元 人格权300元"));
  QVERIFY(ComboBox1->isEnabled());
}

// The machine-wide store removed between two keystrokes: the read is told as
// a store's error, nothing is computed with the defaults, and the tooltip no
// longer names the removed file.
void CaseFeePageTest::vanishedStoreIsToldNotReplacedByTheDefaults() {
  ZORVALIN_SKIP_UNLESS_THE_STORE_IS_A_FILE();
  ProgramUnderTest program;
  program.UseOwnStorePlace();
  program.StoreBases(120, 300);
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* SpeedButtonjishu = Find<QToolButton>(form, "SpeedButtonjishu");
  TypeKeys(edtBd, QStringLiteral("150000"));
  const QString path = QString::fromStdString(program.StorePath());
  QCOMPARE(SpeedButtonjishu->toolTip(), Utf8("点击此处，设置起算基数\n基数取自本机共用的设置库 ") + path);
  const Captions before = Shown(form);
  QVERIFY(program.platform.errors.isEmpty());

  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) QFile::remove(path + suffix);
  TypeKeys(edtBd, QStringLiteral("0"));
  QCOMPARE(program.platform.errors, QStringList{StoreError(program, "Failed to get data for 'lihun'")});
  QCOMPARE(edtBd->text(), QStringLiteral("1500000"));
  const Captions after = Shown(form);
  QCOMPARE(after.property, before.property);
  QCOMPARE(after.divorce, before.divorce);
  QCOMPARE(after.personality, before.personality);
  QCOMPARE(SpeedButtonjishu->text(), Utf8("离婚120元 人格权300元"));
  QCOMPARE(SpeedButtonjishu->toolTip(), Utf8("点击此处，设置起算基数"));
  // Every keystroke tells it again, until amounts are stored.
  TypeKeys(edtBd, QStringLiteral("0"));
  QCOMPARE(program.platform.errors.size(), 2);
  QCOMPARE(program.platform.errors.back(), StoreError(program, "Failed to get data for 'lihun'"));
}

void CaseFeePageTest::resultButtonsCopyTheirCaptions() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* edtBd = Find<QLineEdit>(form, "edtBd");
  auto* SpeedButton3 = Find<QToolButton>(form, "SpeedButton3");
  auto* SpeedButton5 = Find<QToolButton>(form, "SpeedButton5");
  auto* SpeedButton6 = Find<QToolButton>(form, "SpeedButton6");
  auto* ComboBox2 = Find<QComboBox>(form, "ComboBox2");
  auto* Edit1 = Find<QLineEdit>(form, "Edit1");
  TypeKeys(edtBd, QStringLiteral("150000"));
  QTest::mouseClick(SpeedButton3, Qt::LeftButton);
  QTest::mouseClick(SpeedButton5, Qt::LeftButton);
  QTest::mouseClick(SpeedButton6, Qt::LeftButton);
  ChooseItem(ComboBox2, 1);
  QTest::mouseClick(SpeedButton3, Qt::LeftButton);
  QCOMPARE(program.platform.clipboard, (QStringList{"3300.00", "50.00", "850.00", Utf8("三千三百元")}));
  QCOMPARE(Edit1->text(), Utf8("三千三百元"));
  QVERIFY(Edit1->isHidden());
}

void CaseFeePageTest::hoverColoursTheResultNames() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  TForm1& form = program.Form1();
  auto* SpeedButton3 = Find<QToolButton>(form, "SpeedButton3");
  auto* label = Find<QLabel>(form, "label");
  auto* SpeedButton5 = Find<QToolButton>(form, "SpeedButton5");
  auto* Label6 = Find<QLabel>(form, "Label6");
  auto* Label7 = Find<QLabel>(form, "Label7");
  auto* SpeedButton6 = Find<QToolButton>(form, "SpeedButton6");
  auto* Label4 = Find<QLabel>(form, "Label4");
  auto* Label33 = Find<QLabel>(form, "Label33");
  const struct {
    QToolButton* button;
    std::vector<QLabel*> names;
  } results[] = {
      {SpeedButton3, {label}}, {SpeedButton5, {Label6, Label7}}, {SpeedButton6, {Label4, Label33}}};
  for (const auto& result : results) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(result.button, &enter);
    for (QLabel* name : result.names) QCOMPARE(TextColour(name), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(result.button, &leave);
    for (QLabel* name : result.names) QCOMPARE(TextColour(name), QColor(Qt::black));
  }
}

ZORVALIN_UI_TEST_MAIN(CaseFeePageTest)
#include "CaseFeePageTest.moc"
