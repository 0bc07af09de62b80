#include "cli/Command.h"

#include <string>
#include <utility>

#include "cli/Messages.h"
#include "dates/HolidaySources.h"

namespace zorvalin::cli {
namespace {

std::string EnglishOfProblem(const HolidayFileProblem& problem) {
  const std::string file = problem.file.string();
  if (problem.line > 0) {
    return "the holiday arrangements file " + file + " has a bad line " + std::to_string(problem.line) +
           "; none of it is used";
  }
  return "the holiday arrangements file " + file + " cannot be read; none of it is used";
}

}  // namespace

void CommandContext::Report(std::string_view message) const { err << "zorvalin-cli: " << message << '\n'; }

const HolidayCalendar& CommandContext::Holidays() {
  if (!holidays_) {
    LoadedHolidays loaded = LoadHolidays(holidayFiles_);
    for (const HolidayFileProblem& problem : loaded.problems) {
      Report(Bilingual(problem.message, EnglishOfProblem(problem)));
    }
    holidays_ = std::move(loaded.calendar);
  }
  return *holidays_;
}

}  // namespace zorvalin::cli
