// What the three fee pages (案件受理费, 申请费, 其他费用) do alike, typed key by
// key on the real widgets: each case runs on a table whose rows name the
// page and what differs there (its lists, its results' captions). What only
// one page does stays in that page's own test.

#include <vector>

#include "tests/ui/FeePageControls.h"
#include "tests/ui/UiTestSupport.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

// A page and what the cases need to know of it.
struct PageFacts {
  // The key that Facts() searches by; one entry for each page keeps the lookup unambiguous.
  FeePage page;
  // Starts the tag of every row on the page, so a failing case names its page in the test output.
  const char* name;
  // In the order of FeePageControls::lists: the case fee page has two lists, the payment list
  // before the display list, and the other two pages have the display list alone.
  QList<QStringList> listItems;    // each option list's items
  // One inner list for each result button, in the order of FeePageControls::resultNames; a result
  // named by two labels has two texts.
  QList<QStringList> resultNames;  // the texts that name each result
  // One caption for each result button, top to bottom, with every list on its first item. The two
  // lists for 150000 yuan keep the same order.
  QStringList belowOneYuan;        // the results of 0.5 yuan, pasted
  QStringList plain150000;         // the results of 150000 yuan, as figures
  QStringList chinese150000;       // and in Chinese numerals
};

// Built on the first call and kept for the whole run. The rows made from it follow its order. For
// 150000 yuan the property fee works out as 50 + 2.5% of 90000 + 2% of 50000 = 3300; the payment
// order is a third of that, 1100, and the bankruptcy fee half of it, 1650.
const std::vector<PageFacts>& Pages() {
  static const std::vector<PageFacts> pages = [] {
    // The position of a text here is the item number the tables choose by: 0 plain figures, 1
    // Chinese numerals, 2 the bill form.
    const QStringList display{Utf8("小写金额"), Utf8("大写金额"), Utf8("票据大写")};
    return std::vector<PageFacts>{
        {FeePage::CaseFee,
         "case fee",
         {{Utf8("全额交纳"), Utf8("减半交纳")}, display},
         {{Utf8("财产案件")}, {Utf8("离婚案件"), Utf8("(涉及财产)")}, {Utf8("人格权侵权"), Utf8("损害赔偿")}},
         {"50.00", "50.00", "100.00"},
         {"3300.00", "50.00", "850.00"},
         {Utf8("三千三百元"), Utf8("五十元"), Utf8("八百五十元")}},
        {FeePage::ApplicationFee,
         "application fee",
         {display},
         {{Utf8("执行案件")}, {Utf8("财产保全")}, {Utf8("支付令")}},
         {"50.00", "30.00", "16.67"},
         {"2150.00", "1270.00", "1100.00"},
         {Utf8("二千一百五十元"), Utf8("一千二百七十元"), Utf8("一千一百元")}},
        {FeePage::OtherFees,
         "other fees",
         {display},
         {{Utf8("知识产权")}, {Utf8("破产案件")}},
         {"50.00", "25.00"},
         {"3300.00", "1650.00"},
         {Utf8("三千三百元"), Utf8("一千六百五十元")}},
    };
  }();
  return pages;
}

// Searches by the enum value, so the order of Pages() does not matter. A page without an entry
// ends the whole run through qFatal, which does not return; that is why no return follows it.
const PageFacts& Facts(FeePage page) {
  for (const PageFacts& facts : Pages()) {
    if (facts.page == page) return facts;
  }
  qFatal("no such fee page");
}

// The columns every table here starts with.
void AddPageColumns() {
  // NewPageRow() fills these six by position, so a column added, removed or moved here needs the
  // same change there. The tests fetch them by name and take only those they need.
  QTest::addColumn<FeePage>("page");
  QTest::addColumn<QList<QStringList>>("listItems");
  QTest::addColumn<QList<QStringList>>("resultNames");
  QTest::addColumn<QStringList>("belowOneYuan");
  QTest::addColumn<QStringList>("plain150000");
  QTest::addColumn<QStringList>("chinese150000");
}

// A row on the page, named after it, its first columns filled.
QTestData& NewPageRow(FeePage page, const char* tag = nullptr) {
  // The columns must already exist: AddPageColumns() first, then the table's own columns, then the
  // rows.
  const PageFacts& facts = Facts(page);
  // Without a tag the row is called "case fee"; with one, "case fee: 150000 half plain". A table
  // with several rows for a page needs tags to tell them apart.
  QTestData& row = tag == nullptr ? QTest::newRow(facts.name) : QTest::addRow("%s: %s", facts.name, tag);
  // Returns the row with the shared columns filled, so the caller streams on with its own values,
  // in the order in which it added its own columns.
  return row << facts.page << facts.listItems << facts.resultNames << facts.belowOneYuan << facts.plain150000
             << facts.chinese150000;
}

// One row for each page.
void AddPageRows() {
  // For tests that need nothing beyond the page facts. A table with columns of its own calls
  // AddPageColumns() itself, since its columns must be added before its first row.
  AddPageColumns();
  for (const PageFacts& facts : Pages()) NewPageRow(facts.page);
}

// The captions expected before anything is computed: one empty string for each result, three on
// the case fee page and two on the other fees page. A null QString compares equal to an empty one.
QStringList Empties(const FeePageControls& page) {
  return QStringList(static_cast<qsizetype>(page.results.size()), QString());
}

}  // namespace

