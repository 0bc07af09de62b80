#include "text/NumberParse.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <system_error>

namespace zorvalin {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Where the number proper starts: after leading ASCII spaces and an optional
// sign.
struct NumberStart {
  std::size_t pos;
  bool negative;
};

NumberStart SkipSpacesAndSign(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  return {pos, negative};
}

[[noreturn]] void Reject(std::string_view text, const char* kind) {
  throw ParseError("'" + std::string(text) + "' is not a valid " + kind);
}

}  // namespace

// Only the ASCII space counts as a space around the number, as in the amount
// boxes' original conversion; a tab or any other control byte is rejected.
//
// The grammar is checked here, byte by byte, before std::from_chars converts:
// from_chars alone would accept "inf" and "nan", reject a leading '+', and
// stop quietly at the first byte it does not take ("12a" -> 12).
double ParseDecimal(std::string_view text) {
  const std::size_t size = text.size();
  auto [pos, negative] = SkipSpacesAndSign(text);

  const std::size_t numberStart = pos;
  std::size_t intDigits = 0;
  std::size_t fracDigits = 0;
  // Decimal position of the first nonzero digit (0 for the units digit, -1
  // for the tenths, ...); only needed to tell overflow from underflow.
  long long leadPlace = 0;
  bool seenNonzero = false;
  long long leadingFractionZeros = 0;
  while (pos < size && IsDigit(text[pos])) {
    if (seenNonzero || text[pos] != '0') {
      seenNonzero = true;
      ++leadPlace;
    }
    ++intDigits;
    ++pos;
  }
  leadPlace -= 1;  // n significant integer digits: the first sits at place n - 1
  if (pos < size && text[pos] == '.') {
    ++pos;
    while (pos < size && IsDigit(text[pos])) {
      if (!seenNonzero) {
        if (text[pos] == '0') {
          ++leadingFractionZeros;
        } else {
          seenNonzero = true;
          leadPlace = -(leadingFractionZeros + 1);
        }
      }
      ++fracDigits;
      ++pos;
    }
  }
  if (intDigits + fracDigits == 0) Reject(text, "number");

  long long exponent = 0;
  if (pos < size && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool negativeExponent = false;
    if (pos < size && (text[pos] == '+' || text[pos] == '-')) {
      negativeExponent = text[pos] == '-';
      ++pos;
    }
    const std::size_t exponentStart = pos;
    while (pos < size && IsDigit(text[pos])) {
      // Saturates far beyond any exponent a double can reach.
      if (exponent < 1000000000LL) exponent = exponent * 10 + (text[pos] - '0');
      ++pos;
    }
    if (pos == exponentStart) Reject(text, "number");
    if (negativeExponent) exponent = -exponent;
  }
  const std::size_t numberEnd = pos;

  while (pos < size && text[pos] == ' ') ++pos;
  if (pos != size) Reject(text, "number");

  double magnitude = 0.0;
  const char* first = text.data() + numberStart;
  const char* last = text.data() + numberEnd;
  const auto [ptr, ec] = std::from_chars(first, last, magnitude, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // from_chars reports both ends of the range alike. A value whose first
    // significant digit stands at a non-negative place is too large; one
    // below the units is too small for any positive double and is zero.
    if (seenNonzero && leadPlace + exponent >= 0) Reject(text, "number (out of range)");
    magnitude = 0.0;
  } else if (ec != std::errc() || ptr != last) {
    Reject(text, "number");
  }
  return negative ? -magnitude : magnitude;
}

// Only the ASCII space may lead; nothing may follow the digits. Hexadecimal
// digits stand for the value itself, not for a 32-bit pattern, so "$FFFFFFFF"
// is out of range and "-$80000000" is the smallest integer.
std::int32_t ParseInteger(std::string_view text) {
  const std::size_t size = text.size();
  auto [pos, negative] = SkipSpacesAndSign(text);

  int base = 10;
  if (pos < size && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
    base = 16;
    ++pos;
  } else if (pos + 1 < size && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
    base = 16;
    pos += 2;
  }

  const std::size_t digitsStart = pos;
  // 2^31 is the largest magnitude any accepted text can have; stop growing
  // beyond it so that long texts cannot overflow.
  constexpr long long kLimit = 2147483648LL;
  long long magnitude = 0;
  while (pos < size) {
    const int digit = base == 16 ? HexDigitValue(text[pos]) : (IsDigit(text[pos]) ? text[pos] - '0' : -1);
    if (digit < 0) break;
    if (magnitude <= kLimit) magnitude = magnitude * base + digit;
    ++pos;
  }
  if (pos == digitsStart || pos != size) Reject(text, "integer");

  if (negative ? magnitude > kLimit : magnitude > kLimit - 1) Reject(text, "integer (out of range)");
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

namespace {

// The text with code page 936's full-width digits, point, signs and space
// made ASCII. A lead byte and its trail are taken whole, so an ASCII byte is
// never read out of the middle of a character.
std::string NarrowFullWidth(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x81 || i + 1 == text.size()) {
      out.push_back(text[i]);
      continue;
    }
    const auto trail = static_cast<unsigned char>(text[i + 1]);
    if (lead == 0xA3 && trail >= 0xB0 && trail <= 0xB9) {
      out.push_back(static_cast<char>('0' + (trail - 0xB0)));
    } else if (lead == 0xA3 && (trail == 0xAE || trail == 0xAD || trail == 0xAB)) {
      out.push_back(trail == 0xAE ? '.' : trail == 0xAD ? '-' : '+');
    } else if (lead == 0xA1 && trail == 0xA1) {
      out.push_back(' ');
    } else {
      out.append(text.substr(i, 2));
    }
    ++i;
  }
  return out;
}

