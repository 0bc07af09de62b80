#pragma once
// An exact amount of yuan for the working of a fee: a fraction of two 128-bit
// integers, so that a band's share (2345.67×2.5%＝58.64175) and one third of
// a fee are written as they are, not as a double holds them. Every operation
// that would leave 128 bits throws std::overflow_error; the working then
// lists no parts.

#include <compare>
#include <cstdint>

#include "text/Text.h"

namespace zorvalin {

// GCC's 128-bit integer (the extension keyword keeps -Wpedantic quiet).
__extension__ typedef __int128 ExactInteger;

class ExactAmount {
 public:
  ExactAmount() = default;
  ExactAmount(std::int64_t whole) : numerator_(whole) {}  // NOLINT: whole yuan are exact amounts
  ExactAmount(std::int64_t numerator, std::int64_t denominator);

  // The decimal that the double is the nearest double to, in its shortest
  // form: what was typed (12345.67, not 12345.670000000000073). Throws
  // std::overflow_error for a value that needs more than 15 decimals or 16
  // whole digits, and for infinity and not-a-number.
  static ExactAmount FromDouble(double value);

  friend ExactAmount operator+(const ExactAmount& a, const ExactAmount& b);
  friend ExactAmount operator-(const ExactAmount& a, const ExactAmount& b);
  friend ExactAmount operator*(const ExactAmount& a, const ExactAmount& b);
  friend bool operator==(const ExactAmount& a, const ExactAmount& b) = default;
  friend std::strong_ordering operator<=>(const ExactAmount& a, const ExactAmount& b);

  // Whether it is a whole number of fen, and whether it lies exactly halfway
  // between two (the half fen that decides a rounding).
  bool WholeFen() const;
  bool HalfFen() const;

  // Rounded to the fen, half a fen up (四舍五入): a count of fen, and as
  // "0.00" writes it ("108.64").
  ExactInteger RoundedFen() const;
  Text FenText() const;

  // The decimal without trailing zeros ("2250", "58.64175"); a fraction with
  // no end (one third) gives eight decimals and "…" ("16.66666666…").
  Text DecimalText() const;

 private:
  ExactAmount(ExactInteger numerator, ExactInteger denominator, int)
      : numerator_(numerator), denominator_(denominator) {}
  static ExactAmount Reduced(ExactInteger numerator, ExactInteger denominator);

  ExactInteger numerator_ = 0;
  ExactInteger denominator_ = 1;  // always > 0, and no factor shared with the numerator
};

}  // namespace zorvalin
