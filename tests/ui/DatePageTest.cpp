// The date page (日期计算) on the real widgets: the start date set through its
// picker, the day count typed key by key, the message box and reset for a bad
// count, Enter, and the hover help.

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QScrollBar>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>

#include "tests/ui/DatePageControls.h"
#include "tests/ui/UiTestSupport.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

// The first line of the message box. The reason for the reset follows after a line break, so tests
// compare either this line alone or both together.
const char* const kResetMessage = "填写有误，系统恢复默认值";

// A copy of what the page shows at one moment. Tests take one before an action and compare it with
// another taken afterwards, so a change in any of the four values is noticed. The deadline line is
// not part of it.
struct Shown {
  QString dateText, weekday, marks;
  QDate selected;
  bool operator==(const Shown&) const = default;
};

// How QCOMPARE prints a result that differs.
char* toString(const Shown& shown) {
  // QCOMPARE finds this function through the type's namespace, so it must stay beside Shown. The
  // text that QTest::toString allocates is released by QCOMPARE. The brackets make empty marks and
  // the marks' trailing space visible.
  return QTest::toString(
      QStringLiteral("%1 %2 [%3] %4")
          .arg(shown.dateText, shown.weekday, shown.marks, shown.selected.toString(Qt::ISODate)));
}

// What the page shows for a result.
Shown ShownResult(const DatePageControls& page) {
  // The values fill the members by position, and the first three are all strings: swapping two
  // would still compile.
  return {page.result->text(), page.weekday->text(), page.marks->text(), page.calendar->selectedDate()};
}

}  // namespace

// Each slot starts a fresh program, so a test depends only on its own steps. The results are read
// from the widgets themselves, and the message boxes from the list the test platform keeps.
class DatePageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void startUpState();
  void computedDays_data();
  void computedDays();
  void digitsReplaceTheClickedPartOfTheStartDate_data();
  void digitsReplaceTheClickedPartOfTheStartDate();
  void marksFollowTheArrangements_data();
  void marksFollowTheArrangements();
  void eachKeystrokeComputes();
  void emptyingKeepsEveryResult();
  void startDateChangesNothingWhileTheCountIsEmpty();
  void startDateChangeRecomputes();
  void enterEmptiesTheCountAndKeepsTheResults();
  void signPutInFrontAfterwards();
  void badCountsResetToZero_data();
  void badCountsResetToZero();
  void signTypedIntoTheEmptiedField();
  void calendarShowsTheWholeMonth();
  void hoverShowsTheHelp();
  void helpTextLines();
  void helpShowsWholeOnThePage();
  void controlsKeepTheirPlaces_data();
  void controlsKeepTheirPlaces();
  void fontsAndColours_data();
  void fontsAndColours();
};

void DatePageTest::startUpState() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  const DatePageControls page(program.Form1());
  const QDate today = QDate::currentDate();
  // Both the picker and the calendar begin at today, although no result has been computed yet.
  QCOMPARE(page.start->date(), today);
  QCOMPARE(page.calendar->selectedDate(), today);
  QCOMPARE(page.count->text(), QStringLiteral("0"));
  // Start-up computes nothing: the first results come with the first change.
  QCOMPARE(page.result->text(), QString());
  QCOMPARE(page.weekday->text(), QString());
  QCOMPARE(page.marks->text(), QString());
  // The calendar and the result field only display: the start date and the count are the inputs.
  QVERIFY(!page.calendar->isEnabled());
  QVERIFY(page.result->isReadOnly());
  QVERIFY(!page.result->hasFrame());
  // The button stays hidden, as a change of count or start date computes by itself.
  QVERIFY(page.computeButton->isHidden());
  QVERIFY(page.help->isHidden());
  QCOMPARE(page.help->palette().color(QPalette::Base), kCream);
  QCOMPARE(page.tabs->tabText(page.tabs->indexOf(page.sheet)), Utf8("日期计算"));
  QCOMPARE(page.helpButton->text(), Utf8("显示说明"));
  QCOMPARE(page.startName->text(), Utf8("起算日"));
  QCOMPARE(page.countName->text(), Utf8("天数"));
  QVERIFY(program.platform.messages.isEmpty());
}