// Each test slot is paired with a _data slot that Qt Test calls first to build its table; the test
// then runs once for each row. Every run makes its own ProgramUnderTest and reaches its page
// through StartOnPage(), so a row relies on no text or choice left by the row before. The tests
// drive the page through its controls and compare what it shows, along with the messages, errors
// and clipboard entries recorded by the program's platform.
class FeePagesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void typedAmounts_data();
  void typedAmounts();
  void eachKeystrokeComputes_data();
  void eachKeystrokeComputes();
  void zeroAsFirstCharacterEmptiesTheBox_data() { AddPageRows(); }
  void zeroAsFirstCharacterEmptiesTheBox();
  void pastedAmountBelowOneYuan_data() { AddPageRows(); }
  void pastedAmountBelowOneYuan();
  void rejectedTextsKeepTheResults_data();
  void rejectedTextsKeepTheResults();
  void enterEmptiesTheBoxAndDisablesTheLists_data() { AddPageRows(); }
  void enterEmptiesTheBoxAndDisablesTheLists();
  void twelfthCharacterIsRefused_data();
  void twelfthCharacterIsRefused();
  void closingTheDisplayListRecomputes_data() { AddPageRows(); }
  void closingTheDisplayListRecomputes();
  void listsStayEnabledUntilTheFirstChange_data() { AddPageRows(); }
  void listsStayEnabledUntilTheFirstChange();
  void disabledListsLookDisabled_data() { AddPageRows(); }
  void disabledListsLookDisabled();
  void resultButtonsCopyTheirCaptions_data();
  void resultButtonsCopyTheirCaptions();
  void hoverColoursTheResultNames_data() { AddPageRows(); }
  void hoverColoursTheResultNames();
};

