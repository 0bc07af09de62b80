#pragma once
// One deadline as the date page shows it: a start date plus a day count gives
// the result day's date text, its weekday and its marks, as UTF-8 texts.

#include <array>
#include <string>
#include <string_view>

#include "cli/OutputText.h"
#include "cli/Record.h"

namespace zorvalin::cli {

// The keys of a deadline's record: the start date and day count as given,
// then the result day (yyyy-mm-dd), its date text, weekday text and marks.
inline constexpr std::array<std::string_view, 6> kDeadlineKeys = {"start", "days",    "date",
                                                                  "date_text", "weekday", "marks"};

// The figures the plain output prints, one a line, in this order.
inline constexpr std::array<std::string_view, 3> kDeadlineLineKeys = {"date_text", "weekday", "marks"};

// Reused from one deadline to the next.
class DeadlineFigures {
 public:
  // Start as yyyy-mm-dd or yyyymmdd, 1601-01-01 to 9999-12-31; the day count
  // as the date page reads it. False, with Error() saying why, when either
  // is refused or the result day lies outside the days the page can show.
  bool Compute(std::string_view startUtf8, std::string_view daysUtf8, Utf8Writer& utf8);

  bool Refused() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  // The start and day count as given and either the result or the error.
  void Fill(Record& record) const;

 private:
  std::string start_;
  std::string days_;
  std::string isoDate_;
  std::string dateText_;
  std::string weekdayText_;
  std::string marks_;
  // The extended deadline (the first working day from the result day on) is
  // to be added here: one more member, filled in Compute from the dates
  // module and named in kDeadlineKeys, kDeadlineLineKeys and Fill; every
  // output form follows from those.
  std::string error_;
};

}  // namespace zorvalin::cli