// The start day itself is not counted, so a count of n gives the nth day after it. The marks end
// with a space, which is part of the expected text.
void DatePageTest::computedDays_data() {
  QTest::addColumn<QDate>("start");
  QTest::addColumn<QString>("days");
  QTest::addColumn<QString>("dateText");
  QTest::addColumn<QString>("weekday");
  QTest::addColumn<QString>("marks");
  QTest::addColumn<QDate>("selected");

  QTest::newRow("2007-10-01 plus 5, National Day on a Saturday")
      << QDate(2007, 10, 1) << "5" << Utf8("2007年10月6日") << Utf8("星期六") << Utf8("假日 国庆节 ")
      << QDate(2007, 10, 6);
  QTest::newRow("0 days gives the start day") << QDate(2007, 10, 1) << "0" << Utf8("2007年10月1日")
                                              << Utf8("星期一") << Utf8("假日 国庆节 ") << QDate(2007, 10, 1);
  // 30 days reach 31 January, 29 more 29 February and 31 more 31 March; the remaining 3 give 3
  // April. Without the leap day the result would be 4 April.
  QTest::newRow("93 days across a leap February") << QDate(2024, 1, 1) << "93" << Utf8("2024年4月3日")
                                                  << Utf8("星期三") << QString() << QDate(2024, 4, 3);
  QTest::newRow("-1 gives a Sunday made a working day")
      << QDate(2007, 10, 1) << "-1" << Utf8("2007年9月30日") << Utf8("星期日") << Utf8("调休上班 ")
      << QDate(2007, 9, 30);
  QTest::newRow("Labour Day") << QDate(2008, 4, 30) << "1" << Utf8("2008年5月1日") << Utf8("星期四")
                              << Utf8("假日 劳动节 ") << QDate(2008, 5, 1);
  QTest::newRow("Qingming on a Saturday") << QDate(2009, 4, 3) << "1" << Utf8("2009年4月4日")
                                          << Utf8("星期六") << Utf8("假日 清明节 ") << QDate(2009, 4, 4);
  // Two festivals on one day share a single 假日 mark, joined by 、.
  QTest::newRow("Mid-Autumn 2009 inside the National Day week")
      << QDate(2009, 10, 2) << "1" << Utf8("2009年10月3日") << Utf8("星期六") << Utf8("假日 国庆节、中秋节 ")
      << QDate(2009, 10, 3);
  QTest::newRow("Mid-Autumn 2016 on 15 September")
      << QDate(2016, 9, 14) << "1" << Utf8("2016年9月15日") << Utf8("星期四") << Utf8("假日 中秋节 ")
      << QDate(2016, 9, 15);
  // The festival falls on the 15th day of the eighth lunar month. This row makes sure that the
  // numbers 8 and 15 are not taken for a date of the solar calendar.
  QTest::newRow("15 August 2016 is no festival") << QDate(2016, 8, 14) << "1" << Utf8("2016年8月15日")
                                                 << Utf8("星期一") << QString() << QDate(2016, 8, 15);
  // This row and the next land exactly on the calendar's two ends, which must still be accepted.
  // One day further is refused in badCountsResetToZero.
  QTest::newRow("last day the calendar shows") << QDate(9999, 12, 30) << "1" << Utf8("9999年12月31日")
                                               << Utf8("星期五") << QString() << QDate(9999, 12, 31);
  QTest::newRow("first day the calendar shows") << QDate(1601, 1, 2) << "-1" << Utf8("1601年1月1日")
                                                << Utf8("星期一") << QString() << QDate(1601, 1, 1);
}

void DatePageTest::computedDays() {
  QFETCH(QDate, start);
  QFETCH(QString, days);
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);

  page->Compute(start, days);

  // A good count must stay as entered; a reset would leave "0" here.
  QCOMPARE(page->count->text(), days);
  const Shown shown = ShownResult(*page);
  QTEST(shown.dateText, "dateText");
  QTEST(shown.weekday, "weekday");
  QTEST(shown.marks, "marks");
  QTEST(shown.selected, "selected");
  // The calendar turns to the result's month.
  QCOMPARE(page->calendar->yearShown(), shown.selected.year());
  QCOMPARE(page->calendar->monthShown(), shown.selected.month());
  QVERIFY(program.platform.messages.isEmpty());
  QVERIFY(program.platform.errors.isEmpty());
}

void DatePageTest::digitsReplaceTheClickedPartOfTheStartDate_data() {
  // Counted from 0, positions 2, 6 and 9 lie inside the year, the month and the day, not on a
  // hyphen, so each click picks one part.
  QTest::addColumn<int>("position");  // of the character clicked in "2026-03-05"
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QDate>("date");
  QTest::newRow("year") << 2 << "2027" << QDate(2027, 3, 5);
  QTest::newRow("month") << 6 << "12" << QDate(2026, 12, 5);
  QTest::newRow("day") << 9 << "28" << QDate(2026, 3, 28);
}

