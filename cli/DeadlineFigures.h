#pragma once
// One deadline as the date page shows it: a start date plus a count of days,
// months or years gives the result day's date text, its weekday, its marks
// and the deadline line (whether the day is a day off, and to which day the
// period then runs), as UTF-8 texts.

#include <array>
#include <string>
#include <string_view>

#include "cli/OutputText.h"
#include "cli/Record.h"
#include "dates/HolidayCalendar.h"

namespace zorvalin::cli {

// The keys of a deadline's record: the start date and day count as given,
// then the result day (yyyy-mm-dd), its date text, weekday text and marks.
inline constexpr std::array<std::string_view, 6> kDeadlineKeys = {"start",     "days",    "date",
                                                                  "date_text", "weekday", "marks"};

// The extended deadline, after those: the first working day from the result
// day on (yyyy-mm-dd) and the page's deadline line. The CSV output has them
// after its error column, so that the columns before keep their places.
inline constexpr std::array<std::string_view, 2> kExtendedDeadlineKeys = {"deadline", "deadline_text"};

// The period's unit, after all those: day, month or year.
inline constexpr std::string_view kUnitKey = "unit";

// The figures the plain output prints, one a line, in this order.
inline constexpr std::array<std::string_view, 4> kDeadlineLineKeys = {"date_text", "weekday", "marks",
                                                                      "deadline_text"};

// Reused from one deadline to the next.
class DeadlineFigures {
 public:
  // Start as yyyy-mm-dd or yyyymmdd, 1601-01-01 to 9999-12-31; the count as
  // the date page reads its day count; the unit as UnitOfName reads it (empty
  // for days). False, with Error() saying why, when any is refused or the
  // result day lies outside the days the page can show. The deadline and its
  // line are empty, as the page's line is, when no working day follows the
  // result day before 9999-12-31.
  bool Compute(std::string_view startUtf8, std::string_view countUtf8, std::string_view unitUtf8,
               const HolidayCalendar& holidays, Utf8Writer& utf8);

  bool Refused() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  // The start and count as given, either the result or the error, and the
  // unit (as given, when it is refused).
  void Fill(Record& record) const;

 private:
  std::string start_;
  std::string days_;
  std::string unit_;
  std::string isoDate_;
  std::string dateText_;
  std::string weekdayText_;
  std::string marks_;
  std::string isoDeadline_;
  std::string deadlineText_;
  std::string error_;
};

}  // namespace zorvalin::cli
