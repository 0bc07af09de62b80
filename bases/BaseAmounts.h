#pragma once
// The two base amounts, the court's settings: the divorce base (default 50)
// and the personality-rights base (default 100), and the ranges within which
// the measures let each province set them (bounds included).

#include <cstdint>

namespace zorvalin {

struct BaseAmounts {
  std::int32_t divorceBase;
  std::int32_t personalityBase;
};

inline constexpr std::int32_t kDivorceBaseMin = 50;
inline constexpr std::int32_t kDivorceBaseMax = 300;
inline constexpr std::int32_t kPersonalityBaseMin = 100;
inline constexpr std::int32_t kPersonalityBaseMax = 500;

// The amounts a first start stores: 50 and 100.
constexpr BaseAmounts DefaultBases() { return {50, 100}; }

}  // namespace zorvalin