void DatePageTest::digitsReplaceTheClickedPartOfTheStartDate() {
  QFETCH(int, position);
  QFETCH(QString, typed);
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  QDateEdit* picker = page->start;
  page->PickStart(QDate(2026, 3, 5));
  // The picker's text is an inner line edit. The click has to go to that edit to place the cursor,
  // whereas the keys go to the picker, which handles the parts of the date.
  auto* text = picker->findChild<QLineEdit*>();
  QVERIFY(text != nullptr);
  // The middle of the character, after the edit's frame and margin.
  const QFontMetrics metrics = text->fontMetrics();
  // For position 6 this is the width of "2026-0" plus half the width of "3". The offset is
  // measured with the edit's own font, so it holds for whatever face is in use.
  const int x = 3 + text->textMargins().left() + metrics.horizontalAdvance(text->text().left(position)) +
                metrics.horizontalAdvance(text->text().at(position)) / 2;
  QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(x, text->height() / 2));
  QTest::keyClicks(picker, typed);
  // The digits must replace the clicked part and leave the other two: "12" typed on the month
  // turns 5 March into 5 December.
  QTEST(picker->date(), "date");
}

void DatePageTest::marksFollowTheArrangements_data() {
  QTest::addColumn<QDate>("day");
  QTest::addColumn<QString>("marks");
  QTest::addColumn<bool>("red");
  QTest::addColumn<QString>("line");
  // A Saturday worked by arrangement carries a mark, but not in red: red is kept for days off and
  // festivals.
  QTest::newRow("Saturday made a working day")
      << QDate(2023, 10, 7) << Utf8("调休上班 ") << false << Utf8("届满日为调休上班日，无需顺延");
  QTest::newRow("first day of the Spring Festival") << QDate(2026, 2, 17) << Utf8("假日 春节 ") << true
                                                    << Utf8("届满日逢春节假期，顺延至2026年2月24日 星期二");
  // The holiday of 2020 was extended, so the Monday after it is an ordinary working day with no
  // mark at all.
  QTest::newRow("Monday after the extended break of 2020")
      << QDate(2020, 2, 3) << QString() << false << Utf8("届满日为工作日，无需顺延");
  // For a year without recorded arrangements the festival's name appears without 假日, since it is
  // not known whether the day is off. The deadline line then judges by weekends alone and says so.
  QTest::newRow("year not recorded: the fixed marks, red")
      << QDate(2028, 10, 2) << Utf8("国庆节 ") << true
      << Utf8("届满日为工作日，无需顺延（2028年节假日安排未收录，仅按周末计）");
}

// The marks and their colour never contradict the deadline line beside them.
void DatePageTest::marksFollowTheArrangements() {
  QFETCH(QDate, day);
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  // A count of 0 makes the result the day itself, so the row's day can be checked directly.
  page->Compute(day, QStringLiteral("0"));

  QTEST(page->marks->text(), "marks");
  QFETCH(bool, red);
  QCOMPARE(TextColour(page->marks), red ? kRed : kBlack);
  QTEST(page->line->text(), "line");
}

// The page computes after each key, with no need for Enter or a button. The first digit therefore
// already shows a full result, which the second one replaces.
void DatePageTest::eachKeystrokeComputes() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  page->PickStart(QDate(2007, 10, 1));
  page->EmptyCount();

  TypeKeys(page->count, QStringLiteral("1"));
  QCOMPARE(page->result->text(), Utf8("2007年10月2日"));
  QCOMPARE(page->weekday->text(), Utf8("星期二"));
  QCOMPARE(page->marks->text(), Utf8("假日 国庆节 "));
  QCOMPARE(page->calendar->selectedDate(), QDate(2007, 10, 2));

  TypeKeys(page->count, QStringLiteral("5"));
  QCOMPARE(page->count->text(), QStringLiteral("15"));
  // The count is read anew as 15 from the start date, giving 16 October. Adding to the previous
  // result would give another day. The holiday mark of the first result has to go as well.
  QCOMPARE(page->result->text(), Utf8("2007年10月16日"));
  QCOMPARE(page->weekday->text(), Utf8("星期二"));
  QCOMPARE(page->marks->text(), QString());
  QCOMPARE(page->calendar->selectedDate(), QDate(2007, 10, 16));
  QVERIFY(program.platform.messages.isEmpty());
}

