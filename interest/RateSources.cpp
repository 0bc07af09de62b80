/*
 * Fills the LPR and benchmark tables with one loader, called once for each. Load merges the
 * built-in text first and then the files in the order given, so for a day named twice the later
 * source wins. A source that fails is noted among the problems and loading goes on with the next.
 */
#include "interest/RateSources.h"

#include <optional>
#include <string>

#include "interest/BuiltInRates.h"
#include "interest/RateCsv.h"

namespace zorvalin {

namespace {

namespace fs = std::filesystem;

constexpr DataFileWords kLprWords{"LPR文件", "内置LPR表"};
constexpr DataFileWords kBenchmarkWords{"贷款基准利率文件", "内置贷款基准利率表"};

// Merges the built-in text, then each file, into the table; notes the files taken.
template <class Row>
void Load(RateCsvResult<Row> (*parse)(std::string_view), std::string_view builtIn, const DataFileWords& words,
          const std::vector<fs::path>& files, RateTable<Row>& table, std::vector<fs::path>& used,
          std::vector<DataFileProblem>& problems) {
  const RateCsvResult<Row> own = parse(builtIn);
  if (own.error) {
    // The tests keep this from ever happening; should it, the files still apply.
    problems.push_back(BadLineProblem(words, fs::path(), own.error->line, own.error->reason));
  } else {
    table.Merge(own.rows);
  }
  for (const fs::path& file : files) {
    const std::optional<std::string> text = ReadDataFile(file, words, problems);
    // ReadDataFile has the problem list itself, so a file without text is just passed over here.
    if (!text) continue;
    const RateCsvResult<Row> parsed = parse(*text);
    // The whole file is parsed before anything is merged, so a bad row near its end leaves the
    // table untouched.
    if (parsed.error) {
      problems.push_back(BadLineProblem(words, file, parsed.error->line, parsed.error->reason));
      continue;
    }
    table.Merge(parsed.rows);
    used.push_back(file);
  }
}

}  // namespace

RateFiles RateFilePaths(const EnvironmentLookup& environment) {
  return RateFiles{DataFilePaths("lpr-cn.csv", environment),
                   DataFilePaths("pboc-benchmark-cn.csv", environment)};
}

LoadedRates LoadRates(const RateFiles& files) {
  LoadedRates loaded;
  // The LPR files go first, so their problems stand before the benchmark's in the shared list.
  Load(ParseLprCsv, BuiltInLprCsv(), kLprWords, files.lpr, loaded.tables.lpr, loaded.used.lpr,
       loaded.problems);
  Load(ParseBenchmarkCsv, BuiltInBenchmarkCsv(), kBenchmarkWords, files.benchmark, loaded.tables.benchmark,
       loaded.used.benchmark, loaded.problems);
  return loaded;
}

}  // namespace zorvalin
