#include "dates/HolidaySources.h"

#include <optional>
#include <string>
#include <utility>

#include "dates/BuiltInHolidays.h"
#include "dates/HolidayCsv.h"

namespace zorvalin {

namespace {

namespace fs = std::filesystem;

constexpr DataFileWords kWords{"节假日安排文件", "内置节假日安排"};

// Applies one file to the calendar, or reports why it is not used.
void ApplyFile(const fs::path& file, LoadedHolidays& loaded) {
  const std::optional<std::string> text = ReadDataFile(file, kWords, loaded.problems);
  if (!text) {
    return;
  }
  HolidayCsvResult parsed = ParseHolidayCsv(*text);
  if (parsed.error) {
    loaded.problems.push_back(BadLineProblem(kWords, file, parsed.error->line, parsed.error->reason));
    return;
  }
  loaded.calendar.ReplaceYears(std::move(parsed.days));
}

}  // namespace

std::vector<fs::path> HolidayFilePaths(const EnvironmentLookup& environment) {
  return DataFilePaths("holidays-cn.csv", environment);
}

LoadedHolidays LoadHolidays(const std::vector<fs::path>& files) {
  LoadedHolidays loaded;
  HolidayCsvResult builtIn = ParseHolidayCsv(BuiltInHolidayCsv());
  if (builtIn.error) {
    // The tests keep this from ever happening; should it, the files still apply.
    loaded.problems.push_back(BadLineProblem(kWords, fs::path(), builtIn.error->line, builtIn.error->reason));
  } else {
    loaded.calendar.ReplaceYears(std::move(builtIn.days));
  }
  for (const fs::path& file : files) {
    ApplyFile(file, loaded);
  }
  return loaded;
}

LoadedHolidays LoadHolidays() { return LoadHolidays(HolidayFilePaths()); }

}  // namespace zorvalin
