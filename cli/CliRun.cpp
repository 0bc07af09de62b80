/*
 * Turns one command line into one exit status. The first argument picks a function from a table,
 * and that function gets the remaining arguments and a context holding the streams and file lists.
 * A usage error or other std::exception that comes out of it becomes a message on standard error
 * and a status. That status then passes through Finish, which replaces it when a stream has
 * failed.
 */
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

int RunCommand(std::span<const std::string> args, CommandContext& context) {
  // Stays empty until a command matches, so an unknown command points to the general --help, while
  // a usage error thrown inside fee points to "zorvalin-cli fee --help".
  std::string_view helpFor;
  try {
    if (args.empty()) throw UsageError(Bilingual("没有给出命令", "no command given"));
    const std::string& name = args.front();
    if (name == "-h" || name == "--help" || name == "help") {
      context.out << MainHelp(context.stores);
      return kExitOk;
    }
    if (name == "--version") {
      context.out << "zorvalin-cli " << kVersion << "\n";
      return kExitOk;
    }
    for (const CommandEntry& command : kCommands) {
      if (command.name == name) {
        helpFor = command.name;
        return command.run(args.subspan(1), context);
      }
    }
    throw UsageError(Bilingual("未知命令" + QuotedZh(name), "unknown command " + QuotedEn(name)));
  } catch (const UsageError& usage) {
    context.Report(usage.what());
    context.err << "详见 See: zorvalin-cli " << helpFor << (helpFor.empty() ? "" : " ") << "--help\n";
    return kExitUsage;
  } catch (const std::exception& failure) {
    context.Report(failure.what());
    return kExitRefused;
  }
}

}  // namespace

int RunCli(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err,
           const StoreLocations& stores, const std::vector<std::filesystem::path>& holidayFiles,
           const RateFiles& rateFiles) {
  CommandContext context(in, out, err, stores, holidayFiles, rateFiles);
  // Help and version texts are written without a flush or a check, so Finish is where a failure to
  // write them shows.
  return context.Finish(RunCommand(args, context));
}

}  // namespace zorvalin::cli
