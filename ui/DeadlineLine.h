#pragma once
// The deadline line of the date page, under the month calendar: whether the
// result day is a day off and, if so, to which day the period runs. Its
// tooltip states the rule and its limit.

#include <memory>

#include <QLabel>

#include "dates/Date.h"
#include "dates/HolidayCalendar.h"

namespace zorvalin {

class TDeadlineLine : public QLabel {
  Q_OBJECT
 public:
  // The line as the page's free strip below the month calendar, in 宋体 15,
  // black, centred; empty until the first result.
  TDeadlineLine(QWidget* page, std::shared_ptr<const HolidayCalendar> holidays);

  // The line for a result day. A line wider than the strip is drawn
  // condensed, never cut: the not-recorded note at its end matters most.
  void ShowFor(Date lastDay);

 private:
  void FitWidth();

  std::shared_ptr<const HolidayCalendar> holidays_;
};

}  // namespace zorvalin
