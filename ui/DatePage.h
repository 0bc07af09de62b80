#pragma once
// The date page (日期计算, TabSheet2): a start date plus a number of days,
// months or years gives the deadline day, its weekday, its weekend and
// holiday marks, and the day the period runs to when the deadline day is a
// day off. A common period, picked from a list, sets the count and the unit
// and shows the law and article beside the month calendar.

#include <memory>

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "dates/HolidayCalendar.h"
#include "dates/Periods.h"
#include "ui/Controls.h"
#include "ui/DeadlineLine.h"
#include "ui/Platform.h"

namespace zorvalin {

class TDatePage : public QWidget {
  Q_OBJECT
 public:
  // Both dates start at today. The holidays give the calendar's colours and
  // the deadline line.
  TDatePage(QWidget* parent, Platform& platform, std::shared_ptr<const HolidayCalendar> holidays);

 private:
  void SpeedButton1Click();
  void ResetCount(const QString& reason);
  void Edit2KeyPress(QChar key);
  void SpeedButton2MouseEnter();
  void SpeedButton2MouseLeave();
  void ComboBoxUnitChange();
  void ComboBoxPeriodChange();

  PeriodUnit Unit() const;
  // The unit list set to the unit, and the count's name to match.
  void ShowUnit(PeriodUnit unit);
  // A common period stays chosen only while the count and unit are its own;
  // otherwise the list goes back to its first item and the basis is cleared.
  void KeepPeriodChoice();
  Platform& platform_;
  std::shared_ptr<const HolidayCalendar> holidays_;

  QFrame* Panel1 = nullptr;                // the page's panel
  QFrame* Bevel3 = nullptr;                // frames the inputs
  QLabel* Label3 = nullptr;                // 起算日
  TDateEdit* DateTimePicker1 = nullptr;    // the start day
  QLabel* Label5 = nullptr;                // 天数 / 月数 / 年数
  TEdit* Edit2 = nullptr;                  // the count of days, months or years
  TComboBox* ComboBoxUnit = nullptr;       // 日 / 月 / 年
  QLabel* LabelPeriod = nullptr;           // 常用期间
  TComboBox* ComboBoxPeriod = nullptr;     // the common periods of procedure
  QLabel* LabelBasis = nullptr;            // the chosen period's law and article
  TSpeedButton* SpeedButton2 = nullptr;    // 显示说明: shows Memo2 under the pointer
  TSpeedButton* SpeedButton1 = nullptr;    // 计算
  QLineEdit* Edit5 = nullptr;              // the result day, written out
  QLabel* Label13 = nullptr;               // the result's weekday
  QLabel* Label14 = nullptr;               // the result's marks (假日 …, 调休上班)
  TImage* Image6 = nullptr;                // 计算结果, from top to bottom
  TMonthCalendar* GGdate = nullptr;        // the result day's month
  TDeadlineLine* LabelDeadline = nullptr;  // the deadline, extended past days off
  QTextEdit* Memo2 = nullptr;              // a fixed line pitch, so the fifteen lines fit
};

}  // namespace zorvalin
