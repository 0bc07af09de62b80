// The interest page (利息计算), typed key by key on the real widgets, its
// controls found by name as a user's tools find them. The totals are worked
// by hand in each row's comment; the module's own tests cover the rules.

#include <QCheckBox>
#include <QMenu>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include "tests/ui/InterestPageFixture.h"
#include "tests/ui/UiTestSupport.h"

using namespace zorvalin;
using namespace zorvalin::test;

class InterestPageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void totalOfTypedInputs_data();
  void totalOfTypedInputs();
  void eachKindShowsItsOwnOptions();
  void refusedInputsSayWhyAndShowNoTotal();
  void copiesTheTotalAndTheWholeTable();
  void chineseTextStyle();
  void lendingCapAboveTheRateIsMarkedRed();
  void capOfAnOldContractUsesTheFilingDayAtOnce();
  void raisesAreOfferedByName();
  void badlyWrittenSpanSaysHow();
  void impossibleDayIsRefusedNotMoved();
};

void InterestPageTest::totalOfTypedInputs_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("principal");
  QTest::addColumn<QDate>("from");
  QTest::addColumn<QDate>("to");
  QTest::addColumn<QString>("multiplier");
  QTest::addColumn<QString>("points");
  QTest::addColumn<QString>("rate");
  QTest::addColumn<QString>("payments");
  QTest::addColumn<int>("basis");
  QTest::addColumn<QString>("total");
  QTest::addColumn<int>("rows");  // segments and the total's line

  const QDate jan2021(2021, 1, 1);
  const QDate jul2021(2021, 7, 1);
  // 181 days at the one-year LPR 3.85 % x 1.5 = 5.775 %:
  // 10000 x 5.775 % x 181 / 365 = 286.376… -> 286.38.
  QTest::newRow("LPR times 1.5") << int{Lpr} << "10000" << jan2021 << jul2021 << "1.5"
                                 << ""
                                 << ""
                                 << "" << 0 << "286.38" << 2;
  // The same over a 360-day year: x 181 / 360 = 290.354… -> 290.35.
  QTest::newRow("360-day year") << int{Lpr} << "10000" << jan2021 << jul2021 << "1.5"
                                << ""
                                << ""
                                << "" << 1 << "290.35" << 2;
  // 3.85 % + 50 points = 4.35 %; 4000 paid on 1 March: 10000 x 4.35 % x 59 / 365
  // = 70.315… -> 70.32, which the payment settles first (Civil Code art. 561),
  // then 6070.32 x 4.35 % x 122 / 365 = 88.260… -> 88.26; the payment is a row.
  QTest::newRow("points and a payment") << int{Lpr} << "10000" << jan2021 << jul2021 << ""
                                        << "50"
                                        << "" << Utf8("2021-03-01：4000") << 0 << "158.58" << 4;
  // The benchmark 4.75 % x 1.3 to 19 August 2019 (80 days: 135.34), then the
  // LPR x 1.3 at each of its five changes: 46.92 + 91.25 + 135.98 + 86.55 +
  // 98.73; 594.77 in all.
  QTest::newRow("benchmark then LPR")
      << int{BenchmarkThenLpr} << "10000" << QDate(2019, 6, 1) << QDate(2020, 7, 1) << "1.3"
      << ""
      << ""
      << "" << 0 << "594.77" << 7;
  // 24 % a year for 365 days: 2400.00.
  QTest::newRow("fixed rate") << int{FixedRate} << "10000" << QDate(2022, 1, 1) << QDate(2023, 1, 1) << ""
                              << ""
                              << "24"
                              << "" << 0 << "2400.00" << 2;
  // 1.75 per ten thousand a day for 10 days: 10000 x 0.000175 x 10 = 17.50.
  QTest::newRow("delayed performance")
      << int{Delay} << "10000" << QDate(2015, 1, 1) << QDate(2015, 1, 11) << ""
      << ""
      << ""
      << "" << 0 << "17.50" << 2;
}

void InterestPageTest::totalOfTypedInputs() {
  QFETCH(int, kind);
  QFETCH(QString, principal);
  QFETCH(QDate, from);
  QFETCH(QDate, to);
  QFETCH(QString, multiplier);
  QFETCH(QString, points);
  QFETCH(QString, rate);
  QFETCH(QString, payments);
  QFETCH(int, basis);
  QFETCH(QString, total);
  QFETCH(int, rows);
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  InterestControls& page = fixture.Page();
  ChooseItem(page.kind, kind);
  ChooseItem(page.basis, basis);
  page.from->setDate(from);
  page.to->setDate(to);
  if (!multiplier.isEmpty()) TypeKeys(page.multiplier, multiplier);
  if (!points.isEmpty()) TypeKeys(page.points, points);
  if (!rate.isEmpty()) TypeKeys(page.rate, rate);
  if (!payments.isEmpty()) Paste(page.payments, payments);
  TypeKeys(page.principal, principal);

  QCOMPARE(page.total->text(), total);
  QCOMPARE(page.table->rowCount(), rows);
  QCOMPARE(page.table->item(rows - 1, page.table->columnCount() - 1)->text(), total);
  QVERIFY(page.copyTable->isEnabled());
  QVERIFY(page.notes->toPlainText().contains(Utf8("一年按") + (basis == 0 ? "365" : "360")));
  QVERIFY(fixture.Platform().errors.isEmpty());
  QVERIFY(fixture.Platform().messages.isEmpty());
}

