/*
 * Works out which caps limit an agreed lending rate, then answers for single days from them. Make
 * chooses the rule from the contract day, the filing day and the accruing days, and stores one
 * cap, or two when the period crosses the revision day. CapOn picks the cap of a day and RateOn
 * turns it into a segment's rate. Make writes to made only at the end, so a refusal leaves it as
 * it was.
 */
#include "interest/PrivateLending.h"

namespace zorvalin {

using std::chrono::sys_days;

bool FilingDayMatters(sys_days contract, sys_days lastDay) {
  return contract < kLendingRevisionDay && lastDay >= kLendingRevisionDay;
}

std::optional<InterestRefusal> LendingProtection::Make(sys_days contract, std::optional<sys_days> filing,
                                                       PercentRate agreed, sys_days firstDay,
                                                       sys_days lastDay, const RateTables& rates,
                                                       std::optional<LendingProtection>& made) {
  LendingProtection protection;
  protection.agreed_ = agreed;
  const auto lprCap = [&](LendingRule rule, sys_days day) -> std::optional<InterestRefusal> {
    const LprRow* row = rates.lpr.InForce(day);
    if (row == nullptr) {
      InterestRefusal refusal{RefusalKind::BeforeLpr};
      refusal.day = day;
      return refusal;
    }
    // Four times the one-year rate: 3.85% gives a cap of 15.4%. An agreed rate equal to the cap
    // does not exceed it.
    const PercentRate cap{row->oneYear.units * 4};
    protection.caps_.push_back(LendingCap{rule, day, row->oneYear, cap, agreed > cap});
    return std::nullopt;
  };
  const auto rule2015 = [&] {
    protection.caps_.push_back(
        LendingCap{LendingRule::Rule2015, {}, {}, kLending2015Upheld, agreed > kLending2015Upheld});
  };

  if (contract >= kLendingRevisionDay) {
    if (auto refusal = lprCap(LendingRule::ContractDay, contract)) return refusal;
  } else if (!FilingDayMatters(contract, lastDay) || (filing && *filing < kLendingRevisionDay)) {
    rule2015();
  } else {
    if (!filing) return InterestRefusal{RefusalKind::NeedsFilingDay};
    if (firstDay < kLendingRevisionDay) {
      // The 2015 cap must be stored before the LPR one, because CapOn takes the first for days
      // before splitDay_ and the second from it on. A period starting 2020-09-01 skips this and
      // has the LPR cap alone.
      rule2015();
      protection.splitDay_ = kLendingRevisionDay;
    }
    if (auto refusal = lprCap(LendingRule::FilingDay, *filing)) return refusal;
  }
  made = protection;
  return std::nullopt;
}

const LendingCap& LendingProtection::CapOn(sys_days day) const {
  // With a single cap splitDay_ may be unset, so the count is tested first.
  return caps_.size() > 1 && day >= splitDay_ ? caps_[1] : caps_[0];
}

SegmentRate LendingProtection::RateOn(sys_days day) const {
  const LendingCap& cap = CapOn(day);
  SegmentRate rate;
  rate.origin = RateOrigin::Fixed;
  rate.table = agreed_;
  rate.annual = agreed_;
  if (!cap.exceeded) return rate;
  rate.annual = cap.cap;
  rate.agreed = agreed_;
  if (cap.rule == LendingRule::Rule2015) {
    rate.origin = RateOrigin::Lending2015;
    rate.table = cap.cap;
  } else {
    rate.origin = RateOrigin::LendingLpr;
    rate.table = cap.lpr;
    rate.since = cap.day;
    // In 10^-4, so 40,000 stands for four times; table times multiplier gives the cap.
    rate.multiplier = 4 * 10'000;
  }
  return rate;
}

std::vector<sys_days> LendingProtection::LprDays() const {
  std::vector<sys_days> days;
  for (const LendingCap& cap : caps_) {
    if (cap.rule != LendingRule::Rule2015) days.push_back(cap.day);
  }
  return days;
}

}  // namespace zorvalin
