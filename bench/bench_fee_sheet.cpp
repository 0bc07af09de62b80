// Writing the case fee sheet as a PDF, as "导出PDF…" does once the file
// dialog has answered: the sheet built from an amount (every band of the
// property schedule, so the longest working), drawn on one A4 page with its
// fonts embedded, written beside its place and renamed into it. The first
// write loads the fonts; the median over the repetitions is what a user
// waits after the dialog.
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench/UiBenchSupport.h"
#include "fees/DisplayMode.h"
#include "fees/FeeSheet.h"
#include "ui/SheetButtons.h"
#include "ui/SheetFile.h"

namespace {

using namespace zorvalin;

void BM_WriteFeeSheetPdf(benchmark::State& state) {
  bench::OffscreenApplication();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
  for (auto _ : state) {
    const Sheet sheet = CaseFeeSheet(99999999999, 50, 100, PaymentMode::Half,
                                     {Text("99999999999"), SheetDate(), SheetProgram()});
    const QString problem = WriteSheetPdf(sheet, path);
    if (!problem.isEmpty()) state.SkipWithError(problem.toStdString().c_str());
  }
}
BENCHMARK(BM_WriteFeeSheetPdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
