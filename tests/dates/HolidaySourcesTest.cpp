// The sources of the arrangements: built-in, system file, user file, each
// later one replacing the years it names; bad or unreadable files ignored
// whole and reported; the file paths from the environment.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "dates/HolidaySources.h"
#include "tests/dates/CalendarReference.h"
#include "tests/support/TableRows.h"

namespace zorvalin {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using test::Cp;
using test::Readable;

// Writes real files into a fresh temporary folder, loads them with LoadHolidays and checks the
// resulting calendar and the list of problems. Sources apply in the order built-in, system file,
// user file, and a good file replaces each arrangement year it names as a whole, without merging
// rows. A file that is bad or cannot be read adds one problem and none of its rows, while the
// other sources still apply. Tests must therefore put their files in place before they call
// Load(). The choice of file paths is tested apart from this, with a map standing in for the
// environment.
sys_days D(year_month_day day) { return sys_days{day}; }

// 2028 is not among the built-in years, so whether it is known afterwards tells whether this text
// was used. 2028-01-01 is a Saturday, and the Monday off moves the deadline to Tuesday 2028-01-04.
const char* const k2028 =
    "# 国务院办公厅关于2028年部分节假日安排的通知\n"
    "date,name,kind\n"
    "2028-01-01,元旦,休\n"
    "2028-01-02,元旦,休\n"
    "2028-01-03,元旦,休\n";

// A fresh folder with a system and a user file path in it (no files yet).
class HolidaySources : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the six X, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/zorvalin-holidays-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    // Only the paths are set here. Not even the parent folders exist until a test makes them, so a
    // test that writes nothing also covers missing folders.
    system_ = folder_ / "etc" / "holidays-cn.csv";
    user_ = folder_ / "data" / "zorvalin" / "holidays-cn.csv";
  }
  void TearDown() override {
    // The overloads that take an error code do not throw for a failed file operation, so cleaning
    // up cannot hide the result of the test. In most tests system_ does not exist, and the failed
    // permissions call is simply dropped.
    std::error_code ignored;
    // One test takes all permissions from this file, so they are given back before the folder is
    // removed.
    fs::permissions(system_, fs::perms::owner_all, ignored);
    fs::remove_all(folder_, ignored);
  }

  // Makes the missing parent folders first, since ofstream creates none. The temporary stream is
  // closed at the end of its statement, so the bytes are on file before a following Load() reads
  // them. Binary mode keeps them exactly as given.
  static void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // The order carries meaning: the user file comes second and so wins over the system file for a
  // year that both name.
  LoadedHolidays Load() const { return LoadHolidays({system_, user_}); }

  // Joins the messages for failure output, so an unexpected problem shows its text and not just a
  // count.
  static std::string Messages(const LoadedHolidays& loaded) {
    std::string all;
    for (const HolidayFileProblem& problem : loaded.problems) {
      all += problem.message + "\n";
    }
    return all;
  }

  fs::path folder_;
  fs::path system_;
  fs::path user_;
};

TEST_F(HolidaySources, MissingFilesAreSimplyAbsent) {
  const LoadedHolidays loaded = Load();
  EXPECT_TRUE(loaded.problems.empty()) << Messages(loaded);
  // The built-in years must be there without any file, and 2028 must not, or the tests that add it
  // would prove nothing.
  EXPECT_TRUE(loaded.calendar.IsKnownYear(2027));
  EXPECT_FALSE(loaded.calendar.IsKnownYear(2028));
}

TEST_F(HolidaySources, UserFileAddsAYear) {
  Write(user_, k2028);
  const LoadedHolidays loaded = Load();
  EXPECT_TRUE(loaded.problems.empty()) << Messages(loaded);
  EXPECT_TRUE(loaded.calendar.IsKnownYear(2028));
  // Three days off from Saturday 2028-01-01 lead to Tuesday the 4th. By weekends alone it would be
  // Monday the 3rd.
  EXPECT_EQ(loaded.calendar.DeadlineLineText(D(2028y / January / 1)),
            Cp("届满日逢元旦假期，顺延至2028年1月4日 星期二"));
  // The built-in years stay.
  EXPECT_EQ(loaded.calendar.DeadlineLineText(D(2026y / February / 15)),
            Cp("届满日逢春节假期，顺延至2026年2月24日 星期二"));
}

