// One interest computation, as the window makes it on every keystroke:
//   BenchmarkThenLpr: kind 3 from 1996 to 2026 on the built-in tables (the
//     benchmark's changes, then a publication a month from 2019);
//   MonthlyRows: the LPR over 30 years of monthly rows whose rate changes
//     every month, so each month is a segment of its own (360 segments);
//   MonthlyRowsWith50Payments: the same with a payment every seven months
//     or so, each settling the interest accrued first (Civil Code art. 561).

#include <benchmark/benchmark.h>

#include <chrono>

#include "interest/InterestCalculation.h"
#include "interest/RateSources.h"
#include "text/Cp936.h"

namespace {

using namespace std::chrono;
using zorvalin::InterestKind;
using zorvalin::InterestRequest;

void BM_BenchmarkThenLpr(benchmark::State& state) {
  const zorvalin::LoadedRates rates = zorvalin::LoadRates({});
  InterestRequest request;
  request.kind = InterestKind::BenchmarkThenLpr;
  request.principal = zorvalin::Cp936FromUtf8("1234567.89");
  request.multiplier = zorvalin::Cp936FromUtf8("1.5");
  request.from = sys_days{year{1996} / 1 / 15};
  request.to = sys_days{year{2026} / 7 / 31};
  for (auto _ : state) {
    benchmark::DoNotOptimize(zorvalin::ComputeInterest(request, rates.tables));
  }
}
BENCHMARK(BM_BenchmarkThenLpr);

zorvalin::RateTables MonthlyTables() {
  zorvalin::RateTables tables;
  std::vector<zorvalin::LprRow> rows;
  for (int month = 0; month < 360; ++month) {
    const year_month ym = year_month{year{2019}, August} + months{month};
    const zorvalin::PercentRate rate{(300 + month % 7 * 5) * 1'000'000};  // 3.00% to 3.30%
    rows.push_back({sys_days{ym / 20}, rate, rate});
  }
  tables.lpr.Merge(rows);
  return tables;
}

InterestRequest MonthlyRequest() {
  InterestRequest request;
  request.kind = InterestKind::Lpr;
  request.principal = zorvalin::Cp936FromUtf8("99999999999");
  request.multiplier = zorvalin::Cp936FromUtf8("1.3");
  request.basisPoints = zorvalin::Cp936FromUtf8("50");
  request.from = sys_days{year{2019} / 8 / 20};
  request.to = sys_days{year{2049} / 8 / 20};
  return request;
}

void BM_MonthlyRows(benchmark::State& state) {
  const zorvalin::RateTables tables = MonthlyTables();
  const InterestRequest request = MonthlyRequest();
  for (auto _ : state) {
    benchmark::DoNotOptimize(zorvalin::ComputeInterest(request, tables));
  }
}
BENCHMARK(BM_MonthlyRows);

void BM_MonthlyRowsWith50Payments(benchmark::State& state) {
  const zorvalin::RateTables tables = MonthlyTables();
  InterestRequest request = MonthlyRequest();
  for (int i = 0; i < 50; ++i) {
    request.payments.push_back({request.from + days{13 + i * 219}, zorvalin::Cp936FromUtf8("1000000000")});
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(zorvalin::ComputeInterest(request, tables));
  }
}
BENCHMARK(BM_MonthlyRowsWith50Payments);

}  // namespace

BENCHMARK_MAIN();
