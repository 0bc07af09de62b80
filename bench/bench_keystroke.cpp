// One keystroke's whole run in the amount box: the change handler, the store
// read, the computation and the six captions (three results, the amount text,
// the settings caption, the box itself). And one in the interest page's
// principal box, over ten years of LPR changes: the computation, the total,
// the segment table and the notes.

#include <benchmark/benchmark.h>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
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

void BM_InterestPageKeystroke(benchmark::State& state) {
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
  auto* tabs = windows.Form1->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
  if (!QTest::qWaitFor([&] {
        return windows.Form1->findChild<QWidget*>(QStringLiteral("TabSheetInterest")) != nullptr;
      })) {
    state.SkipWithError("the interest page was never built");
    return;
  }
  tabs->setCurrentWidget(windows.Form1->findChild<QWidget*>(QStringLiteral("TabSheetInterest")));
  windows.Form1->findChild<QDateEdit*>(QStringLiteral("FromDate"))->setDate(QDate(2019, 8, 20));
  windows.Form1->findChild<QDateEdit*>(QStringLiteral("ToDate"))->setDate(QDate(2026, 7, 1));
  auto* principal = windows.Form1->findChild<QLineEdit*>(QStringLiteral("PrincipalBox"));
  QTest::keyClicks(principal, QStringLiteral("15000"));

  for (auto _ : state) {
    QTest::keyClick(principal, '7');
    QTest::keyClick(principal, Qt::Key_Backspace);
  }
  state.SetItemsProcessed(state.iterations() * 2);
  if (!platform.errors.isEmpty()) state.SkipWithError("an error was shown");
}
BENCHMARK(BM_InterestPageKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
