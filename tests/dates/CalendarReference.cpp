#include "tests/dates/CalendarReference.h"

#include <cstdio>
#include <stdexcept>

#include "text/Cp936.h"

namespace zorvalin::test {

static_assert(sizeof(std::time_t) >= 8, "the reference calendar needs a 64-bit time_t");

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
  return static_cast<long long>(seconds) / 86400 + kUnixEpochSerial;
}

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
    return "\"" + Utf8FromCp936(text) + "\"";
  } catch (const std::exception&) {
    std::string hex;
    char byte[4];
    for (const unsigned char c : text.View()) {
      std::snprintf(byte, sizeof byte, "%02X ", static_cast<unsigned>(c));
      hex += byte;
    }
    return "bytes " + hex;
  }
}

}  // namespace zorvalin::test
