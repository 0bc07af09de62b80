// The date value <-> calendar day conversions, checked against fixed values
// and, over every supported day, against the C library's own calendar.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "dates/Date.h"
#include "dates/DayConversions.h"
#include "tests/dates/CalendarReference.h"
#include "tests/support/TableRows.h"

namespace zorvalin {
namespace {

using namespace std::chrono;
using test::ReferenceDay;
using test::ReferenceSerial;

// Converts fixed days and serials in both directions and expects exact agreement. Each case struct
// adds its values to test::NamedRow, and a parameterized fixture runs one test body per row,
// labelled through test::RowName(). The rows cover known days, fractions of a day and serials that
// must be refused, while separate tests check impossible calendar days and the error type. The
// closing loop walks from kFirstSupportedDate to kLastSupportedDate with ReferenceDay as an
// independent second opinion.
struct CivilCase : test::NamedRow {
  year_month_day day;
  double serial;
};

class KnownDateValues : public ::testing::TestWithParam<CivilCase> {};

TEST_P(KnownDateValues, ConvertBothWays) {
  const CivilCase& c = GetParam();
  EXPECT_EQ(DateFromCivil(c.day).Serial(), c.serial);
  EXPECT_EQ(CivilFromDate(Date(c.serial)), c.day);
}

// Serials count days from 30 December 1899: 1 January 1900 is 2, and 31 days of January plus 28 of
// February make 1 March 61. The two limit rows take their serial from the constants, so they only
// tie the constants to the conversion; SupportedRange below checks the numbers with
// ReferenceSerial.
INSTANTIATE_TEST_SUITE_P(
    Dates, KnownDateValues,
    ::testing::Values(CivilCase{"DayZero", 1899y / December / 30, 0.0},
                      CivilCase{"DayBeforeDayZero", 1899y / December / 29, -1.0},
                      CivilCase{"FirstOf1900", 1900y / January / 1, 2.0},
                      // 1900 is no leap year: 28 February is followed by 1 March.
                      CivilCase{"March1900", 1900y / March / 1, 61.0},
                      CivilCase{"UnixEpoch", 1970y / January / 1, 25569.0},
                      CivilCase{"CenturyLeapDay", 2000y / February / 29, 36585.0},
                      CivilCase{"NationalDay2007", 2007y / October / 1, 39356.0},
                      CivilCase{"FirstSupported", 1601y / January / 1, kFirstSupportedDate.Serial()},
                      CivilCase{"LastSupported", 9999y / December / 31, kLastSupportedDate.Serial()}),
    test::RowName());

TEST(SupportedRange, LimitsAreTheFirstAndLastDayByTheCLibrary) {
  EXPECT_EQ(ReferenceSerial(1601, 1, 1), static_cast<long long>(kFirstSupportedDate.Serial()));
  EXPECT_EQ(ReferenceSerial(9999, 12, 31), static_cast<long long>(kLastSupportedDate.Serial()));
}

TEST(DateFromCivil, RefusesDaysThatDoNotExist) {
  // year_month_day stores an impossible day without complaint, so the refusal has to come from
  // DateFromCivil. 2008 has a 29 February but no 30th, and 1900 divides by 100 but not by 400.
  EXPECT_THROW(DateFromCivil(2007y / February / 29), DateRangeError);
  EXPECT_THROW(DateFromCivil(2008y / February / 30), DateRangeError);
  EXPECT_THROW(DateFromCivil(1900y / February / 29), DateRangeError);
  // Month 13 must not roll over into January 2009, nor day 0 back into 31 December 2007.
  EXPECT_THROW(DateFromCivil(year_month_day{2008y, month{13}, day{1}}), DateRangeError);
  EXPECT_THROW(DateFromCivil(year_month_day{2008y, January, day{0}}), DateRangeError);
}

// The whole part is the day, truncated toward zero; the time of day is ignored.
struct TruncationCase : test::NamedRow {
  double serial;
  year_month_day day;
};

class WholePartIsTheDay : public ::testing::TestWithParam<TruncationCase> {};

TEST_P(WholePartIsTheDay, TimeOfDayIsIgnored) {
  EXPECT_EQ(CivilFromDate(Date(GetParam().serial)), GetParam().day);
}

// Rounding down would move the negative rows a day back: -0.5 truncates to 0, 30 December 1899,
// but rounds down to -1, 29 December. Likewise half a day below the first supported serial, itself
// negative, still names the first day.
INSTANTIATE_TEST_SUITE_P(
    Dates, WholePartIsTheDay,
    ::testing::Values(
        TruncationCase{"MorningOfDayZero", 0.25, 1899y / December / 30},
        TruncationCase{"NegativeHalfIsDayZero", -0.5, 1899y / December / 30},
        TruncationCase{"NegativeTimeOfDay", -1.25, 1899y / December / 29},
        TruncationCase{"LateEvening", 39361.999, 2007y / October / 6},
        TruncationCase{"TimeOnFirstSupported", kFirstSupportedDate.Serial() - 0.5, 1601y / January / 1},
        TruncationCase{"TimeOnLastSupported", kLastSupportedDate.Serial() + 0.999, 9999y / December / 31}),
    test::RowName());

struct OutOfRangeCase : test::NamedRow {
  double serial;
};

class OutsideSupportedRange : public ::testing::TestWithParam<OutOfRangeCase> {};

TEST_P(OutsideSupportedRange, Throws) {
  EXPECT_THROW(CivilFromDate(Date(GetParam().serial)), DateRangeError);
}

// The lower edge lies a full day below the first serial: minus 0.5 is accepted above, minus 1 is
// refused here. NaN compares false with both limits, so a check for being below or above them
// would miss it. 4294967296 is 2 to the 32nd, which cut to 32 bits becomes 0 and would pass for 30
// December 1899.
INSTANTIATE_TEST_SUITE_P(
    Dates, OutsideSupportedRange,
    ::testing::Values(OutOfRangeCase{"DayBeforeFirst", kFirstSupportedDate.Serial() - 1},
                      OutOfRangeCase{"DayBeforeFirstWithTime", kFirstSupportedDate.Serial() - 1.5},
                      OutOfRangeCase{"DayAfterLast", kLastSupportedDate.Serial() + 1},
                      OutOfRangeCase{"DayAfterLastWithTime", kLastSupportedDate.Serial() + 1.25},
                      OutOfRangeCase{"NaN", std::numeric_limits<double>::quiet_NaN()},
                      OutOfRangeCase{"PlusInfinity", std::numeric_limits<double>::infinity()},
                      OutOfRangeCase{"MinusInfinity", -std::numeric_limits<double>::infinity()},
                      OutOfRangeCase{"Huge", 1e300}, OutOfRangeCase{"HugeNegative", -1e300},
                      OutOfRangeCase{"BeyondInt32", 4294967296.0}),
    test::RowName());

TEST(DateRangeError, IsAnOutOfRangeError) {
  // A try block gives access to the message, which EXPECT_THROW does not. An exception that is not
  // a std::out_of_range would escape the handler and fail the test.
  try {
    CivilFromDate(Date(kLastSupportedDate.Serial() + 1));
    FAIL() << "no exception";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()), "");
  }
}

