// zorvalin-cli batch over one million amount lines, in-process, from a string
// to a stream that drops what it is given: the figures of each line, their
// UTF-8 texts and the CSV (or JSON) writing. Goal: well under 10 s a batch.
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "cli/CliRun.h"

namespace {

constexpr int kLines = 1000000;

// Amounts of every band, whole and with fen, as a court's list would hold them.
std::string MillionAmounts() {
  static const char* const kAmounts[] = {
      "0.01",        "5",          "999.99",      "1000.01",    "9999.5",      "10000",
      "10001.40",    "10009.80",   "12345.67",    "49999.99",   "50000.01",    "60000",
      "99999.99",    "100000.01",  "150000",      "199999.5",   "200001",      "250000",
      "333333.33",   "499999.99",  "500000.01",   "777777.77",  "895999.99",   "896000.01",
      "1000000",     "1234567.89", "2000000.01",  "3456789.12", "5000000.01",  "7654321.98",
      "10000000.01", "15000000",   "20000000.01", "100000000",  "987654321.0", "99999999999"};
  std::string input = "amount\n";
  for (int i = 0; i < kLines; ++i) {
    input += kAmounts[i % std::size(kAmounts)];
    input += '\n';
  }
  return input;
}

class CountingBuffer : public std::streambuf {
 public:
  long long bytes = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    bytes += count;
    return count;
  }
  int_type overflow(int_type c) override {
    ++bytes;
    return c;
  }
};

void RunBatch(benchmark::State& state, const std::vector<std::string>& args) {
  const std::string input = MillionAmounts();
  long long written = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::istringstream in(input);
    CountingBuffer sink;
    std::ostream out(&sink);
    std::ostringstream err;
    state.ResumeTiming();
    const int status =
        zorvalin::cli::RunCli(args, in, out, err, std::string("/nonexistent/registry.sqlite3"));
    if (status != 0) state.SkipWithError("the batch refused a line");
    written = sink.bytes;
  }
  state.counters["lines"] = kLines;
  state.counters["output_MB"] = static_cast<double>(written) / 1e6;
}

void BM_MillionAmountsCsv(benchmark::State& state) {
  RunBatch(state, {"batch", "--divorce-base", "50", "--personality-base", "100"});
}
BENCHMARK(BM_MillionAmountsCsv)->Unit(benchmark::kSecond)->Iterations(1);

void BM_MillionAmountsChineseHalfCsv(benchmark::State& state) {
  RunBatch(state, {"batch", "--chinese", "--half", "--divorce-base", "50", "--personality-base", "100"});
}
BENCHMARK(BM_MillionAmountsChineseHalfCsv)->Unit(benchmark::kSecond)->Iterations(1);

void BM_MillionAmountsJson(benchmark::State& state) {
  RunBatch(state, {"batch", "--json", "--divorce-base", "50", "--personality-base", "100"});
}
BENCHMARK(BM_MillionAmountsJson)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