// Each row is one whole calculation: stored bases, chosen options, typed amount, then the captions
// and the amount in words. Besides plain figures the amounts sit on the edges of the fee steps, on
// exact half fens, around the cap and at the longest text the box takes.
void FeePagesTest::typedAmounts_data() {
  AddPageColumns();
  QTest::addColumn<QString>("amount");
  // One item for each entry of the page's lists, in their order. On the case fee page {1, 0} means
  // halved and in plain figures; on the other pages {1} means Chinese numerals.
  QTest::addColumn<QList<int>>("options");  // the item chosen in each list
  // This column alone decides whether anything is stored: with 0 here a personality base in the
  // same row is ignored.
  QTest::addColumn<int>("divorceBase");     // the bases stored before the start; 0: none
  QTest::addColumn<int>("personalityBase");
  QTest::addColumn<QStringList>("results");
  QTest::addColumn<QString>("amountText");
  QTest::addColumn<bool>("halved");  // the "50%" shows

  const FeePage caseFee = FeePage::CaseFee;
  const QString wan15 = Utf8("一十五万元");
  const QString amount12345 = Utf8("一万二千三百四十五元六角七分");
  const QString amount9781065 = Utf8("九百七十八万一千零六十五元");
  // Eleven nines, the largest whole amount that fits the box, which takes eleven characters.
  const QString amountMax = Utf8("九百九十九亿九千九百九十九万九千九百九十九元");

  // 案件受理费: full or halved, then the display mode; the bases of the
  // divorce and personality-rights fees from the store.
  NewPageRow(caseFee, "150000 full plain") << "150000" << QList<int>{0, 0} << 50 << 100
                                           << QStringList{"3300.00", "50.00", "850.00"} << wan15 << false;
  // Half of each full fee: 3300, 50 and 850 become 1650, 25 and 425. The amount in words stays
  // that of the full 150000.
  NewPageRow(caseFee, "150000 half plain") << "150000" << QList<int>{1, 0} << 50 << 100
                                           << QStringList{"1650.00", "25.00", "425.00"} << wan15 << true;
  NewPageRow(caseFee, "150000 full chinese")
      << "150000" << QList<int>{0, 1} << 50 << 100
      << QStringList{Utf8("三千三百元"), Utf8("五十元"), Utf8("八百五十元")} << wan15 << false;
  NewPageRow(caseFee, "150000 half chinese")
      << "150000" << QList<int>{1, 1} << 50 << 100
      << QStringList{Utf8("一千六百五十元"), Utf8("二十五元"), Utf8("四百二十五元")} << wan15 << true;
  // The bases move only their own fees. The divorce fee at 150000 is the bare base, 300; the
  // personality fee is 500 + 1% of 50000 + 0.5% of 50000 = 1250; the property fee has no stored
  // base and stays at 3300.
  NewPageRow(caseFee, "150000 bases 300 500")
      << "150000" << QList<int>{0, 0} << 300 << 500 << QStringList{"3300.00", "300.00", "1250.00"} << wan15
      << false;
  // Above 200000 the divorce fee grows as well: 120 + 0.5% of 50000 = 370. The personality fee is
  // 300 + 500 + 0.5% of 150000 = 1550.
  NewPageRow(caseFee, "250000 bases 120 300")
      << "250000" << QList<int>{0, 0} << 120 << 300 << QStringList{"5050.00", "370.00", "1550.00"}
      << Utf8("二十五万元") << false;
  NewPageRow(caseFee, "12345.67 full plain")
      << "12345.67" << QList<int>{0, 0} << 50 << 100 << QStringList{"108.64", "50.00", "100.00"}
      << amount12345 << false;
  // The property fee before rounding is 108.64175, and its half, 54.320875, shows as 54.32.
  NewPageRow(caseFee, "12345.67 half plain") << "12345.67" << QList<int>{1, 0} << 50 << 100
                                             << QStringList{"54.32", "25.00", "50.00"} << amount12345 << true;
  // The half yuan above 10000 adds 2.5% of 0.5 to the fee: 50.0125, which rounds to 50.01. The
  // words put 零 between yuan and fen because there is no jiao.
  NewPageRow(caseFee, "10000.5 full chinese")
      << "10000.5" << QList<int>{0, 1} << 50 << 100
      << QStringList{Utf8("五十元零一分"), Utf8("五十元"), Utf8("一百元")} << Utf8("一万元五角") << false;
  // Each fee exactly on a half fen (80267.455, 47955.325, 49005.325) rounds
  // up, its words with it (art. 13 (1), (2) 1, (2) 2).
  NewPageRow(caseFee, "9781065 full plain, exact half fens round up")
      << "9781065" << QList<int>{0, 0} << 50 << 100 << QStringList{"80267.46", "47955.33", "49005.33"}
      << amount9781065 << false;
  // The bill form has to carry the same rounded fen as the plain figures in the row above:
  // 80267.46, 47955.33 and 49005.33.
  NewPageRow(caseFee, "9781065 full bill, exact half fens round up")
      << "9781065" << QList<int>{0, 2} << 50 << 100
      << QStringList{Utf8("人民币捌万零贰佰陆拾柒元肆角陆分"), Utf8("人民币肆万柒仟玖佰伍拾伍元叁角叁分"),
                     Utf8("人民币肆万玖仟零伍元叁角叁分")}
      << amount9781065 << false;
  // Half of 50.07 is 25.035 (art. 15), computed as 25.034999999999997.
  NewPageRow(caseFee, "10002.80 half chinese, exact half fen rounds up")
      << "10002.80" << QList<int>{1, 1} << 50 << 100
      << QStringList{Utf8("二十五元零四分"), Utf8("二十五元"), Utf8("五十元")} << Utf8("一万零二元八角")
      << true;
  NewPageRow(caseFee, "1 full plain") << "1" << QList<int>{0, 0} << 50 << 100
                                      << QStringList{"50.00", "50.00", "100.00"} << Utf8("一元") << false;
  // All three fees end on a half fen here too: the property fee is 500041799.995 before rounding,
  // and the round-up carries through to 500041800.00.
  NewPageRow(caseFee, "99999999999 full plain")
      << "99999999999" << QList<int>{0, 0} << 50 << 100
      << QStringList{"500041800.00", "499999050.00", "500000100.00"} << amountMax << false;

  // 申请费: execution, preservation, payment order; nothing stored.
  const FeePage application = FeePage::ApplicationFee;
  const QString amount896000 = Utf8("八十九万六千元");
  // Execution is 50 + 1.5% of 140000 = 2150. Preservation is 30 + 1% of 99000 + 0.5% of 50000 =
  // 1270. The payment order is a third of the property fee, 3300 / 3 = 1100.
  NewPageRow(application, "150000 plain") << "150000" << QList<int>{0} << 0 << 0
                                          << QStringList{"2150.00", "1270.00", "1100.00"} << wan15 << false;
  NewPageRow(application, "150000 chinese")
      << "150000" << QList<int>{1} << 0 << 0
      << QStringList{Utf8("二千一百五十元"), Utf8("一千二百七十元"), Utf8("一千一百元")} << wan15 << false;
  // 1000 yuan is the last amount at which preservation costs its flat 30. The payment order is 50
  // / 3, rounded to 16.67.
  NewPageRow(application, "1000 plain") << "1000" << QList<int>{0} << 0 << 0
                                        << QStringList{"50.00", "30.00", "16.67"} << Utf8("一千元") << false;
  NewPageRow(application, "1000 chinese")
      << "1000" << QList<int>{1} << 0 << 0
      << QStringList{Utf8("五十元"), Utf8("三十元"), Utf8("一十六元六角七分")} << Utf8("一千元") << false;
  // The first step of the preservation fee: 30 + 1% of the 4000 above 1000 = 70, while the other
  // two fees have not moved yet.
  NewPageRow(application, "5000 plain") << "5000" << QList<int>{0} << 0 << 0
                                        << QStringList{"50.00", "70.00", "16.67"} << Utf8("五千元") << false;
  NewPageRow(application, "5000 chinese")
      << "5000" << QList<int>{1} << 0 << 0
      << QStringList{Utf8("五十元"), Utf8("七十元"), Utf8("一十六元六角七分")} << Utf8("五千元") << false;
  NewPageRow(application, "12345.67 plain")
      << "12345.67" << QList<int>{0} << 0 << 0 << QStringList{"85.19", "143.46", "36.21"} << amount12345
      << false;
  NewPageRow(application, "12345.67 chinese")
      << "12345.67" << QList<int>{1} << 0 << 0
      << QStringList{Utf8("八十五元一角九分"), Utf8("一百四十三元四角六分"), Utf8("三十六元二角一分")}
      << amount12345 << false;
  // The amount at which preservation just reaches its ceiling: 30 + 990 + 0.5% of 796000 = 5000.
  // The larger amounts below keep the same 5000.00.
  NewPageRow(application, "896000 plain")
      << "896000" << QList<int>{0} << 0 << 0 << QStringList{"11360.00", "5000.00", "4253.33"} << amount896000
      << false;
  NewPageRow(application, "896000 chinese")
      << "896000" << QList<int>{1} << 0 << 0
      << QStringList{Utf8("一万一千三百六十元"), Utf8("五千元"), Utf8("四千二百五十三元三角三分")}
      << amount896000 << false;
  // The execution fee is exactly 76305.325 (art. 14 (1) 2), computed as
  // 76305.324999999997: it rounds up, and its words say the same fen.
  NewPageRow(application, "9781065 plain, exact half fen rounds up")
      << "9781065" << QList<int>{0} << 0 << 0 << QStringList{"76305.33", "5000.00", "26755.82"}
      << amount9781065 << false;
  NewPageRow(application, "9781065 chinese, exact half fen rounds up")
      << "9781065" << QList<int>{1} << 0 << 0
      << QStringList{Utf8("七万六千三百零五元三角三分"), Utf8("五千元"), Utf8("二万六千七百五十五元八角二分")}
      << amount9781065 << false;
  NewPageRow(application, "9781065 bill, exact half fen rounds up")
      << "9781065" << QList<int>{2} << 0 << 0
      << QStringList{Utf8("人民币柒万陆仟叁佰零伍元叁角叁分"), Utf8("人民币伍仟元整"),
                     Utf8("人民币贰万陆仟柒佰伍拾伍元捌角贰分")}
      << amount9781065 << false;
  // Execution is 100067399.999 before rounding and the payment order about 166680599.998, so both
  // come out as whole yuan.
  NewPageRow(application, "99999999999 plain")
      << "99999999999" << QList<int>{0} << 0 << 0 << QStringList{"100067400.00", "5000.00", "166680600.00"}
      << amountMax << false;
  NewPageRow(application, "99999999999 chinese")
      << "99999999999" << QList<int>{1} << 0 << 0
      << QStringList{Utf8("一亿零六万七千四百元"), Utf8("五千元"), Utf8("一亿六千六百六十八万零六百元")}
      << amountMax << false;

  // 其他费用: intellectual property and bankruptcy; nothing stored.
  const FeePage other = FeePage::OtherFees;
  // The bankruptcy fee is half the intellectual property fee, so the smallest amounts give 50 and
  // 25.
  NewPageRow(other, "1 plain") << "1" << QList<int>{0} << 0 << 0 << QStringList{"50.00", "25.00"}
                               << Utf8("一元") << false;
  NewPageRow(other, "12345.67 plain")
      << "12345.67" << QList<int>{0} << 0 << 0 << QStringList{"108.64", "54.32"} << amount12345 << false;
  NewPageRow(other, "150000 plain") << "150000" << QList<int>{0} << 0 << 0
                                    << QStringList{"3300.00", "1650.00"} << wan15 << false;
  NewPageRow(other, "150000 chinese")
      << "150000" << QList<int>{1} << 0 << 0 << QStringList{Utf8("三千三百元"), Utf8("一千六百五十元")}
      << wan15 << false;
  // The half is 25.00625 yuan and rounds to 25.01, so both results end in one fen.
  NewPageRow(other, "10000.5 chinese")
      << "10000.5" << QList<int>{1} << 0 << 0 << QStringList{Utf8("五十元零一分"), Utf8("二十五元零一分")}
      << Utf8("一万元五角") << false;
  // The cap: the halved property fee reaches 300000 at 111640000 yuan.
  NewPageRow(other, "four yuan below the cap")
      << "111639996" << QList<int>{0} << 0 << 0 << QStringList{"599999.98", "299999.99"}
      << Utf8("一亿一千一百六十三万九千九百九十六元") << false;
  // The property fee is 141800 for the first 20000000 plus 0.5% of the remaining 91640000, which
  // is 458200: together 600000, and half of it meets the cap exactly.
  NewPageRow(other, "the cap's amount")
      << "111640000" << QList<int>{0} << 0 << 0 << QStringList{"600000.00", "300000.00"}
      << Utf8("一亿一千一百六十四万元") << false;
  // The fee is 600000.01, and its half would be 300000.005, shown as 300000.01 if rounded up. The
  // expected 300000.00 therefore proves that the cap holds from the first fen.
  NewPageRow(other, "two yuan above the cap")
      << "111640002" << QList<int>{0} << 0 << 0 << QStringList{"600000.01", "300000.00"}
      << Utf8("一亿一千一百六十四万零二元") << false;
  NewPageRow(other, "two yuan above the cap chinese")
      << "111640002" << QList<int>{1} << 0 << 0 << QStringList{Utf8("六十万元零一分"), Utf8("三十万元")}
      << Utf8("一亿一千一百六十四万零二元") << false;
  NewPageRow(other, "99999999999 plain") << "99999999999" << QList<int>{0} << 0 << 0
                                         << QStringList{"500041800.00", "300000.00"} << amountMax << false;
}

