// zorvalin-cli over an installation's two stores: a user who may only read
// the machine-wide store reads it, and `bases --set` gives them a store of
// their own and says so; whoever may write the machine-wide store sets it
// for everybody.

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/BaseAmountStore.h"
#include "settings/RegistryAccessor.h"
#include "tests/cli/CliTestSupport.h"
#include "tests/settings/StoreTestSupport.h"

namespace zorvalin {
namespace {

// The machine-wide store with 120 and 300 in a folder of its own, and a
// home for the user, inside a test folder the ordinary user may enter.
struct Installation {
  Installation() {
    EXPECT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
    EXPECT_EQ(::mkdir(machineFolder.c_str(), 0755), 0);
    EXPECT_EQ(::mkdir(home.c_str(), 0755), 0);
    test::GiveToOrdinaryUser(home);
    RegistryAccessor registry(machineStore, StoreOptions{.journal = StoreJournal::Rollback});
    EXPECT_TRUE(registry.OpenKey(test::kKeyPath, true));
    registry.WriteInteger("lihun", 120);
    registry.WriteInteger("renge", 300);
    registry.CloseKey();
    test::CloseKeptConnection();
  }
  StoreLocations Locations() const { return StoreLocations(machineStore, userStore); }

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
    log += "$ " + args.front() + (args.size() > 1 ? " " + args[1] : "") + "\n" + result.out + result.err +
           "status " + std::to_string(result.status) + "\n";
  }
  test::CloseKeptConnection();
  return log;
}

std::string StoredPair(const std::string& path) {
  const std::optional<BaseAmounts> bases = BaseAmountStore(path).ReadBasesIfStored();
  test::CloseKeptConnection();
  return bases ? std::to_string(bases->divorceBase) + "/" + std::to_string(bases->personalityBase) : "none";
}

const std::vector<std::vector<std::string>> kCommands = {
    {"bases"}, {"bases", "--set", "100", "250"}, {"bases"}};

TEST(CliInstalledStores, AUserWhoMayOnlyReadTheMachineStoreGetsAStoreOfTheirOwn) {
  const Installation installation;
  test::LeaveToOrdinaryUserWith(installation.machineStore, 4);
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
  std::remove(installation.machineStore.c_str());
  const test::CliResult result = test::RunCliInProcess({"fee", "150000"}, "", installation.Locations());
  EXPECT_EQ(result.status, 0);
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
  EXPECT_EQ(test::ReadFileBytes(installation.machineStore).substr(18, 2), std::string("\x01\x01", 2));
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

}  // namespace
}  // namespace zorvalin
