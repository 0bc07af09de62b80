// The official holidays on the date page, on the real widgets: the deadline
// line under the month calendar for real days, its emptying on the reset
// path, a user's file that adds a year, the calendar's colours for a Spring
// Festival month, where the line lies, and the telling of a bad file.
// Controls are found by name, as a user's tools see them.

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTextCharFormat>

#include "dates/HolidayCalendar.h"
#include "tests/ui/DatePageControls.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/HolidayCalendarFormat.h"
#include "ui/TextBridge.h"

using namespace zorvalin;
using namespace zorvalin::test;

namespace {

const char* const kResetMessage = "填写有误，系统恢复默认值";

// The page's own cell of a day of the month it shows: the text and the
// brushes the calendar draws it with.
struct Cell {
  QColor text, background;
};

std::optional<Cell> CellOf(const QCalendarWidget& calendar, int day) {
  const auto* view = calendar.findChild<QTableView*>();
  if (view == nullptr) return std::nullopt;
  const QAbstractItemModel& model = *view->model();
  // Row 0 is the weekday row; a day of the shown month appears once, the
  // first match from the second week on or in the first week below 8.
  for (int row = 1; row < model.rowCount(); ++row) {
    for (int column = 0; column < model.columnCount(); ++column) {
      const QModelIndex index = model.index(row, column);
      if (model.data(index).toInt() != day) continue;
      if ((row == 1 && day > 7) || (row >= 5 && day < 15)) continue;  // a neighbouring month's
      return Cell{model.data(index, Qt::ForegroundRole).value<QBrush>().color(),
                  model.data(index, Qt::BackgroundRole).value<QBrush>().color()};
    }
  }
  return std::nullopt;
}

// A holiday file in a temporary folder, as a user drops one in.
QString WriteFile(const QTemporaryDir& folder, const char* utf8) {
  const QString path = folder.filePath(QStringLiteral("holidays-cn.csv"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(utf8);
  return path;
}

// A file's path as the program's loaders take it: made from UTF-16, which both platforms' paths
// take whole (a path made from 8-bit text is read in the Windows code page there).
std::filesystem::path PathOf(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

LoadedHolidays LoadWithFile(const QString& path) { return LoadHolidays({PathOf(path)}); }

}  // namespace

class DatePageHolidaysTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void lineOfTheResultDay_data();
  void lineOfTheResultDay();
  void lineFollowsEveryKeystroke();
  void resetPathEmptiesTheLineWithTheMarks();
  void userFileAddingAYearChangesTheLine();
  void badUserFileIsToldOnceAndIgnored();
  void aPathBeyondCodePage936IsNamedWhole();
  void everyBadFileInOneMessage();
  void calendarShowsTheSpringFestival();
  void calendarFormatsFollowTheShownMonth();
  void lineLiesInTheFreeStripUnderTheHelp();
  void lineLooksAsDesigned();
  void longLineIsCondensedNotCut();
};

void DatePageHolidaysTest::lineOfTheResultDay_data() {
  QTest::addColumn<QDate>("start");
  QTest::addColumn<QString>("days");
  QTest::addColumn<QString>("resultText");
  QTest::addColumn<QString>("line");

  QTest::newRow("National Day 2026") << QDate(2026, 9, 16) << "15" << Utf8("2026年10月1日")
                                     << Utf8("届满日逢国庆节假期，顺延至2026年10月8日 星期四");
  QTest::newRow("Spring Festival Sunday") << QDate(2026, 1, 31) << "15" << Utf8("2026年2月15日")
                                          << Utf8("届满日逢春节假期，顺延至2026年2月24日 星期二");
  QTest::newRow("Saturday made a working day")
      << QDate(2026, 1, 30) << "15" << Utf8("2026年2月14日") << Utf8("届满日为调休上班日，无需顺延");
  QTest::newRow("break ending on a working Sunday") << QDate(2027, 1, 21) << "15" << Utf8("2027年2月5日")
                                                    << Utf8("届满日逢春节假期，顺延至2027年2月14日 星期日");
  QTest::newRow("ordinary Saturday") << QDate(2026, 12, 4) << "15" << Utf8("2026年12月19日")
                                     << Utf8("届满日逢周末，顺延至2026年12月21日 星期一");
  QTest::newRow("year not recorded")
      << QDate(2027, 12, 17) << "15" << Utf8("2028年1月1日")
      << Utf8("届满日逢周末，顺延至2028年1月3日 星期一（2028年节假日安排未收录，仅按周末计）");
  QTest::newRow("working day") << QDate(2026, 12, 2) << "15" << Utf8("2026年12月17日")
                               << Utf8("届满日为工作日，无需顺延");
  QTest::newRow("0 days, the start day itself")
      << QDate(2023, 10, 7) << "0" << Utf8("2023年10月7日") << Utf8("届满日为调休上班日，无需顺延");
}

void DatePageHolidaysTest::lineOfTheResultDay() {
  QFETCH(QDate, start);
  QFETCH(QString, days);
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  QCOMPARE(page->line->text(), QString());

  page->Compute(start, days);

  QTEST(page->result->text(), "resultText");
  QFETCH(QString, line);
  QCOMPARE(FromQString(page->line->text()), FromQString(line));  // byte for byte
  QCOMPARE(page->line->text(), line);
  QVERIFY(program.platform.messages.isEmpty());
  QVERIFY(program.platform.errors.isEmpty());
}

void DatePageHolidaysTest::lineFollowsEveryKeystroke() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  page->Compute(QDate(2026, 2, 13), QStringLiteral("1"));  // the working Saturday
  QCOMPARE(page->line->text(), Utf8("届满日为调休上班日，无需顺延"));

  TypeKeys(page->count, QStringLiteral("0"));  // 10 days: 23 February, inside the break
  QCOMPARE(page->line->text(), Utf8("届满日逢春节假期，顺延至2026年2月24日 星期二"));

  // Emptying the count keeps every result, the line with them.
  page->EmptyCount();
  QCOMPARE(page->line->text(), Utf8("届满日逢春节假期，顺延至2026年2月24日 星期二"));
  page->PickStart(QDate(2026, 12, 2));
  QCOMPARE(page->line->text(), Utf8("届满日逢春节假期，顺延至2026年2月24日 星期二"));

  // A new start day with a count recomputes.
  TypeKeys(page->count, QStringLiteral("15"));
  QCOMPARE(page->line->text(), Utf8("届满日为工作日，无需顺延"));
}

void DatePageHolidaysTest::resetPathEmptiesTheLineWithTheMarks() {
  ModalPlatform platform;  // the box runs a loop of its own, as the program's does
  ProgramUnderTest program(platform);
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  page->Compute(QDate(2026, 2, 1), QStringLiteral("14"));
  QCOMPARE(page->line->text(), Utf8("届满日逢春节假期，顺延至2026年2月24日 星期二"));
  QStringList whileTold;
  platform.whileOpen.push_back(
      [&] { whileTold << page->marks->text() << page->line->text() << page->result->text(); });

  Paste(page->count, QStringLiteral("2147483647"));  // beyond the calendar

  QCOMPARE(program.platform.messages.size(), 1);
  QCOMPARE(program.platform.messages[0].section(u'\n', 0, 0), Utf8(kResetMessage));
  // While the box shows, the line is empty with the marks; the previous date stays.
  QCOMPARE(whileTold, (QStringList{QString(), QString(), Utf8("2026年2月15日")}));
  // The reset to 0 shows the start day, a Sunday of the break, and its line.
  QCOMPARE(page->count->text(), QStringLiteral("0"));
  QCOMPARE(page->result->text(), Utf8("2026年2月1日"));
  QCOMPARE(page->line->text(), Utf8("届满日逢周末，顺延至2026年2月2日 星期一"));
}

void DatePageHolidaysTest::userFileAddingAYearChangesTheLine() {
  QTemporaryDir folder;
  const QString path = WriteFile(folder,
                                 "# 2028年部分节假日安排（测试用）\n"
                                 "date,name,kind\n"
                                 "2028-01-01,元旦,休\n"
                                 "2028-01-02,元旦,休\n"
                                 "2028-01-03,元旦,休\n");
  ProgramUnderTest program;
  program.holidays = LoadWithFile(path);
  QVERIFY(program.holidays.problems.empty());
  const auto page = StartOnDatePage(program);
  QVERIFY(page);

  page->Compute(QDate(2027, 12, 17), QStringLiteral("15"));

  QCOMPARE(page->line->text(), Utf8("届满日逢元旦假期，顺延至2028年1月4日 星期二"));
  // The year's arrangement shows on the calendar too.
  const std::optional<Cell> monday = CellOf(*page->calendar, 3);
  QVERIFY(monday.has_value());
  QCOMPARE(monday->background, kDayOffBackground);
  QVERIFY(program.platform.messages.isEmpty());
}

void DatePageHolidaysTest::badUserFileIsToldOnceAndIgnored() {
  QTemporaryDir folder;
  const QString path = WriteFile(folder,
                                 "date,name,kind\n"
                                 "2028-01-01,元旦,休\n"
                                 "2028-01-32,元旦,休\n");
  ModalPlatform platform;
  ProgramUnderTest program(platform);
  program.holidays = LoadWithFile(path);
  QCOMPARE(program.holidays.problems.size(), 1u);
  const QString told = QString::fromStdString(program.holidays.problems[0].message);
  QVERIFY2(told.contains(path) && told.contains(Utf8("第3行")), qPrintable(told));
  // The box comes after the window's own activation handler has done its
  // work: the settings button then shows the base amounts.
  QString settingsCaption;
  platform.whileOpen.push_back([&] {
    settingsCaption = program.Form1().findChild<QAbstractButton*>(QStringLiteral("SpeedButtonjishu"))->text();
  });

  QVERIFY(program.Start());

  QTRY_COMPARE(program.platform.messages, QStringList{told});
  QCOMPARE(settingsCaption, Utf8("离婚50元 人格侵权100元"));
  // The box is told once a run: another activation tells nothing.
  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  program.Form1().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&program.Form1()));
  QCoreApplication::processEvents();
  QCOMPARE(program.platform.messages.size(), 1);

  // The file's good row is not used either: 2028 stays not recorded.
  const DatePageControls page(program.Form1());
  page.Open();
  page.Compute(QDate(2027, 12, 17), QStringLiteral("15"));
  QCOMPARE(page.line->text(),
           Utf8("届满日逢周末，顺延至2028年1月3日 星期一（2028年节假日安排未收录，仅按周末计）"));
}