// An empty field counts as "nothing entered yet", not as a bad count: no message appears and the
// last result stays.
void DatePageTest::emptyingKeepsEveryResult() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  page->PickStart(QDate(2007, 10, 1));
  page->EmptyCount();
  TypeKeys(page->count, QStringLiteral("15"));
  QTest::keyClick(page->count, Qt::Key_Backspace);  // "1": 2 October, a holiday mark
  const Shown before = ShownResult(*page);
  // Makes sure that there is a mark to lose. With empty marks, the comparison below could not tell
  // keeping them from clearing them.
  QCOMPARE(before.marks, Utf8("假日 国庆节 "));

  QTest::keyClick(page->count, Qt::Key_Backspace);

  QCOMPARE(page->count->text(), QString());
  QCOMPARE(ShownResult(*page), before);
  QVERIFY(program.platform.messages.isEmpty());
}

void DatePageTest::startDateChangesNothingWhileTheCountIsEmpty() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  page->PickStart(QDate(2007, 10, 1));
  page->EmptyCount();
  TypeKeys(page->count, QStringLiteral("5"));
  // The result for 5 days stays on the page while the field is empty; it is what must survive the
  // new start date.
  page->EmptyCount();
  const Shown before = ShownResult(*page);

  page->PickStart(QDate(2016, 9, 14));

  QCOMPARE(page->start->date(), QDate(2016, 9, 14));
  QCOMPARE(before.dateText, Utf8("2007年10月6日"));
  // The page still shows 6 October 2007, although the picker now stands at 14 September 2016. Only
  // the next count brings the two together again.
  QCOMPARE(ShownResult(*page), before);
  QVERIFY(program.platform.messages.isEmpty());
}

void DatePageTest::startDateChangeRecomputes() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  // "0" stands in the count from the start: the first pick shows that day.
  page->PickStart(QDate(2016, 9, 15));
  QCOMPARE(page->result->text(), Utf8("2016年9月15日"));
  QCOMPARE(page->marks->text(), Utf8("假日 中秋节 "));

  page->EmptyCount();
  TypeKeys(page->count, QStringLiteral("5"));
  // Here the count stays at 5 and only the start date changes, which must be enough to compute 1
  // October plus 5.
  page->PickStart(QDate(2007, 10, 1));
  QCOMPARE(page->result->text(), Utf8("2007年10月6日"));
  QCOMPARE(page->marks->text(), Utf8("假日 国庆节 "));
  QCOMPARE(page->calendar->selectedDate(), QDate(2007, 10, 6));
}

void DatePageTest::enterEmptiesTheCountAndKeepsTheResults() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  page->PickStart(QDate(2007, 10, 1));
  // The field gets the focus before Enter, so that the check below is about Enter leaving it
  // there.
  page->count->setFocus();
  page->EmptyCount();
  TypeKeys(page->count, QStringLiteral("5"));
  const Shown before = ShownResult(*page);

  QTest::keyClick(page->count, Qt::Key_Return);

  QCOMPARE(page->count->text(), QString());
  QCOMPARE(before.marks, Utf8("假日 国庆节 "));
  QCOMPARE(ShownResult(*page), before);
  // Focus may arrive only once pending events have run, so the check is repeated for a while
  // before it fails.
  QTRY_VERIFY(page->count->hasFocus());
  QVERIFY(program.platform.messages.isEmpty());

  // The emptied field takes a new count as usual.
  TypeKeys(page->count, QStringLiteral("1"));
  QCOMPARE(page->result->text(), Utf8("2007年10月2日"));
}

// A negative count is entered by typing the digits first and the sign afterwards. A sign typed
// into the empty field would be refused at once, as signTypedIntoTheEmptiedField shows.
void DatePageTest::signPutInFrontAfterwards() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  page->PickStart(QDate(2007, 10, 1));
  page->EmptyCount();
  TypeKeys(page->count, QStringLiteral("5"));
  QCOMPARE(page->result->text(), Utf8("2007年10月6日"));

  QTest::keyClick(page->count, Qt::Key_Home);
  TypeKeys(page->count, QStringLiteral("-"));

  // The field goes from "5" straight to "-5", without passing through a lone "-". Five days before
  // 1 October is 26 September.
  QCOMPARE(page->count->text(), QStringLiteral("-5"));
  QCOMPARE(page->result->text(), Utf8("2007年9月26日"));
  QCOMPARE(page->weekday->text(), Utf8("星期三"));
  QCOMPARE(page->marks->text(), QString());
  QCOMPARE(page->calendar->selectedDate(), QDate(2007, 9, 26));
  QVERIFY(program.platform.messages.isEmpty());
}