// Runs a row in the order a user would: bases stored, program started, options chosen, amount
// typed. The expected captions and words are not fetched here; QTEST reads them from the row by
// column name.
void FeePagesTest::typedAmounts() {
  QFETCH(FeePage, page);
  QFETCH(QString, amount);
  QFETCH(QList<int>, options);
  QFETCH(int, divorceBase);
  QFETCH(int, personalityBase);
  QFETCH(bool, halved);
  ProgramUnderTest program;
  // Must come before StartOnPage(), which starts the program. The application and other fees rows
  // pass 0 and start with nothing stored.
  if (divorceBase > 0) program.StoreBases(divorceBase, personalityBase);
  const auto controls = StartOnPage(program, page);
  QVERIFY(controls);
  // Guards the loops and ChooseOptions(), which index the page's lists by the row's options; a row
  // with too many options fails here and not by running past the end.
  QCOMPARE(static_cast<qsizetype>(controls->lists.size()), options.size());

  // The options first, chosen through their lists while the box still holds
  // a figure so that the lists are enabled; then the amount, key by key.
  ChooseOptions(*controls, options);
  // ChooseOptions() ends by emptying the box, which disables the lists; the choices must survive
  // that.
  for (qsizetype i = 0; i < options.size(); ++i)
    QCOMPARE(controls->lists.at(i)->currentIndex(), options.at(i));
  TypeKeys(controls->amount, amount);

  QCOMPARE(controls->amount->text(), amount);
  // The captions must reflect the options chosen earlier, since no list is touched after the
  // amount is typed.
  QTEST(controls->Results(), "results");
  QTEST(controls->amountText->text(), "amountText");
  // A page that never halves has no mark, and the null test makes that count as not halved.
  // isVisibleTo() asks whether the mark would show within its panel, whatever the state of the
  // window.
  QCOMPARE(controls->halvedMark != nullptr && controls->halvedMark->isVisibleTo(controls->panel), halved);
  // Typing an amount enables the lists again and must not reset what was chosen in them.
  for (qsizetype i = 0; i < options.size(); ++i) {
    QVERIFY(controls->lists.at(i)->isEnabled());
    QCOMPARE(controls->lists.at(i)->currentIndex(), options.at(i));
  }
  QVERIFY(program.platform.errors.isEmpty());
  QVERIFY(program.platform.messages.isEmpty());
}

