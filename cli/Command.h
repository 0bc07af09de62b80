#pragma once
// What every command works with, and the four commands.

#include <istream>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/Arguments.h"
#include "cli/BaseSource.h"
#include "cli/FeeFigures.h"
#include "cli/OutputText.h"

namespace zorvalin::cli {

enum ExitStatus : int { kExitOk = 0, kExitRefused = 1, kExitUsage = 2 };

struct CommandContext {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  const std::string& storePath;
  Utf8Writer utf8{};

  // One message on standard error.
  void Report(std::string_view message) const;
};

int RunFee(std::span<const std::string> args, CommandContext& context);
int RunDate(std::span<const std::string> args, CommandContext& context);
int RunBatch(std::span<const std::string> args, CommandContext& context);
int RunBases(std::span<const std::string> args, CommandContext& context);

// The options that fee and batch share.
inline constexpr OptionSpec kFeeOptionSpecs[] = {
    {"--half", 0}, {"--chinese", 0}, {"--json", 0}, {"--divorce-base", 1}, {"--personality-base", 1}};

struct FeeCommandLine {
  FeeSettings settings;
  GivenBases bases;
  bool json = false;
};

// The fee options of a parsed command line. False, with the reason in
// error, when a given base is refused.
bool ReadFeeOptions(const Arguments& args, FeeCommandLine& line, std::string& error);

}  // namespace zorvalin::cli
