// --help of the program and of every command: shown on standard output, with
// exit status 0, whatever else the command line holds.

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/CommandOptions.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/support/TableRows.h"

namespace zorvalin {
namespace {

// One command line with the first line its help must print. namesTheStore works both ways: true
// demands the store's path in the text, false forbids it.
struct HelpCase : test::NamedRow {
  std::vector<std::string> args;
  std::string firstLine;
  bool namesTheStore;
};

// Several rows put faulty or competing arguments beside the help option, to show that help wins
// over them. In Bases, 1 and 2 lie below the lowest bases that the help states (50 and 100), yet
// the run must still end with status 0 and nothing on standard error.
const HelpCase kHelps[] = {
    {"Program", {"--help"}, "用法 Usage: zorvalin-cli COMMAND [OPTIONS]", true},
    {"ProgramShort", {"-h"}, "用法 Usage: zorvalin-cli COMMAND [OPTIONS]", true},
    {"ProgramWord", {"help"}, "用法 Usage: zorvalin-cli COMMAND [OPTIONS]", true},
    {"Fee",
     {"fee", "--help"},
     "用法 Usage: zorvalin-cli fee AMOUNT… [--half] [--chinese] [--divorce-base N]",
     true},
    {"FeeAmongBadOptions",
     {"fee", "abc", "--frob", "-h"},
     "用法 Usage: zorvalin-cli fee AMOUNT… [--half] [--chinese] [--divorce-base N]",
     true},
    {"Date",
     {"date", "--help"},
     "用法 Usage: zorvalin-cli date START COUNT [--unit day|month|year] [--json]",
     false},
    {"DateAmongPeriodOptions",
     {"date", "--period", "nothing", "--list-periods", "-h"},
     "用法 Usage: zorvalin-cli date START COUNT [--unit day|month|year] [--json]",
     false},
    {"Days", {"days", "x", "--help"}, "用法 Usage: zorvalin-cli days FROM TO [--json]", false},
    {"Batch",
     {"batch", "-h"},
     "用法 Usage: zorvalin-cli batch [--half] [--chinese] [--divorce-base N]",
     true},
    {"Bases",
     {"bases", "--set", "1", "2", "--help"},
     "用法 Usage: zorvalin-cli bases [--set DIVORCE PERSONALITY] [--init | --repair] [--json]",
     true},
};

class HelpTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpTest, IsShownWithStatusZero) {
  // The test searches the help for this exact string, so the path given to the run and the one
  // looked for must stay the same variable.
  const std::string store = "/nowhere/registry.sqlite3";
  const test::CliResult result = test::RunCliInProcess(GetParam().args, "", store);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  // The position of the first line break serves as the length, which leaves the line without its
  // break. Output with no break at all would be compared whole.
  EXPECT_EQ(result.out.substr(0, result.out.find('\n')), GetParam().firstLine);
  // Comparing two booleans checks presence and absence in one step: the path must appear for fee
  // and must not appear for date or days.
  EXPECT_EQ(result.out.find(store) != std::string::npos, GetParam().namesTheStore);
  // The ranges and defaults are put in from the base amounts' module.
  EXPECT_EQ(result.out.find("{"), std::string::npos) << result.out;
  // The date command's help is exempt from the check for the exit status list. Calling front()
  // needs a row with at least one argument, which holds for each row of kHelps.
  if (GetParam().args.front() != "date") {
    EXPECT_NE(result.out.find("2  用法有误 / usage error"), std::string::npos) << "exit statuses listed";
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, HelpTest, ::testing::ValuesIn(kHelps), test::RowName());

// Looks for the numbers as a reader sees them, so a change to a limit or default of the base
// amounts has to be repeated in these strings.
TEST(BaseAmountsInHelp, TheirRangesAndDefaults) {
  const std::string store = "/nowhere/registry.sqlite3";
  const test::CliResult fee = test::RunCliInProcess({"fee", "--help"}, "", store);
  EXPECT_NE(fee.out.find("离婚案件基数（50-300）"), std::string::npos) << fee.out;
  EXPECT_NE(fee.out.find("人格权侵权案件基数（100-500）"), std::string::npos) << fee.out;
  EXPECT_NE(fee.out.find("默认基数 50 和 100"), std::string::npos) << fee.out;
}

// Every option a command takes is told in its --help and in the manual page
// (where roff writes each "-" as "\-").
TEST(OptionsTold, InTheHelpAndTheManual) {
  std::ifstream file(ZORVALIN_CLI_MANUAL);
  // Ends the test here when the manual can't be opened; otherwise an empty text would report each
  // option as missing.
  ASSERT_TRUE(file) << ZORVALIN_CLI_MANUAL;
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration.
  const std::string manual((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::string store = "/nowhere/registry.sqlite3";
  for (const cli::CommandOptions& command : cli::kCommandOptions) {
    const test::CliResult help = test::RunCliInProcess({std::string(command.command), "--help"}, "", store);
    for (const cli::KnownOption& option : command.options) {
      const std::string name(option.name);
      EXPECT_NE(help.out.find(name), std::string::npos) << command.command << " --help lacks " << name;
      std::string roff;
      // Builds the roff spelling one character at a time: "--half" becomes "\-\-half", the form
      // searched for in the manual.
      for (const char c : name) roff += c == '-' ? std::string("\\-") : std::string(1, c);
      EXPECT_NE(manual.find(roff), std::string::npos)
          << "the manual lacks " << command.command << " " << name;
    }
  }
}

}  // namespace
}  // namespace zorvalin
