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

using namespace zorvalin;

// The program's windows, the main one shown and first activated; empty, with
// the benchmark skipped, when it never was.
struct ShownProgram {
  QTemporaryDir folder;
  RecordingPlatform platform;
  ProgramWindows windows;

  bool Start(benchmark::State& state) {
    bench::OffscreenApplication();
    windows = CreateProgramWindows(platform, bench::TemporaryStorePath(folder), LoadHolidays({}));
    const test::FirstActivationWatch activation(*windows.Form1);
    windows.Form1->show();
    windows.Form1->activateWindow();
    if (!QTest::qWaitFor([&] { return activation.Seen(); })) {
      state.SkipWithError("the window was never activated");
      return false;
    }
    return true;
  }
};

// Each iteration is one key typed and one key taken back: two full runs.
void TypeAndTakeBack(benchmark::State& state, QLineEdit* box) {
  for (auto _ : state) {
    QTest::keyClick(box, '7');
    QTest::keyClick(box, Qt::Key_Backspace);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}

void BM_AmountBoxKeystroke(benchmark::State& state) {
  ShownProgram program;
  if (!program.Start(state)) return;
  auto* amountBox = program.windows.Form1->findChild<QLineEdit*>(QStringLiteral("edtBd"));
  QTest::keyClicks(amountBox, QStringLiteral("15000"));
  TypeAndTakeBack(state, amountBox);
  if (!program.platform.errors.isEmpty()) state.SkipWithError("the store failed");
}
BENCHMARK(BM_AmountBoxKeystroke)->Unit(benchmark::kMicrosecond);

void BM_InterestPageKeystroke(benchmark::State& state) {
  ShownProgram program;
  if (!program.Start(state)) return;
  TForm1& form = *program.windows.Form1;
  if (!QTest::qWaitFor(
          [&] { return form.findChild<QWidget*>(QStringLiteral("TabSheetInterest")) != nullptr; })) {
    state.SkipWithError("the interest page was never built");
    return;
  }
  form.findChild<QTabWidget*>(QStringLiteral("PageControl1"))
      ->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("TabSheetInterest")));
  form.findChild<QDateEdit*>(QStringLiteral("FromDate"))->setDate(QDate(2019, 8, 20));
  form.findChild<QDateEdit*>(QStringLiteral("ToDate"))->setDate(QDate(2026, 7, 1));
  auto* principal = form.findChild<QLineEdit*>(QStringLiteral("PrincipalBox"));
  QTest::keyClicks(principal, QStringLiteral("15000"));
  TypeAndTakeBack(state, principal);
  if (!program.platform.errors.isEmpty()) state.SkipWithError("an error was shown");
}
BENCHMARK(BM_InterestPageKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
