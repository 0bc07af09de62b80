#include "text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

namespace zorvalin {
namespace {

// A finite double in scientific form with a chosen number of significant
// digits, correctly rounded: the digits without the point, and the power of
// ten of the first digit.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

DecimalDigits ToDecimalDigits(double value, int significantDigits) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                    significantDigits - 1);
  const char* p = buffer;
  DecimalDigits out;
  if (*p == '-') {
    out.negative = true;
    ++p;
  }
  out.digits.reserve(static_cast<std::size_t>(significantDigits));
  while (*p != 'e') {
    if (*p != '.') out.digits.push_back(*p);
    ++p;
  }
  ++p;  // 'e'
  if (*p == '+') ++p;
  std::from_chars(p, result.ptr, out.exponent);
  return out;
}

// The value is first taken to 18 significant digits (nearest); the digit after
// the second decimal of that form decides, 5 and up rounding the magnitude up.
// So the result follows the decimal form of the double, not a second rounding
// of its binary value: 0.125 -> 0.13, 2.675 (just below) -> 2.67. The
// magnitude's hundredths come back as digits without leading zeros, empty for
// zero. The value is finite and below 10^18.
std::string RoundedHundredths(double value, bool& negative) {
  const DecimalDigits d = ToDecimalDigits(value, 18);
  negative = d.negative;
  // Hundredths kept: every digit down to the second decimal. With the value
  // below 10^18 that is at most 20 digits.
  const int kept = d.exponent + 3;
  std::string hundredths;
  for (int i = 0; i < kept; ++i) {
    hundredths.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0');
  }
  const char roundingDigit = (kept >= 0 && kept < static_cast<int>(d.digits.size()))
                                 ? d.digits[static_cast<std::size_t>(kept)]
                                 : '0';
  if (roundingDigit >= '5') {
    std::size_t i = hundredths.size();
    while (i > 0 && hundredths[i - 1] == '9') hundredths[--i] = '0';
    if (i == 0) {
      hundredths.insert(hundredths.begin(), '1');
    } else {
      ++hundredths[i - 1];
    }
  }
  hundredths.erase(0, std::min(hundredths.find_first_not_of('0'), hundredths.size()));
  return hundredths;
}

}  // namespace

Text Trim(const Text& typed) {
  const std::string_view text = typed.View();
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) <= 0x20) ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= 0x20) --last;
  return Text(text.substr(first, last - first));
}

Text IntegerText(std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return Text(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

Text FixedPointText(std::int64_t scaled, int places, int minPlaces) {
  // The magnitude as unsigned, so that the smallest int64 has one too.
  const bool negative = scaled < 0;
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
  char digits[24];
  int count = 0;
  for (; count <= places || magnitude != 0; ++count) {
    digits[count] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  // digits holds the value backwards, at least one whole digit; drop the
  // unneeded trailing decimals.
  int lowest = 0;
  while (lowest < places - minPlaces && digits[lowest] == '0') ++lowest;
  std::string out;
  if (negative) out.push_back('-');
  for (int i = count - 1; i >= lowest; --i) {
    if (i == places - 1) out.push_back('.');
    out.push_back(digits[i]);
  }
  return Text(std::string_view(out));
}

// The forms follow the classic general format with 15 digits: trailing zeros
// dropped, a point only when needed, plain digits while the value has at most
// 15 integer digits and is at least 0.0001, otherwise "d.dddE[-]x" with no '+'
// and no leading zeros in the exponent ("1E15", "1.5E18", "1E-5"). Zero, also
// negative zero, is "0".
Text GeneralFloatText(double value) {
  if (std::isnan(value)) return Text("NAN");
  if (std::isinf(value)) return Text(value > 0 ? "INF" : "-INF");
  if (value == 0.0) return Text("0");
  // Whole values below 10^15 (the whole yuan of every amount text) are their
  // integer text; the range test keeps the conversion defined.
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
    return IntegerText(static_cast<std::int64_t>(value));
  }

  DecimalDigits d = ToDecimalDigits(value, 15);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();

  // ASCII digits, signs and 'E' are the same bytes in code page 936.
  std::string out;
  if (d.negative) out.push_back('-');
  const int pointPlace = d.exponent + 1;  // digits before the point
  if (pointPlace > 15 || pointPlace < -3) {
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) {
      out.push_back('.');
      out.append(d.digits, 1, std::string::npos);
    }
    out.push_back('E');
    out += IntegerText(d.exponent).Bytes();
    return Text(std::move(out));
  }
  if (pointPlace <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-pointPlace), '0');
    out += d.digits;
    return Text(std::move(out));
  }
  const auto whole = static_cast<std::size_t>(pointPlace);
  if (d.digits.size() <= whole) {
    out += d.digits;
    out.append(whole - d.digits.size(), '0');
  } else {
    out.append(d.digits, 0, whole);
    out.push_back('.');
    out.append(d.digits, whole, std::string::npos);
  }
  return Text(std::move(out));
}

Text TwoDecimalText(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= 1e18) return GeneralFloatText(value);

  bool negative = false;
  std::string hundredths = RoundedHundredths(value, negative);
  if (hundredths.empty()) return Text("0.00");
  if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');

  std::string out;
  if (negative) out.push_back('-');
  out.append(hundredths, 0, hundredths.size() - 2);
  out.push_back('.');
  out.append(hundredths, hundredths.size() - 2, 2);
  return Text(std::move(out));
}

std::optional<std::int64_t> TwoDecimalHundredths(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= 1e18) return std::nullopt;
  bool negative = false;
  const std::string hundredths = RoundedHundredths(value, negative);
  if (hundredths.empty()) return 0;
  std::int64_t count = 0;
  const auto read = std::from_chars(hundredths.data(), hundredths.data() + hundredths.size(), count);
  if (read.ec != std::errc()) return std::nullopt;  // beyond 64 bits
  return negative ? -count : count;
}

}  // namespace zorvalin