// A December row counts for the next year: a file with the 2008 notice's
// rows (2007-12-29 … 2008-01-01) replaces 2008 alone and leaves 2007 whole.
TEST_F(HolidaySources, DecemberRowsReplaceTheNextYear) {
  Write(user_,
        "date,name,kind\n"
        "2007-12-29,元旦,班\n"
        "2007-12-30,元旦,休\n"
        "2007-12-31,元旦,休\n"
        "2008-01-01,元旦,休\n");
  const LoadedHolidays loaded = Load();
  ASSERT_TRUE(loaded.problems.empty()) << Messages(loaded);
  // Had the December 2007 rows counted for 2007, that year would have been replaced and its
  // National Day lost.
  EXPECT_EQ(loaded.calendar.KindOf(D(2007y / October / 1)), DayKind::Off);
  EXPECT_EQ(loaded.calendar.KindOf(D(2007y / December / 29)), DayKind::Work);
  // 2008's other rows are gone: its Spring Festival is an ordinary week now.
  EXPECT_EQ(loaded.calendar.KindOf(D(2008y / February / 7)), DayKind::Ordinary);
  // 2008-02-07 is a Thursday, so without its row nothing moves the deadline.
  EXPECT_EQ(loaded.calendar.ExtendedDeadline(D(2008y / February / 7)), D(2008y / February / 7));
}

TEST_F(HolidaySources, UserFileReplacesTheSystemFilesYear) {
  Write(system_,
        "date,name,kind\n"
        "2028-01-01,元旦,休\n"
        "2028-01-02,元旦,休\n"
        "2028-01-03,元旦,休\n"
        "2028-01-29,春节,班\n"
        "2029-01-01,元旦,休\n");
  Write(user_,
        "date,name,kind\n"
        "2028-01-01,元旦,休\n"
        "2028-01-02,元旦,休\n");
  const LoadedHolidays loaded = Load();
  ASSERT_TRUE(loaded.problems.empty()) << Messages(loaded);
  // The system file had this Monday off. The user file names 2028 without it, and the rows of one
  // year are not merged, so the day falls back to Ordinary.
  EXPECT_EQ(loaded.calendar.KindOf(D(2028y / January / 3)), DayKind::Ordinary);
  // The same holds for a working day: Saturday 2028-01-29 is a plain weekend again once its 班 row
  // is gone.
  EXPECT_EQ(loaded.calendar.KindOf(D(2028y / January / 29)), DayKind::Ordinary);
  EXPECT_EQ(loaded.calendar.DeadlineLineText(D(2028y / January / 1)),
            Cp("届满日逢元旦假期，顺延至2028年1月3日 星期一"));
  // The system file's other year stays.
  EXPECT_EQ(loaded.calendar.KindOf(D(2029y / January / 1)), DayKind::Off);
}

TEST_F(HolidaySources, SystemFileReplacesABuiltInYear) {
  // A corrected 2027 that names only its National Day.
  Write(system_, "date,name,kind\n2027-10-01,国庆节,休\n");
  const LoadedHolidays loaded = Load();
  ASSERT_TRUE(loaded.problems.empty()) << Messages(loaded);
  // The new 2027 holds a single day, so the other days of the built-in National Day break are no
  // longer named.
  EXPECT_EQ(loaded.calendar.KindOf(D(2027y / October / 2)), DayKind::Ordinary);
  // This Sunday was a working day in the built-in 2027. A file that corrects a year has to repeat
  // every row that should stay.
  EXPECT_EQ(loaded.calendar.KindOf(D(2027y / February / 14)), DayKind::Ordinary);
  // 2026 is not named in the file and keeps its built-in rows.
  EXPECT_EQ(loaded.calendar.KindOf(D(2026y / February / 14)), DayKind::Work);
}