// Whether the code page 936 text holds one of the characters.
bool HoldsAny(std::string_view text, std::initializer_list<std::string_view> characters) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t length = static_cast<unsigned char>(text[i]) >= 0x81 && i + 1 < text.size() ? 2 : 1;
    for (const std::string_view c : characters) {
      if (text.substr(i, length) == c) return true;
    }
    i += length - 1;
  }
  return false;
}

bool HoldsWord(std::string_view text, std::string_view word) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper.find(word) != std::string::npos;
}

}  // namespace

// Digits are taken one by one, stopping the growth past the largest value,// Digits are taken one by one,
// stopping the growth past the largest value, so a text of any length is read without overflow.
namespace {

// ParseFixedPoint of a text whose full-width characters are already narrowed.
FixedPoint ParseNarrowed(std::string_view text, int places, std::int64_t largest) {
  if (text.find_first_not_of(' ') == std::string_view::npos) return {FixedPointVerdict::Empty, 0};
  auto [pos, negative] = SkipSpacesAndSign(text);
  std::size_t end = text.size();
  while (end > pos && text[end - 1] == ' ') --end;
  std::int64_t magnitude = 0;
  bool tooLarge = false;
  int decimals = -1;  // -1 until the point
  std::size_t digits = 0;
  for (; pos < end && text[pos] != 'e' && text[pos] != 'E'; ++pos) {
    const char c = text[pos];
    if (c == '.' && decimals < 0) {
      decimals = 0;
      continue;
    }
    if (!IsDigit(c)) return {FixedPointVerdict::NotANumber, 0};
    ++digits;
    if (decimals >= 0) ++decimals;
    if (magnitude <= largest) magnitude = magnitude * 10 + (c - '0');
    if (magnitude > largest) tooLarge = true;
  }
  if (digits == 0) return {FixedPointVerdict::NotANumber, 0};
  // The exponent moves the point: what is left after it are the places.
  int exponent = 0;
  if (pos < end) {
    ++pos;  // past the e
    bool negativeExponent = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) negativeExponent = text[pos++] == '-';
    if (pos == end) return {FixedPointVerdict::NotANumber, 0};
    for (; pos < end; ++pos) {
      if (!IsDigit(text[pos])) return {FixedPointVerdict::NotANumber, 0};
      exponent = std::min(exponent * 10 + (text[pos] - '0'), 1000);
    }
    if (negativeExponent) exponent = -exponent;
  }
  const int placesWritten = std::max(decimals, 0) - exponent;
  if (placesWritten > places) return {FixedPointVerdict::TooManyPlaces, 0};
  for (int place = placesWritten; place < places && !tooLarge && magnitude != 0; ++place) {
    magnitude *= 10;
    tooLarge = magnitude > largest;
  }
  if (tooLarge) return {FixedPointVerdict::TooLarge, 0};
  return {FixedPointVerdict::Accepted, negative ? -magnitude : magnitude};
}

}  // namespace

FixedPoint ParseFixedPoint(std::string_view typed, int places, std::int64_t largest) {
  return ParseNarrowed(NarrowFullWidth(typed), places, largest);
}

FixedPoint ParseAmount(std::string_view typed, int places, std::int64_t largest) {
  std::string text = NarrowFullWidth(typed);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  constexpr std::string_view kYuan = "\xD4\xAA";  // 元
  if (text.size() >= kYuan.size() && std::string_view(text).substr(text.size() - kYuan.size()) == kYuan) {
    text.resize(text.size() - kYuan.size());
  }
  const FixedPoint read = ParseNarrowed(text, places, largest);
  if (read.verdict != FixedPointVerdict::NotANumber) return read;
  // 万 亿 千 百 角 分 块 毛
  if (HoldsAny(text, {"\xCD\xF2", "\xD2\xDA", "\xC7\xA7", "\xB0\xD9", "\xBD\xC7", "\xB7\xD6", "\xBF\xE9",
                      "\xC3\xAB", "\xD4\xAA"})) {
    return {FixedPointVerdict::HasUnit, 0};
  }
  // ￥ $, and 人民币 RMB CNY
  if (HoldsAny(text, {"\xA3\xA4", "$"}) || text.find("\xC8\xCB\xC3\xF1\xB1\xD2") != std::string::npos ||
      HoldsWord(text, "RMB") || HoldsWord(text, "CNY")) {
    return {FixedPointVerdict::HasCurrencySign, 0};
  }
  // , ，  '  _ between the figures
  if (HoldsAny(text, {",", "\xA3\xAC", "'", "_"})) return {FixedPointVerdict::HasSeparator, 0};
  return read;
}

}  // namespace zorvalin