// The results and the amount texts hold one entry for each key, so the three columns of a row must
// agree in length; the test checks this before it starts the program.
void FeePagesTest::eachKeystrokeComputes_data() {
  AddPageColumns();
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QList<QStringList>>("results");  // after each key
  QTest::addColumn<QStringList>("amountTexts");
  // The words for 1, 15, 150 and so on up to 1500000000, the amounts that build up as the longest
  // row is typed. The six-key rows take the first six.
  const QStringList amountTexts{Utf8("一元"),         Utf8("一十五元"),     Utf8("一百五十元"),
                                Utf8("一千五百元"),   Utf8("一万五千元"),   Utf8("一十五万元"),
                                Utf8("一百五十万元"), Utf8("一千五百万元"), Utf8("一亿五千万元"),
                                Utf8("一十五亿元")};
  // The property fee leaves its flat 50 at the fifth key: 15000 gives 50 + 2.5% of 5000 = 175. The
  // other two move later, the personality fee at the sixth key and the divorce fee not at all.
  NewPageRow(FeePage::CaseFee) << "150000" << QList<QStringList>{{"50.00", "50.00", "100.00"},
                                                                 {"50.00", "50.00", "100.00"},
                                                                 {"50.00", "50.00", "100.00"},
                                                                 {"50.00", "50.00", "100.00"},
                                                                 {"175.00", "50.00", "100.00"},
                                                                 {"3300.00", "50.00", "850.00"}}
                               << amountTexts.first(6);
  // Preservation moves one key before the others: 1500 gives 30 + 1% of 500 = 35.
  NewPageRow(FeePage::ApplicationFee)
      << "150000" << QList<QStringList>{{"50.00", "30.00", "16.67"},   {"50.00", "30.00", "16.67"},
                                        {"50.00", "30.00", "16.67"},   {"50.00", "35.00", "16.67"},
                                        {"125.00", "170.00", "58.33"}, {"2150.00", "1270.00", "1100.00"}}
      << amountTexts.first(6);
  // Ten keys take the amount past the bankruptcy cap. At 15000000 the half is 55900; at 150000000
  // it would be 395900, and 300000.00 shows instead.
  NewPageRow(FeePage::OtherFees)
      << "1500000000"
      << QList<QStringList>{{"50.00", "25.00"},         {"50.00", "25.00"},        {"50.00", "25.00"},
                            {"50.00", "25.00"},         {"175.00", "87.50"},       {"3300.00", "1650.00"},
                            {"18300.00", "9150.00"},    {"111800.00", "55900.00"}, {"791800.00", "300000.00"},
                            {"7541800.00", "300000.00"}}
      << amountTexts;
}

// Checks the page after every single key and not only at the end, so a result that lags a key
// behind fails at the key where it happens.
void FeePagesTest::eachKeystrokeComputes() {
  QFETCH(FeePage, page);
  QFETCH(QString, keys);
  QFETCH(QList<QStringList>, results);
  QFETCH(QStringList, amountTexts);
  QCOMPARE(results.size(), keys.size());
  QCOMPARE(amountTexts.size(), keys.size());
  ProgramUnderTest program;
  const auto controls = StartOnPage(program, page);
  QVERIFY(controls);
  for (qsizetype i = 0; i < keys.size(); ++i) {
    // The keys add to what is already in the box, so after pass i it holds the first i + 1
    // characters.
    TypeKeys(controls->amount, keys.mid(i, 1));
    QCOMPARE(controls->Results(), results.at(i));
    QCOMPARE(controls->amountText->text(), amountTexts.at(i));
  }
}

// The box judges its text after each key, so a leading zero is refused before a decimal point can
// follow it. An amount below one yuan gets in only as a whole, by pasting.
void FeePagesTest::zeroAsFirstCharacterEmptiesTheBox() {
  QFETCH(FeePage, page);
  QFETCH(QStringList, belowOneYuan);
  ProgramUnderTest program;
  const auto controls = StartOnPage(program, page);
  QVERIFY(controls);
  // "0" is refused at once.
  TypeKeys(controls->amount, QStringLiteral("0"));
  QCOMPARE(controls->amount->text(), QString());
  // Even a refused key counts as a change: the lists, enabled when the page opens, are disabled
  // with the empty box.
  for (const TComboBox* list : controls->lists) QVERIFY(!list->isEnabled());
  QCOMPARE(controls->Results(), Empties(*controls));
  QVERIFY(controls->amountText->text().isEmpty());
  // Typed on: "." alone is no number either; "5" then stands alone.
  TypeKeys(controls->amount, QStringLiteral(".5"));
  QCOMPARE(controls->amount->text(), QStringLiteral("5"));
  QCOMPARE(controls->amountText->text(), Utf8("五元"));
  QVERIFY(program.platform.messages.isEmpty());
  // Pasted whole over it, an amount below one yuan is computed.
  Paste(controls->amount, QStringLiteral("0.5"));
  // The paste replaces the 5, so the results are those of 0.5 yuan and not of 50.5 or 5.
  QCOMPARE(controls->Results(), belowOneYuan);
  QCOMPARE(controls->amountText->text(), Utf8("零元五角"));
}

// The same paste into a box never used before, to show that the result does not depend on an
// earlier refusal or on an amount already computed.
void FeePagesTest::pastedAmountBelowOneYuan() {
  QFETCH(FeePage, page);
  QFETCH(QStringList, belowOneYuan);
  ProgramUnderTest program;
  const auto controls = StartOnPage(program, page);
  QVERIFY(controls);
  Paste(controls->amount, QStringLiteral("0.5"));
  QCOMPARE(controls->amount->text(), QStringLiteral("0.5"));
  QCOMPARE(controls->Results(), belowOneYuan);
  QCOMPARE(controls->amountText->text(), Utf8("零元五角"));
}