// The last three columns hold what the page shows after the reset, which is the start day with a
// count of 0. They differ from the common values only in the rows that start at an end of the
// calendar.
void DatePageTest::badCountsResetToZero_data() {
  QTest::addColumn<QDate>("start");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("startText");
  QTest::addColumn<QString>("startWeekday");
  QTest::addColumn<QString>("startMarks");

  const QDate october1(2007, 10, 1);
  const QString october1Text = Utf8("2007年10月1日");
  const QString monday = Utf8("星期一");
  const QString nationalDay = Utf8("假日 国庆节 ");
  QTest::newRow("minus alone") << october1 << "-" << october1Text << monday << nationalDay;
  QTest::newRow("plus alone") << october1 << "+" << october1Text << monday << nationalDay;
  QTest::newRow("letters") << october1 << "abc" << october1Text << monday << nationalDay;
  QTest::newRow("digits then a letter") << october1 << "5a" << october1Text << monday << nationalDay;
  QTest::newRow("decimal point") << october1 << "1.5" << october1Text << monday << nationalDay;
  // Spaces are not trimmed: "5 " is refused although it contains a usable number.
  QTest::newRow("trailing space") << october1 << "5 " << october1Text << monday << nationalDay;
  QTest::newRow("chinese numeral") << october1 << Utf8("五") << october1Text << monday << nationalDay;
  // This count and the next are valid 32-bit integers, so they are refused for the day they lead
  // to. One step further, in the rows after them, the count itself is at fault and the message
  // gives the other reason.
  QTest::newRow("largest 32-bit count, beyond the calendar")
      << october1 << "2147483647" << october1Text << monday << nationalDay;
  QTest::newRow("smallest 32-bit count, before the calendar")
      << october1 << "-2147483648" << october1Text << monday << nationalDay;
  QTest::newRow("one beyond 32 bits") << october1 << "2147483648" << october1Text << monday << nationalDay;
  QTest::newRow("one below 32 bits") << october1 << "-2147483649" << october1Text << monday << nationalDay;
  // Too long even for the 64-bit conversion used below, so the conversion itself fails, not the
  // range check after it.
  QTest::newRow("far beyond 64 bits")
      << october1 << "99999999999999999999" << october1Text << monday << nationalDay;
  QTest::newRow("one day past 9999-12-31")
      << QDate(9999, 12, 31) << "1" << Utf8("9999年12月31日") << Utf8("星期五") << QString();
  QTest::newRow("one day before 1601-01-01")
      << QDate(1601, 1, 1) << "-1" << Utf8("1601年1月1日") << monday << QString();
  // An ordinary number that parses without trouble, but it reaches more than 2,700 years back, far
  // before 1601.
  QTest::newRow("a million days before 2007")
      << october1 << "-1000000" << october1Text << monday << nationalDay;
}

void DatePageTest::badCountsResetToZero() {
  QFETCH(QDate, start);
  QFETCH(QString, pasted);
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  // A result for another day stands on the page before the bad count.
  page->PickStart(QDate(2016, 9, 14));
  page->EmptyCount();
  TypeKeys(page->count, QStringLiteral("1"));
  QCOMPARE(page->marks->text(), Utf8("假日 中秋节 "));
  page->EmptyCount();
  page->PickStart(start);  // nothing is computed while the count is empty
  QVERIFY(program.platform.messages.isEmpty());

  Paste(page->count, pasted);

  // The box says what was wrong: a count that is no 32-bit integer, or a
  // day the calendar does not reach.
  const bool integer = QRegularExpression(QStringLiteral("^-?[0-9]+$")).match(pasted).hasMatch();
  bool parsed = false;
  const qlonglong value = pasted.toLongLong(&parsed);
  const bool inRange = integer && parsed && value >= -2147483648LL && value <= 2147483647LL;
  const QString reason = inRange ? Utf8("推算的日期不在1601年1月1日至9999年12月31日之间")
                                 : Utf8("“") + pasted + Utf8("”不是-2147483648至2147483647之间的整数");
  // The whole list is compared, so a second message caused by setting the count back to "0" would
  // fail the test too.
  QCOMPARE(program.platform.messages, QStringList{Utf8(kResetMessage) + u'\n' + reason});
  QCOMPARE(page->count->text(), QStringLiteral("0"));
  // The nested run with 0 days shows the start day itself.
  const Shown shown = ShownResult(*page);
  QTEST(shown.dateText, "startText");
  QTEST(shown.weekday, "startWeekday");
  QTEST(shown.marks, "startMarks");
  QCOMPARE(shown.selected, start);
  QVERIFY(program.platform.errors.isEmpty());
}

