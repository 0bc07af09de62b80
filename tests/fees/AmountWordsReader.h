#pragma once
// A reader of the amount words the program writes, apart from the writer:
// the everyday reading (一万二千三百四十五元六角七分) and the bill words
// (人民币壹万贰仟叁佰肆拾伍元陆角柒分, 人民币伍角, 人民币壹元整), read back to
// a count of fen. It knows the numerals' values and nothing of where the
// writer puts 零 and 整, so words that say another amount than their figure
// are caught.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/Cp936.h"
#include "text/Text.h"

namespace zorvalin::test {

inline std::u32string DecodeUtf8(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : (lead & (0x7F >> length));
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(code);
    i += length;
  }
  return out;
}

// 1 to 9 for a numeral of either set, 0 for 零, -1 for anything else.
inline int NumeralValue(char32_t c) {
  constexpr std::u32string_view everyday = U"零一二三四五六七八九";
  constexpr std::u32string_view financial = U"零壹贰叁肆伍陆柒捌玖";
  if (const auto at = everyday.find(c); at != everyday.npos) return static_cast<int>(at);
  if (const auto at = financial.find(c); at != financial.npos) return static_cast<int>(at);
  return -1;
}

// The power of ten of a unit of either set, or -1.
inline int UnitPowerOf(char32_t c) {
  switch (c) {
    case U'十':
    case U'拾':
      return 1;
    case U'百':
    case U'佰':
      return 2;
    case U'千':
    case U'仟':
      return 3;
    case U'万':
      return 4;
    case U'亿':
      return 8;
    default:
      return -1;
  }
}

// Whole yuan in words: digits and units, where 万 and 亿 scale every term
// before them that no larger unit has scaled (一万亿 is (一万)亿).
inline std::optional<std::uint64_t> ReadWholeWords(const std::u32string& words) {
  struct Term {
    std::uint64_t value;
    int power;
  };
  std::vector<Term> terms;
  bool lastWasDigit = false;
  for (const char32_t c : words) {
    const int digit = NumeralValue(c);
    if (digit == 0) {
      lastWasDigit = false;
      continue;
    }
    if (digit > 0) {
      if (lastWasDigit) return std::nullopt;
      terms.push_back({static_cast<std::uint64_t>(digit), 0});
      lastWasDigit = true;
      continue;
    }
    const int power = UnitPowerOf(c);
    if (power < 0 || terms.empty()) return std::nullopt;
    std::uint64_t scale = 1;
    for (int k = 0; k < power; ++k) scale *= 10;
    if (power < 4) {
      if (!lastWasDigit) return std::nullopt;
      terms.back() = {terms.back().value * scale, power};
    } else {
      std::uint64_t group = 0;
      while (!terms.empty() && terms.back().power <= power) {
        group += terms.back().value;
        terms.pop_back();
      }
      if (group == 0) return std::nullopt;
      terms.push_back({group * scale, power});
    }
    lastWasDigit = false;
  }
  std::uint64_t whole = 0;
  for (const Term& term : terms) whole += term.value;
  return whole;
}

// The amount the words say, in fen, or nothing when they are not amount words.
inline std::optional<std::int64_t> ReadAmountWords(std::u32string words) {
  constexpr std::u32string_view renminbi = U"人民币";
  if (words.starts_with(renminbi)) words.erase(0, renminbi.size());
  const bool negative = words.starts_with(U"负");
  if (negative) words.erase(0, 1);
  if (words.ends_with(U"元整")) words.pop_back();
  // Below one yuan the bill words have no 元.
  const auto yuan = words.find(U'元');
  std::optional<std::uint64_t> whole = 0;
  if (yuan != std::u32string::npos) whole = ReadWholeWords(words.substr(0, yuan));
  if (!whole) return std::nullopt;
  std::int64_t fen = static_cast<std::int64_t>(*whole) * 100;
  const std::u32string fraction = yuan == std::u32string::npos ? words : words.substr(yuan + 1);
  int pending = -1;  // a numeral waiting for its 角 or 分
  for (const char32_t c : fraction) {
    const int digit = NumeralValue(c);
    if (digit == 0 && pending < 0) continue;
    if (digit > 0 && pending < 0) {
      pending = digit;
    } else if (c == U'角' && pending > 0) {
      fen += pending * 10;
      pending = -1;
    } else if (c == U'分' && pending > 0) {
      fen += pending;
      pending = -1;
    } else {
      return std::nullopt;
    }
  }
  if (pending >= 0) return std::nullopt;
  return negative ? -fen : fen;
}

inline std::optional<std::int64_t> ReadAmountWords(const std::string& utf8) {
  return ReadAmountWords(DecodeUtf8(utf8));
}

// The same, read from the program's own code page 936 bytes: each character
// that amount words use is looked up by its two bytes (a table made once),
// anything else reads as '?', so a long sweep converts no text.
inline std::optional<std::int64_t> ReadAmountWords(const Text& cp936) {
  const auto code = [](const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                      static_cast<unsigned char>(bytes[at + 1]));
  };
  static const std::unordered_map<std::uint16_t, char32_t> characters = [&code] {
    std::unordered_map<std::uint16_t, char32_t> table;
    const std::string all = "零一二三四五六七八九壹贰叁肆伍陆柒捌玖十拾百佰千仟万亿元角分整人民币负";
    for (std::size_t i = 0; i < all.size(); i += 3) {  // three UTF-8 bytes each
      const std::string one = all.substr(i, 3);
      table[code(Cp936FromUtf8(one).Bytes(), 0)] = DecodeUtf8(one).front();
    }
    return table;
  }();
  const std::string& bytes = cp936.Bytes();
  std::u32string words;
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      words.push_back(static_cast<char32_t>(bytes[i++]));
      continue;
    }
    if (i + 1 == bytes.size()) return std::nullopt;
    const auto found = characters.find(code(bytes, i));
    words.push_back(found == characters.end() ? U'?' : found->second);
    i += 2;
  }
  return ReadAmountWords(std::move(words));
}

}  // namespace zorvalin::test
