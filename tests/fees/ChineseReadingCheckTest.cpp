// An independent check of the Chinese readings: a small reader turns a
// reading back into its integer, and it must find the same integer, every
// digit at its place, and a 零 exactly where a gap inside a section needs
// one. Run over a wide sample of integers below 10^15.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fees/AmountText.h"
#include "tests/fees/AmountWordsReader.h"
#include "tests/support/TextTesting.h"
#include "text/Cp936.h"

namespace zorvalin {
namespace {

int DigitOf(char32_t c) {
  const std::u32string digits = U"零一二三四五六七八九";
  const auto pos = digits.find(c);
  return pos == std::u32string::npos ? -1 : static_cast<int>(pos);
}

// Power of ten of a unit character, or -1.
int UnitPower(char32_t c) {
  switch (c) {
    case U'十':
      return 1;
    case U'百':
      return 2;
    case U'千':
      return 3;
    case U'万':
      return 4;
    case U'亿':
      return 8;
    default:
      return -1;
  }
}

struct PlacedDigit {
  int digit;
  int place;
  bool afterZero;  // a 零 was written just before it
};

// A group of digits that a unit has scaled; `power` is the largest unit
// applied to it so far.
struct Term {
  std::vector<PlacedDigit> digits;
  int power;
};

// Reads a reading of a non-negative integer: digits and units, where a unit
// multiplies every preceding term scaled by no larger unit (so 一万亿 is
// (一万)亿). Returns the digits with their places in reading order, or nothing
// when the text is not well formed.
std::optional<std::vector<PlacedDigit>> ReadDigits(const std::u32string& reading) {
  if (reading == U"零") return std::vector<PlacedDigit>{};
  std::vector<Term> terms;
  bool zeroSeen = false;
  bool lastWasDigit = false;
  for (const char32_t c : reading) {
    if (c == U'零') {
      if (zeroSeen || terms.empty()) return std::nullopt;  // doubled or leading 零
      zeroSeen = true;
      lastWasDigit = false;
      continue;
    }
    const int digit = DigitOf(c);
    if (digit > 0) {
      if (lastWasDigit) return std::nullopt;  // two digits with no unit between
      terms.push_back({{{digit, 0, zeroSeen}}, 0});
      zeroSeen = false;
      lastWasDigit = true;
      continue;
    }
    const int power = UnitPower(c);
    if (power < 0 || zeroSeen) return std::nullopt;
    // 十, 百 and 千 follow a digit directly; 万 and 亿 scale a group.
    if (power < 4 && !lastWasDigit) return std::nullopt;
    Term scaled{{}, power};
    while (!terms.empty() && terms.back().power <= power) {
      scaled.digits.insert(scaled.digits.begin(), terms.back().digits.begin(), terms.back().digits.end());
      terms.pop_back();
    }
    if (scaled.digits.empty()) return std::nullopt;
    for (PlacedDigit& d : scaled.digits) d.place += power;
    terms.push_back(scaled);
    lastWasDigit = false;
  }
  if (zeroSeen) return std::nullopt;  // trailing 零
  std::vector<PlacedDigit> all;
  for (const Term& t : terms) all.insert(all.end(), t.digits.begin(), t.digits.end());
  return all;
}

// The integer of a reading; fails the test when the reading is not the
// canonical one: places must fall strictly, and 零 stands before a digit
// exactly when the place above it is an unwritten zero inside its section
// (not when the digit heads the thousands of a section).
std::optional<std::uint64_t> ReadInteger(const std::u32string& reading) {
  const auto digits = ReadDigits(reading);
  if (!digits) return std::nullopt;
  std::uint64_t value = 0;
  int previousPlace = 100;
  for (const PlacedDigit& d : *digits) {
    if (d.place >= previousPlace || d.place > 18) return std::nullopt;
    const bool gapAbove = previousPlace != 100 && previousPlace > d.place + 1;
    const bool zeroExpected = gapAbove && d.place % 4 != 3;
    if (d.afterZero != zeroExpected) return std::nullopt;
    std::uint64_t power = 1;
    for (int k = 0; k < d.place; ++k) power *= 10;
    value += static_cast<std::uint64_t>(d.digit) * power;
    previousPlace = d.place;
  }
  return value;
}

std::u32string Decode(const Text& cp936) { return test::DecodeUtf8(Utf8FromCp936(cp936)); }

std::vector<std::uint64_t> SampleIntegers() {
  std::vector<std::uint64_t> sample;
  for (std::uint64_t n = 0; n <= 20000; ++n) sample.push_back(n);
  std::mt19937_64 random(20070401);
  constexpr std::uint64_t kLimit = 1000000000000000ULL;  // 10^15
  std::uniform_int_distribution<std::uint64_t> uniform(0, kLimit - 1);
  for (int i = 0; i < 30000; ++i) sample.push_back(uniform(random));
  // Random lengths with long runs of zeros: each digit zero with chance 2/3.
  std::uniform_int_distribution<int> length(1, 15);
  std::uniform_int_distribution<int> digit(0, 26);
  for (int i = 0; i < 30000; ++i) {
    std::uint64_t n = 0;
    const int places = length(random);
    for (int p = 0; p < places; ++p) {
      const int d = digit(random);
      n = n * 10 + static_cast<std::uint64_t>(d < 18 ? 0 : d - 17);
    }
    sample.push_back(n);
  }
  // One or two nonzero digits at every pair of places, and every place
  // pattern of ones within the top and bottom sections.
  std::uint64_t high = 1;
  for (int i = 0; i < 15; ++i, high *= 10) {
    std::uint64_t low = 1;
    for (int j = 0; j < i; ++j, low *= 10) {
      sample.push_back(high + low);
      sample.push_back(9 * high + 7 * low);
    }
    sample.push_back(high);
    sample.push_back(high - 1);
  }
  for (std::uint64_t mask = 0; mask < (1u << 15); mask += 7) {
    std::uint64_t n = 0;
    for (int p = 14; p >= 0; --p) n = n * 10 + ((mask >> p) & 1);
    sample.push_back(n);
  }
  return sample;
}

TEST(ChineseReadingCheck, ReaderRecognisesKnownReadings) {
  EXPECT_EQ(ReadInteger(U"一百二十三万四千五百六十七亿八千九百零一万二千三百四十五"), 123456789012345u);
  EXPECT_EQ(ReadInteger(U"一千万一千"), 10001000u);
  EXPECT_EQ(ReadInteger(U"一亿零一万"), 100010000u);
  EXPECT_EQ(ReadInteger(U"一万亿"), 1000000000000u);
  EXPECT_EQ(ReadInteger(U"一亿亿"), 10000000000000000u);
  EXPECT_EQ(ReadInteger(U"零"), 0u);
  // Readings the reader must refuse, so that it can catch a faulty writer.
  EXPECT_EQ(ReadInteger(U"一百一"), std::nullopt);      // gap without 零
  EXPECT_EQ(ReadInteger(U"一百零零一"), std::nullopt);  // doubled 零
  EXPECT_EQ(ReadInteger(U"一百零一十"), std::nullopt);  // 零 without a gap
  EXPECT_EQ(ReadInteger(U"一万零一千"), std::nullopt);  // 零 before a section's thousands
  EXPECT_EQ(ReadInteger(U"一十零"), std::nullopt);      // trailing 零
  EXPECT_EQ(ReadInteger(U"十五"), std::nullopt);        // unit without its digit
  EXPECT_EQ(ReadInteger(U"一二"), std::nullopt);        // two digits in a row
  EXPECT_EQ(ReadInteger(U"一十百"), std::nullopt);      // places not falling
}

TEST(ChineseReadingCheck, ReadingsReadBackToTheirIntegers) {
  const Text yuan = Cp936FromUtf8("元");
  int failures = 0;
  for (const std::uint64_t n : SampleIntegers()) {
    const std::string digits = std::to_string(n);
    const Text reading = IntegerToChineseText(digits);
    const auto read = ReadInteger(Decode(reading));
    if (read != n && ++failures <= 10) {
      ADD_FAILURE() << n << " reads " << Utf8FromCp936(reading) << ", read back as "
                    << (read ? std::to_string(*read) : std::string("malformed"));
    }
    // The amount text of the same whole amount is that reading and 元.
    const Text amountText = AmountToChineseText(static_cast<double>(n));
    if (amountText != reading + yuan && ++failures <= 10) {
      ADD_FAILURE() << n << " as an amount reads " << Utf8FromCp936(amountText);
    }
  }
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace zorvalin