void FeePagesTest::rejectedTextsKeepTheResults_data() {
  AddPageColumns();
  QTest::addColumn<QString>("entered");
  QTest::addColumn<bool>("typed");  // key by key after the amount, or pasted over it
  // The item chosen is what makes the results differ from the default view, so a recalculation
  // with reset options would show up.
  QTest::addColumn<int>("list");    // the list whose second item is chosen first
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<bool>("halved");  // the "50%" shows
  const struct {
    const char* tag;
    QString entered;
    bool typed;
  } texts[] = {
      {"letter typed after digits", QStringLiteral("a"), true},
      {"minus typed after digits", QStringLiteral("-"), true},
      {"negative pasted", QStringLiteral("-5"), false},
      {"zero pasted", QStringLiteral("0"), false},
      {"zero with decimals pasted", QStringLiteral("0.00"), false},
      {"letter after digits pasted", QStringLiteral("12a"), false},
      {"letters pasted", QStringLiteral("abc"), false},
      {"beyond a double pasted", QStringLiteral("1e400"), false},
      {"chinese digits pasted", Utf8("一百"), false},
      {"two points pasted", QStringLiteral("1.2.3"), false},
      {"infinity word pasted", QStringLiteral("inf"), false},
      {"not a number word pasted", QStringLiteral("nan"), false},
  };
  // Every text runs on every page: twelve texts on three pages make 36 rows.
  for (const PageFacts& facts : Pages()) {
    // The case fee page halves its fees; the others show theirs in Chinese.
    const bool caseFee = facts.page == FeePage::CaseFee;
    // List 0 is the payment list on the case fee page, so its second item halves the fees. On the
    // other pages it is the display list, so the same item turns the captions into Chinese
    // numerals.
    const QStringList before = caseFee ? QStringList{"1650.00", "25.00", "425.00"} : facts.chinese150000;
    for (const auto& text : texts) {
      NewPageRow(facts.page, text.tag) << text.entered << text.typed << 0 << before << caseFee;
    }
  }
}

// Builds a known result first, then enters the bad text. The box must come out empty and its lists
// disabled, while the results, the amount in words, the halving mark and the chosen item stay as
// they were.
void FeePagesTest::rejectedTextsKeepTheResults() {
  QFETCH(FeePage, page);
  QFETCH(QString, entered);
  QFETCH(bool, typed);
  QFETCH(int, list);
  QFETCH(bool, halved);
  ProgramUnderTest program;
  const auto controls = StartOnPage(program, page);
  QVERIFY(controls);
  TypeKeys(controls->amount, QStringLiteral("150000"));
  // Has to follow the amount, because the choice is to recompute results that exist, and has to
  // precede the bad text, which disables the lists.
  ChooseItem(controls->lists.at(list), 1);
  QTEST(controls->Results(), "before");
  // Taken from the page after it has matched the row, to compare with once the text has been
  // refused.
  const QStringList before = controls->Results();
  const QString amountTextBefore = controls->amountText->text();
  QCOMPARE(amountTextBefore, Utf8("一十五万元"));

  if (typed) {
    // The key lands behind the digits, so the box briefly holds "150000a". The refusal clears the
    // digits too, not just the last character.
    TypeKeys(controls->amount, entered);
  } else {
    Paste(controls->amount, entered);
  }

  QCOMPARE(controls->amount->text(), QString());
  QCOMPARE(controls->Results(), before);
  QCOMPARE(controls->amountText->text(), amountTextBefore);
  QCOMPARE(controls->halvedMark != nullptr && controls->halvedMark->isVisibleTo(controls->panel), halved);
  for (const TComboBox* each : controls->lists) QVERIFY(!each->isEnabled());
  // Disabled is not reset: the chosen item is still there for the next amount.
  QCOMPARE(controls->lists.at(list)->currentIndex(), 1);
  QVERIFY(program.platform.messages.isEmpty());
  QVERIFY(program.platform.errors.isEmpty());
}

// Return clears the box for the next amount but leaves the finished results on the page, where
// they can still be read and copied.
void FeePagesTest::enterEmptiesTheBoxAndDisablesTheLists() {
  QFETCH(FeePage, page);
  QFETCH(QStringList, plain150000);
  ProgramUnderTest program;
  const auto controls = StartOnPage(program, page);
  QVERIFY(controls);
  TypeKeys(controls->amount, QStringLiteral("150000"));
  for (const TComboBox* list : controls->lists) QVERIFY(list->isEnabled());
  QTest::keyClick(controls->amount, Qt::Key_Return);
  QCOMPARE(controls->amount->text(), QString());
  QCOMPARE(controls->Results(), plain150000);
  QCOMPARE(controls->amountText->text(), Utf8("一十五万元"));
  for (const TComboBox* list : controls->lists) QVERIFY(!list->isEnabled());
  // The focus must not move on with Return, so the next amount can be typed at once.
  QVERIFY(controls->amount->hasFocus());
  QVERIFY(program.platform.messages.isEmpty());
}

void FeePagesTest::twelfthCharacterIsRefused_data() {
  AddPageColumns();
  QTest::addColumn<QStringList>("results");  // of 12345678901 yuan
  // The property fee is 141800 + 0.5% of 12325678901 = 61770194.505, a half fen that rounds up to
  // .51. The divorce and personality fees end on a half fen as well.
  NewPageRow(FeePage::CaseFee) << QStringList{"61770194.51", "61727444.51", "61728494.51"};
  // The payment order is a third of 61770194.505, which is 20590064.835 and rounds up to .84;
  // execution is 12413078.901 and rounds down.
  NewPageRow(FeePage::ApplicationFee) << QStringList{"12413078.90", "5000.00", "20590064.84"};
  // The bankruptcy fee stops at its cap.
  NewPageRow(FeePage::OtherFees) << QStringList{"61770194.51", "300000.00"};
}

