#pragma once
// The fen a fee shows. Its figure, its reading and its bill words are all
// written from that one count of fen, so they never say two amounts.
//
// The schedules compute a fee as a double (fees/FeeSchedules.h). Where the
// fee's exact value lies on a half fen (the execution fee of 9781065 yuan is
// 76305.325), the double's last bits may fall on either side of it
// (76305.324999999997); the fee is then shown as its exact value rounded
// half up (四舍五入: 76305.33), which its working gives. Everywhere else the
// fee shows the fen its double rounds to, as "0.00" writes it: for every
// amount the boxes take, the double lies far nearer the exact value than the
// exact value lies to any half fen, so that fen is the exact value rounded
// too.

#include <cstdint>
#include <functional>
#include <optional>

#include "fees/DisplayMode.h"
#include "fees/ExactAmount.h"
#include "text/Text.h"

namespace zorvalin {

struct ShownFee {
  double computed = 0;  // the schedules' double, to the bit
  // What the figure and the words say. None for a fee beyond a count of fen
  // (from about 9.2 * 10^16 yuan, far beyond any amount the boxes take) and
  // for not-a-number and the infinities.
  std::optional<std::int64_t> fen;
};

// The fee's exact value, asked for only where its double lies near a half
// fen; none where the amount is beyond exact decimals (the working lists no
// parts), and the double's own rounding stays.
using ExactFeeSource = std::function<std::optional<ExactAmount>()>;

// The one place where the fen a fee shows is decided. Never throws.
ShownFee ShowFee(double computed, const ExactFeeSource& exact);

// The fee's figure ("76305.33"), reading (七万六千三百零五元三角三分) or bill
// words (人民币柒万陆仟叁佰零伍元叁角叁分), by the display mode, from its fen;
// a fee without one is written from its double.
Text FeeText(const ShownFee& fee, DisplayMode mode);

}  // namespace zorvalin
