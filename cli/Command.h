#pragma once
// What every command works with, and the commands.

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/Arguments.h"
#include "cli/BaseSource.h"
#include "cli/CommandOptions.h"
#include "cli/FeeFigures.h"
#include "cli/OutputText.h"
#include "dates/HolidayCalendar.h"
#include "interest/RateSources.h"

namespace zorvalin::cli {

enum ExitStatus : int { kExitOk = 0, kExitRefused = 1, kExitUsage = 2, kExitWriteFailed = 3 };

class CommandContext {
 public:
  CommandContext(std::istream& input, std::ostream& output, std::ostream& errors,
                 const StoreLocations& storeLocations, const std::vector<std::filesystem::path>& holidayFiles,
                 const RateFiles& rateFiles)
      : in(input),
        out(output),
        err(errors),
        stores(storeLocations),
        holidayFiles_(holidayFiles),
        rateFiles_(rateFiles) {}

  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  const StoreLocations& stores;
  Utf8Writer utf8{};

  // One message on standard error.
  void Report(std::string_view message) const;

  // Writes a result to standard output and flushes it, so that a pipe or a
  // terminal has it as soon as it is computed. False once standard output
  // has failed: the command then stops, and the run ends in kExitWriteFailed.
  bool Write(std::string_view text);

  // The run's status: kExitWriteFailed when standard output or standard
  // error could not be written (told on standard error while that still
  // works), else the command's own.
  int Finish(int status);

  // The holiday arrangements, read on first use, so that the fee commands
  // never read them: the built-in ones, then the files. A file not used is
  // told on standard error, as the window tells it in a box; the run goes on.
  const HolidayCalendar& Holidays();

  // The rate tables and the files they took, read on first use as the
  // holidays are.
  const LoadedRates& Rates();

 private:
  const std::vector<std::filesystem::path>& holidayFiles_;
  std::optional<HolidayCalendar> holidays_;
  const RateFiles& rateFiles_;
  std::optional<LoadedRates> rates_;
};

int RunFee(std::span<const std::string> args, CommandContext& context);
int RunDate(std::span<const std::string> args, CommandContext& context);
int RunDays(std::span<const std::string> args, CommandContext& context);
int RunBatch(std::span<const std::string> args, CommandContext& context);
int RunBases(std::span<const std::string> args, CommandContext& context);
int RunInterest(std::span<const std::string> args, CommandContext& context);
int RunRates(std::span<const std::string> args, CommandContext& context);

struct FeeCommandLine {
  FeeSettings settings;
  GivenBases bases;
  bool json = false;
};

// The fee options of a parsed command line. False, with the reason in
// error, when a given base is refused.
bool ReadFeeOptions(const Arguments& args, FeeCommandLine& line, std::string& error);

}  // namespace zorvalin::cli
