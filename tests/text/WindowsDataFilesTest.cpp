// The data files on Windows: the machine's folder in %ProgramData%, the
// user's in %APPDATA%, and paths and names with Chinese characters read and
// named whole, whatever the system's code page.

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "text/DataFiles.h"
#include "text/PlatformFiles.h"

namespace zorvalin {
namespace {

namespace fs = std::filesystem;

// Runs the data file functions against the real Windows file system and environment. Path tests
// pass in a made-up environment, a lambda that owns its map because it outlives this call; its
// keys are case-sensitive, unlike Windows' own variables. Reading tests work in a temporary folder
// with a Chinese name, built and removed around each test, and collect faults in a vector that the
// reader appends to.
EnvironmentLookup Environment(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const char* name) -> std::optional<std::string> {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
  };
}

std::vector<std::wstring> Wide(const std::vector<fs::path>& paths) {
  std::vector<std::wstring> wide;
  // Comparing the native wide text makes the kind of separator count, which path equality on
  // Windows ignores.
  for (const fs::path& path : paths) wide.push_back(path.native());
  return wide;
}

// The first word opens the fault message that the test below expects in full.
const DataFileWords kWords{"节假日安排文件", "内置节假日安排"};

TEST(WindowsDataFiles, TheMachinesThenTheUsersFolder) {
  EXPECT_EQ(
      Wide(DataFilePaths("holidays-cn.csv", Environment({{"ProgramData", "C:\\ProgramData"},
                                                         {"APPDATA", "C:\\Users\\张三\\AppData\\Roaming"}}))),
      (std::vector<std::wstring>{L"C:\\ProgramData\\Zorvalin\\holidays-cn.csv",
                                 L"C:\\Users\\张三\\AppData\\Roaming\\Zorvalin\\holidays-cn.csv"}));
  // Without %APPDATA% (or with a relative one) there is no user file; without
  // %ProgramData%, Windows' own default.
  EXPECT_EQ(Wide(DataFilePaths("lpr-cn.csv", Environment({{"APPDATA", "Roaming"}}))),
            (std::vector<std::wstring>{L"C:\\ProgramData\\Zorvalin\\lpr-cn.csv"}));
}

TEST(WindowsDataFiles, TheEnvironmentIsReadInUtf8) {
  // Sets the variable in Windows' own environment block. The C runtime keeps a separate copy that
  // this call does not update, so a lookup through getenv would miss it.
  ASSERT_TRUE(::SetEnvironmentVariableW(L"ZORVALIN_TEST_USER", L"张三"));
  EXPECT_EQ(ProcessEnvironment("ZORVALIN_TEST_USER"), std::optional<std::string>("张三"));
  EXPECT_EQ(ProcessEnvironment("ZORVALIN_TEST_UNSET"), std::nullopt);
}

class ChineseFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / L"法院数据·测试";
    // Clears what an interrupted run may have left. The folder's name is fixed, so two runs at the
    // same time would disturb each other.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(ChineseFolder, AFileThereIsReadAndAFaultNamesItsPathWhole) {
  const fs::path file = folder_ / L"节假日.csv";
  // The unnamed stream closes at the end of the statement, so the file is complete before it is
  // read. Binary mode keeps the newline from being written as two bytes.
  std::ofstream(file, std::ios::binary) << "2025,1,1,元旦\n";
  std::vector<DataFileProblem> problems;
  EXPECT_EQ(ReadDataFile(file, kWords, problems), std::optional<std::string>("2025,1,1,元旦\n"));
  EXPECT_TRUE(problems.empty());

  EXPECT_EQ(ReadDataFile(folder_ / L"没有.csv", kWords, problems), std::nullopt);
  EXPECT_TRUE(problems.empty()) << "a missing file is simply absent";

  // A folder bearing a file's name exists but cannot be read as one, so unlike the missing file it
  // must be reported.
  const fs::path folderInPlace = folder_ / L"目录.csv";
  fs::create_directory(folderInPlace);
  EXPECT_EQ(ReadDataFile(folderInPlace, kWords, problems), std::nullopt);
  // Fatal, since the next lines index the first element.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].message,
            "节假日安排文件 " + Utf8FromPath(folderInPlace) + " 无法读取（不是普通文件），整个文件未采用。");
  // Spelled out by hand, because the check above uses Utf8FromPath itself and would not notice a
  // fault in that conversion.
  EXPECT_NE(problems[0].message.find("法院数据·测试\\目录.csv"), std::string::npos);
}

TEST_F(ChineseFolder, AFileOverOneMebibyteIsRefused) {
  const fs::path file = folder_ / L"大.csv";
  // 1048577 bytes, one more than the limit.
  std::ofstream(file, std::ios::binary) << std::string((1 << 20) + 1, 'x');
  std::vector<DataFileProblem> problems;
  EXPECT_EQ(ReadDataFile(file, kWords, problems), std::nullopt);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].message.find("超过1 MB"), std::string::npos);
}

}  // namespace
}  // namespace zorvalin
