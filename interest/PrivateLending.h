#pragma once
// The interest that private lending protects (the Provisions on private
// lending cases as revised on 2020-12-29, 法释〔2020〕17号):
//  - a contract made from 2020-08-20: the agreed rate up to four times the
//    one-year LPR in force when the contract was made (art. 25);
//  - a contract made before: the days to 2020-08-19 under the 2015
//    Provisions, 24% a year upheld and the part above 36% void (法释〔2015〕18号
//    art. 26), and the days from 2020-08-20 up to four times the one-year
//    LPR in force when the suit was filed (art. 31). A suit filed before
//    2020-08-20 was judged under the 2015 Provisions throughout.

#include <chrono>
#include <optional>
#include <vector>

#include "interest/InterestResult.h"
#include "interest/RateTables.h"

namespace zorvalin {

// The day the revision of 2020 draws its line.
inline constexpr std::chrono::sys_days kLendingRevisionDay{std::chrono::year{2020} / 8 / 20};
inline constexpr PercentRate kLending2015Upheld{24 * kRateUnitsPerPercent};
inline constexpr PercentRate kLending2015Void{36 * kRateUnitsPerPercent};

// Whether the filing day decides anything for a contract made on the day,
// over accruing days up to lastDay.
bool FilingDayMatters(std::chrono::sys_days contract, std::chrono::sys_days lastDay);

class LendingProtection {
 public:
  // Refuses (NeedsFilingDay, BeforeLpr) when a cap cannot be found.
  static std::optional<InterestRefusal> Make(std::chrono::sys_days contract,
                                             std::optional<std::chrono::sys_days> filing, PercentRate agreed,
                                             std::chrono::sys_days firstDay, std::chrono::sys_days lastDay,
                                             const RateTables& rates, std::optional<LendingProtection>& made);

  // The rate that accrues on a day: the agreed rate, or the cap below it.
  SegmentRate RateOn(std::chrono::sys_days day) const;

  // The caps of the days from firstDay to lastDay, in their order.
  const std::vector<LendingCap>& Caps() const { return caps_; }

  // The caps' LPR days, to check against the newest publication.
  std::vector<std::chrono::sys_days> LprDays() const;

 private:
  const LendingCap& CapOn(std::chrono::sys_days day) const;

  PercentRate agreed_;
  std::vector<LendingCap> caps_;
  std::chrono::sys_days splitDay_{};  // the first day of the second cap, when there are two
};

}  // namespace zorvalin
