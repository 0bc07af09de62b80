#pragma once
// The holiday arrangements file: '#' comment lines, the header
// "date,name,kind", then one row per day a State Council notice names, such
// as "2026-02-15,春节,休". The text is UTF-8; the names come out as code page
// 936. One bad row makes the whole text unusable.

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

#include "text/Text.h"

namespace zorvalin {

// How a notice arranges a day; Ordinary for a day no notice names.
enum class DayKind {
  Ordinary,
  Off,   // 休: a day off, the holiday or a day made part of its break
  Work,  // 班: a weekend day made a working day (调休)
};

struct ArrangedDay {
  std::chrono::sys_days day;
  DayKind kind;  // Off or Work
  Text name;     // the holiday, "春节"
};

struct HolidayCsvError {
  int line;     // 1-based line of the text
  Text reason;  // what is wrong with it, in Chinese; a quoted field shows control characters as \0, \x1F
};

struct HolidayCsvResult {
  std::vector<ArrangedDay> days;  // in the order of the text; empty on error
  std::optional<HolidayCsvError> error;
};

// Parses a whole file. Blank lines and lines starting with '#' are skipped;
// the first other line must be the header; a UTF-8 byte order mark and CR LF
// line ends are accepted, as are spaces around a field. A row is bad when it
// has other than three fields, a date that is not a real day written
// yyyy-MM-dd (1601-9999), a kind other than 休 or 班, 班 on a weekday (only a
// weekend day is made a working day), an empty name or one that
// code page 936 cannot hold, or a date already named on an earlier line.
HolidayCsvResult ParseHolidayCsv(std::string_view utf8);

// The notice a day's arrangement belongs to. Notices name December days only
// for the next year's 元旦 break (the 2007 notice made 2006-12-30/31 working
// days), so a December day counts for the next year, every other day for its
// own year.
int ArrangementYear(std::chrono::sys_days day);

}  // namespace zorvalin
