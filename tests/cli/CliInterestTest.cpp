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

// GoogleTest makes a new fixture for each test, so each starts with a folder of its own and no
// rate files but those it writes.
class CliInterest : public ::testing::Test {
 protected:
  // The store's path names a file in the test's folder that is never made, as interest and rates
  // need no settings. Holiday files are passed as an empty list only to reach the rate files
  // behind them.
  test::CliResult Run(const std::vector<std::string>& args, const RateFiles& rates = {}) {
    return test::RunCliInProcess(args, "", folder_ / "no-store.sqlite3", {}, rates);
  }

  test::TempFolder folder_;
};

// Each segment is principal x rate x days / 365, rounded to the fen: 100000 x 5.395% x 81 / 365
// gives 1197.25. The total adds the rounded figures, 1197.25 + 865.48 + 150.84 = 2213.57, where
// rounding once at the end would give 2213.56. A new segment starts where the rate changes, not at
// each monthly LPR day: the first one runs past 20 December and 20 January.
TEST_F(CliInterest, SegmentsThenTheTotal) {
  const test::CliResult result =
      Run({"interest", "100000", "2019-12-01", "20200501", "--lpr", "1y", "--times", "1.3"});
  EXPECT_EQ(
      result.out,
      "起日\t止日\t天数\t本金\t利率\t利息\n"
      "2019年12月1日\t2020年2月20日\t81\t100000.00\t5.395%（一年期LPR "
      "4.15%×1.3，2019年11月20日公布）\t1197.25\n"
      "2020年2月20日\t2020年4月20日\t60\t100000.00\t5.265%（一年期LPR "
      "4.05%×1.3，2020年2月20日公布）\t865.48\n"
      "2020年4月20日\t2020年5月1日\t11\t100000.00\t5.005%（一年期LPR 3.85%×1.3，2020年4月20日公布）\t150.84\n"
      "合计\t\t152\t\t\t2213.57\n"
      "天数按算头不算尾计（计起日，不计止日），一年按365天\n"
      "尚欠本金100000.00元、利息2213.57元，合计102213.57元\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

// The first segment is 200000 x 12% x 92 / 365 = 6049.32, but from 2014-08-01 a daily rate applies
// with no division by 365: 150000 x 0.000175 x 61 = 1601.25. The two later segments make up
// doubled, 4772.25, the earlier two before_2014, 9057.54, and total is their sum. A payment lowers
// the principal from its own day on, which starts a segment too. Both ways of writing --payment
// are used.
TEST_F(CliInterest, JsonWithPaymentsAndTheCaveatOnStandardError) {
  const test::CliResult result =
      Run({"interest", "200000", "2014-03-01", "2015-03-01", "--delay", "--payment", "2014-06-01:50000",
           "--payment=2014-10-01:30000", "--json"});
  // Delayed performance settles the money debt first (法释〔2014〕8号 art. 4);
  // the days before 2014-08-01 stand apart from the doubled part.
  EXPECT_EQ(
      result.out,
      "{\"amount\":\"200000\",\"from\":\"2014-03-01\",\"to\":\"2015-03-01\",\"kind\":\"delay\","
      "\"days\":\"head\",\"basis\":\"365\",\"order\":\"principal_first\",\"segments\":["
      "{\"from\":\"2014-03-01\",\"to\":\"2014-06-01\",\"days\":\"92\",\"principal\":\"200000.00\","
      "\"rate\":\"12.00%（基准利率六个月至一年 6.00%×2，2012年7月6日起）\",\"interest\":\"6049.32\"},"
      "{\"from\":\"2014-06-01\",\"to\":\"2014-08-01\",\"days\":\"61\",\"principal\":\"150000.00\","
      "\"rate\":\"12.00%（基准利率六个月至一年 6.00%×2，2012年7月6日起）\",\"interest\":\"3008.22\"},"
      "{\"from\":\"2014-08-01\",\"to\":\"2014-10-01\",\"days\":\"61\",\"principal\":\"150000.00\","
      "\"rate\":\"日万分之1.75\",\"interest\":\"1601.25\"},"
      "{\"from\":\"2014-10-01\",\"to\":\"2015-03-01\",\"days\":\"151\",\"principal\":\"120000.00\","
      "\"rate\":\"日万分之1.75\",\"interest\":\"3171.00\"}],"
      "\"payments\":[{\"date\":\"2014-06-01\",\"amount\":\"50000.00\",\"to_costs\":\"0.00\","
      "\"to_interest\":\"0.00\",\"to_principal\":\"50000.00\"},{\"date\":\"2014-10-01\",\"amount\":"
      "\"30000.00\",\"to_costs\":\"0.00\",\"to_interest\":\"0.00\",\"to_principal\":\"30000.00\"}],"
      "\"total\":\"13829.79\",\"total_text\":\"一万三千八百二十九元七角九分\",\"doubled\":\"4772.25\","
      "\"before_2014\":\"9057.54\",\"excluded_days\":\"0\",\"costs\":\"0.00\",\"principal_owed\":"
      "\"120000.00\",\"interest_owed\":\"13829.79\",\"costs_owed\":\"0.00\",\"owed\":\"133829.79\","
      "\"summary\":[\"还款抵充顺序：先本后息（法释〔2014〕8号第四条：先清偿生效法律文书确定的金钱债务）\","
      "\"加倍部分债务利息（2014年8月1日起，日万分之1.75，法释〔2014〕8号第一条）4772.25元\","
      "\"2014年8月1日前153天的迟延履行期间债务利息（法释〔2009〕6号：同期贷款基准利率×2，已含一般债务利息，"
      "不计入加倍部分）9057.54元\",\"迟延履行期间的债务利息合计13829.79元\","
      "\"尚欠本金120000.00元、利息13829.79元，合计133829.79元\"],\"caveats\":[]}\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST_F(CliInterest, Art561_PaymentsSettleInterestFirstUnlessAgreed) {
  // 100000 at 12%, 20000 paid on 2023-07-01 (a full-width colon, as the
  // window takes it): 5950.68 of interest settled first, then 5199.43 on
  // 85950.68; with --principal-first, 4839.45 on 80000.
  const auto owed = [this](std::vector<std::string> extra) {
    std::vector<std::string> args{"interest", "100000", "2023-01-01", "2024-01-01",
                                  "--rate",   "12",     "--payment",  "2023-07-01：20000"};
    args.insert(args.end(), extra.begin(), extra.end());
    const test::CliResult result = Run(args);
    EXPECT_EQ(result.status, 0) << result.err;
    // Cuts out the closing line of what is owed, the last place with these words; if they are
    // missing, substr throws and the test fails.
    return result.out.substr(result.out.rfind("尚欠"));
  };
  // Interest for 181 days comes first, 100000 x 12% x 181 / 365 = 5950.68, so 14049.32 of the
  // payment reaches the principal.
  EXPECT_EQ(owed({}), "尚欠本金85950.68元、利息5199.43元，合计91150.11元\n");
  // The full 20000 goes to the principal and the first 5950.68 stays owed: with 4839.45 for the
  // rest of the year it makes 10790.13.
  EXPECT_EQ(owed({"--principal-first"}), "尚欠本金80000.00元、利息10790.13元，合计90790.13元\n");
  // Costs are settled ahead of interest: 20000 - 100 - 5950.68 leaves 13949.32 for the principal,
  // hence 86050.68, with no costs left to pay.
  EXPECT_EQ(owed({"--costs", "100"}),
            "尚欠本金86050.68元、利息5205.48元、实现债权的费用0.00元，合计91256.16元\n");
}

TEST_F(CliInterest, PaymentsAreSeparatedAsTheWindowSeparatesThem) {
  // Two payments in one value, with the window's separators (a full-width
  // semicolon, a comma, a space), and a full-width amount with 元: the same
  // as each in a --payment of its own.
  const auto owed = [this](std::vector<std::string> payments) {
    std::vector<std::string> args{"interest", "100000", "2023-01-01", "2024-01-01", "--rate", "12"};
    for (const std::string& payment : payments) {
      args.push_back("--payment");
      args.push_back(payment);
    }
    const test::CliResult result = Run(args);
    EXPECT_EQ(result.status, 0) << result.err;
    return result.out.substr(result.out.rfind("尚欠"));
  };
  // The cases below are compared with this result, not with figures, so the test holds the
  // separators alone and not the calculation.
  const std::string apart = owed({"2023-04-01:10000", "2023-07-01:20000"});
  EXPECT_EQ(owed({"2023-04-01:10000；2023-07-01:20000"}), apart);
  EXPECT_EQ(owed({"2023-04-01:10000, 2023-07-01:20000"}), apart);
  // A space alone parts the payments here, and the full-width digits, the full-width colon and 元
  // must read as their plain forms.
  EXPECT_EQ(owed({"2023-04-01:１００００元 2023-07-01：20000"}), apart);
}

TEST_F(CliInterest, AFilingDayThatChangesNothingIsSaid) {
  // The contract date is given because --filed is refused without it. It lies after 2020-08-20, so
  // the filing day has no part in the figures; the note is no refusal and the status stays 0.
  const test::CliResult result = Run({"interest", "10000", "2022-01-01", "2023-01-01", "--rate", "12",
                                      "--contract-date", "2021-06-01", "--filed", "2022-06-01"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err,
            "zorvalin-cli: 起诉日不影响本计算（合同成立于2020年8月20日以后，或期间未到该日），未采用 / the "
            "filing day "
            "changes nothing here and was not used\n");
}

// Status 1 goes with a value that is refused, 2 with options that are misused; the texts for 2 end
// by pointing to the command's help.
struct StatusCase {
  std::vector<std::string> args;
  std::string err;
  int status;
};

TEST_F(CliInterest, RefusalsAndUsageErrors) {
  // Rows are matched against the whole error text, in both languages, so a change of wording has
  // to be made here too. The rows with --filed and with a contract of 2018-05-01 show two sides of
  // one rule: a filing day needs a contract date, and a contract made before 2020-08-20 needs a
  // filing day once the period runs past that day.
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
      {{"interest", "100", "2021-01-01", "2021-03-01", "--benchmark", "--tier", "2y"},
       "zorvalin-cli: 选项“--tier”的值“2y”不可用，应为 6m|1y|3y|5y|over5y / option '--tier' takes "
       "6m|1y|3y|5y|over5y, not '2y'\n"
       "详见 See: zorvalin-cli interest --help\n",
       2},
      // The tier following --benchmark, named, not taken for an operand.
      {{"interest", "100", "2021-01-01", "2021-03-01", "--benchmark", "2y"},
       "zorvalin-cli: 选项“--benchmark”的值“2y”不可用，应为 6m|1y|3y|5y|over5y / option '--benchmark' takes "
       "6m|1y|3y|5y|over5y, not '2y'\n"
       "详见 See: zorvalin-cli interest --help\n",
       2},
      // Amounts read as the window reads them: a unit refused by name.
      {{"interest", "150万", "2021-01-01", "2021-03-01", "--rate", "4"},
       "zorvalin-cli: 本金带有单位：请以元为单位只写数字，如150万元写作1500000 / the amount carries a unit: "
       "write the figure in yuan alone (1500000, not 150万)\n",
       1},
      {{"interest", "100", "2021-01-01", "2021-03-01", "--rate", "4", "--filed", "2021-01-01"},
       "zorvalin-cli: 选项“--filed”只用于 --rate --contract-date / option '--filed' goes only with --rate "
       "--contract-date\n详见 See: zorvalin-cli interest --help\n",
       2},
      {{"interest", "100", "2021-01-01", "2021-03-01", "--rate", "4", "--exclude", "2021-01-01:2021-01-02"},
       "zorvalin-cli: 选项“--exclude”只用于 --delay / option '--exclude' goes only with --delay\n"
       "详见 See: zorvalin-cli interest --help\n",
       2},
      {{"interest", "100", "2021-01-01", "2021-03-01", "--delay", "--principal-first"},
       "zorvalin-cli: 选项“--principal-first”只用于 --lpr, --benchmark, --benchmark-then-lpr, --rate / "
       "option "
       "'--principal-first' goes only with --lpr, --benchmark, --benchmark-then-lpr, --rate\n"
       "详见 See: zorvalin-cli interest --help\n",
       2},
      {{"interest", "10000", "2018-05-01", "2021-05-01", "--rate", "20", "--contract-date", "2018-05-01"},
       "zorvalin-cli: "
       "合同成立于2020年8月20日前，该日起的利息按起诉时一年期LPR的四倍保护（法释〔2020〕17号第三十一条），"
       "请填写起诉日 / a contract made before 2020-08-20 is protected from that day up to 4 x the one-year "
       "LPR of "
       "the filing day: give --filed\n",
       1},
      {{"interest", "100", "2021-01-01", "2021-03-01", "--lpr", "2y"},
       "zorvalin-cli: 选项“--lpr”的值“2y”不可用，应为 1y|5y / option '--lpr' takes 1y|5y, not '2y'\n"
       "详见 See: zorvalin-cli interest --help\n",
       2},
  };
  for (const StatusCase& c : cases) {
    const test::CliResult result = Run(c.args);
    EXPECT_EQ(result.err, c.err) << c.args[1];
    EXPECT_EQ(result.status, c.status) << c.args[1];
    // A refusal leaves standard output empty, so whoever reads it through a pipe gets no partial
    // result.
    EXPECT_EQ(result.out, "") << c.args[1];
  }
}

TEST_F(CliInterest, RatesNameAUsersFileAndItsNewerMonth) {
  const std::filesystem::path user = folder_ / "lpr-cn.csv";
  // Must stay later than the last built-in LPR, 2026-07-20 in the next test, for the output to
  // show the file's figures as the newest.
  test::WriteFileBytes(user, "date,lpr_1y,lpr_5y\n2026-08-20,2.90,3.40\n");
  // The first list holds the LPR files, the second the benchmark ones; the benchmark source
  // therefore stays built in.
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
  // The newest built-in LPR is written out here, so adding a month to the built-in table changes
  // this text.
  EXPECT_EQ(result.out,
            "{\"lpr_since\":\"2026-07-20\",\"lpr_1y\":\"3.00%\",\"lpr_5y\":\"3.50%\",\"benchmark_since\":"
            "\"2015-10-24\","
            "\"up_to_6m\":\"4.35%\",\"6m_to_1y\":\"4.35%\",\"1y_to_3y\":\"4.75%\",\"3y_to_5y\":\"4.75%\","
            "\"over_5y\":\"4.90%\",\"lpr_sources\":[\"built-in\"],\"benchmark_sources\":[\"built-in\"]}\n");
  EXPECT_EQ(result.status, 0);
}

}  // namespace
}  // namespace zorvalin
