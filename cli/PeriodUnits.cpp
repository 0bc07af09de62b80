/*
 * Maps unit words from the command line to a PeriodUnit through one table, and a unit back to
 * fixed English words. Day is the default both ways: for the empty text and after either switch.
 */
#include "cli/PeriodUnits.h"

namespace zorvalin::cli {
namespace {

struct UnitSpelling {
  std::string_view name;
  PeriodUnit unit;
};

// Spellings are matched byte for byte, so "Day" or "days" finds nothing.
constexpr UnitSpelling kSpellings[] = {
    {"", PeriodUnit::Day},     {"day", PeriodUnit::Day},     {"日", PeriodUnit::Day},
    {"天", PeriodUnit::Day},   {"month", PeriodUnit::Month}, {"个月", PeriodUnit::Month},
    {"月", PeriodUnit::Month}, {"year", PeriodUnit::Year},   {"年", PeriodUnit::Year},
};

}  // namespace

std::optional<PeriodUnit> UnitOfName(std::string_view utf8) {
  for (const UnitSpelling& spelling : kSpellings) {
    if (spelling.name == utf8) return spelling.unit;
  }
  return std::nullopt;
}

std::string_view UnitName(PeriodUnit unit) {
  switch (unit) {
    case PeriodUnit::Month:
      return "month";
    case PeriodUnit::Year:
      return "year";
    case PeriodUnit::Day:
      // Day leaves the switch and takes the final return.
      break;
  }
  return "day";
}

std::string_view EnglishCountName(PeriodUnit unit) {
  switch (unit) {
    case PeriodUnit::Month:
      return "month count";
    case PeriodUnit::Year:
      return "year count";
    case PeriodUnit::Day:
      break;
  }
  return "day count";
}

}  // namespace zorvalin::cli