TEST_F(HolidaySources, BadUserFileIsIgnoredWholeAndReportedWithItsLine) {
  Write(system_, k2028);
  Write(user_,
        "date,name,kind\n"
        "2028-01-01,元旦,班\n"
        "2029-01-01,元旦,休\n"
        "2029-01-02,元旦,放\n");
  const LoadedHolidays loaded = Load();
  // The problem is indexed below, so the test stops here unless there is exactly one.
  ASSERT_EQ(loaded.problems.size(), 1u) << Messages(loaded);
  EXPECT_EQ(loaded.problems[0].file, user_);
  EXPECT_EQ(loaded.problems[0].line, 4);
  EXPECT_EQ(loaded.problems[0].message, "节假日安排文件 " + user_.string() +
                                            " 第4行有误（类别“放”无效，应为“休”或“班”），整个文件未采用。")
      << loaded.problems[0].message;
  // None of its rows apply; the system file still does.
  EXPECT_EQ(loaded.calendar.KindOf(D(2028y / January / 1)), DayKind::Off);
  EXPECT_FALSE(loaded.calendar.IsKnownYear(2029));
}

TEST_F(HolidaySources, EachBadFileIsReportedOnceInOrder) {
  Write(system_, "date,name,kind\n2028-01-01,元旦\n");
  Write(user_, "2028-01-01,元旦,休\n");
  const LoadedHolidays loaded = Load();
  ASSERT_EQ(loaded.problems.size(), 2u) << Messages(loaded);
  EXPECT_EQ(loaded.problems[0].file, system_);
  EXPECT_EQ(loaded.problems[0].line, 2);
  EXPECT_EQ(loaded.problems[1].file, user_);
  EXPECT_EQ(loaded.problems[1].line, 1);
  EXPECT_FALSE(loaded.calendar.IsKnownYear(2028));
  // With both files rejected the built-in years remain, so bad files never leave the calendar
  // empty.
  EXPECT_TRUE(loaded.calendar.IsKnownYear(2027));
}

TEST_F(HolidaySources, FolderInPlaceOfTheFileIsUnreadable) {
  // This makes a folder with the very name of the file, so the path exists but is not a regular
  // file.
  fs::create_directories(system_);
  Write(user_, k2028);
  const LoadedHolidays loaded = Load();
  ASSERT_EQ(loaded.problems.size(), 1u) << Messages(loaded);
  EXPECT_EQ(loaded.problems[0].file, system_);
  EXPECT_EQ(loaded.problems[0].line, 0);
  EXPECT_EQ(loaded.problems[0].message,
            "节假日安排文件 " + system_.string() + " 无法读取（不是普通文件），整个文件未采用。")
      << loaded.problems[0].message;
  EXPECT_TRUE(loaded.calendar.IsKnownYear(2028));
}

// A link whose target is gone is no absent file: it is named, as an
// unreadable file is, and the other file still applies.
TEST_F(HolidaySources, DanglingLinkInPlaceOfTheFileIsUnreadable) {
  fs::create_directories(system_.parent_path());
  // The target is never created. A test for existence that follows links gives the same answer
  // here as for an absent file, so the link itself has to be looked at to tell the two apart.
  fs::create_symlink(folder_ / "gone.csv", system_);
  Write(user_, k2028);
  const LoadedHolidays loaded = Load();
  ASSERT_EQ(loaded.problems.size(), 1u) << Messages(loaded);
  EXPECT_EQ(loaded.problems[0].file, system_);
  EXPECT_EQ(loaded.problems[0].line, 0);
  EXPECT_EQ(loaded.problems[0].message,
            "节假日安排文件 " + system_.string() + " 无法读取（是符号链接，其目标不存在），整个文件未采用。")
      << loaded.problems[0].message;
  EXPECT_TRUE(loaded.calendar.IsKnownYear(2028));
}

// A link to a file is read through, and a missing folder stays an absent file.
TEST_F(HolidaySources, LinkToAFileIsReadThrough) {
  Write(folder_ / "real.csv", k2028);
  fs::create_directories(user_.parent_path());
  fs::create_symlink(folder_ / "real.csv", user_);
  const LoadedHolidays loaded = Load();
  // The system file's folder was never made here, and that too must add no problem.
  EXPECT_TRUE(loaded.problems.empty()) << Messages(loaded);
  EXPECT_TRUE(loaded.calendar.IsKnownYear(2028));
}

