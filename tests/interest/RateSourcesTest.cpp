// The rates' sources: the built-in tables, then the system's and the user's
// files, a row of a day already held replaced, a bad file ignored whole and
// told with its line, and the files' paths from the environment.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "interest/InterestCalculation.h"
#include "interest/InterestTexts.h"
#include "interest/RateSources.h"
#include "tests/interest/InterestTestSupport.h"

namespace zorvalin {
namespace {

namespace fs = std::filesystem;
using test::Day;
using test::P;

// Loads rates from files in a temporary folder and checks the merged tables, the list of files
// used and the problems told. The fixture names a system and a user path for each kind of rate but
// creates none of the files, so a test starts from the built-in tables and writes just what it
// needs before calling LoadRates. The last test needs no folder: it gives RateFilePaths a made-up
// environment and compares the paths.
class RateSources : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps test processes running at the same time apart. create_directory
    // returns false for a folder that already exists, so a clash stops the test instead of mixing
    // files.
    folder_ = fs::temp_directory_path() / ("zorvalin-rates-" + std::to_string(std::random_device{}()));
    ASSERT_TRUE(fs::create_directory(folder_));
    // Order carries meaning: index 0 is the system's file and index 1 the user's, and on a shared
    // day the later one wins.
    files_.lpr = {folder_ / "etc" / "lpr-cn.csv", folder_ / "data" / "lpr-cn.csv"};
    files_.benchmark = {folder_ / "etc" / "pboc-benchmark-cn.csv",
                        folder_ / "data" / "pboc-benchmark-cn.csv"};
  }
  void TearDown() override {
    std::error_code ignored;
    // The overload with an error code does not throw, so a failed clean-up does not fail the test.
    fs::remove_all(folder_, ignored);
  }

  static void Write(const fs::path& path, const std::string& text) {
    // SetUp makes only the top folder; "etc" and "data" come into being here.
    fs::create_directories(path.parent_path());
    // Binary mode keeps "\n" as one byte on Windows as well. The stream is a temporary, closed at
    // the end of the statement, so the text is on disk before LoadRates reads it.
    std::ofstream(path, std::ios::binary) << text;
  }

  fs::path folder_;
  RateFiles files_;
};

TEST_F(RateSources, NoFilesLeaveTheBuiltInTables) {
  const LoadedRates loaded = LoadRates(files_);
  // A file that is absent is not a problem to report; it is simply not listed as used.
  EXPECT_TRUE(loaded.problems.empty());
  EXPECT_TRUE(loaded.used.lpr.empty());
  EXPECT_EQ(Utf8FromCp936(NewestLprText(loaded.tables)), "LPR 收录至2026年7月20日");
}

TEST_F(RateSources, AUsersFileAddsANewerMonth) {
  Write(files_.lpr[1], "date,lpr_1y,lpr_5y\n2026-08-20,2.90,3.40\n");
  const LoadedRates loaded = LoadRates(files_);
  EXPECT_TRUE(loaded.problems.empty());
  EXPECT_EQ(loaded.used.lpr, std::vector<fs::path>{files_.lpr[1]});
  EXPECT_EQ(Utf8FromCp936(NewestLprText(loaded.tables)), "LPR 收录至2026年8月20日");

  // 100000 yuan, 2026-08-01 to 2026-09-01: 19 days at 3.00 (5.2055 -> 156.16),
  // 12 days at 2.90 (95.3424... -> 95.34); the caveat names the newer row.
  InterestRequest request;
  request.principal = test::Cp("100000");
  request.from = Day(2026, 8, 1);
  request.to = Day(2026, 9, 1);
  const InterestOutcome outcome = ComputeInterest(request, loaded.tables);
  ASSERT_FALSE(outcome.refusal);
  EXPECT_EQ(test::Segs(outcome.result),
            (std::vector<test::Seg>{{Day(2026, 8, 1), Day(2026, 8, 20), 19, 10000000, P(3), 15616},
                                    {Day(2026, 8, 20), Day(2026, 9, 1), 12, 10000000, P(2, 9000), 9534}}));
  ASSERT_EQ(CaveatTexts(outcome.result).size(), 1u);
  EXPECT_EQ(Utf8FromCp936(CaveatTexts(outcome.result)[0]),
            "2026年8月20日后的LPR未收录，按最后收录的利率计，请核对");

  // A period whose last day to accrue is the newest publication has no day after it.
  request.to = Day(2026, 8, 21);
  // With the end moved to 08-21 the last day to accrue is 08-20, the file's own row, so the caveat
  // goes. The built-in tables stop at 07-20 and leave later days uncovered, so the same request
  // keeps it there.
  EXPECT_TRUE(ComputeInterest(request, loaded.tables).result.caveats.empty());
  EXPECT_EQ(ComputeInterest(request, test::BuiltInRateTables()).result.caveats.size(), 1u);
}

