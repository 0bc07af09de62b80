// The date page's periods in months and years and its common periods, on the
// real widgets: the unit list beside the count, the list 常用期间 that fills
// in count and unit and shows the law and article beside the calendar.

#include <QDate>

#include "tests/ui/DatePageControls.h"
#include "tests/ui/UiTestSupport.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

// What the page shows for a result: date, weekday, marks, deadline line and
// the day the calendar selects.
QStringList Shown(const DatePageControls& page) {
  // The order must match the "shown" column of monthsAndYears_data, since the lists are compared
  // position by position. The selected day goes in as ISO text so that all five values are plain
  // strings.
  return {page.result->text(), page.weekday->text(), page.marks->text(), page.line->text(),
          page.calendar->selectedDate().toString(Qt::ISODate)};
}

}  // namespace

// Each slot starts its own program, so no count, unit or period carries over from one test to the
// next. A slot ending in _data runs before the slot of the same name and feeds it one row at a
// time.
class DatePagePeriodsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void unitListStartsAtDays();
  void monthsAndYears_data();
  void monthsAndYears();
  void badCountInMonthsResetsToZero_data();
  void badCountInMonthsResetsToZero();
  void commonPeriodsListTheTable();
  void choosingAPeriodShowsWhatTypingShows();
  void changingCountOrUnitLeavesThePeriod();
  void basisLiesBesideTheCalendar();
};

void DatePagePeriodsTest::unitListStartsAtDays() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  // The positions checked here are the numbers that the "unit" columns and Case::unit below pass
  // to ChooseItem: 0 for days, 1 for months, 2 for years. Reordering the list would change the
  // meaning of those rows.
  QCOMPARE(page->units->count(), 3);
  QCOMPARE(page->units->itemText(0), Utf8("日"));
  QCOMPARE(page->units->itemText(1), Utf8("个月"));
  QCOMPARE(page->units->itemText(2), Utf8("年"));
  QCOMPARE(page->units->currentIndex(), 0);
  QCOMPARE(page->countName->text(), Utf8("天数"));
  // Only the two rules are looked for, not the whole tool tip: the period ends on the
  // corresponding day of its last month, or on that month's last day where there is no such day.
  QVERIFY(page->units->toolTip().contains(Utf8("到期月的对应日为期间的最后一日")));
  QVERIFY(page->units->toolTip().contains(Utf8("月末日为期间的最后一日")));
  QCOMPARE(page->periods->currentIndex(), 0);
  QCOMPARE(page->basis->text(), QString());
}

void DatePagePeriodsTest::monthsAndYears_data() {
  QTest::addColumn<QDate>("start");
  QTest::addColumn<QString>("count");
  QTest::addColumn<int>("unit");
  QTest::addColumn<QString>("countName");
  QTest::addColumn<QStringList>("shown");
  // The corresponding day would be 31 February, so the period ends on 28 February. That Saturday
  // is a working day by arrangement, so the deadline is not moved.
  QTest::newRow("31 January plus a month")
      << QDate(2026, 1, 31) << "1" << 1 << Utf8("月数")
      << QStringList{Utf8("2026年2月28日"), Utf8("星期六"), Utf8("调休上班 "),
                     Utf8("届满日为调休上班日，无需顺延"), "2026-02-28"};
  // 2025 has no 29 February, so a year from the leap day ends on the 28th. The same month-end rule
  // thus holds for years as for months.
  QTest::newRow("leap day plus a year") << QDate(2024, 2, 29) << "1" << 2 << Utf8("年数")
                                        << QStringList{Utf8("2025年2月28日"), Utf8("星期五"), QString(),
                                                       Utf8("届满日为工作日，无需顺延"), "2025-02-28"};
  // 15 August plus 6 months is 15 February, inside the holiday. The deadline line names 24
  // February, but the date field and the calendar stay on 15 February: they show the computed day,
  // not the postponed one.
  QTest::newRow("six months onto the Spring Festival")
      << QDate(2025, 8, 15) << "6" << 1 << Utf8("月数")
      << QStringList{Utf8("2026年2月15日"), Utf8("星期日"), Utf8("假日 春节 "),
                     Utf8("届满日逢春节假期，顺延至2026年2月24日 星期二"), "2026-02-15"};
  // Unit 0 must go on counting plain days: 1 October plus 5 is 6 October.
  QTest::newRow("days as before") << QDate(2007, 10, 1) << "5" << 0 << Utf8("天数")
                                  << QStringList{Utf8("2007年10月6日"), Utf8("星期六"), Utf8("假日 国庆节 "),
                                                 Utf8("届满日逢国庆节假期，顺延至2007年10月8日 星期一"),
                                                 "2007-10-06"};
}

void DatePagePeriodsTest::monthsAndYears() {
  QFETCH(QDate, start);
  QFETCH(QString, count);
  QFETCH(int, unit);
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  // Start date and unit are set while the count still holds the "0" of start-up, so these steps
  // can yield no day but the start day. The count under test then meets the right unit from its
  // first digit.
  page->PickStart(start);
  ChooseItem(page->units, unit);
  page->ReplaceCount(count);
  QTEST(page->countName->text(), "countName");
  QTEST(Shown(*page), "shown");
  QVERIFY(program.platform.messages.isEmpty());
  QVERIFY(program.platform.errors.isEmpty());
}