TEST_F(HolidaySources, FileWithoutReadPermissionIsUnreadable) {
  // Permission bits do not stop root from reading, so as root the file would load and the checks
  // below would fail for no fault of the loader.
  if (::geteuid() == 0) {
    GTEST_SKIP() << "root reads every file";
  }
  Write(system_, k2028);
  // The file holds good rows, so the missing permission is the only reason left for ignoring it.
  fs::permissions(system_, fs::perms::none);
  const LoadedHolidays loaded = Load();
  ASSERT_EQ(loaded.problems.size(), 1u) << Messages(loaded);
  EXPECT_EQ(loaded.problems[0].message,
            "节假日安排文件 " + system_.string() + " 无法读取（没有读取权限），整个文件未采用。")
      << loaded.problems[0].message;
  EXPECT_FALSE(loaded.calendar.IsKnownYear(2028));
}

// Files around the largest one read: k2028 and a comment line that fills it
// to the size.
struct SizeCase : test::NamedRow {
  // Must be at least the length of k2028, because the filling is computed by an unsigned
  // subtraction that would wrap around to a huge count.
  std::size_t bytes;
  bool used;
};

// HolidaySources already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class HolidayFileSizes : public HolidaySources, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(HolidayFileSizes, AreUsedUpToOneMebibyte) {
  const std::string text = k2028;
  // k2028 ends with a newline, so the filling is one long comment line without a final newline. It
  // changes the size and adds no row.
  Write(system_, text + std::string(GetParam().bytes - text.size(), '#'));
  // The cases lie one byte apart, so the size on disk is confirmed before anything is concluded
  // from it.
  ASSERT_EQ(fs::file_size(system_), GetParam().bytes);
  const LoadedHolidays loaded = Load();
  if (GetParam().used) {
    EXPECT_TRUE(loaded.problems.empty()) << Messages(loaded);
  } else {
    ASSERT_EQ(loaded.problems.size(), 1u) << Messages(loaded);
    EXPECT_EQ(loaded.problems[0].message,
              "节假日安排文件 " + system_.string() + " 无法读取（超过1 MB），整个文件未采用。")
        << loaded.problems[0].message;
  }
  // The year is known exactly when the file was used: a file over the limit is dropped whole, not
  // read up to the limit.
  EXPECT_EQ(loaded.calendar.IsKnownYear(2028), GetParam().used);
}

// The limit is inclusive: 1048576 bytes are read and 1048577 are refused. The last case goes over
// it by the whole length of k2028.
INSTANTIATE_TEST_SUITE_P(Sizes, HolidayFileSizes,
                         ::testing::Values(SizeCase{"ExactlyOneMebibyte", std::size_t{1} << 20, true},
                                           SizeCase{"OneByteMore", (std::size_t{1} << 20) + 1, false},
                                           SizeCase{"Oversized", std::strlen(k2028) + (1 << 20), false}),
                         test::RowName());

TEST_F(HolidaySources, PipeInPlaceOfTheFileNeverBlocks) {
  fs::create_directories(system_.parent_path());
  // Nobody opens this pipe for writing, and a plain open for reading would wait for a writer
  // forever. A mistake here shows as a test that hangs, not as one that fails.
  ASSERT_EQ(::mkfifo(system_.c_str(), 0600), 0);
  const LoadedHolidays loaded = Load();
  ASSERT_EQ(loaded.problems.size(), 1u) << Messages(loaded);
  EXPECT_EQ(loaded.problems[0].line, 0);
}

TEST_F(HolidaySources, FilesAreNeverWritten) {
  Write(user_, k2028);
  // One good and one bad file are loaded, so both the accepting and the rejecting path are shown
  // to leave the file alone.
  Write(system_, "bad\n");
  // The times are taken after both writes and before the load, so a later change can only come
  // from loading.
  const auto userTime = fs::last_write_time(user_);
  const auto systemTime = fs::last_write_time(system_);
  Load();
  std::ostringstream user;
  user << std::ifstream(user_, std::ios::binary).rdbuf();
  EXPECT_EQ(user.str(), k2028);
  EXPECT_EQ(fs::last_write_time(user_), userTime);
  EXPECT_EQ(fs::last_write_time(system_), systemTime);
  // The four bytes are "bad" and its newline, so the rejected file was neither emptied nor
  // extended.
  EXPECT_EQ(fs::file_size(system_), 4u);
}