void InterestPageTest::eachKindShowsItsOwnOptions() {
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  InterestControls& page = fixture.Page();
  auto* term = Find<TComboBox>(*page.page, "LprTermList");
  auto* tier = Find<TComboBox>(*page.page, "TierList");
  auto* fixOn = Find<QCheckBox>(*page.page, "FixOnCheck");
  auto* ordinary = Find<QCheckBox>(*page.page, "OrdinaryCheck");
  auto* spans = Find<TEdit>(*page.page, "SpansBox");
  auto* order = Find<TComboBox>(*page.page, "OrderList");
  auto* costs = Find<TEdit>(*page.page, "CostsBox");
  const struct {
    Kind kind;
    bool term, tier, multiplier, points, rate, fixOn, delay;
  } kinds[] = {
      {Lpr, true, false, true, true, false, true, false},
      {Benchmark, false, true, true, false, false, false, false},
      {BenchmarkThenLpr, false, true, true, false, false, true, false},
      {FixedRate, false, false, false, false, true, false, false},
      {Delay, false, false, false, false, false, false, true},
  };
  for (const auto& k : kinds) {
    ChooseItem(page.kind, k.kind);
    QCOMPARE(term->isVisible(), k.term);
    QCOMPARE(tier->isVisible(), k.tier);
    QCOMPARE(page.multiplier->isVisible(), k.multiplier);
    QCOMPARE(page.points->isVisible(), k.points);
    QCOMPARE(page.rate->isVisible(), k.rate);
    QCOMPARE(page.contract->isVisible(), k.rate);
    QCOMPARE(fixOn->isVisible(), k.fixOn);
    QCOMPARE(ordinary->isVisible(), k.delay);
    QCOMPARE(spans->isVisible(), k.delay);
    // Delayed performance always settles the money debt first (法释〔2014〕8号 art. 4).
    QCOMPARE(order->isVisible(), !k.delay);
    QCOMPARE(costs->isVisible(), !k.delay);
  }
  // The filing day is asked for only for a contract made before 2020-08-20
  // whose period reaches that day (法释〔2020〕17号 art. 31).
  ChooseItem(page.kind, FixedRate);
  page.from->setDate(QDate(2020, 1, 1));
  page.to->setDate(QDate(2021, 1, 1));
  QVERIFY(!page.filingDate->isVisible());
  page.contract->click();
  page.contractDate->setDate(QDate(2020, 8, 20));
  QVERIFY(!page.filingDate->isVisible());
  page.contractDate->setDate(QDate(2020, 8, 19));
  QVERIFY(page.filingDate->isVisible());
  page.to->setDate(QDate(2020, 8, 20));  // 算头不算尾: the last day to accrue is 2020-08-19
  QVERIFY(!page.filingDate->isVisible());
}