TEST_F(RateSources, TheUsersRowReplacesTheSystemsOfTheSameDay) {
  Write(files_.benchmark[0], "date,up_to_6m,6m_to_1y,1y_to_3y,3y_to_5y,over_5y\n2016-01-01,1,2,3,4,5\n");
  Write(files_.benchmark[1], "date,up_to_6m,6m_to_1y,1y_to_3y,3y_to_5y,over_5y\n2016-01-01,6,7,8,9,10\n");
  const LoadedRates loaded = LoadRates(files_);
  EXPECT_TRUE(loaded.problems.empty());
  const BenchmarkRow* row = loaded.tables.benchmark.InForce(Day(2016, 1, 1));
  ASSERT_NE(row, nullptr);
  // Both files have a row for 2016-01-01; 6 is the user's value, 1 the system's.
  EXPECT_EQ(row->Of(BenchmarkTier::UpToSixMonths).units, P(6));
  // The day before falls back to the built-in row of 2015-10-24: a file adds to or replaces single
  // days and leaves the rest of the table standing.
  EXPECT_EQ(loaded.tables.benchmark.InForce(Day(2015, 12, 31))->day, Day(2015, 10, 24));
}

TEST_F(RateSources, ABadFileIsIgnoredWholeAndToldWithItsLine) {
  Write(files_.lpr[0], "date,lpr_1y,lpr_5y\n2026-08-20,2.90,3.40\n2026-09-21,2.9.0,3.40\n");
  const LoadedRates loaded = LoadRates(files_);
  ASSERT_EQ(loaded.problems.size(), 1u);
  EXPECT_EQ(loaded.problems[0].file, files_.lpr[0]);
  EXPECT_EQ(loaded.problems[0].line, 3);
  // Compared without conversion: a problem's message is UTF-8, while the texts for the sheet and
  // the caveats are CP936.
  EXPECT_EQ(loaded.problems[0].message,
            "LPR文件 " + files_.lpr[0].string() +
                " 第3行有误（利率“2.9.0”无效，应为年利率的百分数，如3.45，大于0、不超过100，至多4位小数），"
                "整个文件未采用。");
  EXPECT_EQ(Utf8FromCp936(NewestLprText(loaded.tables)), "LPR 收录至2026年7月20日");
  EXPECT_TRUE(loaded.used.lpr.empty());
}

TEST_F(RateSources, AFolderInPlaceOfAFileIsUnreadable) {
  fs::create_directories(files_.benchmark[1]);
  const LoadedRates loaded = LoadRates(files_);
  ASSERT_EQ(loaded.problems.size(), 1u);
  // Zero means that no line is at fault, and the message then names none. Unlike an absent file,
  // something that exists but is not a regular file is reported.
  EXPECT_EQ(loaded.problems[0].line, 0);
  EXPECT_EQ(loaded.problems[0].message, "贷款基准利率文件 " + files_.benchmark[1].string() +
                                            " 无法读取（不是普通文件），整个文件未采用。");
}

// The Debian folders; Windows' are in tests/text/WindowsDataFilesTest.cpp.
#ifndef _WIN32
TEST(RateFilePaths, FollowTheDataFolders) {
  const std::map<std::string, std::string> environment = {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/u"}};
  // The lookup is passed in, so the process's real environment is not touched; nullopt stands for
  // a variable that is not set.
  const RateFiles files = RateFilePaths([&](const char* name) -> std::optional<std::string> {
    const auto found = environment.find(name);
    return found == environment.end() ? std::nullopt : std::optional(found->second);
  });
  // HOME is set as well, yet the user's path comes from XDG_DATA_HOME, which takes precedence. The
  // system's path comes first, as in the fixture.
  EXPECT_EQ(files.lpr, (std::vector<fs::path>{"/etc/zorvalin/lpr-cn.csv", "/x/data/zorvalin/lpr-cn.csv"}));
  EXPECT_EQ(files.benchmark, (std::vector<fs::path>{"/etc/zorvalin/pboc-benchmark-cn.csv",
                                                    "/x/data/zorvalin/pboc-benchmark-cn.csv"}));
}
#endif

}  // namespace
}  // namespace zorvalin
