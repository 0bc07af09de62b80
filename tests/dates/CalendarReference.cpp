/*
 * Converts between whole date values and calendar days through the operating system's own
 * calendar, and renders days and code page 936 text for the tests. ReferenceDay and
 * ReferenceSerial are inverses built on kUnixEpochSerial, with one version for Windows and one for
 * other systems. Both versions fill tm_year, tm_mon, tm_mday and tm_wday, the fields that the two
 * text functions read.
 */
#include "tests/dates/CalendarReference.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdio>
#include <stdexcept>

#include "text/Cp936.h"

namespace zorvalin::test {

static_assert(sizeof(std::time_t) >= 8, "the reference calendar needs a 64-bit time_t");

#ifdef _WIN32
// Windows' own calendar, whose FILETIME counts 100 ns from 1601-01-01 (its C
// library's gmtime stops at 3000).
namespace {
constexpr long long kFileTimeEpochSerial = kUnixEpochSerial - 134774;  // 1601-01-01
constexpr long long kFileTimeDay = 86400LL * 10000000LL;
}  // namespace

std::tm ReferenceDay(long long serial) {
  // The serial must not lie before 1601-01-01: a negative product would wrap to a huge unsigned
  // count.
  const auto ticks = static_cast<unsigned long long>((serial - kFileTimeEpochSerial) * kFileTimeDay);
  const FILETIME fileTime{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  SYSTEMTIME system{};
  if (!::FileTimeToSystemTime(&fileTime, &system)) throw std::runtime_error("FileTimeToSystemTime failed");
  std::tm day{};
  day.tm_year = system.wYear - 1900;
  day.tm_mon = system.wMonth - 1;
  day.tm_mday = system.wDay;
  // Both structures count weekdays from Sunday as 0, so no shift is needed, unlike the year and
  // month.
  day.tm_wday = system.wDayOfWeek;
  return day;
}

long long ReferenceSerial(int year, int month, int day) {
  SYSTEMTIME system{};
  system.wYear = static_cast<WORD>(year);
  system.wMonth = static_cast<WORD>(month);
  system.wDay = static_cast<WORD>(day);
  FILETIME fileTime{};
  if (!::SystemTimeToFileTime(&system, &fileTime)) throw std::runtime_error("SystemTimeToFileTime failed");
  const unsigned long long ticks =
      (static_cast<unsigned long long>(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
  // The time of day is zero, so the division is exact.
  return static_cast<long long>(ticks / kFileTimeDay) + kFileTimeEpochSerial;
}
#else
std::tm ReferenceDay(long long serial) {
  const std::time_t seconds = static_cast<std::time_t>((serial - kUnixEpochSerial) * 86400);
  std::tm day{};
  if (gmtime_r(&seconds, &day) == nullptr) {
    throw std::runtime_error("gmtime_r failed");
  }
  return day;
}

long long ReferenceSerial(int year, int month, int day) {
  std::tm civil{};
  civil.tm_year = year - 1900;
  civil.tm_mon = month - 1;
  civil.tm_mday = day;
  const std::time_t seconds = timegm(&civil);
  // Midnight UTC is a whole multiple of 86400, so days before 1970 divide exactly too: 1969-12-31
  // gives -86400 / 86400 + 25569 = 25568.
  return static_cast<long long>(seconds) / 86400 + kUnixEpochSerial;
}
#endif

std::string ReferenceDateTextUtf8(const std::tm& day) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d年%d月%d日", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday);
  return text;
}

std::string ReferenceWeekdayUtf8(const std::tm& day) {
  static const char* const kNames[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
  return kNames[day.tm_wday];
}

Text Cp(std::string_view utf8) { return Cp936FromUtf8(utf8); }

std::string Readable(const Text& text) {
  try {
    // Text that can't be converted falls back to hex, so a failure message is still printed
    // instead of an exception replacing it.
    return "\"" + Utf8FromCp936(text) + "\"";
  } catch (const std::exception&) {
    std::string hex;
    char byte[4];
    // As unsigned char, a byte such as 0xCE prints as "CE "; a signed char could widen to FFFFFFCE
    // and not fit the four-character buffer.
    for (const unsigned char c : text.View()) {
      std::snprintf(byte, sizeof byte, "%02X ", static_cast<unsigned>(c));
      hex += byte;
    }
    return "bytes " + hex;
  }
}

}  // namespace zorvalin::test
