// zorvalin-cli over an installation's two stores: a user who may only read
// the machine-wide store reads it, and `bases --set` gives them a store of
// their own and says so; whoever may write the machine-wide store sets it
// for everybody.

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "settings/BaseAmountStore.h"
#include "settings/RegistryAccessor.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/settings/StoreTestSupport.h"
#include "tests/support/TableRows.h"

namespace zorvalin {
namespace {

// The machine-wide store with 120 and 300 in a folder of its own, and a
// home for the user, inside a test folder the ordinary user may enter.
struct Installation {
  // Leaves the machine-wide store made and closed but the user's home empty, so a store of the
  // user's own is there later only if a command or the test itself made it.
  Installation() {
    EXPECT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
    EXPECT_EQ(::mkdir(machineFolder.c_str(), 0755), 0);
    EXPECT_EQ(::mkdir(home.c_str(), 0755), 0);
    // `bases --set` run as the ordinary user has to create .local/state/zorvalin below the home,
    // so the home must belong to that user.
    test::GiveToOrdinaryUser(home);
    // A rollback journal, because SQLite reading a store in write-ahead mode needs shared-memory
    // and log files beside it, which a user who may not write the folder cannot create.
    RegistryAccessor registry(machineStore, StoreOptions{.journal = StoreJournal::Rollback});
    EXPECT_TRUE(registry.OpenKey(test::kKeyPath, true));
    registry.WriteInteger("lihun", 120);
    registry.WriteInteger("renge", 300);
    registry.CloseKey();
    test::CloseKeptConnection();
  }
  StoreLocations Locations() const { return StoreLocations(machineStore, userStore); }

