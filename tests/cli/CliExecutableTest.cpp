// The installed program itself: its command line, standard streams and exit
// status, through a real process: a file, a pipe that the test feeds line by
// line, or a device that takes nothing. These runs give both bases or only
// read the store, so the build's own store is never changed, and each has a
// data folder of its own (XDG_DATA_HOME), so the user's holiday file is the
// test's.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/cli/CliTestSupport.h"
#include "tests/settings/StoreTestSupport.h"
#include "tests/support/TableRows.h"

extern char** environ;

namespace zorvalin {
namespace {

// The process's environment with XDG_DATA_HOME and XDG_STATE_HOME in the
// test's folder: the user's holiday file is the test's, and no store of the
// user's own is ever found.
std::vector<std::string> TestEnvironment(const std::string& folder) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view entry(*variable);
    if (!entry.starts_with("XDG_DATA_HOME=") && !entry.starts_with("XDG_STATE_HOME=")) {
      variables.emplace_back(entry);
    }
  }
  variables.push_back("XDG_DATA_HOME=" + folder + "/data");
  variables.push_back("XDG_STATE_HOME=" + folder + "/state");
  std::filesystem::create_directories(folder + "/data/zorvalin");
  return variables;
}

// Null-terminated pointers into strings, as execve takes them.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The program and its arguments.
std::vector<std::string> CommandLine(const std::vector<std::string>& args) {
  std::vector<std::string> all{ZORVALIN_CLI_EXECUTABLE};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

int ExitStatus(pid_t pid) {
  int waitStatus = 0;
  waitpid(pid, &waitStatus, 0);
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

// Where standard output and error go: files that the result then holds, or
// the paths given (/dev/full).
struct OutputPlaces {
  std::string out;
  std::string err;
};

// Runs the program with the arguments, standard input from a file holding
// `in`; standard output and error are caught in files. userHolidays, when
// given, is the user's holiday arrangements file.
test::CliResult RunExecutable(const std::vector<std::string>& args, const std::string& in,
                              const std::string& userHolidays = "", const OutputPlaces& places = {}) {
  test::TempFolder folder;
  const std::string inPath = folder / "in";
  const std::string outPath = places.out.empty() ? folder / "out" : places.out;
  const std::string errPath = places.err.empty() ? folder / "err" : places.err;
  test::WriteFileBytes(inPath, in);
  std::vector<std::string> variables = TestEnvironment(folder.Path());
  if (!userHolidays.empty()) test::WriteFileBytes(folder / "data/zorvalin/holidays-cn.csv", userHolidays);
  std::vector<std::string> all = CommandLine(args);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv = Pointers(all);
  std::vector<char*> envp = Pointers(variables);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(spawned, 0);
  test::CliResult result;
  if (spawned != 0) return result;
  result.status = ExitStatus(pid);
  if (places.out.empty()) result.out = test::ReadFileBytes(outPath);
  if (places.err.empty()) result.err = test::ReadFileBytes(errPath);
  return result;
}

TEST(CliExecutable, ComputesTheFeesOfAnAmount) {
  const test::CliResult result =
      RunExecutable({"fee", "150000", "--divorce-base", "50", "--personality-base", "100"}, "");
  EXPECT_EQ(result.out,
            "标的金额 150000 一十五万元\n"
            "财产案件 3300.00\n"
            "离婚案件(涉及财产) 50.00\n"
            "人格权侵权损害赔偿 850.00\n"
            "执行案件 2150.00\n"
            "财产保全 1270.00\n"
            "支付令 1100.00\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST(CliExecutable, BatchFromStandardInputGoesOnPastABadLine) {
  const test::CliResult result = RunExecutable(
      {"batch", "--json", "--divorce-base", "50", "--personality-base", "100"}, "12a\n2007-10-01,5\n");
  EXPECT_EQ(
      result.out,
      "{\"amount\":\"12a\",\"error\":\"金额“12a”不是数字 / the amount '12a' is not a number\"}\n"
      "{\"start\":\"2007-10-01\",\"days\":\"5\",\"date\":\"2007-10-06\",\"date_text\":\"2007年10月6日\","
      "\"weekday\":\"星期六\",\"marks\":\"假日 国庆节 \",\"deadline\":\"2007-10-08\","
      "\"deadline_text\":\"届满日逢国庆节假期，顺延至2007年10月8日 星期一\",\"unit\":\"day\"}\n");
  EXPECT_EQ(result.err, "zorvalin-cli: 1 行被拒绝 / 1 line refused\n");
  EXPECT_EQ(result.status, 1);
}

TEST(CliExecutable, ReadsTheUsersHolidayFileAsTheWindowDoes) {
  const test::CliResult result =
      RunExecutable({"date", "2029-12-31", "1"}, "", "date,name,kind\n2030-01-01,元旦,休\n");
  EXPECT_EQ(result.out, "2030年1月1日\n星期二\n假日 元旦 \n届满日逢元旦假期，顺延至2030年1月2日 星期三\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST(CliExecutable, WithoutTheUsersFileAYearNotRecordedCountsOnlyWeekends) {
  const test::CliResult result = RunExecutable({"date", "2029-12-31", "1"}, "");
  EXPECT_EQ(result.out,
            "2030年1月1日\n星期二\n\n届满日为工作日，无需顺延（2030年节假日安排未收录，仅按周末计）\n");
  EXPECT_EQ(result.status, 0);
}

TEST(CliExecutable, UsageErrorExitsWithTwo) {
  const test::CliResult result = RunExecutable({"date", "2007-10-01"}, "");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.status, 2);
}

// The program as a co-process: the test writes its standard input and reads
// its standard output through pipes, a line at a time.
class CoProcess {
 public:
  explicit CoProcess(const std::vector<std::string>& args) {
    // A program that ended early makes a write to its input fail, not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2];
    int fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) return;
    std::vector<std::string> variables = TestEnvironment(folder_.Path());
    std::vector<std::string> all = CommandLine(args);
    std::vector<char*> argv = Pointers(all);
    std::vector<char*> envp = Pointers(variables);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
  }
  ~CoProcess() {
    CloseInput();
    if (output_ >= 0) ::close(output_);
    if (pid_ > 0) ExitStatus(pid_);
  }
  CoProcess(const CoProcess&) = delete;
  CoProcess& operator=(const CoProcess&) = delete;

  bool Started() const { return pid_ > 0; }

  void Send(std::string_view text) {
    while (!text.empty()) {
      const ssize_t written = ::write(input_, text.data(), text.size());
      if (written <= 0) return;
      text.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  // The next line of its output, without the LF; nothing when none comes.
  // The wait is long and only keeps a program that never answers from
  // holding the test for ever: it measures nothing.
  std::optional<std::string> ReadLine() {
    for (;;) {
      if (const auto end = pending_.find('\n'); end != std::string::npos) {
        std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return line;
      }
      pollfd ready{output_, POLLIN, 0};
      if (::poll(&ready, 1, 60'000) <= 0) return std::nullopt;
      char buffer[4096];
      const ssize_t count = ::read(output_, buffer, sizeof buffer);
      if (count <= 0) return std::nullopt;
      pending_.append(buffer, static_cast<std::size_t>(count));
    }
  }

  // Ends its input and waits for it: its exit status.
  int Finish() {
    CloseInput();
    const int status = ExitStatus(pid_);
    pid_ = -1;
    return status;
  }

 private:
  void CloseInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }

  test::TempFolder folder_;
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string pending_;
};

// Each line's answer comes out before the next line is written, as a
// co-process or a person at a terminal needs it.
TEST(CliExecutable, BatchAnswersEachLineAsItComes) {
  CoProcess batch({"batch", "--divorce-base", "50", "--personality-base", "100"});
  ASSERT_TRUE(batch.Started());
  EXPECT_EQ(batch.ReadLine(),
            "amount,amount_text,property,divorce,personality,execution,preservation,payment_order,start,days,"
            "date,date_text,weekday,marks,error,deadline,deadline_text,unit");
  batch.Send("150000\n");
  EXPECT_EQ(batch.ReadLine(), "150000,一十五万元,3300.00,50.00,850.00,2150.00,1270.00,1100.00,,,,,,,,,,");
  batch.Send("2007-10-01,5\n");
  EXPECT_EQ(batch.ReadLine(),
            ",,,,,,,,2007-10-01,5,2007-10-06,2007年10月6日,星期六,\"假日 国庆节 \",,2007-10-08,"
            "届满日逢国庆节假期，顺延至2007年10月8日 星期一,day");
  batch.Send("9781065\n");
  EXPECT_EQ(
      batch.ReadLine(),
      "9781065,九百七十八万一千零六十五元,80267.46,47955.33,49005.33,76305.33,5000.00,26755.82,,,,,,,,,,");
  EXPECT_EQ(batch.Finish(), 0);
}

// A device that takes no byte in the place of standard output or error.
constexpr const char* kFullDevice = "/dev/full";

const std::string kOutputNotWritten =
    "zorvalin-cli: 无法写入标准输出，运行已中止 / standard output could not be written; the run was "
    "stopped\n";

struct CommandCase : test::NamedRow {
  std::vector<std::string> args;
  std::string in;
};

const CommandCase kEveryCommand[] = {
    {"Fee", {"fee", "150000", "--divorce-base", "50", "--personality-base", "100"}, ""},
    {"FeeWorking",
     {"fee", "150000", "3", "--working", "--divorce-base", "50", "--personality-base", "100"},
     ""},
    {"FeeJson", {"fee", "150000", "--json", "--divorce-base", "50", "--personality-base", "100"}, ""},
    {"Date", {"date", "2007-10-01", "5"}, ""},
    {"DateListPeriods", {"date", "--list-periods"}, ""},
    {"Days", {"days", "2026-02-13", "2026-02-28"}, ""},
    {"Batch", {"batch", "--divorce-base", "50", "--personality-base", "100"}, "150000\n2007-10-01,5\n"},
    {"BatchJson", {"batch", "--json", "--divorce-base", "50", "--personality-base", "100"}, "150000\n"},
    {"Interest", {"interest", "10000", "2021-01-01", "2021-07-01", "--lpr", "1y", "--times", "1.5"}, ""},
    {"Bases", {"bases"}, ""},
    {"Rates", {"rates"}, ""},
    {"Help", {"--help"}, ""},
    {"Version", {"--version"}, ""},
    {"FeeHelp", {"fee", "--help"}, ""},
};

class WriteToAFullDevice : public ::testing::TestWithParam<CommandCase> {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kFullDevice)) GTEST_SKIP() << "no " << kFullDevice;
  }
};

// Standard output that takes nothing: told on standard error, status 3.
TEST_P(WriteToAFullDevice, OutputFailureIsToldWithItsOwnStatus) {
  const test::CliResult result = RunExecutable(GetParam().args, GetParam().in, "", {kFullDevice, ""});
  EXPECT_TRUE(result.err.ends_with(kOutputNotWritten)) << result.err;
  EXPECT_EQ(result.status, 3);
}

// Standard error that takes nothing: nothing can be told, the status still says it.
TEST_P(WriteToAFullDevice, ErrorStreamFailureEndsWithTheSameStatus) {
  const test::CliResult result =
      RunExecutable(GetParam().args, GetParam().in, "", {kFullDevice, kFullDevice});
  EXPECT_EQ(result.status, 3);
}

INSTANTIATE_TEST_SUITE_P(Commands, WriteToAFullDevice, ::testing::ValuesIn(kEveryCommand), test::RowName());

// What goes to standard error alone, when that takes nothing: a refused
// amount, a usage error, a batch line refused.
TEST(CliExecutable, MessagesThatCannotBeWrittenEndWithStatusThree) {
  if (!std::filesystem::exists(kFullDevice)) GTEST_SKIP() << "no " << kFullDevice;
  const std::vector<std::string> bases = {"--divorce-base", "50", "--personality-base", "100"};
  std::vector<std::string> refused = {"fee", "12a"};
  refused.insert(refused.end(), bases.begin(), bases.end());
  const test::CliResult refusedAmount = RunExecutable(refused, "", "", {"", kFullDevice});
  EXPECT_EQ(refusedAmount.out, "");
  EXPECT_EQ(refusedAmount.status, 3);

  const test::CliResult usage = RunExecutable({"date", "2007-10-01"}, "", "", {"", kFullDevice});
  EXPECT_EQ(usage.status, 3);

  std::vector<std::string> batch = {"batch", "--json"};
  batch.insert(batch.end(), bases.begin(), bases.end());
  const test::CliResult refusedLine = RunExecutable(batch, "12a\n", "", {"", kFullDevice});
  EXPECT_EQ(refusedLine.out,
            "{\"amount\":\"12a\",\"error\":\"金额“12a”不是数字 / the amount '12a' is not a number\"}\n");
  EXPECT_EQ(refusedLine.status, 3);
}

}  // namespace
}  // namespace zorvalin