void DatePagePeriodsTest::badCountInMonthsResetsToZero_data() {
  QTest::addColumn<QDate>("start");
  QTest::addColumn<QString>("count");
  QTest::addColumn<int>("unit");
  QTest::newRow("letters") << QDate(2026, 1, 31) << "x" << 1;
  // 1 December 9999 plus a month would fall in the year 10000, after the last day the calendar
  // shows.
  QTest::newRow("past the calendar") << QDate(9999, 12, 1) << "1" << 1;
  QTest::newRow("years past the calendar") << QDate(9000, 1, 1) << "1000" << 2;
  // The count is a valid 32-bit integer, yet it stands for some 178 million years. The month
  // arithmetic has to refuse it and must not wrap round to a day inside the calendar.
  QTest::newRow("most months") << QDate(2026, 1, 1) << "2147483647" << 1;
}

void DatePagePeriodsTest::badCountInMonthsResetsToZero() {
  QFETCH(QDate, start);
  QFETCH(QString, count);
  QFETCH(int, unit);
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  page->PickStart(start);
  ChooseItem(page->units, unit);
  // Typed key by key, the longest count would already fail at "214748", which is over 17,000 years
  // in months, and the remaining digits would follow the reset "0". Pasting gives one change and
  // so one message.
  Paste(page->count, count);
  QCOMPARE(program.platform.messages.size(), 1);
  // The first line of the message is the same for all rows. The reason after the line break
  // differs between letters and a day out of reach, so it is left out of the comparison.
  QCOMPARE(program.platform.messages[0].section(u'\n', 0, 0), Utf8("填写有误，系统恢复默认值"));
  QCOMPARE(page->count->text(), QStringLiteral("0"));
  QCOMPARE(page->units->currentIndex(), unit);  // the unit stays
  // After the reset the page computes with 0, which gives the start day in any unit.
  QCOMPARE(page->calendar->selectedDate(), start);
}

// The order matters beyond this test: other tests here choose periods by position, such as 6 for
// 申请再审 and 13 for the first 举证期限. Item 0 stands for a count filled in by hand.
void DatePagePeriodsTest::commonPeriodsListTheTable() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  const QStringList expected = {
      Utf8("自行填写"),
      Utf8("民事判决上诉 15日"),
      Utf8("民事裁定上诉 10日"),
      Utf8("上诉（境内无住所） 30日"),
      Utf8("一审答辩 15日"),
      Utf8("二审答辩 15日"),
      Utf8("申请再审 6个月"),
      Utf8("申请执行 2年"),
      Utf8("支付令异议 15日"),
      Utf8("公告送达 30日"),
      Utf8("公告送达（涉外） 60日"),
      Utf8("公示催告 不少于60日"),
      Utf8("诉前保全后起诉 30日"),
      Utf8("举证期限（一审普通程序） 不少于15日"),
      Utf8("举证期限（二审新证据） 不少于10日"),
      Utf8("诉讼时效 3年"),
      Utf8("行政起诉 6个月"),
      Utf8("行政判决上诉 15日"),
      Utf8("行政裁定上诉 10日"),
      Utf8("刑事判决上诉 10日"),
      Utf8("刑事裁定上诉 5日"),
  };
  QStringList items;
  for (int i = 0; i < page->periods->count(); ++i) items.append(page->periods->itemText(i));
  // Comparing the whole list makes an added, missing or moved item fail, not just a changed text.
  QCOMPARE(items, expected);
}

