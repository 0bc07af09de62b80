#pragma once
// What the everyday reading of an amount and its bill form share: the walk
// over the digits that places the units and the zeros, and the rounding to
// the fen. Each form brings its own numerals and units.

#include <array>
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

}  // namespace zorvalin
