#pragma once
// The texts of an amount: the plain figure with two decimals and the Chinese
// reading in everyday numerals with 元, 角 and 分. All texts are code page 936.

#include <array>
#include <cstdint>
#include <string_view>

#include "fees/DisplayMode.h"
#include "text/Text.h"

namespace zorvalin {

// "零" … "九", indexed by digit value.
const std::array<Text, 10>& NumeralDigitTable();

// "", "十", "百", "千", "万", … "亿" …: the unit of each place 0 to 23.
const std::array<Text, 24>& NumeralUnitTable();

// The reading of a digit text (spaces allowed), or "数值过大!" for more than
// 24 bytes, or "输入含非数字字符!" for any other byte. Never throws.
Text IntegerToChineseText(std::string_view digits);

// The reading of an amount rounded to the fen, such as "一万二千三百四十五元六角七分".
Text AmountToChineseText(double value);

// The reading of a count of fen, from its digits, never through a double:
// 1234567 -> 一万二千三百四十五元六角七分.
Text FenToChineseText(std::int64_t fen);

// The amount with the pattern "0.00".
Text PlainAmountText(double value);

// PlainAmountText, AmountToChineseText or AmountToBillText, by the display mode.
Text ResultText(double value, DisplayMode mode);

// An exact amount in fen (an interest total, a fee as shown) in the display
// mode: its figure with two decimals, its reading or its bill words, each
// written from the integer, never through a double, so that all three say
// the same amount whatever its size.
Text FenResultText(std::int64_t fen, DisplayMode mode);

}  // namespace zorvalin
