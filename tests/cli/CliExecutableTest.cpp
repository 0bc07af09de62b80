// The installed program itself: its command line, standard streams and exit
// status, through a real process. These runs give both bases, so the
// build's own store is never touched, and each has a data folder of its own
// (XDG_DATA_HOME), so the user's holiday file is the test's.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/cli/CliTestSupport.h"
#include "tests/settings/StoreTestSupport.h"

extern char** environ;

namespace zorvalin {
namespace {

// The process's environment with XDG_DATA_HOME set to dataHome.
std::vector<std::string> EnvironmentWithDataHome(const std::string& dataHome) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (!std::string_view(*variable).starts_with("XDG_DATA_HOME=")) variables.emplace_back(*variable);
  }
  variables.push_back("XDG_DATA_HOME=" + dataHome);
  return variables;
}

// Runs the program with the arguments, standard input from a file holding
// `in`; standard output and error are caught in files. userHolidays, when
// given, is the user's holiday arrangements file.
test::CliResult RunExecutable(const std::vector<std::string>& args, const std::string& in,
                              const std::string& userHolidays = "") {
  test::TempFolder folder;
  const std::string inPath = folder / "in", outPath = folder / "out", errPath = folder / "err";
  test::WriteFileBytes(inPath, in);
  const std::string dataHome = folder / "data";
  std::filesystem::create_directories(dataHome + "/zorvalin");
  if (!userHolidays.empty()) test::WriteFileBytes(dataHome + "/zorvalin/holidays-cn.csv", userHolidays);
  std::vector<std::string> variables = EnvironmentWithDataHome(dataHome);
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  std::vector<std::string> all{ZORVALIN_CLI_EXECUTABLE};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(spawned, 0);
  test::CliResult result;
  if (spawned != 0) return result;
  int waitStatus = 0;
  waitpid(pid, &waitStatus, 0);
  result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
  result.out = test::ReadFileBytes(outPath);
  result.err = test::ReadFileBytes(errPath);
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

}  // namespace
}  // namespace zorvalin
