#pragma once
// Between the date controls' days and the logic's date values. A value
// outside the days the program supports throws DateRangeError.

#include <QDate>

#include "dates/Date.h"

namespace zorvalin {

Date DateOf(QDate day);
QDate DayOf(Date date);

}  // namespace zorvalin
