#pragma once
// The official arrangement on a month calendar: the days a notice names 休
// in red on light red, the weekend days it makes working days (班) in black
// on light grey, so a whole break shows at a glance. Every other day keeps
// the calendar's own look, the weekend colours included.

#include <memory>

#include <QCalendarWidget>
#include <QColor>

#include "dates/HolidayCalendar.h"

namespace zorvalin {

inline const QColor kDayOffText{0xFF, 0x00, 0x00};
inline const QColor kDayOffBackground{0xFF, 0xD8, 0xD8};
inline const QColor kWorkingWeekendText{0x00, 0x00, 0x00};
inline const QColor kWorkingWeekendBackground{0xD4, 0xD4, 0xD4};

class HolidayCalendarFormat : public QObject {
  Q_OBJECT
 public:
  // Formats the month the calendar shows now and again whenever it turns to
  // another; owned by the calendar.
  HolidayCalendarFormat(QCalendarWidget* calendar, std::shared_ptr<const HolidayCalendar> holidays);

 private:
  void FormatPage(int year, int month);

  QCalendarWidget* calendar_;
  std::shared_ptr<const HolidayCalendar> holidays_;
};

}  // namespace zorvalin
