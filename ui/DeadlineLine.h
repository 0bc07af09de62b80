#pragma once
// The deadline line of the date page, under the month calendar: whether the
// result day is a day off and, if so, to which day the period runs. Its
// tooltip states the rule and its limit.

#include <QLabel>

#include "text/Text.h"

namespace zorvalin {

class TDeadlineLine : public QLabel {
  Q_OBJECT
 public:
  // The line as the page's free strip below the month calendar, in 宋体 15,
  // black, centred; empty until the first result.
  explicit TDeadlineLine(QWidget* page);

  // The line of a result day (DayResult). A line wider than the strip is
  // drawn condensed, never cut: the not-recorded note at its end matters most.
  void Show(const Text& line);

 private:
  void FitWidth();
};

}  // namespace zorvalin