  // Members are initialized in the order declared and each path is built from those above it, so
  // folder must stay first; it is also destroyed last.
  test::TempFolder folder;
  std::string machineFolder = folder / "zorvalin";
  std::string machineStore = machineFolder + "/registry.sqlite3";
  std::string home = folder / "home";
  std::string userStore = home + "/.local/state/zorvalin/registry.sqlite3";
};

// Each command's standard output, standard error and status, one after another.
std::string RunCommands(const StoreLocations& stores, const std::vector<std::vector<std::string>>& commands) {
  std::string log;
  for (const auto& args : commands) {
    const test::CliResult result = test::RunCliInProcess(args, "", stores);
    // Names at most two arguments, so `bases --set 100 250` is logged as `$ bases --set`; standard
    // output comes before standard error whatever order they were written in.
    log += "$ " + args.front() + (args.size() > 1 ? " " + args[1] : "") + "\n" + result.out + result.err +
           "status " + std::to_string(result.status) + "\n";
  }
  test::CloseKeptConnection();
  return log;
}

// Reads one store file directly, past the command line's choice between two stores, so a test can
// tell which file was written. The divorce base comes first, as in "120/300".
std::string StoredPair(const std::string& path) {
  const std::optional<BaseAmounts> bases = BaseAmountStore(path).ReadBasesIfStored();
  test::CloseKeptConnection();
  return bases ? std::to_string(bases->divorceBase) + "/" + std::to_string(bases->personalityBase) : "none";
}

const std::vector<std::vector<std::string>> kCommands = {
    {"bases"}, {"bases", "--set", "100", "250"}, {"bases"}};

// The first `bases` finds 120 and 300 in the machine-wide store; `--set` then makes the user's own
// store, and the last `bases` reads 100 and 250 from there. The note on where the amounts went
// follows `--set` alone.
TEST(CliInstalledStores, AUserWhoMayOnlyReadTheMachineStoreGetsAStoreOfTheirOwn) {
  const Installation installation;
  test::LeaveToOrdinaryUserWith(installation.machineStore, 4);
  // The folder is closed to writing as well as the file, since SQLite creates its rollback journal
  // beside the database.
  test::LeaveToOrdinaryUserWith(installation.machineFolder, 5);
  const std::string machines = "基数取自本机共用的设置库 " + installation.machineStore + "\n";
  const std::string own = "基数取自本用户自己的设置库 " + installation.userStore +
                          "；删除该文件即改用本机共用的设置库 " + installation.machineStore + "\n";
  EXPECT_EQ(test::AsOrdinaryUser([&] { return RunCommands(installation.Locations(), kCommands); }),
            "$ bases\n离婚120元 人格权300元\n" + machines + "status 0\n" +
                "$ bases --set\n离婚100元 人格权250元\n" + own +
                "zorvalin-cli: 基数写入了本用户自己的设置库 " + installation.userStore + "，其他用户仍用 " +
                installation.machineStore + " / the bases went to this user's own settings store " +
                installation.userStore + "; other users still use " + installation.machineStore +
                "\nstatus 0\n" + "$ bases\n离婚100元 人格权250元\n" + own + "status 0\n");
  EXPECT_EQ(StoredPair(installation.machineStore), "120/300");
  EXPECT_EQ(StoredPair(installation.userStore), "100/250");
}

// The same commands without the restrictions and without a change of user: this process made the
// store and may write it, so 100 and 250 land there.
TEST(CliInstalledStores, WhoMayWriteTheMachineStoreSetsItForEverybody) {
  const Installation installation;
  const std::string machines = "基数取自本机共用的设置库 " + installation.machineStore + "\n";
  EXPECT_EQ(RunCommands(installation.Locations(), kCommands),
            "$ bases\n离婚120元 人格权300元\n" + machines + "status 0\n" +
                "$ bases --set\n离婚100元 人格权250元\n" + machines + "status 0\n" +
                "$ bases\n离婚100元 人格权250元\n" + machines + "status 0\n");
  EXPECT_EQ(StoredPair(installation.machineStore), "100/250");
  EXPECT_FALSE(test::Exists(installation.userStore));
}

// No store anywhere (a build run from source): the defaults, said once on
// standard error with the machine-wide store's path, and nothing made.
TEST(CliInstalledStores, FeesOfAUserWithoutAnyStoreUseTheDefaults) {
  const Installation installation;
  // Only the file goes; its folder stays and can be written, so a command that made a store
  // unasked would succeed and be caught below.
  std::remove(installation.machineStore.c_str());
  const test::CliResult result = test::RunCliInProcess({"fee", "150000"}, "", installation.Locations());
  EXPECT_EQ(result.status, 0);
  // The property adds nothing to the fee at 150000, so the line shows the divorce base itself:
  // 50.00 from the defaults, not the 120 the constructor had stored.
  EXPECT_NE(result.out.find("离婚案件(涉及财产) 50.00\n"), std::string::npos) << result.out;
  EXPECT_EQ(result.err, "zorvalin-cli: 尚无设置库 " + installation.machineStore +
                            "，按默认基数计算（离婚50元、人格权100元） / no settings store at " +
                            installation.machineStore + "; the default bases, 50 and 100 yuan, were used\n");
  EXPECT_FALSE(test::Exists(installation.machineStore));
  EXPECT_FALSE(test::Exists(installation.userStore));
}

// An installation's first step: the machine-wide store made with the
// defaults, in the form every user can read (a rollback journal); done
// again, after the court set its amounts, it changes nothing.
TEST(CliInstalledStores, InitMakesTheMachineStoreOnceAndNeverChangesIt) {
  const Installation installation;
  std::remove(installation.machineStore.c_str());
  const test::CliResult first = test::RunCliInProcess({"bases", "--init"}, "", installation.Locations());
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(StoredPair(installation.machineStore), "50/100");
  // Bytes 18 and 19 of an SQLite file are its write and read format versions: 1 means a rollback
  // journal, 2 write-ahead logging.
  EXPECT_EQ(test::ReadFileBytes(installation.machineStore).substr(18, 2), std::string("\x01\x01", 2));
  // Amounts unlike the defaults, so that a second `--init` writing its defaults would show as
  // 50/100.
  EXPECT_EQ(test::RunCliInProcess({"bases", "--set", "80", "200"}, "", installation.Locations()).status, 0);
  const test::CliResult again = test::RunCliInProcess({"bases", "--init"}, "", installation.Locations());
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(StoredPair(installation.machineStore), "80/200");
  EXPECT_FALSE(test::Exists(installation.userStore));
}

// The user's own store holds their amounts once it exists: when it cannot be
// read, its error is told, and the machine's amounts never stand in.
TEST(CliInstalledStores, AUsersOwnStoreThatCannotBeReadGivesItsOwnError) {
  const Installation installation;
  std::filesystem::create_directories(std::filesystem::path(installation.userStore).parent_path());
  test::MakeStore(installation.userStore, test::StoreState::NotAStore);
  const test::CliResult result = test::RunCliInProcess({"bases"}, "", installation.Locations());
  // The machine-wide store is sound and readable here, so only the command's own rule keeps 120
  // and 300 out of the output.
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "zorvalin-cli: 读取设置库 " + installation.userStore +
                            " 失败：Failed to get data for 'lihun' / cannot read the settings store " +
                            installation.userStore + ": Failed to get data for 'lihun'\n");
  EXPECT_EQ(result.status, 1);
}

TEST(CliInstalledStores, HelpNamesBothStores) {
  const test::CliResult result = test::RunCliInProcess(
      {"bases", "--help"}, "", StoreLocations("/var/lib/z/r.sqlite3", "/home/li/r.sqlite3"));
  EXPECT_NE(result.out.find("全机设置库 Machine-wide settings store: /var/lib/z/r.sqlite3\n"),
            std::string::npos);
  EXPECT_NE(result.out.find("本用户的设置库 This user's own store: /home/li/r.sqlite3\n"), std::string::npos);
  EXPECT_NE(result.out.find("gets a store of their own from --set"), std::string::npos);
}

// `bases --repair` sets a store beyond use aside under a dated name, byte for
// byte and never deleted, and makes it anew with the defaults or the figures
// given; on a sound store, or where there is none, it refuses and changes
// nothing. In the texts {M} stands for the machine-wide store, {U} for the
// user's own, {A} for the name the broken file was set aside under.
enum class Broken { Sound, Absent, Folder, Truncated, AnotherProgramsDatabase, TextFile };

// What is broken and where, the command given, and what must be left afterwards. The base class
// comes first in aggregate initialization, so the string that opens each row goes to NamedRow.
struct RepairCase : test::NamedRow {
  bool ownStore;  // the broken file lies where the user's own store goes
  Broken broken;
  std::vector<std::string> args;
  int status;
  const char* out;
  const char* err;
  const char* machineAfter;
  const char* ownAfter;
};

// Shared by both truncated rows. The Chinese text calls a store cut short damaged, but says of a
// file of another kind that it is no settings store; the English is the same for both.
const char* const kMadeAnewMachine =
    "zorvalin-cli: 设置库 {M} 文件已损坏，已改名为 {A} 留存，并新建设置库 / the settings store {M} was set "
    "aside "
    "as {A} and made anew\n";

// Without figures a repair stores the defaults, 50/100, and not the 120/300 the broken file once
// held; with `--set 100 250` it stores those. The row for the user's own store also expects the
// machine-wide one to stay at 120/300. The two refused rows end with status 1 and no output, and
// NoStoreIsNotMade passes figures to show that even these do not make a store.
const RepairCase kRepairCases[] = {
    {"MachineTruncated",
     false,
     Broken::Truncated,
     {"bases", "--repair"},
     0,
     "离婚50元 人格权100元\n基数取自本机共用的设置库 {M}\n",
     kMadeAnewMachine,
     "50/100",
     "none"},
    {"MachineTruncatedWithFigures",
     false,
     Broken::Truncated,
     {"bases", "--repair", "--set", "100", "250"},
     0,
     "离婚100元 人格权250元\n基数取自本机共用的设置库 {M}\n",
     kMadeAnewMachine,
     "100/250",
     "none"},
    {"MachineAnotherProgramsDatabase",
     false,
     Broken::AnotherProgramsDatabase,
     {"bases", "--repair"},
     0,
     "离婚50元 人格权100元\n基数取自本机共用的设置库 {M}\n",
     "zorvalin-cli: 设置库 {M} 不是设置库文件，已改名为 {A} 留存，并新建设置库 / the settings store {M} was "
     "set "
     "aside as {A} "
     "and made anew\n",
     "50/100",
     "none"},
    {"MachineFolder",
     false,
     Broken::Folder,
     {"bases", "--repair"},
     0,
     "离婚50元 人格权100元\n基数取自本机共用的设置库 {M}\n",
     "zorvalin-cli: 设置库 {M} 不是设置库文件，已改名为 {A} 留存，并新建设置库 / the settings store {M} was "
     "set "
     "aside as {A} "
     "and made anew\n",
     "50/100",
     "none"},
    {"OwnTextFile",
     true,
     Broken::TextFile,
     {"bases", "--repair", "--set", "80", "200"},
     0,
     "离婚80元 人格权200元\n基数取自本用户自己的设置库 {U}；删除该文件即改用本机共用的设置库 {M}\n",
     "zorvalin-cli: 设置库 {U} 不是设置库文件，已改名为 {A} 留存，并新建设置库 / the settings store {U} was "
     "set "
     "aside as {A} "
     "and made anew\n",
     "120/300",
     "80/200"},
    {"SoundStoreIsLeftAsItWas",
     false,
     Broken::Sound,
     {"bases", "--repair"},
     1,
     "",
     "zorvalin-cli: 设置库 {M} 未见损坏，不作修复，未改动任何内容 / the settings store {M} shows no damage; "
     "nothing was "
     "repaired or changed\n",
     "120/300",
     "none"},
    {"NoStoreIsNotMade",
     false,
     Broken::Absent,
     {"bases", "--repair", "--set", "80", "200"},
     1,
     "",
     "zorvalin-cli: 尚无设置库 {M}，无可修复；建立设置库请用 --init 或 --set / there is no settings store at "
     "{M} "
     "to "
     "repair; --init or --set makes one\n",
     "none",
     "none"},
};

std::string Placed(std::string text, const Installation& installation, const std::string& aside) {
  for (const auto& [mark, path] : {std::pair<std::string, std::string>{"{M}", installation.machineStore},
                                   {"{U}", installation.userStore},
                                   {"{A}", aside}}) {
    // Steps past the path just put in, so the search for this mark never looks inside it: with a
    // mark at 5 and a path of 40 characters, it goes on from 45.
    for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += path.size()) {
      text.replace(at, mark.size(), path);
    }
  }
  return text;
}

