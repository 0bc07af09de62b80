// The installed program itself: its command line, standard streams and exit
// status, through a real process. These runs give both bases, so the
// build's own store is never touched.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/cli/CliTestSupport.h"
#include "tests/settings/StoreTestSupport.h"

extern char** environ;

namespace zorvalin {
namespace {

// Runs the program with the arguments, standard input from a file holding
// `in`; standard output and error are caught in files.
test::CliResult RunExecutable(const std::vector<std::string>& args, const std::string& in) {
  test::TempFolder folder;
  const std::string inPath = folder / "in", outPath = folder / "out", errPath = folder / "err";
  test::WriteFileBytes(inPath, in);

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
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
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
  EXPECT_EQ(result.out,
            "{\"amount\":\"12a\",\"error\":\"金额“12a”不是数字 / the amount '12a' is not a number\"}\n"
            "{\"start\":\"2007-10-01\",\"days\":\"5\",\"date\":\"2007-10-06\",\"date_text\":\"2007年10月6日\","
            "\"weekday\":\"星期六\",\"marks\":\"假日 国庆节 \"}\n");
  EXPECT_EQ(result.err, "zorvalin-cli: 1 行被拒绝 / 1 line refused\n");
  EXPECT_EQ(result.status, 1);
}

TEST(CliExecutable, UsageErrorExitsWithTwo) {
  const test::CliResult result = RunExecutable({"date", "2007-10-01"}, "");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.status, 2);
}

}  // namespace
}  // namespace zorvalin
