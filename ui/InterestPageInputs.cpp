// The interest page's inputs: which controls each kind shows, and the
// request the controls make, as typed, for the interest module to read.

#include <vector>

#include "interest/InterestCalculation.h"
#include "ui/CalendarDay.h"
#include "ui/InterestPage.h"
#include "ui/TextBridge.h"

namespace zorvalin {

// Shows and hides the inputs for the kind picked in KindList, while RequestOfControls turns the
// same controls into the request that Recompute completes and computes. Both cast list indexes
// straight to enums, so the order of a list's entries must follow its enum's values. The two also
// meet in the filing day: its visibility comes from a request built on the spot, so the dates and
// the contract check can change it as well as the kind.
void TInterestPage::ShowOptionsOfKind() {
  const auto kind = static_cast<InterestKind>(KindList->currentIndex());
  const bool lpr = kind == InterestKind::Lpr;
  const bool benchmark = kind == InterestKind::Benchmark || kind == InterestKind::BenchmarkThenLpr;
  const bool fixed = kind == InterestKind::FixedRate;
  const bool delay = kind == InterestKind::DelayedPerformance;
  const bool fixable = lpr || kind == InterestKind::BenchmarkThenLpr;
  LprTermList->setVisible(lpr);
  TierList->setVisible(benchmark);
  for (QWidget* multiplier : std::vector<QWidget*>{MultiplierLabel, MultiplierBox, RaiseButton}) {
    multiplier->setVisible(lpr || benchmark);
  }
  for (QWidget* points : std::vector<QWidget*>{PointsLabel, PointsBox, PointsUnit}) points->setVisible(lpr);
  FixOnCheck->setVisible(fixable);
  FixOnDate->setVisible(fixable);
  // Shown and enabled are separate: the kind decides whether the day is seen, its check box
  // whether it can be edited.
  FixOnDate->setEnabled(FixOnCheck->isChecked());
  for (QWidget* rate : std::vector<QWidget*>{RateLabel, RateBox, RateUnit, ContractCheck, ContractDate}) {
    rate->setVisible(fixed);
  }
  ContractDate->setEnabled(ContractCheck->isChecked());
  // The filing day, only where the law asks for it (an older private-lending
  // contract whose period reaches 2020-08-20): the interest module decides.
  const bool filingNeeded = NeedsFilingDay(RequestOfControls());
  FilingLabel->setVisible(filingNeeded);
  FilingDate->setVisible(filingNeeded);

  for (QWidget* ordinary :
       std::vector<QWidget*>{OrdinaryCheck, OrdinaryKindList, OrdinaryLabel, OrdinaryBox}) {
    ordinary->setVisible(delay);
  }
  // Index 4 is the fixed rate in kOrdinaryKinds below; the two must change together, or the label
  // would name a different quantity from the one the box fills.
  OrdinaryLabel->setText(Ui(OrdinaryKindList->currentIndex() == 4 ? "年利率%" : "倍数"));
  for (QWidget* ordinary : std::vector<QWidget*>{OrdinaryKindList, OrdinaryLabel, OrdinaryBox}) {
    ordinary->setEnabled(OrdinaryCheck->isChecked());
  }
  SpansLabel->setVisible(delay);
  SpansBox->setVisible(delay);
  for (QWidget* general : std::vector<QWidget*>{OrderList, CostsLabel, CostsBox, CostsUnit}) {
    general->setVisible(!delay);
  }
  PaymentsBox->setToolTip(
      delay ? Ui("如 "
                 "2024-09-30:"
                 "300000\n还款先抵生效法律文书确定的金钱债务，再抵加倍部分债务利息（法释〔2014〕8号第四条）")
            : Ui("如 2024-03-01:5000；2024-06-01:3000\n还款先抵实现债权的费用，再按所选顺序抵利息和本金；"
                 "还款日按所选的天数算法作为该部分的止日"));
  // The same date box serves every kind, so the other kinds set an empty tooltip to remove the one
  // for delayed performance.
  FromDate->setToolTip(
      delay ? Ui("履行期间届满之日：生效法律文书确定的履行期间的最后一日（法释〔2014〕8号第二条），\n"
                 "如判决限于2024年3月31日前履行，填2024-03-31")
            : QString());
  ToDate->setToolTip(delay ? Ui("履行完毕之日（法释〔2014〕8号第三条）") : QString());
}

// Most fields are copied whatever the kind, from hidden controls too. Payments and excluded spans
// are not set here: Recompute parses their boxes and adds them.
InterestRequest TInterestPage::RequestOfControls() const {
  InterestRequest request;
  request.kind = static_cast<InterestKind>(KindList->currentIndex());
  request.principal = FromQString(PrincipalBox->text());
  request.from = SysDayOfQDate(FromDate->date());
  request.to = SysDayOfQDate(ToDate->date());
  request.dayCount = static_cast<DayCount>(DayCountList->currentIndex());
  request.basis = static_cast<YearBasis>(BasisList->currentIndex());
  request.lprTerm = static_cast<LprTerm>(LprTermList->currentIndex());
  // The first entry leaves the tier unset, so the enum starts one entry later: index 1 gives tier
  // value 0.
  if (TierList->currentIndex() > 0) request.tier = static_cast<BenchmarkTier>(TierList->currentIndex() - 1);
  request.multiplier = FromQString(MultiplierBox->text());
  request.basisPoints = FromQString(PointsBox->text());
  request.annualRate = FromQString(RateBox->text());
  if (FixOnCheck->isChecked()) request.fixOn = SysDayOfQDate(FixOnDate->date());
  if (ContractCheck->isChecked()) request.contractDate = SysDayOfQDate(ContractDate->date());
  // The filing day is read from its box whenever the law asks for it, not
  // from whether the box is shown yet, which the same change may be about to update.
  if (NeedsFilingDay(request)) request.filingDate = SysDayOfQDate(FilingDate->date());
  const bool delay = request.kind == InterestKind::DelayedPerformance;
  request.order = static_cast<PaymentOrder>(OrderList->currentIndex());
  // Costs typed under another kind stay in the hidden box; they are kept out of a
  // delayed-performance request.
  if (!delay) request.costs = FromQString(CostsBox->text());
  if (delay && OrdinaryCheck->isChecked()) {
    // Indexed by the list's position, so the list needs a selection and at most five entries.
    // Positions 0 and 1 are both LPR and differ only in the term set below.
    static constexpr InterestKind kOrdinaryKinds[] = {InterestKind::Lpr, InterestKind::Lpr,
                                                      InterestKind::Benchmark, InterestKind::BenchmarkThenLpr,
                                                      InterestKind::FixedRate};
    const int index = OrdinaryKindList->currentIndex();
    // One box feeds two fields: at index 4 its text becomes the annual rate, at 0 to 3 the
    // multiplier.
    RateChoice ordinary;
    ordinary.kind = kOrdinaryKinds[index];
    ordinary.lprTerm = index == 1 ? LprTerm::OverFiveYears : LprTerm::OneYear;
    (ordinary.kind == InterestKind::FixedRate ? ordinary.annualRate : ordinary.multiplier) =
        FromQString(OrdinaryBox->text());
    request.ordinary = ordinary;
  }
  return request;
}

}  // namespace zorvalin