void DatePageTest::signTypedIntoTheEmptiedField() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  page->PickStart(QDate(2007, 10, 1));
  page->EmptyCount();
  TypeKeys(page->count, QStringLiteral("5"));
  QTest::keyClick(page->count, Qt::Key_Backspace);

  // A lone sign is no number, and the page computes on each key, so it is refused before a digit
  // can follow.
  TypeKeys(page->count, QStringLiteral("-"));

  QCOMPARE(program.platform.messages.size(), 1);
  QCOMPARE(program.platform.messages[0].section(u'\n', 0, 0), Utf8(kResetMessage));
  QCOMPARE(page->count->text(), QStringLiteral("0"));
  QCOMPARE(page->result->text(), Utf8("2007年10月1日"));
  QCOMPARE(page->weekday->text(), Utf8("星期一"));
  QCOMPARE(page->marks->text(), Utf8("假日 国庆节 "));
  QCOMPARE(page->calendar->selectedDate(), QDate(2007, 10, 1));

  // The next digit follows the "0"; the count is then a plain number again.
  TypeKeys(page->count, QStringLiteral("5"));
  // The reset leaves the cursor behind the "0", so the next digit gives "05". The leading zero
  // does no harm: it is read as 5, and the number of messages stays at one.
  QCOMPARE(page->count->text(), QStringLiteral("05"));
  QCOMPARE(page->result->text(), Utf8("2007年10月6日"));
  QCOMPARE(program.platform.messages.size(), 1);
}

void DatePageTest::calendarShowsTheWholeMonth() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  page->PickStart(QDate(2007, 10, 1));
  // Row heights and positions mean something only once the window has been laid out.
  QVERIFY(QTest::qWaitForWindowExposed(&page->form));
  QCOMPARE(page->calendar->locale().language(), QLocale::Chinese);
  QCOMPARE(page->calendar->locale().territory(), QLocale::China);
  QCOMPARE(page->start->calendarWidget()->locale().language(), QLocale::Chinese);
  // The weekday row and six weeks, each whole inside the calendar.
  auto* days = page->calendar->findChild<QTableView*>();
  QVERIFY(days != nullptr);
  QCOMPARE(days->model()->rowCount(), 7);
  for (int row = 0; row < 7; ++row) {
    // The lower limit catches rows that fit only because they have been squashed.
    QVERIFY2(days->rowHeight(row) >= 12, qPrintable(QString::number(row)));
    // The bottom edge of each row must lie within the visible part of the table. If it fails, the
    // message gives the row's number, with 0 for the weekday names.
    QVERIFY2(days->rowViewportPosition(row) + days->rowHeight(row) <= days->viewport()->height(),
             qPrintable(QString::number(row)));
  }
  // A table that shows all its rows could still stick out of the calendar and be cut off there, so
  // its lower edge is also measured in the calendar's coordinates.
  QVERIFY(days->mapTo(page->calendar, QPoint(0, days->viewport()->height())).y() <= page->calendar->height());
}

void DatePageTest::hoverShowsTheHelp() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  QVERIFY(!page->help->isVisible());
  // The second round shows that leaving the button puts everything back, so that the help can be
  // opened again.
  for (int round = 0; round < 2; ++round) {
    // The events are sent straight to the button, so the test does not depend on where the real
    // mouse pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(page->helpButton, &enter);
    QVERIFY(page->help->isVisible());
    // The help covers the results but not the two inputs.
    QVERIFY(page->help->geometry().contains(page->calendar->geometry()));
    // The count must stay uncovered, so that it can be read while the help is open.
    QVERIFY(!page->help->geometry().intersects(page->count->geometry()));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(page->helpButton, &leave);
    QVERIFY(!page->help->isVisible());
  }
}