// A path whose bytes are not UTF-8 is still named, with '?' for what cannot
// be shown.
TEST_F(HolidaySources, PathThatIsNotUtf8IsStillNamed) {
  // The byte FF occurs in no valid UTF-8 text, but a Linux file name may hold it.
  const fs::path odd = folder_ / "\xFF.csv";
  Write(odd, "x\n");
  const LoadedHolidays loaded = LoadHolidays({odd});
  ASSERT_EQ(loaded.problems.size(), 1u);
  EXPECT_EQ(loaded.problems[0].message, "节假日安排文件 " + folder_.string() +
                                            "/?.csv 第1行有误（应为表头“date,name,kind”），整个文件未采用。")
      << loaded.problems[0].message;
}

// A path with what code page 936 lacks (é, an emoji) is named whole.
TEST_F(HolidaySources, PathBeyondCodePage936IsNamedWhole) {
  const fs::path odd = folder_ / "Cour d’appel é 🎉" / "holidays-cn.csv";
  fs::create_directories(odd.parent_path());
  Write(odd, "x\n");
  const LoadedHolidays loaded = LoadHolidays({odd});
  ASSERT_EQ(loaded.problems.size(), 1u);
  // The path is expected byte for byte, so it must reach the message without a detour through code
  // page 936.
  EXPECT_EQ(loaded.problems[0].message,
            "节假日安排文件 " + odd.string() + " 第1行有误（应为表头“date,name,kind”），整个文件未采用。");
}

struct PathCase : test::NamedRow {
  // A name missing from the map is an unset variable, which is not the same as one set to an empty
  // string. The table has a row for each.
  std::map<std::string, std::string> environment;
  std::vector<std::string> paths;
};

class HolidayFilePathsOf : public ::testing::TestWithParam<PathCase> {};

TEST_P(HolidayFilePathsOf, Environment) {
  const auto& environment = GetParam().environment;
  // Takes the place of the process environment, so the rows neither depend on the machine's own
  // HOME nor change it for other tests.
  const auto lookup = [&environment](const char* name) -> std::optional<std::string> {
    const auto found = environment.find(name);
    return found != environment.end() ? std::optional<std::string>(found->second) : std::nullopt;
  };
  std::vector<std::string> paths;
  for (const fs::path& path : HolidayFilePaths(lookup)) {
    // Compared as plain strings, so a failure prints readable paths and the order of the files is
    // checked too.
    paths.push_back(path.string());
  }
  EXPECT_EQ(paths, GetParam().paths);
}

// XDG_DATA_HOME counts only if it is an absolute path. Unset, empty or relative, it gives way to
// .local/share under HOME. If HOME is missing or relative as well, there is no user file and the
// system path stands alone. Where both are present the system path comes first, which is the order
// that lets the user file win.
INSTANTIATE_TEST_SUITE_P(
    Environments, HolidayFilePathsOf,
    ::testing::Values(
        PathCase{"DataHome",
                 {{"XDG_DATA_HOME", "/srv/data"}, {"HOME", "/home/clerk"}},
                 {"/etc/zorvalin/holidays-cn.csv", "/srv/data/zorvalin/holidays-cn.csv"}},
        PathCase{"HomeWhenDataHomeIsUnset",
                 {{"HOME", "/home/clerk"}},
                 {"/etc/zorvalin/holidays-cn.csv", "/home/clerk/.local/share/zorvalin/holidays-cn.csv"}},
        PathCase{"HomeWhenDataHomeIsEmpty",
                 {{"XDG_DATA_HOME", ""}, {"HOME", "/home/clerk"}},
                 {"/etc/zorvalin/holidays-cn.csv", "/home/clerk/.local/share/zorvalin/holidays-cn.csv"}},
        PathCase{"HomeWhenDataHomeIsRelative",
                 {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/clerk"}},
                 {"/etc/zorvalin/holidays-cn.csv", "/home/clerk/.local/share/zorvalin/holidays-cn.csv"}},
        PathCase{"SystemAloneWithoutHome", {}, {"/etc/zorvalin/holidays-cn.csv"}},
        PathCase{"SystemAloneWithRelativeHome", {{"HOME", "clerk"}}, {"/etc/zorvalin/holidays-cn.csv"}}),
    [](const ::testing::TestParamInfo<PathCase>& row) { return row.param.name; });

}  // namespace
}  // namespace zorvalin