// Every supported day: the calendar day agrees with the C library's, and the
// conversion back gives the same value.
TEST(EverySupportedDay, AgreesWithTheCLibraryAndRoundTrips) {
  const auto first = static_cast<long long>(kFirstSupportedDate.Serial());
  const auto last = static_cast<long long>(kLastSupportedDate.Serial());
  int mismatches = 0;
  // Stopping after ten mismatches keeps a systematic error from printing a line for each of some
  // three million days.
  for (long long serial = first; serial <= last && mismatches < 10; ++serial) {
    const Date value(static_cast<double>(serial));
    const year_month_day civil = CivilFromDate(value);
    const std::tm reference = ReferenceDay(serial);
    // std::tm counts years from 1900 and months from 0, so serial 39356 gives tm_year 107 and
    // tm_mon 9 for October 2007.
    const bool sameDay =
        static_cast<int>(civil.year()) == reference.tm_year + 1900 &&
        static_cast<unsigned>(civil.month()) == static_cast<unsigned>(reference.tm_mon + 1) &&
        static_cast<unsigned>(civil.day()) == static_cast<unsigned>(reference.tm_mday);
    const bool roundTrips = DateFromCivil(civil) == value;
    if (!sameDay || !roundTrips) {
      ++mismatches;
      ADD_FAILURE() << "serial " << serial << ": " << static_cast<int>(civil.year()) << "-"
                    << static_cast<unsigned>(civil.month()) << "-" << static_cast<unsigned>(civil.day())
                    << ", C library " << reference.tm_year + 1900 << "-" << reference.tm_mon + 1 << "-"
                    << reference.tm_mday << (roundTrips ? "" : ", no round trip");
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace zorvalin