void FeePagesTest::twelfthCharacterIsRefused() {
  QFETCH(FeePage, page);
  QFETCH(QStringList, results);
  ProgramUnderTest program;
  const auto controls = StartOnPage(program, page);
  QVERIFY(controls);
  TypeKeys(controls->amount, QStringLiteral("123456789012"));
  // Unlike a letter or a leading zero, a key too many does not empty the box: the first eleven
  // digits and their results stay.
  QCOMPARE(controls->amount->text(), QStringLiteral("12345678901"));
  QCOMPARE(controls->Results(), results);
  const QString amountText = Utf8("一百二十三亿四千五百六十七万八千九百零一元");
  QCOMPARE(controls->amountText->text(), amountText);
  // A paste that would not fit is refused whole, never cut to another figure.
  Paste(controls->amount, QStringLiteral("999999999999"));
  // Cut to eleven characters, the paste would have left 99999999999; the earlier amount shows that
  // nothing of it got in.
  QCOMPARE(controls->amount->text(), QStringLiteral("12345678901"));
  QCOMPARE(controls->Results(), results);
  QCOMPARE(controls->amountText->text(), amountText);
}

// Changes the display mode there and back without touching the amount, so each recalculation can
// come only from the list. The focus must return to the box both times.
void FeePagesTest::closingTheDisplayListRecomputes() {
  QFETCH(FeePage, page);
  QFETCH(QStringList, plain150000);
  QFETCH(QStringList, chinese150000);
  ProgramUnderTest program;
  const auto controls = StartOnPage(program, page);
  QVERIFY(controls);
  // Held as a QWidget pointer, the type focusWidget() returns, so both sides of the comparison
  // have the same type.
  QWidget* const amount = controls->amount;
  TypeKeys(amount, QStringLiteral("150000"));
  ChooseItem(controls->display, 1);
  QCOMPARE(controls->Results(), chinese150000);
  // Polled and not compared once, since the focus may come back only after further events have
  // been handled.
  QTRY_COMPARE(program.Form1().focusWidget(), amount);  // back in the box after the list
  ChooseItem(controls->display, 0);
  QCOMPARE(controls->Results(), plain150000);
  QTRY_COMPARE(program.Form1().focusWidget(), amount);
  QCOMPARE(controls->amountText->text(), Utf8("一十五万元"));
}

