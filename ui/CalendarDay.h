#pragma once
// Between the date controls' days and the logic's date values. A value
// outside the days the program supports throws DateRangeError.

#include <chrono>

#include <QDate>

#include "dates/Date.h"

namespace zorvalin {

Date DateOf(QDate day);
QDate DayOf(Date date);

// The first and the last day a date control offers: the days the program supports.
QDate FirstShownDay();
QDate LastShownDay();

// The control's day as a calendar day, for the computations that count whole days.
std::chrono::sys_days SysDayOf(QDate day);

}  // namespace zorvalin
