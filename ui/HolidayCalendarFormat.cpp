#include "ui/HolidayCalendarFormat.h"

#include <algorithm>
#include <utility>

#include <QTextCharFormat>

#include "ui/CalendarDay.h"

namespace zorvalin {
namespace {

QTextCharFormat DayFormat(const QColor& text, const QColor& background) {
  QTextCharFormat format;
  format.setForeground(text);
  format.setBackground(background);
  return format;
}

}  // namespace

HolidayCalendarFormat::HolidayCalendarFormat(QCalendarWidget* calendar,
                                             std::shared_ptr<const HolidayCalendar> holidays)
    : QObject(calendar), calendar_(calendar), holidays_(std::move(holidays)) {
  connect(calendar_, &QCalendarWidget::currentPageChanged, this, &HolidayCalendarFormat::FormatPage);
  FormatPage(calendar_->yearShown(), calendar_->monthShown());
}

void HolidayCalendarFormat::FormatPage(int year, int month) {
  static const QTextCharFormat dayOff = DayFormat(kDayOffText, kDayOffBackground);
  static const QTextCharFormat workingWeekend = DayFormat(kWorkingWeekendText, kWorkingWeekendBackground);
  calendar_->setDateTextFormat(QDate(), QTextCharFormat());  // the last month's days
  // The six weeks shown begin up to two weeks before the first of the month
  // and end up to two weeks after its last day; a break that runs over the
  // month's edge shows whole. Only days the logic supports are asked about.
  const QDate first(year, month, 1);
  const QDate from = std::max({first.addDays(-14), calendar_->minimumDate(), FirstShownDay()});
  const QDate to = std::min({first.addMonths(1).addDays(13), calendar_->maximumDate(), LastShownDay()});
  for (QDate day = from; day <= to; day = day.addDays(1)) {
    switch (holidays_->KindOf(SysDayOfQDate(day))) {
      case DayKind::Off:
        calendar_->setDateTextFormat(day, dayOff);
        break;
      case DayKind::Work:
        calendar_->setDateTextFormat(day, workingWeekend);
        break;
      case DayKind::Ordinary:
        break;
    }
  }
}

}  // namespace zorvalin