class CliRepairTest : public ::testing::TestWithParam<RepairCase> {};

TEST_P(CliRepairTest, SetsABrokenStoreAsideAndNeverASoundOne) {
  const RepairCase& row = GetParam();
  const Installation installation;
  const std::string path = row.ownStore ? installation.userStore : installation.machineStore;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (row.broken == Broken::Absent) {
    ASSERT_EQ(std::remove(installation.machineStore.c_str()), 0);
  } else if (row.broken == Broken::Folder) {
    ASSERT_EQ(std::remove(path.c_str()), 0);
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
  } else if (row.broken != Broken::Sound) {
    // Copied from the machine-wide store even when the broken file goes to the user's own path,
    // where nothing exists yet.
    std::string bytes = test::ReadFileBytes(installation.machineStore);
    // Cutting to 4096 bytes below has to lose something, or the store would stay sound.
    ASSERT_GT(bytes.size(), 4096u);
    // Keeps the header at the start of the file, so it still passes for a settings store, with the
    // rest missing.
    if (row.broken == Broken::Truncated) bytes.resize(4096);
    // Bytes 68 to 71 of an SQLite header hold the application id: the database stays whole but is
    // marked as some other program's.
    if (row.broken == Broken::AnotherProgramsDatabase) bytes.replace(68, 4, "Othr");
    if (row.broken == Broken::TextFile) bytes = "lihun=120\nrenge=300\n";
    test::WriteFileBytes(path, bytes);
  }
  const bool file = test::Exists(path) && !std::filesystem::is_directory(path);
  const std::string before = file ? test::ReadFileBytes(path) : "";
  // The expected name is the store's path with the local date added, as in
  // registry.sqlite3.damaged-20260131.
  const std::string aside = path + ".damaged-" + [] {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char date[16] = {};
    std::strftime(date, sizeof date, "%Y%m%d", &local);
    return std::string(date);
  }();
  const test::CliResult result = test::RunCliInProcess(row.args, "", installation.Locations());
  test::CloseKeptConnection();
  EXPECT_EQ(result.status, row.status);
  EXPECT_EQ(result.out, Placed(row.out, installation, aside));
  EXPECT_EQ(result.err, Placed(row.err, installation, aside));
  EXPECT_EQ(StoredPair(installation.machineStore), row.machineAfter);
  // The user's own store is looked for first, and one that is not there counts as "none" without
  // being opened.
  EXPECT_EQ(test::Exists(installation.userStore) ? StoredPair(installation.userStore) : "none", row.ownAfter);
  if (row.status == 0) {
    // Set aside as it was.
    if (file) {
      EXPECT_EQ(test::ReadFileBytes(aside), before);
    } else {
      // Of the rows with status 0, only the folder gets here; it must still be a folder under its
      // new name.
      EXPECT_TRUE(std::filesystem::is_directory(aside));
    }
  } else {
    EXPECT_FALSE(test::Exists(aside));
    if (file) {
      EXPECT_EQ(test::ReadFileBytes(path), before);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, CliRepairTest, ::testing::ValuesIn(kRepairCases), test::RowName());

TEST(CliInstalledStores, RepairAndInitCannotBeUsedTogether) {
  const Installation installation;
  // Whole bytes rather than amounts, so a rewrite that changed the file but kept the figures would
  // be noticed too.
  const std::string before = test::ReadFileBytes(installation.machineStore);
  const test::CliResult result =
      test::RunCliInProcess({"bases", "--repair", "--init"}, "", installation.Locations());
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(test::ReadFileBytes(installation.machineStore), before);
}
}  // namespace
}  // namespace zorvalin
