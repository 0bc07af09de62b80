// One whole ReadBases, as every keystroke in the amount box runs it: create
// the accessor, open the key, read lihun and renge, close, release. The store
// is a file in a fresh temporary folder, holding the first-run defaults.
// The connection to the file is kept between operations of a thread, as in
// the running program.
//
//   bench_read_bases --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <stdlib.h>

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "settings/BaseAmountStore.h"
#include "tests/settings/KeptConnections.h"

namespace {

class TempStore {
 public:
  TempStore() {
    char pattern[] = "/tmp/zorvalin-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder_ = pattern;
    zorvalin::BaseAmountStore(Path()).EnsureBases();
  }
  ~TempStore() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::string Path() const { return folder_ + "/registry.sqlite3"; }

 private:
  std::string folder_;
};

void BM_ReadBases(benchmark::State& state) {
  const TempStore store;
  const zorvalin::BaseAmountStore bases(store.Path());
  for (auto _ : state) {
    benchmark::DoNotOptimize(bases.ReadBases());
  }
}
BENCHMARK(BM_ReadBases);

// The first ReadBases of a run, or one after a failure: the connection to the
// file is opened and its schema loaded anew.
void BM_ReadBasesOnNewConnection(benchmark::State& state) {
  const TempStore store;
  const zorvalin::BaseAmountStore bases(store.Path());
  for (auto _ : state) {
    state.PauseTiming();
    zorvalin::test::CloseKeptConnection();
    state.ResumeTiming();
    benchmark::DoNotOptimize(bases.ReadBases());
  }
}
BENCHMARK(BM_ReadBasesOnNewConnection);

// What every keystroke would cost without the kept connection: open, read and
// close. The last connection to close also checkpoints the log and removes the
// "-wal" and "-shm" files, which the next open makes again. The connection is
// closed the way the program closes it, by using other stores; that part is
// left out of the timing, so the figure is the open and the read.
void BM_ReadBasesOpeningAndClosingEachTime(benchmark::State& state) {
  const TempStore store;
  const zorvalin::BaseAmountStore bases(store.Path());
  for (auto _ : state) {
    benchmark::DoNotOptimize(bases.ReadBases());
    state.PauseTiming();
    zorvalin::test::CloseKeptConnection();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReadBasesOpeningAndClosingEachTime);

}  // namespace

BENCHMARK_MAIN();