void InterestPageTest::refusedInputsSayWhyAndShowNoTotal() {
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  InterestControls& page = fixture.Page();
  page.from->setDate(QDate(2021, 1, 1));
  page.to->setDate(QDate(2021, 7, 1));
  TypeKeys(page.principal, QStringLiteral("10000"));
  QCOMPARE(page.total->text(), QStringLiteral("190.92"));

  // Each refusal clears the result and says why; mending the input brings it back.
  const struct {
    const char* name;
    std::function<void()> spoil;
    std::function<void()> mend;
    const char* reason;  // a part of the message
  } cases[] = {
      {"three decimals", [&] { TypeKeys(page.principal, QStringLiteral(".123")); },
       [&] { ReplaceText(page.principal, QStringLiteral("10000")); }, "两位小数"},
      {"before the LPR", [&] { page.from->setDate(QDate(2019, 8, 19)); },
       [&] { page.from->setDate(QDate(2021, 1, 1)); }, "2019年8月20日"},
      {"badly written payment", [&] { Paste(page.payments, QStringLiteral("2021-03-01 4000")); },
       [&] { ReplaceText(page.payments, QString()); }, "第1笔还款应写作"},
      // Amounts as a document writes them: each refused by name.
      {"a unit", [&] { Paste(page.principal, Utf8("1万")); },
       [&] { ReplaceText(page.principal, QStringLiteral("10000")); }, "本金带有单位"},
      {"a thousands separator", [&] { ReplaceText(page.principal, QStringLiteral("10,000.00")); },
       [&] { ReplaceText(page.principal, QStringLiteral("10000")); }, "本金含有千位分隔符"},
      {"a currency sign", [&] { Paste(page.principal, Utf8("￥10000")); },
       [&] { ReplaceText(page.principal, QStringLiteral("10000")); }, "本金含有货币符号"},
      {"a unit in a payment", [&] { Paste(page.payments, Utf8("2021-03-01:0.4万")); },
       [&] { ReplaceText(page.payments, QString()); }, "第1笔还款金额带有单位"},
  };
  for (const auto& c : cases) {
    c.spoil();
    QVERIFY2(page.total->text().isEmpty(), c.name);
    QCOMPARE(page.table->rowCount(), 0);
    QVERIFY2(!page.copyTable->isEnabled(), c.name);
    QVERIFY2(page.notes->toPlainText().contains(Utf8(c.reason)), qPrintable(page.notes->toPlainText()));
    QCOMPARE(page.notes->textCursor().charFormat().foreground().color(), kRed);
    c.mend();
    QCOMPARE(page.total->text(), QStringLiteral("190.92"));
  }
  // What is plain is read: full-width digits, a trailing 元, an exponent.
  for (const QString& same : {Utf8("１００００"), Utf8("10000元"), QStringLiteral("1e4")}) {
    Paste(page.principal, same);
    QCOMPARE(page.total->text(), QStringLiteral("190.92"));
  }
  // An empty box shows nothing, and says nothing is wrong.
  ReplaceText(page.principal, QString());
  QVERIFY(page.total->text().isEmpty());
  QCOMPARE(page.notes->toPlainText(), Utf8("LPR 收录至2026年7月20日"));
  QVERIFY(fixture.Platform().errors.isEmpty());
}

void InterestPageTest::copiesTheTotalAndTheWholeTable() {
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  InterestControls& page = fixture.Page();
  page.from->setDate(QDate(2021, 1, 1));
  page.to->setDate(QDate(2021, 7, 1));
  Paste(page.payments, QStringLiteral("2021-03-01:4000"));
  TypeKeys(page.principal, QStringLiteral("10000"));
  QTest::mouseClick(page.total, Qt::LeftButton);
  page.copyTable->click();
  QCOMPARE(
      fixture.Platform().clipboard,
      (QStringList{
          QStringLiteral("140.24"),
          Utf8(
              "起日\t止日\t天数\t本金\t利率\t利息\n"
              "2021年1月1日\t2021年3月1日\t59\t10000.00\t3.85%（一年期LPR "
              "3.85%，2020年12月21日公布）\t62.23\n"
              "2021年3月1日\t\t\t\t还款4000.00元：抵利息62.23元、抵本金3937.77元\t\n"
              "2021年3月1日\t2021年7月1日\t122\t6062.23\t3.85%（一年期LPR 3.85%，2021年2月22日公布）\t78.01\n"
              "合计\t\t181\t\t\t140.24\n")}));
}

void InterestPageTest::chineseTextStyle() {
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  InterestControls& page = fixture.Page();
  page.from->setDate(QDate(2021, 1, 1));
  page.to->setDate(QDate(2021, 7, 1));
  TypeKeys(page.principal, QStringLiteral("10000"));
  ChooseItem(page.textStyle, 1);
  QCOMPARE(page.total->text(), Utf8("一百九十元九角二分"));
  ChooseItem(page.textStyle, 2);
  QCOMPARE(page.total->text(), Utf8("人民币壹佰玖拾元零玖角贰分"));
  ChooseItem(page.textStyle, 0);
  QCOMPARE(page.total->text(), QStringLiteral("190.92"));
}

void InterestPageTest::lendingCapAboveTheRateIsMarkedRed() {
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  InterestControls& page = fixture.Page();
  ChooseItem(page.kind, FixedRate);
  page.from->setDate(QDate(2022, 1, 1));
  page.to->setDate(QDate(2023, 1, 1));
  TypeKeys(page.rate, QStringLiteral("24"));
  TypeKeys(page.principal, QStringLiteral("10000"));
  page.contract->click();
  // On 1 January 2022 the LPR of 20 December 2021, 3.80 %, was in force: the
  // cap is 15.2 %, and 24 % is above it.
  page.contractDate->setDate(QDate(2022, 1, 1));
  const QString capLine = Utf8(
      "民间借贷利率上限：合同成立时（2022年1月1日）一年期LPR "
      "3.80%×4=15.20%；约定年利率24.00%超过上限，超过部分不受保护");
  QTextBlock block = page.notes->document()->firstBlock();
  while (block.isValid() && block.text() != capLine) block = block.next();
  QVERIFY2(block.isValid(), qPrintable(page.notes->toPlainText()));
  QTextCursor atCap(block);
  atCap.movePosition(QTextCursor::NextCharacter);
  QCOMPARE(atCap.charFormat().foreground().color(), kRed);
  // What accrues is what the law protects (法释〔2020〕17号 art. 25): 15.2 %, not 24 %.
  QCOMPARE(page.total->text(), QStringLiteral("1520.00"));
  QVERIFY(page.notes->toPlainText().contains(
      Utf8("按约定利率计息2400.00元，受法律保护1520.00元，超出保护部分880.00元")));
  // A rate within the cap is not marked.
  ReplaceText(page.rate, QStringLiteral("15.2"));
  QVERIFY(!page.notes->toPlainText().contains(Utf8("超过上限")));
}

