#pragma once
// What the everyday reading of an amount and its bill form share: the walk
// over the digits that places the units and the zeros, the rounding to the
// fen and the parts of an amount to the fen. Each form brings its own
// numerals and units.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "text/Text.h"

namespace zorvalin {

// The reading of a digit text (spaces allowed) with these numerals (indexed
// by digit) and units (indexed by place). A zero inside a 万 section gives
// one numerals[0] before the next nonzero digit; zeros that end at a section
// (万, 亿) give none. "数值过大!" for more than 24 bytes, "输入含非数字字符!" for
// a byte that is neither a digit nor a space.
Text ReadDigits(std::string_view digits, const std::array<Text, 10>& numerals,
                const std::array<Text, 24>& units);

// A non-negative finite amount rounded to the fen, half a fen up.
struct FenDigits {
  double whole;  // the whole yuan, a double holding an integer
  int jiao;      // 0 to 9
  int fen;       // 0 to 9
};
FenDigits RoundToFen(double value);

// An amount to the fen as the readings write it: its sign, the whole yuan as
// a digit text (which may hold what is no digit, and the reading then says
// so), and the 角 and 分 digits.
struct FenParts {
  bool negative = false;
  std::string whole;  // "12345"; "0" for less than a yuan
  int jiao = 0;       // 0 to 9
  int fen = 0;        // 0 to 9
};

// A count of fen in parts, every digit from the integer.
FenParts PartsOfFen(std::int64_t fen);

}  // namespace zorvalin
