// One amount's whole fee work as the command line does it: the six fees
// (bases 50 and 100) as they are shown (a working made only for a fee near a
// half fen), their plain figures and their Chinese readings. Goal: well under
// 5 microseconds per amount. The other fees page's work for one amount, its
// two computed fees with their workings and their texts, is measured beside it.
#include <array>
#include <cstddef>
#include <vector>

#include <benchmark/benchmark.h>

#include "fees/FeeWorking.h"
#include "fees/ShownFee.h"
#include "fees/ShownFees.h"

namespace {

using namespace zorvalin;

// Amounts from every band of every schedule, whole and with fen.
std::vector<double> Amounts() {
  return {0.01,        5,          999.99,       1000.01,    9999.5,     10000,      10001.40,    10009.80,
          12345.67,    49999.99,   50000.01,     60000,      99999.99,   100000.01,  150000,      199999.5,
          200001,      250000,     333333.33,    499999.99,  500000.01,  777777.77,  895999.99,   896000.01,
          1000000,     1234567.89, 2000000.01,   3456789.12, 5000000.01, 7654321.98, 10000000.01, 15000000,
          20000000.01, 100000000,  987654321.09, 99999999999};
}

void BM_FeeWorkPerAmount(benchmark::State& state) {
  const std::vector<double> amounts = Amounts();
  std::size_t next = 0;
  for (auto _ : state) {
    const double amount = amounts[next];
    next = next + 1 == amounts.size() ? 0 : next + 1;
    const std::array<ShownFee, 3> caseFees = ShownCaseFees(amount, 50, 100, PaymentMode::Full);
    const std::array<ShownFee, 3> applicationFees = ShownApplicationFees(amount);
    for (const std::array<ShownFee, 3>* fees : {&caseFees, &applicationFees}) {
      for (const ShownFee& fee : *fees) {
        Text plain = FeeText(fee, DisplayMode::Plain);
        Text chinese = FeeText(fee, DisplayMode::Chinese);
        benchmark::DoNotOptimize(plain);
        benchmark::DoNotOptimize(chinese);
      }
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FeeWorkPerAmount);

void BM_OtherFeeWorkPerAmount(benchmark::State& state) {
  const std::vector<double> amounts = Amounts();
  std::size_t next = 0;
  for (auto _ : state) {
    const double amount = amounts[next];
    next = next + 1 == amounts.size() ? 0 : next + 1;
    for (const FeeWorking& working : {IntellectualPropertyWorking(amount), BankruptcyWorking(amount)}) {
      const ShownFee fee = Shown(working);
      Text plain = FeeText(fee, DisplayMode::Plain);
      Text chinese = FeeText(fee, DisplayMode::Chinese);
      benchmark::DoNotOptimize(plain);
      benchmark::DoNotOptimize(chinese);
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OtherFeeWorkPerAmount);

}  // namespace

BENCHMARK_MAIN();