void DatePageTest::helpTextLines() {
  ProgramUnderTest program;
  QVERIFY(program.Start());
  const QStringList expected = {
      Utf8("             [日期计算简易说明]"),
      Utf8("常用计算："),
      Utf8("1、一般公告开庭日。"),
      Utf8("     30日（公告期）+30日（举证期限）+3（第三日）=63日;"),
      Utf8("2、一般民事判决上诉期限内最后一日。"),
      Utf8("     15日（上诉期）=15日;"),
      Utf8("3、一般民事判决书生效日首日。"),
      Utf8("     15日(上诉期)+1日（期满后首日）=16日。"),
      QString(),
      Utf8("用户可以根据自己需要操作。"),
      Utf8("计算方法：从起算日的第二日起计算，如起算日为2007-10-1，加5日，"),
      Utf8("结果为2007-10-6。按月、年计算的，到期月的对应日为最后一日，"),
      Utf8("无对应日的为该月末日，如2026-1-31加1个月为2026-2-28。"),
      QString(),
      QString(),
  };
  // The document belongs to the memo in the running program, so the pointer stays good after the
  // temporary DatePageControls is gone.
  const QTextDocument* help = DatePageControls(program.Form1()).help->document();
  QCOMPARE(help->blockCount(), 15);
  QStringList lines;
  // Each line of the help is one block of the document. The empty blocks count too, including the
  // two at the end, which make up the 15.
  for (QTextBlock block = help->begin(); block.isValid(); block = block.next()) {
    lines.append(block.text());
  }
  QCOMPARE(lines, expected);
  // The title is set off by exactly 13 spaces. They are hard to count by eye in the list above, so
  // their number is checked separately.
  QVERIFY(lines[0].startsWith(QString(13, u' ') + u'['));
}

void DatePageTest::helpShowsWholeOnThePage() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  QVERIFY(QTest::qWaitForWindowExposed(&page->form));
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QCoreApplication::sendEvent(page->helpButton, &enter);
  QTextEdit* memo = page->help;
  QVERIFY(memo->isVisible());

  // The part of the memo's text area that lies on the page: the memo reaches
  // below the page's bottom edge.
  const QPoint textOrigin = memo->viewport()->mapTo(page->panel, QPoint(0, 0));
  // Text that lies in the memo but below the panel would not be seen, so the lines are measured
  // against the part both have in common.
  const QRect onPage = QRect(textOrigin, memo->viewport()->size()).intersected(page->panel->contentsRect());
  // Makes sure the memo really is cut off by the page. Otherwise the checks below would say
  // nothing about the visible part.
  QVERIFY(onPage.height() < memo->viewport()->height());
  const QFontMetrics metrics(memo->font());
  const QAbstractTextDocumentLayout* layout = memo->document()->documentLayout();
  QList<qreal> tops;
  for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
    // The layout gives each block in the document's coordinates. Moving it by the origin of the
    // text area puts it in the panel's coordinates, the same as onPage.
    const QRectF box = layout->blockBoundingRect(block).translated(textOrigin);
    tops.append(box.top());
    QCOMPARE(block.layout()->lineCount(), 1);  // no line wraps
    QVERIFY2(box.left() + metrics.horizontalAdvance(block.text()) <= onPage.right(),
             qPrintable(QString::number(tops.size())));
  }
  QCOMPARE(tops.size(), 15);
  QVERIFY(tops.front() >= onPage.top());
  for (int line = 1; line < tops.size(); ++line) {
    // Lines clear of each other: each is taller than the face.
    QVERIFY2(tops[line] - tops[line - 1] > memo->font().pixelSize(), qPrintable(QString::number(line + 1)));
  }
  // The last line's lower edge is taken as its top plus the distance from the line before it: tops
  // at 200 and 214 would give 228.
  const qreal lastBottom = tops.back() + (tops.back() - tops[tops.size() - 2]);
  // QRect::bottom() is the last row of pixels inside the rectangle, so the edge itself lies one
  // further down.
  QVERIFY2(lastBottom <= onPage.bottom() + 1,
           qPrintable(
               QStringLiteral("last line ends at %1, the page at %2").arg(lastBottom).arg(onPage.bottom())));
  // A scroll bar would cover part of the text and would mean that the memo holds more than it can
  // show.
  QVERIFY(!memo->verticalScrollBar()->isVisible());
  QVERIFY(!memo->horizontalScrollBar()->isVisible());
}

