#pragma once
// The date page (日期计算) of a started program: its controls by role, found
// once by the names a user's tools find them by; the ways a user drives it
// (the start day picked, the count typed key by key); and the start of a
// program turned to the page as a user clicks its tab.

#include <QCalendarWidget>
#include <QDate>
#include <QTextEdit>
#include <QToolButton>
#include <optional>

#include "tests/ui/UiTestSupport.h"

namespace zorvalin::test {

struct DatePageControls {
  explicit DatePageControls(TForm1& window)
      : form(window),
        tabs(Find<QTabWidget>(window, "PageControl1")),
        sheet(Find<QWidget>(window, "TabSheet2")),
        panel(Find<QFrame>(window, "Panel1")),
        startName(Find<QLabel>(window, "Label3")),
        start(Find<QDateEdit>(window, "DateTimePicker1")),
        countName(Find<QLabel>(window, "Label5")),
        count(Find<QLineEdit>(window, "Edit2")),
        units(Find<QComboBox>(window, "ComboBoxUnit")),
        periods(Find<QComboBox>(window, "ComboBoxPeriod")),
        helpButton(Find<QToolButton>(window, "SpeedButton2")),
        computeButton(Find<QToolButton>(window, "SpeedButton1")),
        result(Find<QLineEdit>(window, "Edit5")),
        weekday(Find<QLabel>(window, "Label13")),
        marks(Find<QLabel>(window, "Label14")),
        calendar(Find<QCalendarWidget>(window, "GGdate")),
        basis(Find<QLabel>(window, "LabelBasis")),
        line(Find<QLabel>(window, "LabelDeadline")),
        help(Find<QTextEdit>(window, "Memo2")) {}

  // Turns the window to the page, as a user clicks its tab.
  void Open() const { tabs->setCurrentWidget(sheet); }

  // The user picks a day in the start picker: the picker's change signal fires.
  void PickStart(QDate day) const { start->setDate(day); }

  // Selects the whole count and deletes it, as a user does.
  void EmptyCount() const {
    count->selectAll();
    QTest::keyClick(count, Qt::Key_Delete);
  }

  // Types the count into the emptied field. A negative count must reach the
  // field whole: a sign alone is refused, so the digits go first and the sign
  // is put in front of them afterwards.
  void TypeCount(const QString& text) const {
    if (text.startsWith(u'-') && text.size() > 1) {
      TypeKeys(count, text.mid(1));
      QTest::keyClick(count, Qt::Key_Home);
      TypeKeys(count, QStringLiteral("-"));
    } else {
      TypeKeys(count, text);
    }
  }

  // Empties the count and types the new one key by key.
  void ReplaceCount(const QString& text) const {
    EmptyCount();
    TypeCount(text);
  }

  // The user picks the start day, empties the count and types it key by key.
  void Compute(QDate startDay, const QString& text) const {
    PickStart(startDay);
    ReplaceCount(text);
  }

  TForm1& form;
  QTabWidget* tabs;            // the window's tabs, the date page's 日期计算 among them
  QWidget* sheet;              // the tab's page
  QFrame* panel;               // the background panel that fills it; every control below lies on it
  QLabel* startName;           // 起算日
  QDateEdit* start;            // the start picker
  QLabel* countName;           // 天数 / 月数 / 年数, after the unit
  QLineEdit* count;            // the count of days, months or years
  QComboBox* units;            // 日 / 个月 / 年
  QComboBox* periods;          // 常用期间: fills in count and unit
  QToolButton* helpButton;     // 显示说明: the help shows while the mouse is over it
  QToolButton* computeButton;  // 计算, hidden: the page computes on every change
  QLineEdit* result;           // the result date, read only
  QLabel* weekday;             // the result's weekday
  QLabel* marks;               // the result's holiday marks (假日 国庆节 , 调休上班 )
  QCalendarWidget* calendar;   // the month calendar, the result day selected
  QLabel* basis;               // the chosen common period's law and article, beside the calendar
  QLabel* line;                // the deadline line under the calendar
  QTextEdit* help;             // the help text, over the results while shown
};

// Starts the program and turns to the date page; none when the program did
// not start.
inline std::optional<DatePageControls> StartOnDatePage(ProgramUnderTest& program) {
  if (!program.Start()) return std::nullopt;
  DatePageControls page(program.Form1());
  page.Open();
  return page;
}

}  // namespace zorvalin::test
