#include "fees/AmountText.h"

#include <cfloat>
#include <cmath>
#include <cstddef>

#include "fees/BillText.h"
#include "fees/DigitReading.h"
#include "text/Cp936.h"
#include "text/NumberText.h"

namespace zorvalin {

static_assert(LDBL_MANT_DIG == 64, "the rounding of the amount texts needs a 64-bit-significand long double");

namespace {

// The fixed texts, converted from the UTF-8 source once, on first use.
struct FixedTexts {
  Text negative = Cp936FromUtf8("负");
  Text yuan = Cp936FromUtf8("元");
  Text jiao = Cp936FromUtf8("角");
  Text fen = Cp936FromUtf8("分");
  Text tooLarge = Cp936FromUtf8("数值过大!");
  Text notDigits = Cp936FromUtf8("输入含非数字字符!");
};

const FixedTexts& Fixed() {
  static const FixedTexts texts;
  return texts;
}

constexpr std::size_t kMaxDigits = 24;

}  // namespace

const std::array<Text, 10>& NumeralDigitTable() {
  static const std::array<Text, 10> table = {
      Cp936FromUtf8("零"), Cp936FromUtf8("一"), Cp936FromUtf8("二"), Cp936FromUtf8("三"), Cp936FromUtf8("四"),
      Cp936FromUtf8("五"), Cp936FromUtf8("六"), Cp936FromUtf8("七"), Cp936FromUtf8("八"), Cp936FromUtf8("九"),
  };
  return table;
}

const std::array<Text, 24>& NumeralUnitTable() {
  static const std::array<Text, 24> table = [] {
    const Text ten = Cp936FromUtf8("十");
    const Text hundred = Cp936FromUtf8("百");
    const Text thousand = Cp936FromUtf8("千");
    const Text wan = Cp936FromUtf8("万");
    const Text yi = Cp936FromUtf8("亿");
    // Units stack: 万 at places 4, 12, 20; 亿 at 8 and 16.
    std::array<Text, 24> units;
    for (std::size_t place = 0; place < units.size(); ++place) {
      switch (place % 8) {
        case 0:
          units[place] = place == 0 ? Text() : yi;
          break;
        case 4:
          units[place] = wan;
          break;
        default:
          units[place] = (place % 4 == 1) ? ten : (place % 4 == 2) ? hundred : thousand;
      }
    }
    return units;
  }();
  return table;
}

Text ReadDigits(std::string_view digits, const std::array<Text, 10>& numerals,
                const std::array<Text, 24>& units) {
  const FixedTexts& fixed = Fixed();
  if (digits.size() > kMaxDigits) return fixed.tooLarge;

  Text reading;
  reading.reserve(4 * digits.size());
  bool zeroPending = false;      // a zero inside a section waits for the next digit
  bool sectionHasDigit = false;  // the current 万 section holds a nonzero digit
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const char c = digits[i];
    const std::size_t place = digits.size() - 1 - i;
    if (c == ' ') continue;  // takes its place but writes nothing
    if (c < '0' || c > '9') return fixed.notDigits;

    const int digit = c - '0';
    if (digit != 0) {
      if (zeroPending) reading += numerals[0];
      reading += numerals[static_cast<std::size_t>(digit)];
      reading += units[place];
      sectionHasDigit = true;
    } else if (place % 8 == 0) {
      reading += units[place];  // 亿 is always written; place 0 has no unit
    } else if (place % 8 == 4 && sectionHasDigit) {
      reading += units[place];
    }
    if (place % 8 == 0) sectionHasDigit = false;
    zeroPending = digit == 0 && place % 4 != 0;
  }
  if (reading.empty()) return numerals[0];
  return reading;
}

Text IntegerToChineseText(std::string_view digits) {
  return ReadDigits(digits, NumeralDigitTable(), NumeralUnitTable());
}

FenDigits RoundToFen(double value) {
  // Half a fen rounds up: the sum is formed with a 64-bit significand, then
  // rounded to double.
  const double s = static_cast<double>(static_cast<long double>(value) + static_cast<long double>(0.005));
  const double whole = std::trunc(s);
  const double fraction = s - whole;  // exact
  // Exact products (a double times 10 or 100 fits 64 bits), truncated: the
  // products rounded to double could reach the next tenth.
  const long double fractionWide = fraction;
  const int jiao = static_cast<int>(fractionWide * 10);
  const int fen = static_cast<int>(fractionWide * 100) - 10 * jiao;
  return {whole, jiao, fen};
}

// Non-finite values never come from the fee pages; they read as the message
// the whole part's text gives ("NAN", "INF" are not digits), with 负 before a
// negative infinity and no fraction: NaN -> 输入含非数字字符!元,
// -inf -> 负输入含非数字字符!元.
Text AmountToChineseText(double value) {
  const FixedTexts& fixed = Fixed();
  Text result;
  // Taken before rounding; -0 and NaN count as non-negative.
  if (value < 0) {
    result = fixed.negative;
    value = -value;
  }
  if (!std::isfinite(value)) {
    result += IntegerToChineseText(GeneralFloatText(value).View());
    result += fixed.yuan;
    return result;
  }

  const auto [whole, jiaoDigit, fenDigit] = RoundToFen(value);
  result += IntegerToChineseText(GeneralFloatText(whole).View());
  result += fixed.yuan;
  const auto& numerals = NumeralDigitTable();
  if (jiaoDigit != 0) {
    result += numerals[static_cast<std::size_t>(jiaoDigit)];
    result += fixed.jiao;
  } else if (fenDigit != 0 && whole != 0) {
    result += numerals[0];
  }
  if (fenDigit != 0) {
    result += numerals[static_cast<std::size_t>(fenDigit)];
    result += fixed.fen;
  }
  return result;
}

Text PlainAmountText(double value) { return TwoDecimalText(value); }

Text ResultText(double value, DisplayMode mode) {
  switch (mode) {
    case DisplayMode::Chinese:
      return AmountToChineseText(value);
    case DisplayMode::Bill:
      return AmountToBillText(value);
    case DisplayMode::Plain:
      break;
  }
  return PlainAmountText(value);
}

Text FenResultText(std::int64_t fen, DisplayMode mode) {
  if (mode == DisplayMode::Plain) return FixedPointText(fen, 2, 2);
  // The nearest double of a whole number of fen lies far closer to it than
  // the half fen at which the readings round.
  return ResultText(static_cast<double>(fen) / 100, mode);
}

}  // namespace zorvalin
