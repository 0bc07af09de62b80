#include "fees/AmountText.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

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

FenParts PartsOfFen(std::int64_t fen) {
  // The magnitude as unsigned, so that the smallest count has one too.
  const std::uint64_t magnitude =
      fen < 0 ? 0 - static_cast<std::uint64_t>(fen) : static_cast<std::uint64_t>(fen);
  return {fen < 0, std::to_string(magnitude / 100), static_cast<int>(magnitude / 10 % 10),
          static_cast<int>(magnitude % 10)};
}

namespace {

// 一万二千三百四十五元六角七分: the whole yuan always, then 角 and 分 where
// they are not zero, with 零 for a 角 of zero between yuan and 分.
Text ChineseWords(const FenParts& parts) {
  const FixedTexts& fixed = Fixed();
  const auto& numerals = NumeralDigitTable();
  Text result;
  if (parts.negative) result = fixed.negative;
  result += IntegerToChineseText(parts.whole);
  result += fixed.yuan;
  if (parts.jiao != 0) {
    result += numerals[static_cast<std::size_t>(parts.jiao)];
    result += fixed.jiao;
  } else if (parts.fen != 0 && parts.whole != "0") {
    result += numerals[0];
  }
  if (parts.fen != 0) {
    result += numerals[static_cast<std::size_t>(parts.fen)];
    result += fixed.fen;
  }
  return result;
}

}  // namespace

// Non-finite values never come from the fee pages; they read as the message
// the whole part's text gives ("NAN", "INF" are not digits), with 负 before a
// negative infinity and no fraction: NaN -> 输入含非数字字符!元,
// -inf -> 负输入含非数字字符!元.
Text AmountToChineseText(double value) {
  FenParts parts;
  // Taken before rounding; -0 and NaN count as non-negative.
  if (value < 0) {
    parts.negative = true;
    value = -value;
  }
  if (!std::isfinite(value)) {
    parts.whole = GeneralFloatText(value).Bytes();
    return ChineseWords(parts);
  }
  const FenDigits rounded = RoundToFen(value);
  parts.whole = GeneralFloatText(rounded.whole).Bytes();
  parts.jiao = rounded.jiao;
  parts.fen = rounded.fen;
  return ChineseWords(parts);
}

Text FenToChineseText(std::int64_t fen) { return ChineseWords(PartsOfFen(fen)); }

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
  switch (mode) {
    case DisplayMode::Chinese:
      return FenToChineseText(fen);
    case DisplayMode::Bill:
      return FenToBillText(fen);
    case DisplayMode::Plain:
      break;
  }
  return FixedPointText(fen, 2, 2);
}

}  // namespace zorvalin