// A folder named with what code page 936 lacks (é, an emoji): the box names
// the file whole, never with '?' in their place.
void DatePageHolidaysTest::aPathBeyondCodePage936IsNamedWhole() {
  QTemporaryDir folder;
  const QString odd = folder.filePath(QStringLiteral("Cour d\u2019appel \u00e9 \U0001F389"));
  QVERIFY(QDir().mkpath(odd));
  const QString path = odd + QStringLiteral("/holidays-cn.csv");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("x\n");
  file.close();
  ProgramUnderTest program;
  program.holidays = LoadWithFile(path);

  QVERIFY(program.Start());

  QTRY_COMPARE(program.platform.messages,
               QStringList{Utf8("节假日安排文件 ") + path +
                           Utf8(" 第1行有误（应为表头“date,name,kind”），整个文件未采用。")});
}

void DatePageHolidaysTest::everyBadFileInOneMessage() {
  QTemporaryDir folder;
  const QString badRow = WriteFile(folder, "date,name,kind\n2028-01-01,元旦,放\n");
  const std::filesystem::path notAFile = PathOf(folder.path());
  ProgramUnderTest program;
  program.holidays = LoadHolidays({notAFile, PathOf(badRow)});
  QCOMPARE(program.holidays.problems.size(), 2u);

  QVERIFY(program.Start());

  const QString expected = QString::fromStdString(program.holidays.problems[0].message) + u'\n' +
                           QString::fromStdString(program.holidays.problems[1].message);
  QTRY_COMPARE(program.platform.messages, QStringList{expected});
  QVERIFY(program.platform.errors.isEmpty());
}

