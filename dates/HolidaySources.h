#pragma once
// Where the holiday arrangements come from, read once at start: the built-in
// rows, then the system's file, then the user's. For every year a later
// source names, its rows replace the earlier sources' rows of that year.
// A file that is missing is simply absent; one that cannot be read or has a
// bad row is ignored whole and reported once. Nothing is ever written.

#include <filesystem>
#include <vector>

#include "dates/HolidayCalendar.h"
#include "text/DataFiles.h"

namespace zorvalin {

// A file that was not used, and why (text/DataFiles.h).
using HolidayFileProblem = DataFileProblem;

struct LoadedHolidays {
  HolidayCalendar calendar;
  std::vector<HolidayFileProblem> problems;  // in the order the files were read
};

// The files read after the built-in rows, in order: the system's
// (/etc/zorvalin/holidays-cn.csv), then the user's (DataFilePaths).
std::vector<std::filesystem::path> HolidayFilePaths(
    const EnvironmentLookup& environment = ProcessEnvironment);

// The built-in rows, then each file in order.
LoadedHolidays LoadHolidays(const std::vector<std::filesystem::path>& files);

// The built-in rows, then HolidayFilePaths() of the process environment.
LoadedHolidays LoadHolidays();

}  // namespace zorvalin
