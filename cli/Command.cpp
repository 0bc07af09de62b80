/*
 * Carries out the reporting, the checked output and the loading on demand that the commands share.
 * Write flushes each result and tells the command whether to go on; Finish tests the streams once
 * more and has the last word on the status.
 */
#include "cli/Command.h"

#include <string>
#include <utility>

#include "cli/Messages.h"
#include "dates/HolidaySources.h"
#include "text/PlatformFiles.h"

namespace zorvalin::cli {
namespace {

// what: "the holiday arrangements file"
std::string EnglishOfProblem(const DataFileProblem& problem, const std::string& what) {
  const std::string file = problem.file.empty() ? "(built in)" : Utf8FromPath(problem.file);
  if (problem.line > 0) {
    return what + " " + file + " has a bad line " + std::to_string(problem.line) + "; none of it is used";
  }
  return what + " " + file + " cannot be read; none of it is used";
}

}  // namespace

void CommandContext::Report(std::string_view message) const { err << "zorvalin-cli: " << message << '\n'; }

bool CommandContext::Write(std::string_view text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  return static_cast<bool>(out);
}

int CommandContext::Finish(int status) {
  out.flush();
  if (!out) {
    Report(Bilingual("无法写入标准输出，运行已中止",
                     "standard output could not be written; the run was stopped"));
  }
  // Flushed after the report above, so that a failure to write that report counts too.
  err.flush();
  return out && err ? status : kExitWriteFailed;
}

const HolidayCalendar& CommandContext::Holidays() {
  if (!holidays_) {
    LoadedHolidays loaded = LoadHolidays(holidayFiles_);
    for (const HolidayFileProblem& problem : loaded.problems) {
      Report(Bilingual(problem.message, EnglishOfProblem(problem, "the holiday arrangements file")));
    }
    // Kept even when some files had problems, so later calls neither load again nor repeat the
    // messages.
    holidays_ = std::move(loaded.calendar);
  }
  return *holidays_;
}

const LoadedRates& CommandContext::Rates() {
  if (!rates_) {
    rates_ = LoadRates(rateFiles_);
    for (const DataFileProblem& problem : rates_->problems) {
      Report(Bilingual(problem.message, EnglishOfProblem(problem, "the rate file")));
    }
  }
  return *rates_;
}

}  // namespace zorvalin::cli
