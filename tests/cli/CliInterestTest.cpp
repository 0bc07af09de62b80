// zorvalin-cli interest and rates: the module's figures and texts as UTF-8,
// the caveats on standard error in both languages, the exit statuses, and a
// user's rate file read after the built-in tables.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/cli/CliTestSupport.h"
#include "tests/settings/StoreTestSupport.h"

namespace zorvalin {
namespace {

class CliInterest : public ::testing::Test {
 protected:
  test::CliResult Run(const std::vector<std::string>& args, const RateFiles& rates = {}) {
    return test::RunCliInProcess(args, "", folder_ / "no-store.sqlite3", {}, rates);
  }

  test::TempFolder folder_;
};

TEST_F(CliInterest, SegmentsThenTheTotal) {
  const test::CliResult result =
      Run({"interest", "100000", "2019-12-01", "20200501", "--lpr", "1y", "--times", "1.3"});
  EXPECT_EQ(result.out,
            "起日\t止日\t天数\t本金\t利率\t利息\n"
            "2019年12月1日\t2020年2月20日\t81\t100000.00\t5.395%（一年期LPR 4.15%）\t1197.25\n"
            "2020年2月20日\t2020年4月20日\t60\t100000.00\t5.265%（一年期LPR 4.05%）\t865.48\n"
            "2020年4月20日\t2020年5月1日\t11\t100000.00\t5.005%（一年期LPR 3.85%）\t150.84\n"
            "合计\t\t152\t\t\t2213.57\n"
            "天数按算头不算尾计（计起日，不计止日），一年按365天\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST_F(CliInterest, JsonWithPaymentsAndTheCaveatOnStandardError) {
  const test::CliResult result =
      Run({"interest", "200000", "2014-03-01", "2015-03-01", "--delay", "--payment", "2014-06-01:50000",
           "--payment=2014-10-01:30000", "--json"});
  EXPECT_EQ(result.out,
            "{\"amount\":\"200000\",\"from\":\"2014-03-01\",\"to\":\"2015-03-01\",\"kind\":\"delay\","
            "\"days\":\"head\","
            "\"basis\":\"365\",\"segments\":["
            "{\"from\":\"2014-03-01\",\"to\":\"2014-06-01\",\"days\":\"92\",\"principal\":\"200000.00\","
            "\"rate\":\"12.00%（基准利率6.00%×2）\",\"interest\":\"6049.32\"},"
            "{\"from\":\"2014-06-01\",\"to\":\"2014-08-01\",\"days\":\"61\",\"principal\":\"150000.00\","
            "\"rate\":\"12.00%（基准利率6.00%×2）\",\"interest\":\"3008.22\"},"
            "{\"from\":\"2014-08-01\",\"to\":\"2014-10-01\",\"days\":\"61\",\"principal\":\"150000.00\","
            "\"rate\":\"日万分之1.75\",\"interest\":\"1601.25\"},"
            "{\"from\":\"2014-10-01\",\"to\":\"2015-03-01\",\"days\":\"151\",\"principal\":\"120000.00\","
            "\"rate\":\"日万分之1.75\",\"interest\":\"3171.00\"}],"
            "\"total\":\"13829.79\",\"total_text\":\"一万三千八百二十九元七角九分\",\"caveats\":["
            "\"2014年8月1日前的迟延履行期间153天按法释〔2009〕6号计算（同期贷款基准利率×2），利息9057.54元；"
            "2014年8月1日起按法释〔2014〕8号计算（日万分之1.75）\"]}\n");
  EXPECT_EQ(result.err,
            "zorvalin-cli: 2014年8月1日前的迟延履行期间153天按法释〔2009〕6号计算（同期贷款基准利率×2），"
            "利息9057.54元；2014年8月1日起按法释〔2014〕8号计算（日万分之1.75） / 153 delay days before "
            "2014-08-01 follow the 2009 rule (the benchmark x 2): 9057.54 yuan\n");
  EXPECT_EQ(result.status, 0);
}

struct StatusCase {
  std::vector<std::string> args;
  std::string err;
  int status;
};

TEST_F(CliInterest, RefusalsAndUsageErrors) {
  const StatusCase cases[] = {
      {{"interest", "100.001", "2021-01-01", "2021-02-01", "--rate", "4"},
       "zorvalin-cli: 本金至多两位小数（到分） / the amount has more than two decimals\n",
       1},
      {{"interest", "100", "2019-08-01", "2019-09-01", "--lpr", "1y"},
       "zorvalin-cli: 2019年8月1日早于2019年8月20日，当时没有LPR；此前的期间请改用“基准利率，再LPR”计算 / "
       "2019-08-01 lies before 2019-08-20, the first LPR; use --benchmark-then-lpr\n",
       1},
      {{"interest", "100", "2021-02-30", "2021-03-01", "--delay"},
       "zorvalin-cli: 起日“2021-02-30”不是 yyyy-mm-dd 或 yyyymmdd 形式的有效日期 / FROM '2021-02-30' is not "
       "a "
       "valid date written yyyy-mm-dd or yyyymmdd\n",
       1},
      {{"interest", "100", "2021-01-01", "2021-03-01"},
       "zorvalin-cli: 请选择一种计算：--lpr、--benchmark、--benchmark-then-lpr、--rate 或 --delay / choose "
       "one "
       "kind: --lpr, --benchmark, --benchmark-then-lpr, --rate or --delay\n详见 See: zorvalin-cli interest "
       "--help\n",
       2},
      {{"interest", "100", "2021-01-01", "2021-03-01", "--delay", "--times", "2"},
       "zorvalin-cli: 选项“--times”只用于 --lpr, --benchmark, --benchmark-then-lpr / option '--times' goes "
       "only "
       "with --lpr, --benchmark, --benchmark-then-lpr\n详见 See: zorvalin-cli interest --help\n",
       2},
      {{"interest", "100", "2021-01-01", "2021-03-01", "--lpr", "2y"},
       "zorvalin-cli: 选项“--lpr”的值应为 1y|5y / option '--lpr' takes 1y|5y\n详见 See: zorvalin-cli "
       "interest "
       "--help\n",
       2},
  };
  for (const StatusCase& c : cases) {
    const test::CliResult result = Run(c.args);
    EXPECT_EQ(result.err, c.err) << c.args[1];
    EXPECT_EQ(result.status, c.status) << c.args[1];
    EXPECT_EQ(result.out, "") << c.args[1];
  }
}

TEST_F(CliInterest, RatesNameAUsersFileAndItsNewerMonth) {
  const std::filesystem::path user = folder_ / "lpr-cn.csv";
  test::WriteFileBytes(user, "date,lpr_1y,lpr_5y\n2026-08-20,2.90,3.40\n");
  const test::CliResult result = Run({"rates"}, RateFiles{{user}, {}});
  EXPECT_EQ(result.out,
            "LPR 收录至2026年8月20日\n一年期LPR 2.90%\n五年期以上LPR 3.40%\n贷款基准利率 2015-10-24 起\n"
            "六个月以内 4.35%\n六个月至一年 4.35%\n一至三年 4.75%\n三至五年 4.75%\n五年以上 4.90%\n"
            "LPR 来源 Source: 内置 built in, " +
                user.string() + "\n贷款基准利率来源 Source: 内置 built in\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(CliInterest, ABadRateFileIsToldAndLeftOut) {
  const std::filesystem::path bad = folder_ / "pboc-benchmark-cn.csv";
  test::WriteFileBytes(bad, "date,up_to_6m\n");
  const test::CliResult result = Run({"rates", "--json"}, RateFiles{{}, {bad}});
  EXPECT_EQ(result.err,
            "zorvalin-cli: 贷款基准利率文件 " + bad.string() +
                " 第1行有误（应为表头“date,up_to_6m,6m_to_1y,1y_to_3y,3y_to_5y,over_5y”），整个文件未采用。"
                " / the rate file " +
                bad.string() + " has a bad line 1; none of it is used\n");
  EXPECT_EQ(result.out,
            "{\"lpr_since\":\"2026-07-20\",\"lpr_1y\":\"3.00%\",\"lpr_5y\":\"3.50%\",\"benchmark_since\":"
            "\"2015-10-24\","
            "\"up_to_6m\":\"4.35%\",\"6m_to_1y\":\"4.35%\",\"1y_to_3y\":\"4.75%\",\"3y_to_5y\":\"4.75%\","
            "\"over_5y\":\"4.90%\",\"lpr_sources\":[\"built-in\"],\"benchmark_sources\":[\"built-in\"]}\n");
  EXPECT_EQ(result.status, 0);
}

}  // namespace
}  // namespace zorvalin
