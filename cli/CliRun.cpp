#include "cli/CliRun.h"

#include <exception>
#include <string_view>

#include "cli/Command.h"
#include "cli/HelpTexts.h"
#include "cli/Messages.h"
#include "zorvalin/Version.h"

namespace zorvalin::cli {
namespace {

using CommandFunction = int (*)(std::span<const std::string>, CommandContext&);

struct CommandEntry {
  std::string_view name;
  CommandFunction run;
};

constexpr CommandEntry kCommands[] = {{"fee", RunFee},     {"date", RunDate},   {"days", RunDays},
                                      {"batch", RunBatch}, {"bases", RunBases}, {"interest", RunInterest},
                                      {"rates", RunRates}};

}  // namespace

int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err,
           const StoreLocations& stores, const std::vector<std::filesystem::path>& holidayFiles,
           const RateFiles& rateFiles) {
  CommandContext context(in, out, err, stores, holidayFiles, rateFiles);
  std::string_view helpFor;
  try {
    if (args.empty()) throw UsageError(Bilingual("没有给出命令", "no command given"));
    const std::string& name = args.front();
    if (name == "-h" || name == "--help" || name == "help") {
      out << MainHelp(stores);
      return kExitOk;
    }
    if (name == "--version") {
      out << "zorvalin-cli " << kVersion << "\n";
      return kExitOk;
    }
    for (const CommandEntry& command : kCommands) {
      if (command.name == name) {
        helpFor = command.name;
        const int status = command.run(args.subspan(1), context);
        out.flush();
        return status;
      }
    }
    throw UsageError(Bilingual("未知命令" + QuotedZh(name), "unknown command " + QuotedEn(name)));
  } catch (const UsageError& usage) {
    context.Report(usage.what());
    err << "详见 See: zorvalin-cli " << helpFor << (helpFor.empty() ? "" : " ") << "--help\n";
    return kExitUsage;
  } catch (const std::exception& failure) {
    context.Report(failure.what());
    return kExitRefused;
  }
}

}  // namespace zorvalin::cli
