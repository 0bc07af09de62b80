#pragma once
// Parsing of typed numbers, as the amount boxes, the day count and the dialog need it.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace zorvalin {

// Raised for any text that is not a number of the expected form.
class ParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Optional spaces around, an optional sign, digits with at most one decimal
// point, an optional exponent (e or E, optional sign, digits). Returns the
// nearest double. Throws ParseError for anything else, for a text without
// digits, and for a value beyond the range of a double.
double ParseDecimal(std::string_view text);

// Optional leading spaces, an optional sign, then decimal digits, or
// hexadecimal digits after "$", "x", "X", "0x" or "0X". The whole text must be
// consumed and the value must lie in the 32-bit signed range; otherwise
// throws ParseError.
std::int32_t ParseInteger(std::string_view text);

// A decimal read exactly, for money and rates: the value times 10^places.
enum class FixedPointVerdict {
  Accepted,
  Empty,          // nothing but spaces
  NotANumber,     // anything but spaces, a sign, digits and one point
  TooManyPlaces,  // more decimals than places (trailing zeros too: "1.230" is three)
  TooLarge,       // the magnitude beyond the largest allowed
  // An amount written as a document would write it, refused by name (ParseAmount only):
  HasUnit,          // 万, 亿, 千, 百, 角, 分, 块, 毛
  HasSeparator,     // a thousands separator: "1,000" or "1，000"
  HasCurrencySign,  // ￥, $, 人民币, RMB, CNY
};

struct FixedPoint {
  FixedPointVerdict verdict;
  std::int64_t scaled;  // the value times 10^places, when accepted
};

// Optional spaces around, an optional sign, digits with at most one decimal
// point (at least one digit), an optional exponent (e or E, optional sign,
// digits), read exactly: "1e5" is 100000, "1.5e-2" has three places. The
// full-width digits, point, signs and space of code page 936 read as the
// ASCII ones. places is at most 8 and largest, in the scaled unit, at most
// 10^17, so nothing overflows.
FixedPoint ParseFixedPoint(std::string_view text, int places, std::int64_t largest);

// An amount of money in yuan, as every amount box and the command line read
// one: as ParseFixedPoint, and a trailing 元 is taken (it says what the box
// already means); a unit, a thousands separator or a currency sign is
// refused by name, since each is easily misread by a factor.
FixedPoint ParseAmount(std::string_view text, int places, std::int64_t largest);

}  // namespace zorvalin
