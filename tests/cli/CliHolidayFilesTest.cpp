// The holiday files behind zorvalin-cli's deadline line, read as the window
// reads them: after the built-in arrangements, a later file's year replacing
// an earlier one's, a bad file told on standard error and left out, and no
// line when no working day follows within the calendar.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/cli/CliTestSupport.h"
#include "tests/settings/StoreTestSupport.h"

namespace zorvalin {
namespace {

class CliHolidayFiles : public ::testing::Test {
 protected:
  // A holiday file of the test's own, by name.
  std::filesystem::path File(const std::string& name, const std::string& utf8) {
    const std::string path = folder_ / name;
    test::WriteFileBytes(path, utf8);
    return path;
  }

  test::CliResult Run(const std::vector<std::string>& args, const std::string& in,
                      const std::vector<std::filesystem::path>& files) {
    return test::RunCliInProcess(args, in, folder_ / "no-store.sqlite3", files);
  }

  test::TempFolder folder_;
};

TEST_F(CliHolidayFiles, AFileAddsAYearTheProgramDoesNotKnow) {
  const auto file = File("user.csv", "# a court's own\ndate,name,kind\n2030-01-01,元旦,休\n");
  const test::CliResult result = Run({"date", "2029-12-31", "1"}, "", {file});
  EXPECT_EQ(result.out, "2030年1月1日\n星期二\n假日 元旦 \n届满日逢元旦假期，顺延至2030年1月2日 星期三\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST_F(CliHolidayFiles, TheLaterFilesYearReplacesTheEarlierOnes) {
  // The system's file moves the Spring Festival break; the user's names only
  // a day of 2030, so 2026 stays the system file's.
  const auto system = File("system.csv", "date,name,kind\n2026-02-16,春节,休\n2026-02-17,春节,休\n");
  const auto user = File("user.csv", "date,name,kind\n2030-01-01,元旦,休\n");
  const test::CliResult result = Run({"date", "2026-02-10", "5", "--json"}, "", {system, user});
  EXPECT_EQ(
      result.out,
      "{\"start\":\"2026-02-10\",\"days\":\"5\",\"date\":\"2026-02-15\",\"date_text\":\"2026年2月15日\","
      "\"weekday\":\"星期日\",\"marks\":\"假日 \",\"deadline\":\"2026-02-18\","
      "\"deadline_text\":\"届满日逢周末，顺延至2026年2月18日 星期三\",\"unit\":\"day\"}\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(CliHolidayFiles, ABadFileIsToldOnceAndLeftOut) {
  const auto bad = File("bad.csv", "date,name,kind\n2026-02-15,春节,放\n");
  const test::CliResult result = Run({"batch"}, "2026-02-10,5\n2026-02-13,1\n", {bad});
  EXPECT_EQ(result.out,
            "amount,amount_text,property,divorce,personality,execution,preservation,payment_order,start,days,"
            "date,date_text,weekday,marks,error,deadline,deadline_text,unit\n"
            ",,,,,,,,2026-02-10,5,2026-02-15,2026年2月15日,星期日,\"假日 春节 \",,2026-02-24,"
            "届满日逢春节假期，顺延至2026年2月24日 星期二,day\n"
            ",,,,,,,,2026-02-13,1,2026-02-14,2026年2月14日,星期六,\"调休上班 \",,2026-02-14,"
            "届满日为调休上班日，无需顺延,day\n");
  // The window's notice, and the same in English; the run still succeeds.
  EXPECT_EQ(result.err, "zorvalin-cli: 节假日安排文件 " + bad.string() +
                            " 第2行有误（类别“放”无效，应为“休”或“班”），整个文件未采用。 / the holiday "
                            "arrangements file " +
                            bad.string() + " has a bad line 2; none of it is used\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(CliHolidayFiles, APathBeyondCodePage936IsNamedWhole) {
  const std::filesystem::path odd = std::filesystem::path(folder_ / "é 🎉") / "holidays-cn.csv";
  std::filesystem::create_directories(odd.parent_path());
  test::WriteFileBytes(odd, "x\n");
  const test::CliResult result = Run({"date", "2026-03-01", "1"}, "", {odd});
  EXPECT_EQ(result.err,
            "zorvalin-cli: 节假日安排文件 " + odd.string() +
                " 第1行有误（应为表头“date,name,kind”），整个文件未采用。 / the holiday arrangements file " +
                odd.string() + " has a bad line 1; none of it is used\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(CliHolidayFiles, AnUnreadableFileIsTold) {
  const test::CliResult result = Run({"date", "2026-02-10", "5"}, "", {folder_ / ""});
  EXPECT_EQ(result.out, "2026年2月15日\n星期日\n假日 春节 \n届满日逢春节假期，顺延至2026年2月24日 星期二\n");
  EXPECT_EQ(result.err, "zorvalin-cli: 节假日安排文件 " + (folder_ / "") +
                            " 无法读取（不是普通文件），整个文件未采用。 / the holiday arrangements file " +
                            (folder_ / "") + " cannot be read; none of it is used\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(CliHolidayFiles, TheFeesNeverReadThem) {
  const auto bad = File("bad.csv", "not a holiday file\n");
  const test::CliResult result =
      Run({"fee", "1", "--divorce-base", "50", "--personality-base", "100", "--json"}, "", {bad});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST_F(CliHolidayFiles, NoWorkingDayBeforeTheCalendarEndsGivesNoLine) {
  // As the page, which leaves its line empty: there is no day to name.
  const auto file = File("user.csv", "date,name,kind\n9999-12-31,元旦,休\n");
  const test::CliResult result = Run({"date", "9999-12-30", "1", "--json"}, "", {file});
  EXPECT_EQ(
      result.out,
      "{\"start\":\"9999-12-30\",\"days\":\"1\",\"date\":\"9999-12-31\",\"date_text\":\"9999年12月31日\","
      "\"weekday\":\"星期五\",\"marks\":\"假日 元旦 "
      "\",\"deadline\":\"\",\"deadline_text\":\"\",\"unit\":\"day\"}\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(Run({"date", "9999-12-30", "1"}, "", {file}).out, "9999年12月31日\n星期五\n假日 元旦 \n\n");
}

}  // namespace
}  // namespace zorvalin
