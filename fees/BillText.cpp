#include "fees/BillText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "fees/DigitReading.h"
#include "text/Cp936.h"

namespace zorvalin {
namespace {

struct BillTexts {
  Text renminbi = Cp936FromUtf8("人民币");
  Text negative = Cp936FromUtf8("负");
  Text yuan = Cp936FromUtf8("元");
  Text jiao = Cp936FromUtf8("角");
  Text fen = Cp936FromUtf8("分");
  Text whole = Cp936FromUtf8("整");
  std::array<Text, 10> numerals = {
      Cp936FromUtf8("零"), Cp936FromUtf8("壹"), Cp936FromUtf8("贰"), Cp936FromUtf8("叁"), Cp936FromUtf8("肆"),
      Cp936FromUtf8("伍"), Cp936FromUtf8("陆"), Cp936FromUtf8("柒"), Cp936FromUtf8("捌"), Cp936FromUtf8("玖"),
  };
  std::array<Text, 24> units = [] {
    const Text ten = Cp936FromUtf8("拾");
    const Text hundred = Cp936FromUtf8("佰");
    const Text thousand = Cp936FromUtf8("仟");
    const Text wan = Cp936FromUtf8("万");
    const Text yi = Cp936FromUtf8("亿");
    std::array<Text, 24> table;
    for (std::size_t place = 1; place < table.size(); ++place) {
      const std::size_t inSection = place % 4;
      if (inSection == 0) {
        table[place] = place % 8 == 0 ? yi : wan;
      } else {
        table[place] = inSection == 1 ? ten : inSection == 2 ? hundred : thousand;
      }
    }
    return table;
  }();
};

const BillTexts& Bill() {
  static const BillTexts texts;
  return texts;
}

// 人民币, the whole yuan and 元 unless the amount is below one yuan, 整 after
// an amount that ends at 元, else its 角 and 分 (with one 零 after 元 for the
// zeros that end there or begin the fraction).
Text BillWords(const FenParts& parts) {
  const BillTexts& bill = Bill();
  Text result = bill.renminbi;
  if (parts.negative) result += bill.negative;
  const bool hasFraction = parts.jiao != 0 || parts.fen != 0;
  const bool hasWhole = parts.whole != "0";
  if (hasWhole || !hasFraction) {
    result += ReadDigits(parts.whole, bill.numerals, bill.units);
    result += bill.yuan;
  }
  if (!hasFraction) {
    result += bill.whole;
    return result;
  }
  if (hasWhole && (parts.jiao == 0 || parts.whole.back() == '0')) result += bill.numerals[0];
  if (parts.jiao != 0) {
    result += bill.numerals[static_cast<std::size_t>(parts.jiao)];
    result += bill.jiao;
  }
  if (parts.fen != 0) {
    result += bill.numerals[static_cast<std::size_t>(parts.fen)];
    result += bill.fen;
  }
  return result;
}

}  // namespace

Text AmountToBillText(double value) {
  FenParts parts;
  if (value < 0) {
    parts.negative = true;
    value = -value;
  }
  // The whole yuan as exact digits: a double holding an integer has them all.
  // Not-a-number and infinity give letters, and with them the message.
  const FenDigits rounded = std::isfinite(value) ? RoundToFen(value) : FenDigits{value, 0, 0};
  char digits[400];
  const auto written =
      std::to_chars(digits, digits + sizeof digits, rounded.whole, std::chars_format::fixed, 0);
  parts.whole.assign(digits, static_cast<std::size_t>(written.ptr - digits));
  parts.jiao = rounded.jiao;
  parts.fen = rounded.fen;
  return BillWords(parts);
}

Text FenToBillText(std::int64_t fen) { return BillWords(PartsOfFen(fen)); }

}  // namespace zorvalin