// Places are x, y, width and height within the panel. They depend on one another, so moving one
// control may mean changing several rows.
void DatePageTest::controlsKeepTheirPlaces_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("place");
  QTest::newRow("Bevel3") << "Bevel3" << QRect(12, 2, 349, 53);
  // Two rows in the frame: the start date and the period, then the common periods.
  QTest::newRow("Label3") << "Label3" << QRect(29, 8, 45, 15);
  QTest::newRow("DateTimePicker1") << "DateTimePicker1" << QRect(80, 5, 120, 21);
  QTest::newRow("Label5") << "Label5" << QRect(208, 8, 30, 15);
  QTest::newRow("Edit2") << "Edit2" << QRect(242, 5, 56, 21);
  QTest::newRow("ComboBoxUnit") << "ComboBoxUnit" << QRect(302, 5, 54, 21);
  // The two rows of inputs share their edges: the picker and the list of periods both begin at 80,
  // and the unit list (302 + 54) and the list of periods (80 + 276) both end at 356.
  QTest::newRow("LabelPeriod") << "LabelPeriod" << QRect(17, 32, 60, 15);
  QTest::newRow("ComboBoxPeriod") << "ComboBoxPeriod" << QRect(80, 29, 276, 21);
  // Beside the month calendar, as high as it.
  QTest::newRow("LabelBasis") << "LabelBasis" << QRect(401, 98, 79, 150);
  QTest::newRow("SpeedButton2") << "SpeedButton2" << QRect(367, 5, 76, 50);
  QTest::newRow("SpeedButton1") << "SpeedButton1" << QRect(440, 33, 52, 22);
  QTest::newRow("Edit5") << "Edit5" << QRect(79, 74, 122, 18);
  // As wide as its picture (50 px), clear of the calendar beside it.
  QTest::newRow("Image6") << "Image6" << QRect(37, 98, 50, 152);
  QTest::newRow("GGdate") << "GGdate" << QRect(89, 98, 309, 154);
  // The memo begins at 56, just under the frame that ends at 55, which leaves the inputs in view.
  // It covers the calendar and the basis and runs on past the panel's lower edge.
  QTest::newRow("Memo2") << "Memo2" << QRect(0, 56, 492, 233);
}

void DatePageTest::controlsKeepTheirPlaces() {
  QFETCH(QString, name);
  QFETCH(QRect, place);
  ProgramUnderTest program;
  QVERIFY(program.Start());
  const DatePageControls page(program.Form1());
  auto* control = page.panel->findChild<QWidget*>(name);
  QVERIFY2(control != nullptr, qPrintable(name));
  // The geometry is relative to the parent, while findChild also searches deeper levels. The place
  // is therefore comparable only if the panel is the direct parent.
  QCOMPARE(control->parentWidget(), page.panel);
  QCOMPARE(control->geometry(), place);
}

// The font family is the same for all rows and is checked in the test itself, so the columns hold
// only what differs.
void DatePageTest::fontsAndColours_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("pixelSize");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<QColor>("colour");
  QTest::newRow("Label3") << "Label3" << 15 << false << QColor(0, 0, 0);
  QTest::newRow("Label5") << "Label5" << 15 << false << QColor(0, 0, 0);
  QTest::newRow("LabelPeriod") << "LabelPeriod" << 15 << false << QColor(0, 0, 0);
  QTest::newRow("ComboBoxUnit") << "ComboBoxUnit" << 13 << false << QColor(0, 0, 0);
  QTest::newRow("ComboBoxPeriod") << "ComboBoxPeriod" << 13 << false << QColor(0, 0, 0);
  QTest::newRow("LabelBasis") << "LabelBasis" << 13 << false << QColor(0, 0, 0);
  QTest::newRow("SpeedButton2") << "SpeedButton2" << 15 << false << QColor(0, 0, 0);
  QTest::newRow("SpeedButton1") << "SpeedButton1" << 15 << false << QColor(0, 0, 0x80);
  QTest::newRow("Edit5") << "Edit5" << 15 << true << QColor(0, 0, 0);
  QTest::newRow("Label13") << "Label13" << 13 << true << QColor(0x80, 0, 0);
  QTest::newRow("Label14") << "Label14" << 19 << true << QColor(0xFF, 0, 0);
  // Two pixels below the design's 15, so that the help's fifteen lines fit
  // the page with the stand-in faces.
  QTest::newRow("Memo2") << "Memo2" << 13 << false << QColor(0, 0, 0);
}

void DatePageTest::fontsAndColours() {
  QFETCH(QString, name);
  QFETCH(int, pixelSize);
  QFETCH(bool, bold);
  QFETCH(QColor, colour);
  ProgramUnderTest program;
  QVERIFY(program.Start());
  auto* control = DatePageControls(program.Form1()).panel->findChild<QWidget*>(name);
  QVERIFY2(control != nullptr, qPrintable(name));
  // family() returns the name that was asked for, not the face the system found for it, so this
  // also holds on a machine without that font.
  QCOMPARE(control->font().family(), Utf8("宋体"));
  QCOMPARE(control->font().pixelSize(), pixelSize);
  QCOMPARE(control->font().bold(), bold);
  QCOMPARE(TextColour(control), colour);
}

ZORVALIN_UI_TEST_MAIN(DatePageTest)
#include "DatePageTest.moc"
