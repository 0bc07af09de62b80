#pragma once
// The amount in words as bills and payment notices write it (票据大写):
// 人民币, the financial capitals 壹 … 玖 with 拾 佰 仟 万 亿, then 元 角 分, and
// 整 after an amount that ends at 元. Code page 936.
//
// Where the bill rules allow two forms this program keeps to one:
// - 整 is written after 元 only, never after 角 or 分 (人民币壹仟肆佰零玖元伍角);
// - zeros that end at the 万 or 亿 digit give no 零 (人民币壹拾万柒仟元), as in
//   the everyday reading;
// - zeros that end at the 元 digit give one 零 after 元 when 角 or 分 follow
//   (人民币壹仟陆佰捌拾元零叁角贰分), as a 角 digit of 0 before a 分 always does.
// An amount below one yuan has no 元 (人民币伍角, 人民币伍分); zero is 人民币零元整.

#include <cstdint>

#include "text/Text.h"

namespace zorvalin {

// The bill words of the amount rounded to the fen, as AmountToChineseText
// rounds it. Beyond 24 whole digits the whole part is the digit reading's
// message ("数值过大!"); a negative amount has 负 after 人民币. Never throws.
Text AmountToBillText(double value);

// The bill words of a count of fen, from its digits, never through a double.
Text FenToBillText(std::int64_t fen);

}  // namespace zorvalin