void DatePageHolidaysTest::calendarShowsTheSpringFestival() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  page->Compute(QDate(2026, 2, 1), QStringLiteral("14"));  // 15 February 2026, a Sunday off
  QCOMPARE(page->calendar->selectedDate(), QDate(2026, 2, 15));
  QCOMPARE(page->calendar->monthShown(), 2);

  const QColor red(0xFF, 0x00, 0x00);
  const QColor lightRed(0xFF, 0xD8, 0xD8);
  const QColor black(0x00, 0x00, 0x00);
  const QColor lightGrey(0xD4, 0xD4, 0xD4);
  // 17 February, a Tuesday off; 14 February, a Saturday made a working day.
  const std::optional<Cell> tuesdayOff = CellOf(*page->calendar, 17);
  const std::optional<Cell> workingSaturday = CellOf(*page->calendar, 14);
  const std::optional<Cell> ordinaryTuesday = CellOf(*page->calendar, 10);
  const std::optional<Cell> ordinarySunday = CellOf(*page->calendar, 8);
  QVERIFY(tuesdayOff && workingSaturday && ordinaryTuesday && ordinarySunday);
  QCOMPARE(tuesdayOff->text, red);
  QCOMPARE(tuesdayOff->background, lightRed);
  QCOMPARE(workingSaturday->text, black);
  QCOMPARE(workingSaturday->background, lightGrey);
  // Other days keep the calendar's own look: weekends in its weekend colour.
  QCOMPARE(ordinaryTuesday->background, ordinarySunday->background);
  QVERIFY(ordinaryTuesday->background != lightRed && ordinaryTuesday->background != lightGrey);
  QCOMPARE(ordinarySunday->text, page->calendar->weekdayTextFormat(Qt::Sunday).foreground().color());
  QCOMPARE(page->calendar->weekdayTextFormat(Qt::Saturday).foreground().color(), QColor(Qt::red));
  // The selected result day stays selected.
  const auto* view = page->calendar->findChild<QTableView*>();
  QVERIFY(view != nullptr);
  const QModelIndexList selected = view->selectionModel()->selectedIndexes();
  QCOMPARE(selected.size(), 1);
  QCOMPARE(view->model()->data(selected[0]).toInt(), 15);
}

