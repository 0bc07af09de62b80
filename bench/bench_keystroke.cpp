// One keystroke's whole run in the amount box: the change handler, the store
// read, the computation and the six captions (three results, the amount text,
// the settings caption, the box itself).

#include <benchmark/benchmark.h>
#include <QLineEdit>
#include <QTest>

#include "bench/UiBenchSupport.h"
#include "tests/ui/UiTestSupport.h"

namespace {

void BM_AmountBoxKeystroke(benchmark::State& state) {
  using namespace zorvalin;
  bench::OffscreenApplication();
  QTemporaryDir folder;
  RecordingPlatform platform;
  ProgramWindows windows =
      CreateProgramWindows(platform, bench::TemporaryStorePath(folder), LoadHolidays({}));
  const test::FirstActivationWatch activation(*windows.Form1);
  windows.Form1->show();
  windows.Form1->activateWindow();
  if (!QTest::qWaitFor([&] { return activation.Seen(); })) {
    state.SkipWithError("the window was never activated");
    return;
  }
  auto* amountBox = windows.Form1->findChild<QLineEdit*>(QStringLiteral("edtBd"));
  QTest::keyClicks(amountBox, QStringLiteral("15000"));

  // Each iteration is one key typed and one key taken back: two full runs.
  for (auto _ : state) {
    QTest::keyClick(amountBox, '7');
    QTest::keyClick(amountBox, Qt::Key_Backspace);
  }
  state.SetItemsProcessed(state.iterations() * 2);
  if (!platform.errors.isEmpty()) state.SkipWithError("the store failed");
}
BENCHMARK(BM_AmountBoxKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
