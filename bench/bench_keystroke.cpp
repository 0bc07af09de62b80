// One keystroke's whole run in the amount box: the change handler, the store
// read, the computation and the six captions (three results, the amount text,
// the settings caption, the box itself).

#include <QTest>
#include <benchmark/benchmark.h>

#include "bench/UiBenchSupport.h"

namespace {

void BM_AmountBoxKeystroke(benchmark::State& state) {
  using namespace zorvalin;
  bench::OffscreenApplication();
  QTemporaryDir folder;
  RecordingPlatform platform;
  ProgramWindows windows =
      CreateProgramWindows(platform, bench::TemporaryStorePath(folder), LoadHolidays({}));
  windows.Form1->show();
  windows.Form1->activateWindow();
  if (!QTest::qWaitFor([&] { return windows.Form1->HasActivated(); })) {
    state.SkipWithError("the window was never activated");
    return;
  }
  TForm1& form = *windows.Form1;
  QTest::keyClicks(form.edtBd, QStringLiteral("15000"));

  // Each iteration is one key typed and one key taken back: two full runs.
  for (auto _ : state) {
    QTest::keyClick(form.edtBd, '7');
    QTest::keyClick(form.edtBd, Qt::Key_Backspace);
  }
  state.SetItemsProcessed(state.iterations() * 2);
  if (!platform.errors.isEmpty()) state.SkipWithError("the store failed");
}
BENCHMARK(BM_AmountBoxKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
