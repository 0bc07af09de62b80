#pragma once
// An independent calendar for the date tests: the C library's own UTC
// conversions (timegm, gmtime_r) on a 64-bit time_t, which share no code with
// the std::chrono conversions under test. Also the texts the tests expect.

#include <ctime>
#include <string>
#include <string_view>

#include "text/Text.h"

namespace zorvalin::test {

// Day 0 of the date value (1899-12-30) is 25569 days before the Unix epoch.
inline constexpr long long kUnixEpochSerial = 25569;

// The broken-down UTC day of a whole date value.
std::tm ReferenceDay(long long serial);

// The whole date value of a calendar day (month 1..12).
long long ReferenceSerial(int year, int month, int day);

// "yyyy年M月D日" and "星期X" for a broken-down day, in UTF-8.
std::string ReferenceDateTextUtf8(const std::tm& day);
std::string ReferenceWeekdayUtf8(const std::tm& day);

// A UTF-8 literal as the program's code page 936 text.
Text Cp(std::string_view utf8);

// A code page 936 text as UTF-8 (or its bytes in hex), for failure messages.
std::string Readable(const Text& text);

}  // namespace zorvalin::test
