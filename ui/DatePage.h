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

  QFrame* Panel1 = nullptr;
  QFrame* Bevel3 = nullptr;
  QLabel* Label3 = nullptr;
  TDateEdit* DateTimePicker1 = nullptr;
  QLabel* Label5 = nullptr;
  TEdit* Edit2 = nullptr;
  TComboBox* ComboBoxUnit = nullptr;
  QLabel* LabelPeriod = nullptr;
  TComboBox* ComboBoxPeriod = nullptr;
  QLabel* LabelBasis = nullptr;
  TSpeedButton* SpeedButton2 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label14 = nullptr;
  TImage* Image6 = nullptr;
  TMonthCalendar* GGdate = nullptr;
  TDeadlineLine* LabelDeadline = nullptr;
  QTextEdit* Memo2 = nullptr;  // a fixed line pitch, so the fifteen lines fit
};

}  // namespace zorvalin
