#pragma once
// Between the date controls' days (QDate) and the logic's days: calendar days
// (sys_days) for everything that counts whole days, date values (Date) only
// where the date page's serial arithmetic starts.

#include <chrono>

#include <QDate>

#include "dates/Date.h"

namespace zorvalin {

std::chrono::sys_days SysDayOfQDate(QDate day);
QDate QDateOfSysDay(std::chrono::sys_days day);

// The date value a period starts from on the date page.
Date DateOfQDate(QDate day);

// The first and the last day a date control offers: the days the program supports.
QDate FirstShownDay();
QDate LastShownDay();

}  // namespace zorvalin
