#pragma once
// The date page (日期计算, TabSheet2): a start date plus a number of days
// gives the deadline day, its weekday and its weekend and holiday marks.

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/Controls.h"
#include "ui/Platform.h"

namespace zorvalin {

class TDatePage : public QWidget {
  Q_OBJECT
 public:
  // Both dates start at today.
  TDatePage(QWidget* parent, Platform& platform);

  void SpeedButton1Click();
  void Edit2KeyPress(QChar key);
  void SpeedButton2MouseEnter();
  void SpeedButton2MouseLeave();

 private:
  Platform& platform_;

  QFrame* Panel1 = nullptr;
  QFrame* Bevel3 = nullptr;
  QLabel* Label3 = nullptr;
  QDateEdit* DateTimePicker1 = nullptr;
  QLabel* Label5 = nullptr;
  TEdit* Edit2 = nullptr;
  TSpeedButton* SpeedButton2 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label14 = nullptr;
  TImage* Image6 = nullptr;
  TMonthCalendar* GGdate = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
};

}  // namespace zorvalin
