// Writing a sheet as a PDF, as "导出PDF…" does once the file dialog has
// answered: the case fee sheet built from an amount (every band of the
// property schedule, so the longest working), on one A4 page, and an interest
// sheet of 60 segments, on several; drawn with the fonts embedded, the text
// maps fixed, written beside its place and renamed into it. The first write
// loads the fonts and works out their look-alikes; the median over the
// repetitions is what a user waits after the dialog.
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench/UiBenchSupport.h"
#include "fees/DisplayMode.h"
#include "fees/FeeSheet.h"
#include "interest/InterestCalculation.h"
#include "interest/InterestSheet.h"
#include "interest/RateSources.h"
#include "text/Cp936.h"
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

// 1000000 at the one-year LPR x 1.3 from 20 August 2019, 1000 paid on the
// 10th of each of 50 months: 60 segments.
Sheet LongInterestSheet() {
  static const LoadedRates rates = LoadRates({});
  InterestRequest request;
  request.principal = Cp936FromUtf8("1000000");
  request.multiplier = Cp936FromUtf8("1.3");
  request.from = std::chrono::sys_days{std::chrono::year{2019} / 8 / 20};
  request.to = std::chrono::sys_days{std::chrono::year{2024} / 1 / 1};
  for (int month = 0; month < 50; ++month) {
    const auto day =
        std::chrono::year_month_day{std::chrono::year{2019} / 9 / 10} + std::chrono::months{month};
    request.payments.push_back({std::chrono::sys_days{day}, Cp936FromUtf8("1000")});
  }
  const InterestOutcome outcome = ComputeInterest(request, rates.tables);
  return InterestSheet(request, outcome.result, {SheetDate(), SheetProgram(), Cp936FromUtf8("人民币壹元整")});
}

void BM_WriteLongInterestSheetPdf(benchmark::State& state) {
  bench::OffscreenApplication();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("interest.pdf"));
  const Sheet sheet = LongInterestSheet();
  state.counters["rows"] = static_cast<double>(sheet.table.rows.size());
  for (auto _ : state) {
    const QString problem = WriteSheetPdf(sheet, path);
    if (!problem.isEmpty()) state.SkipWithError(problem.toStdString().c_str());
  }
  state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_WriteLongInterestSheetPdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