// The page as it opens: an empty box, yet lists enabled and on their first item. Only a change of
// the text disables them, which is why this test types nothing.
void FeePagesTest::listsStayEnabledUntilTheFirstChange() {
  QFETCH(FeePage, page);
  QFETCH(QList<QStringList>, listItems);
  ProgramUnderTest program;
  const auto controls = StartOnPage(program, page);
  QVERIFY(controls);
  // The amount box is the page's first control: the page opens with the
  // focus there.
  QTRY_VERIFY(controls->amount->hasFocus());
  QVERIFY(controls->amount->text().isEmpty());
  QCOMPARE(static_cast<qsizetype>(controls->lists.size()), listItems.size());
  // The size check above keeps listItems and the page's lists in step for this loop. It compares
  // the full list of items, so an added, missing or moved item fails.
  for (qsizetype i = 0; i < listItems.size(); ++i) {
    const TComboBox* list = controls->lists.at(i);
    QVERIFY(list->isEnabled());
    QStringList items;
    for (int item = 0; item < list->count(); ++item) items.append(list->itemText(item));
    QCOMPARE(items, listItems.at(i));
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(list->currentText(), listItems.at(i).first());
  }
  QCOMPARE(controls->Results(), Empties(*controls));
  QVERIFY(controls->amountText->text().isEmpty());
  for (const TSpeedButton* result : controls->results) {
    // Until a result is shown: the copy hint alone, no working.
    QCOMPARE(result->toolTip(), Utf8("点击此处，自动复制计算结果"));
    QCOMPARE(result->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(result->autoRaise());
  }
  // Closing the list over the empty box computes nothing.
  ChooseItem(controls->display, 1);
  // The display list now stands on Chinese numerals, and with no amount there must be no caption
  // either, not even a zero in words.
  QCOMPARE(controls->Results(), Empties(*controls));
  QVERIFY(controls->amountText->text().isEmpty());
}

// Looks at the drawn item and not only at the enabled flag. The two bounds leave a gap: an enabled
// list must have something darker than 64 and a disabled one nothing at 128 or below, so a shade
// in between passes for neither.
void FeePagesTest::disabledListsLookDisabled() {
  QFETCH(FeePage, page);
  ProgramUnderTest program;
  const auto controls = StartOnPage(program, page);
  QVERIFY(controls);
  TypeKeys(controls->amount, QStringLiteral("1"));
  for (TComboBox* list : controls->lists) {
    QVERIFY(list->isEnabled());
    QVERIFY2(DarkestLevelOfShownItem(list) < 64, qPrintable(list->objectName()));
  }
  // Removing the only character is a change to an empty text, which disables the lists.
  QTest::keyClick(controls->amount, Qt::Key_Backspace);
  for (TComboBox* list : controls->lists) {
    QVERIFY(!list->isEnabled());
    // Greyed like any disabled control, on its own colour.
    QVERIFY2(DarkestLevelOfShownItem(list) > 128, qPrintable(list->objectName()));
    QCOMPARE(list->palette().color(QPalette::Disabled, QPalette::Base), TooltipBackground());
    // The grey belongs to the disabled state alone: the text colour for the active state is still
    // black, so the list turns dark again once it is enabled.
    QCOMPARE(list->palette().color(QPalette::Active, QPalette::Text), kBlack);
  }
}

void FeePagesTest::resultButtonsCopyTheirCaptions_data() {
  AddPageColumns();
  QTest::addColumn<QString>("amount");
  // Indexes into FeePageControls::results, in the order of the clicks, which need not be the order
  // on the page.
  QTest::addColumn<QList<int>>("clicks");  // the results clicked as figures
  QTest::addColumn<int>("chineseClick");   // and the one clicked in Chinese numerals
  // All entries in the order they are copied: one for each item in clicks, then the Chinese one,
  // so it is always one longer than clicks.
  QTest::addColumn<QStringList>("clipboard");
  NewPageRow(FeePage::CaseFee) << "150000" << QList<int>{0, 1, 2} << 0
                               << QStringList{"3300.00", "50.00", "850.00", Utf8("三千三百元")};
  // Clicked out of page order, so a button that copied its neighbour's caption would be noticed.
  NewPageRow(FeePage::ApplicationFee) << "150000" << QList<int>{2, 0, 1} << 1
                                      << QStringList{"1100.00", "2150.00", "1270.00", Utf8("一千二百七十元")};
  // An amount just above the cap, where the captions are 600000.01 and 300000.00: the copy must
  // carry the single fen and the capped figure as shown.
  NewPageRow(FeePage::OtherFees) << "111640002" << QList<int>{0, 1} << 0
                                 << QStringList{"600000.01", "300000.00", Utf8("六十万元零一分")};
}

// Clicks results as plain figures, then one in Chinese numerals, and compares the whole record of
// copies each time. A wrong, missing or extra copy is caught at one of these checks.
void FeePagesTest::resultButtonsCopyTheirCaptions() {
  QFETCH(FeePage, page);
  QFETCH(QString, amount);
  QFETCH(QList<int>, clicks);
  QFETCH(int, chineseClick);
  QFETCH(QStringList, clipboard);
  ProgramUnderTest program;
  const auto controls = StartOnPage(program, page);
  QVERIFY(controls);
  TForm1& form = program.Form1();
  auto* Edit1 = Find<QLineEdit>(form, "Edit1");
  TypeKeys(controls->amount, amount);
  // A failed QCOMPARE returns only from this lambda and not from the test, so each caller has to
  // ask currentTestFailed() and return itself.
  const auto click = [&](int result) {
    // Taken anew at each click, so the helper also works after the display mode has changed the
    // captions.
    const QStringList shown = controls->Results();
    QTest::mouseClick(controls->results.at(result), Qt::LeftButton);
    // Copying changes nothing on the page.
    QCOMPARE(controls->Results(), shown);
    QCOMPARE(controls->amount->text(), amount);
  };
  for (const int result : clicks) {
    click(result);
    if (QTest::currentTestFailed()) return;
    // Compares the copies made so far with as many expected ones. A click that copied nothing
    // would pass here, both sides being equally short; the count after the loop catches that.
    QCOMPARE(program.platform.clipboard, clipboard.first(program.platform.clipboard.size()));
  }
  QCOMPARE(program.platform.clipboard.size(), clicks.size());
  // The amount is still in the box, so the list is enabled and closing it rewrites the captions
  // before the last click.
  ChooseItem(controls->display, 1);
  click(chineseClick);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(program.platform.clipboard, clipboard);
  QCOMPARE(controls->results.at(chineseClick)->text(), clipboard.last());
  // The copy goes through the main window's hidden edit.
  QCOMPARE(Edit1->text(), clipboard.last());
  QVERIFY(Edit1->isHidden());
  // The other fee pages' results are untouched.
  for (const PageFacts& facts : Pages()) {
    // The page under test does have results; the check is for the others, whose controls can be
    // found on the form without turning to them.
    if (facts.page == page) continue;
    const FeePageControls other = FindFeePage(form, facts.page);
    QCOMPARE(other.Results(), Empties(other));
  }
}

// Checks the label texts first, then sends each result button an enter and a leave event and reads
// the label colours before, during and after.
void FeePagesTest::hoverColoursTheResultNames() {
  QFETCH(FeePage, page);
  QFETCH(QList<QStringList>, resultNames);
  ProgramUnderTest program;
  const auto controls = StartOnPage(program, page);
  QVERIFY(controls);
  // Both sizes must agree before the loop below indexes the labels by the row's entries.
  QCOMPARE(static_cast<qsizetype>(controls->resultNames.size()), resultNames.size());
  for (qsizetype i = 0; i < resultNames.size(); ++i) {
    QStringList texts;
    for (const QLabel* name : controls->resultNames.at(i)) texts.append(name->text());
    QCOMPARE(texts, resultNames.at(i));
  }
  // Takes the index of the result that should be red and expects black for the names of all
  // others. It can fail without ending the test, so each call is followed by a check of
  // currentTestFailed().
  const auto coloured = [&](std::size_t result) {
    // Only the names of the result under the pointer are red.
    for (std::size_t i = 0; i < controls->resultNames.size(); ++i) {
      for (QLabel* name : controls->resultNames.at(i)) {
        QCOMPARE(TextColour(name), QColor(i == result ? Qt::red : Qt::black));
      }
    }
  };
  // One past the last index: it matches no result, so coloured(none) expects every name to be
  // black.
  const std::size_t none = controls->results.size();
  for (std::size_t result = 0; result < controls->results.size(); ++result) {
    coloured(none);
    if (QTest::currentTestFailed()) return;
    // Made by hand and sent straight to the button, so the real pointer's position does not
    // matter. The three points are the local, scene and global positions.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // sendEvent() delivers before it returns, so the colour can be compared at once.
    QCoreApplication::sendEvent(controls->results.at(result), &enter);
    coloured(result);
    if (QTest::currentTestFailed()) return;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(controls->results.at(result), &leave);
    // The names must turn black again before the next button is entered; otherwise two results
    // would be red together.
    coloured(none);
    if (QTest::currentTestFailed()) return;
  }
}

// The include after it brings in the code moc generates for the Q_OBJECT class; with the class
// declared in a .cpp file, the program would not link without it.
ZORVALIN_UI_TEST_MAIN(FeePagesTest)
#include "FeePagesTest.moc"