void DatePageHolidaysTest::calendarFormatsFollowTheShownMonth() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  page->Compute(QDate(2026, 2, 1), QStringLiteral("14"));
  QCOMPARE(page->calendar->dateTextFormat(QDate(2026, 2, 17)).background().color(), kDayOffBackground);

  page->Compute(QDate(2026, 9, 16), QStringLiteral("15"));  // October 2026

  QCOMPARE(page->calendar->monthShown(), 10);
  // The last month's days are no longer formatted; this month's are, and so
  // are the days just beyond its edges, where a break may run on.
  QCOMPARE(page->calendar->dateTextFormat(QDate(2026, 2, 17)), QTextCharFormat());
  QCOMPARE(page->calendar->dateTextFormat(QDate(2026, 10, 7)).background().color(), kDayOffBackground);
  QCOMPARE(page->calendar->dateTextFormat(QDate(2026, 9, 27)).background().color(), kDayOffBackground);
  QCOMPARE(page->calendar->dateTextFormat(QDate(2026, 10, 10)).background().color(),
           kWorkingWeekendBackground);
  QCOMPARE(page->calendar->dateTextFormat(QDate(2026, 10, 12)), QTextCharFormat());

  // The calendar's first and last months are formatted without a fault.
  page->Compute(QDate(1601, 1, 1), QStringLiteral("0"));
  QCOMPARE(page->calendar->yearShown(), 1601);
  page->Compute(QDate(9999, 12, 30), QStringLiteral("1"));
  QCOMPARE(page->calendar->yearShown(), 9999);
  QVERIFY(page->line->text().startsWith(Utf8("届满日为工作日，无需顺延（")));
  QVERIFY(program.platform.messages.isEmpty());
  QVERIFY(program.platform.errors.isEmpty());
}

