// Loading the holiday arrangements, as the program does once at start: the
// built-in rows parsed and grouped by year, then the system and user files
// (absent here, so each costs one failed open).
//
//   bench_holiday_load --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <chrono>

#include "dates/BuiltInHolidays.h"
#include "dates/HolidayCsv.h"
#include "dates/HolidaySources.h"

namespace {

// The built-in rows alone, into a calendar.
void BM_LoadBuiltIn(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(zorvalin::LoadHolidays({}));
  }
}
BENCHMARK(BM_LoadBuiltIn)->Unit(benchmark::kMicrosecond);

// The parse alone, without building the calendar.
void BM_ParseBuiltIn(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(zorvalin::ParseHolidayCsv(zorvalin::BuiltInHolidayCsv()));
  }
}
BENCHMARK(BM_ParseBuiltIn)->Unit(benchmark::kMicrosecond);

// The whole start-up load with the real paths of a machine without files.
void BM_LoadAtStart(benchmark::State& state) {
  const auto paths = zorvalin::HolidayFilePaths(
      [](const char*) -> std::optional<std::string> { return "/nonexistent-zorvalin-home"; });
  for (auto _ : state) {
    benchmark::DoNotOptimize(zorvalin::LoadHolidays(paths));
  }
}
BENCHMARK(BM_LoadAtStart)->Unit(benchmark::kMicrosecond);

// One deadline line, as each computation on the date page makes it.
void BM_DeadlineLine(benchmark::State& state) {
  const zorvalin::LoadedHolidays loaded = zorvalin::LoadHolidays({});
  const std::chrono::sys_days springFestival{std::chrono::year{2026} / std::chrono::February / 15};
  for (auto _ : state) {
    benchmark::DoNotOptimize(loaded.calendar.DeadlineLineText(springFestival));
  }
}
BENCHMARK(BM_DeadlineLine);

}  // namespace

BENCHMARK_MAIN();