// A contract made before the LPR: its cap comes from the filing day as soon
// as the kind is chosen, not only at the next change.
void InterestPageTest::capOfAnOldContractUsesTheFilingDayAtOnce() {
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  InterestControls& page = fixture.Page();
  page.from->setDate(QDate(2022, 1, 1));
  page.to->setDate(QDate(2023, 1, 1));
  TypeKeys(page.rate, QStringLiteral("24"));
  page.contract->click();
  page.contractDate->setDate(QDate(2018, 6, 1));
  page.filingDate->setDate(QDate(2022, 1, 1));
  TypeKeys(page.principal, QStringLiteral("10000"));
  ChooseItem(page.kind, FixedRate);
  const QString notes = page.notes->toPlainText();
  QVERIFY2(notes.contains(QStringLiteral("15.20%")), qPrintable(notes));
  QVERIFY2(!notes.contains(Utf8("请填写起诉日")), qPrintable(notes));
}

void InterestPageTest::raisesAreOfferedByName() {
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  InterestControls& page = fixture.Page();
  auto* raise = Find<QToolButton>(*page.page, "RaiseButton");
  const QList<QAction*> actions = raise->menu()->actions();
  QCOMPARE(actions.size(), 3);
  QCOMPARE(actions[0]->text(), Utf8("上浮30%（×1.3）"));
  actions[1]->trigger();
  QCOMPARE(page.multiplier->text(), QStringLiteral("1.5"));
  actions[0]->trigger();
  QCOMPARE(page.multiplier->text(), QStringLiteral("1.3"));
  actions[2]->trigger();
  QCOMPARE(page.multiplier->text(), QString());
}

void InterestPageTest::badlyWrittenSpanSaysHow() {
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  InterestControls& page = fixture.Page();
  ChooseItem(page.kind, Delay);
  page.from->setDate(QDate(2024, 1, 1));
  page.to->setDate(QDate(2024, 7, 1));
  TypeKeys(page.principal, QStringLiteral("10000"));
  QVERIFY(!page.total->text().isEmpty());
  auto* spans = Find<TEdit>(*page.page, "SpansBox");
  TypeKeys(spans, QStringLiteral("2024-03-01:2024-03-10;2024-04-01"));
  QVERIFY(page.total->text().isEmpty());
  QVERIFY2(page.notes->toPlainText().contains(Utf8("第2个停止计算期间应写作 起日:止日")),
           qPrintable(page.notes->toPlainText()));
  // Mended, its ten days are left out: 10000 x 1.75‱ x (182 - 10) = 301.00.
  ReplaceText(spans, QStringLiteral("2024-03-01:2024-03-10"));
  QCOMPARE(page.total->text(), QStringLiteral("301.00"));
}

void InterestPageTest::impossibleDayIsRefusedNotMoved() {
  InterestPageFixture fixture;
  QVERIFY(fixture.Started());
  InterestControls& page = fixture.Page();
  page.from->setDate(QDate(2023, 2, 1));
  TypeKeys(page.principal, QStringLiteral("10000"));
  // 29 typed into the day of 2023-02-01: no such day, so the box keeps its
  // day and says why, where it once took 28 February.
  page.from->setFocus();
  page.from->setSelectedSection(QDateTimeEdit::DaySection);
  QTest::keyClicks(page.from, QStringLiteral("29"));
  QTest::keyClick(page.from, Qt::Key_Tab);
  QTRY_COMPARE(fixture.Platform().messages, QStringList{Utf8("“2023-02-29”：2023年2月没有29日，日期未改动")});
  QVERIFY(page.from->date() != QDate(2023, 2, 28));
  // A day that exists is taken as typed.
  page.from->setFocus();
  page.from->setSelectedSection(QDateTimeEdit::DaySection);
  QTest::keyClicks(page.from, QStringLiteral("28"));
  QCOMPARE(page.from->date(), QDate(2023, 2, 28));
}

ZORVALIN_UI_TEST_MAIN(InterestPageTest)
#include "InterestPageTest.moc"