void DatePageHolidaysTest::lineLiesInTheFreeStripUnderTheHelp() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  QVERIFY(QTest::qWaitForWindowExposed(&program.Form1()));
  page->Compute(QDate(2026, 1, 31), QStringLiteral("15"));

  QCOMPARE(page->line->parentWidget(), page->panel);
  const QRect line = page->line->geometry();
  QCOMPARE(line, QRect(4, 252, 475, 16));
  QVERIFY2(page->panel->contentsRect().contains(line),
           qPrintable(QStringLiteral("panel %1x%2").arg(page->panel->width()).arg(page->panel->height())));
  QVERIFY(line.top() >= page->calendar->geometry().bottom());
  // It covers no other control of the page, the help aside.
  for (QWidget* control : page->panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control == page->line || control == page->help || control->isHidden()) continue;
    QVERIFY2(!control->geometry().intersects(line), qPrintable(control->objectName()));
  }
  // The help still covers it whole, and is drawn over it.
  QVERIFY(page->help->geometry().contains(line));
  QCOMPARE(page->panel->childAt(line.center()), page->line);
  page->help->show();
  QWidget* top = page->panel->childAt(line.center());
  QVERIFY(top == page->help || page->help->isAncestorOf(top));
  page->help->hide();
}

void DatePageHolidaysTest::lineLooksAsDesigned() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  page->Compute(QDate(2026, 1, 31), QStringLiteral("15"));

  QCOMPARE(page->line->font().family(), Utf8("宋体"));
  QCOMPARE(page->line->font().pixelSize(), 15);
  QVERIFY(!page->line->font().bold());
  QCOMPARE(TextColour(page->line), QColor(0, 0, 0));
  QCOMPARE(page->line->toolTip(),
           Utf8("期间届满的最后一日是法定休假日的，以法定休假日后的第一日为期间届满的日期。"
                "羁押期间等不因节假日顺延。"));
  QCOMPARE(FromQString(page->line->toolTip()), DeadlineRuleText());
  // A line that fits is drawn at its natural width.
  QVERIFY(page->line->fontMetrics().horizontalAdvance(page->line->text()) <= page->line->width());
  QCOMPARE(page->line->font().stretch(), QFont().stretch());
}

void DatePageHolidaysTest::longLineIsCondensedNotCut() {
  ProgramUnderTest program;
  const auto page = StartOnDatePage(program);
  QVERIFY(page);
  // The longest lines: a weekend of an unrecorded year, two unrecorded years,
  // and the longest holiday name of the data.
  const QDate starts[] = {QDate(2027, 12, 17), QDate(2030, 11, 15), QDate(2015, 8, 19)};
  for (const QDate start : starts) {
    page->Compute(start, QStringLiteral("15"));
    const QString shown = page->line->text();
    QVERIFY2(page->line->fontMetrics().horizontalAdvance(shown) <= page->line->width(), qPrintable(shown));
    QCOMPARE(page->line->font().pixelSize(), 15);
    QVERIFY2(page->line->font().stretch() >= 60, qPrintable(shown));
  }
  QCOMPARE(page->line->text(), Utf8("届满日逢抗日战争暨世界反法西斯战争胜利70周年纪念日假期，"
                                    "顺延至2015年9月6日 星期日"));
  // A short line afterwards is drawn at full width again.
  page->Compute(QDate(2026, 12, 2), QStringLiteral("15"));
  QCOMPARE(page->line->font().stretch(), QFont().stretch());
}

ZORVALIN_UI_TEST_MAIN(DatePageHolidaysTest)
#include "DatePageHolidaysTest.moc"