// Two programs run side by side, one filled in through the list of periods and one by count and
// unit. For each case both must show the same five values, so the list cannot have a computation
// of its own that drifts from the typed one.
void DatePagePeriodsTest::choosingAPeriodShowsWhatTypingShows() {
  struct Case {
    int item;
    const char* count;
    int unit;
    const char* countName;
    const char* basis;
  };
  // The cases cover all three units and several laws. Item 13 is a minimum period, so its basis
  // ends with an extra line, 不少于15日.
  const Case cases[] = {
      {1, "15", 0, "天数", "依据：\n民事诉讼法\n第一百七十一条"},
      {6, "6", 1, "月数", "依据：\n民事诉讼法\n第二百一十六条"},
      {7, "2", 2, "年数", "依据：\n民事诉讼法\n第二百五十条"},
      {13, "15", 0, "天数", "依据：\n民事诉讼法解释\n第九十九条\n不少于15日"},
      {15, "3", 2, "年数", "依据：\n民法典\n第一百八十八条"},
      {20, "5", 0, "天数", "依据：\n刑事诉讼法\n第二百三十条"},
  };
  ProgramUnderTest chosen;
  ProgramUnderTest typed;
  QVERIFY(chosen.Start());
  QVERIFY(typed.Start());
  const DatePageControls byList(chosen.Form1());
  byList.Open();
  const DatePageControls byHand(typed.Form1());
  byHand.Open();
  // Both starts are the 31st, so the month-end rule comes into play: 31 August 2023 plus 6 months
  // ends on 29 February 2024, while 31 January 2026 plus 6 months ends on 31 July.
  for (const QDate start : {QDate(2023, 8, 31), QDate(2026, 1, 31)}) {
    byList.PickStart(start);
    byHand.PickStart(start);
    for (const Case& c : cases) {
      const QString row = QStringLiteral("item %1 from %2").arg(c.item).arg(start.toString(Qt::ISODate));
      ChooseItem(byList.periods, c.item);
      // Changing the unit recomputes with the count of the previous case, for example 15 months on
      // the way from 15 days to 6 months. These passing results stay inside the calendar, which is
      // why no message may have appeared by the end.
      ChooseItem(byHand.units, c.unit);
      byHand.ReplaceCount(QString::fromLatin1(c.count));
      // The row text stands on both sides, so it cannot affect the result but names the item and
      // start date when the comparison fails.
      QCOMPARE(row + ' ' + byList.count->text(), row + ' ' + QString::fromLatin1(c.count));
      QCOMPARE(byList.units->currentIndex(), c.unit);
      QCOMPARE(byList.countName->text(), Utf8(c.countName));
      QCOMPARE(byList.basis->text(), Utf8(c.basis));
      QCOMPARE(row + ' ' + Shown(byList).join(u'|'), row + ' ' + Shown(byHand).join(u'|'));
    }
  }
  // Choosing a period whose count the field already holds still takes its
  // unit: 6 days, then 申请再审's 6 months.
  Paste(byList.count, QStringLiteral("6"));
  // Putting in a count by hand has taken the list back from item 20 to 自行填写.
  QCOMPARE(byList.periods->currentIndex(), 0);
  ChooseItem(byList.periods, 6);
  QCOMPARE(byList.units->currentIndex(), 1);
  // The start is still 31 January 2026 from the last round. 6 days would give 6 February, so 31
  // July proves that the unit was applied as well.
  QCOMPARE(byList.result->text(), Utf8("2026年7月31日"));
  QVERIFY(chosen.platform.messages.isEmpty());
  QVERIFY(typed.platform.messages.isEmpty());
}

// A chosen period holds only as long as its count and unit do. Changing either by hand must return
// the list to item 0 and clear the basis, without touching the other input.
void DatePagePeriodsTest::changingCountOrUnitLeavesThePeriod() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  page->PickStart(QDate(2026, 1, 31));

  ChooseItem(page->periods, 6);  // 申请再审 6个月
  page->ReplaceCount(QStringLiteral("7"));
  QCOMPARE(page->periods->currentIndex(), 0);
  QCOMPARE(page->basis->text(), QString());
  QCOMPARE(page->units->currentIndex(), 1);  // the unit stays
  QCOMPARE(page->result->text(), Utf8("2026年8月31日"));

  // Choosing the period again puts its 6 back over the typed 7. Switching to days then keeps that
  // 6 and gives 6 February.
  ChooseItem(page->periods, 6);
  ChooseItem(page->units, 0);
  QCOMPARE(page->periods->currentIndex(), 0);
  QCOMPARE(page->basis->text(), QString());
  QCOMPARE(page->countName->text(), Utf8("天数"));
  QCOMPARE(page->result->text(), Utf8("2026年2月6日"));

  // Back to the first item: the basis goes, the count and unit stay.
  ChooseItem(page->periods, 7);  // 申请执行 2年
  ChooseItem(page->periods, 0);
  QCOMPARE(page->basis->text(), QString());
  QCOMPARE(page->count->text(), QStringLiteral("2"));
  QCOMPARE(page->units->currentIndex(), 2);
  QVERIFY(program.platform.messages.isEmpty());
}

void DatePagePeriodsTest::basisLiesBesideTheCalendar() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  // The window is shown first, so that the positions read below are those of the laid-out page.
  QVERIFY(QTest::qWaitForWindowExposed(&page->form));
  // The longest basis, with its minimum.
  ChooseItem(page->periods, 13);
  const QRect basis = page->basis->geometry();
  QVERIFY2(page->panel->contentsRect().contains(basis),
           qPrintable(QStringLiteral("panel %1x%2").arg(page->panel->width()).arg(page->panel->height())));
  // Only direct children are taken, because their geometry is in the panel's coordinates, like
  // that of the basis. The basis itself, the help that is meant to cover it and hidden controls
  // are passed over.
  for (QWidget* control : page->panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control == page->basis || control == page->help || control->isHidden()) continue;
    QVERIFY2(!control->geometry().intersects(basis), qPrintable(control->objectName()));
  }
  // Each of its lines fits its width, condensed where need be.
  const QFontMetrics metrics(page->basis->font());
  for (const QString& line : page->basis->text().split(u'\n')) {
    QVERIFY2(metrics.horizontalAdvance(line) <= basis.width(), qPrintable(line));
  }
  // The help covers it.
  QVERIFY(page->help->geometry().contains(basis));
}

ZORVALIN_UI_TEST_MAIN(DatePagePeriodsTest)
#include "DatePagePeriodsTest.moc"
