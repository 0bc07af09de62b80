/*
 * Does fraction arithmetic on checked 128-bit integers and writes the results as decimal texts. A
 * double enters through its shortest decimal digits, and sums, differences and products all end in
 * Reduced, which restores lowest terms and a positive denominator. Equality, ordering, rounding
 * and the texts rely on that form.
 */
#include "fees/ExactAmount.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "text/Cp936.h"

namespace zorvalin {
namespace {

using Wide = ExactInteger;

[[noreturn]] void Overflow() { throw std::overflow_error("the amount is beyond the exact working"); }

// Signed overflow is undefined in C++, so the builtin detects it and the product is used only when
// it fits.
Wide Multiply(Wide a, Wide b) {
  Wide product;
  if (__builtin_mul_overflow(a, b, &product)) Overflow();
  return product;
}

Wide Add(Wide a, Wide b) {
  Wide sum;
  if (__builtin_add_overflow(a, b, &sum)) Overflow();
  return sum;
}

// Euclid's algorithm. Callers pass a positive b, so the result is positive; for a = 0 it is b,
// which makes Reduced turn any zero into 0/1.
Wide Gcd(Wide a, Wide b) {
  if (a < 0) a = -a;
  while (b != 0) {
    const Wide rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

Wide PowerOfTen(int exponent) {
  Wide power = 1;
  for (int i = 0; i < exponent; ++i) power = Multiply(power, 10);
  return power;
}

// Floor division for a positive divisor.
Wide FloorDivide(Wide numerator, Wide denominator) {
  Wide quotient = numerator / denominator;
  // Integer division truncates toward zero, so a negative inexact quotient is one too high: -7 / 2
  // gives -3 and becomes -4.
  if (numerator % denominator != 0 && numerator < 0) --quotient;
  return quotient;
}

// Takes non-negative values only, since the loop stops at once on a negative one; callers split
// off the sign first.
std::string Digits(Wide value) {
  if (value == 0) return "0";
  std::string digits;
  for (; value > 0; value /= 10)
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
  return digits;
}

// A non-negative count of 10^-places as a decimal text, trailing zeros dropped.
std::string ScaledText(Wide scaled, int places) {
  std::string digits = Digits(scaled);
  if (places == 0) return digits;
  // Leaves at least one digit before the point: 5 with 2 places becomes "005", then "0.05".
  if (static_cast<int>(digits.size()) <= places)
    digits.insert(0, static_cast<std::size_t>(places + 1) - digits.size(), '0');
  digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
  while (digits.back() == '0') digits.pop_back();
  // Dropping zeros stops at the point, so "2.00" has become "2." here and loses the point too.
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

}  // namespace

ExactAmount::ExactAmount(std::int64_t numerator, std::int64_t denominator) {
  *this = Reduced(numerator, denominator);
}

ExactAmount ExactAmount::Reduced(Wide numerator, Wide denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  const Wide common = Gcd(numerator, denominator);
  if (common > 1) {
    numerator /= common;
    denominator /= common;
  }
  return ExactAmount(numerator, denominator, 0);
}

ExactAmount ExactAmount::FromDouble(double value) {
  if (!std::isfinite(value)) Overflow();
  // The shortest digits that read back as the same double, in scientific form.
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  const std::string_view form(text, static_cast<std::size_t>(written.ptr - text));
  const std::size_t e = form.find('e');
  Wide significand = 0;
  int decimals = 0;
  bool afterPoint = false;
  bool negative = false;
  for (const char c : form.substr(0, e)) {
    if (c == '-') {
      negative = true;
    } else if (c == '.') {
      afterPoint = true;
    } else {
      // The shortest form of a double has at most 17 significant digits, so this needs no overflow
      // check.
      significand = significand * 10 + (c - '0');
      if (afterPoint) ++decimals;
    }
  }
  int exponent = 0;
  const char* exponentText = form.data() + e + 1;
  if (*exponentText == '+') ++exponentText;  // from_chars takes no plus sign
  std::from_chars(exponentText, form.data() + form.size(), exponent);
  // For 12345.67 the text is 1.234567e+04: 6 decimals less exponent 4 gives 2 places, so the value
  // is 1234567/100.
  const int places = decimals - exponent;  // value = significand × 10^-places
  if (places > 15 || exponent > 15) Overflow();
  if (negative) significand = -significand;
  if (places >= 0) return Reduced(significand, PowerOfTen(places));
  return Reduced(Multiply(significand, PowerOfTen(-places)), 1);
}

ExactAmount operator+(const ExactAmount& a, const ExactAmount& b) {
  // Uses the least common denominator to keep the products small: for 1/4 + 1/6 the factors are 3
  // and 2, giving 5/12.
  const Wide common = Gcd(a.denominator_, b.denominator_);
  const Wide aFactor = b.denominator_ / common;
  const Wide bFactor = a.denominator_ / common;
  return ExactAmount::Reduced(Add(Multiply(a.numerator_, aFactor), Multiply(b.numerator_, bFactor)),
                              Multiply(a.denominator_, aFactor));
}

ExactAmount operator-(const ExactAmount& a, const ExactAmount& b) {
  return a + ExactAmount(-b.numerator_, b.denominator_, 0);
}

ExactAmount operator*(const ExactAmount& a, const ExactAmount& b) {
  // Cross-reduced first, so that the products stay as small as they can.
  const Wide ab = Gcd(a.numerator_, b.denominator_);
  // For 3/4 × 2/9 the divisors are 3 and 2, leaving 1/2 × 1/3 = 1/6.
  const Wide ba = Gcd(b.numerator_, a.denominator_);
  const Wide abDivisor = ab == 0 ? 1 : ab;
  const Wide baDivisor = ba == 0 ? 1 : ba;
  return ExactAmount::Reduced(Multiply(a.numerator_ / abDivisor, b.numerator_ / baDivisor),
                              Multiply(a.denominator_ / baDivisor, b.denominator_ / abDivisor));
}

// Cross-multiplying keeps the order because both denominators are positive. Unlike equality, which
// compares the stored fields, this can throw on overflow.
std::strong_ordering operator<=>(const ExactAmount& a, const ExactAmount& b) {
  const Wide left = Multiply(a.numerator_, b.denominator_);
  const Wide right = Multiply(b.numerator_, a.denominator_);
  return left < right   ? std::strong_ordering::less
         : left > right ? std::strong_ordering::greater
                        : std::strong_ordering::equal;
}

bool ExactAmount::WholeFen() const { return Multiply(numerator_, 100) % denominator_ == 0; }

bool ExactAmount::HalfFen() const {
  // Twice the amount in fen is odd and whole.
  const Wide doubled = Multiply(numerator_, 200);
  // 1.005 is 201/200, which doubles to 201 half fen, an odd count. The test is != 0 because a
  // negative odd number leaves remainder -1.
  return doubled % denominator_ == 0 && (doubled / denominator_) % 2 != 0;
}

// Halves go toward positive infinity: 1.005 gives 40400 / 400 = 101 fen, while -1.005 gives -40000
// / 400 = -100.
ExactInteger ExactAmount::RoundedFen() const {
  // floor(amount × 100 + 1/2) fen.
  return FloorDivide(Add(Multiply(numerator_, 200), denominator_), Multiply(denominator_, 2));
}

Text ExactAmount::FenText() const {
  const Wide fen = RoundedFen();
  // The sign comes from the rounded count, so -0.004 is written "0.00" without a minus.
  std::string text = fen < 0 ? "-" : "";
  const Wide magnitude = fen < 0 ? -fen : fen;
  std::string digits = Digits(magnitude);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  digits.insert(digits.size() - 2, 1, '.');
  return Text(text + digits);
}

Text ExactAmount::DecimalText() const {
  std::string text = numerator_ < 0 ? "-" : "";
  const Wide magnitude = numerator_ < 0 ? -numerator_ : numerator_;
  // A denominator of twos and fives ends within as many places as its larger power.
  Wide rest = denominator_;
  int twos = 0;
  int fives = 0;
  while (rest % 2 == 0) rest /= 2, ++twos;
  while (rest % 5 == 0) rest /= 5, ++fives;
  // Only twos and fives were in the denominator, so the decimal ends. 234567/4000 has 2^5 and 5^3,
  // hence 5 places; 10^5 / 4000 = 25 divides evenly and gives 5864175, written 58.64175.
  if (rest == 1) {
    const int places = twos > fives ? twos : fives;
    const Wide scaled = Multiply(magnitude, PowerOfTen(places) / denominator_);
    return Text(text + ScaledText(scaled, places));
  }
  constexpr int kShownPlaces = 8;
  // The division cuts off the remaining decimals and does not round, so 50/3 gives 1666666666 and
  // the text 16.66666666….
  const Wide scaled = Multiply(magnitude, PowerOfTen(kShownPlaces)) / denominator_;
  std::string digits = Digits(scaled);
  if (static_cast<int>(digits.size()) <= kShownPlaces)
    digits.insert(0, kShownPlaces + 1 - digits.size(), '0');
  digits.insert(digits.size() - kShownPlaces, 1, '.');
  return Text(text + digits) + Cp936FromUtf8("…");
}

}  // namespace zorvalin
