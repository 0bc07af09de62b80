// Start-up until the main window's first activation has run: the built-in
// holidays read, both windows built, the main window shown, the base amounts
// read from the store.

#include <benchmark/benchmark.h>
#include <QTest>

#include "bench/UiBenchSupport.h"
#include "tests/ui/UiTestSupport.h"

namespace {

void BM_StartUntilFirstActivation(benchmark::State& state) {
  using namespace zorvalin;
  bench::OffscreenApplication();
  QTemporaryDir folder;
  const std::string storePath = bench::TemporaryStorePath(folder);
  RecordingPlatform platform;
  for (auto _ : state) {
    ProgramWindows windows = CreateProgramWindows(platform, storePath, LoadHolidays({}));
    const test::FirstActivationWatch activation(*windows.Form1);
    windows.Form1->show();
    windows.Form1->activateWindow();
    if (!QTest::qWaitFor([&] { return activation.Seen(); }, 5000)) {
      state.SkipWithError("the window was never activated");
      break;
    }
    state.PauseTiming();
    windows = {};
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUntilFirstActivation)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
