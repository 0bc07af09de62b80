#pragma once
// Where the holiday arrangements come from, read once at start: the built-in
// rows, then the system's file, then the user's. For every year a later
// source names, its rows replace the earlier sources' rows of that year.
// A file that is missing is simply absent; one that cannot be read or has a
// bad row is ignored whole and reported once. Nothing is ever written.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dates/HolidayCalendar.h"
#include "text/Text.h"

namespace zorvalin {

inline constexpr const char* kSystemHolidayFile = "/etc/zorvalin/holidays-cn.csv";

// A file that was not used, and why: for the user, in Chinese, naming the
// file whole and, for a bad row, its line. UTF-8, unlike the other texts of
// the module: a path may hold what code page 936 cannot.
struct HolidayFileProblem {
  std::filesystem::path file;
  int line;  // 0 when the file could not be read at all
  std::string message;  // "节假日安排文件 /etc/zorvalin/holidays-cn.csv 第12行有误：…。整个文件未采用。"
};

struct LoadedHolidays {
  HolidayCalendar calendar;
  std::vector<HolidayFileProblem> problems;  // in the order the files were read
};

// The value of an environment variable, or nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

std::optional<std::string> ProcessEnvironment(const char* name);

// The files read after the built-in rows, in order: the system's
// (kSystemHolidayFile), then the user's, $XDG_DATA_HOME/zorvalin/holidays-cn.csv
// or, when XDG_DATA_HOME is unset, empty or relative,
// $HOME/.local/share/zorvalin/holidays-cn.csv; no user file without an
// absolute HOME either.
std::vector<std::filesystem::path> HolidayFilePaths(
    const EnvironmentLookup& environment = ProcessEnvironment);

// The built-in rows, then each file in order.
LoadedHolidays LoadHolidays(const std::vector<std::filesystem::path>& files);

// The built-in rows, then HolidayFilePaths() of the process environment.
LoadedHolidays LoadHolidays();

}  // namespace zorvalin
