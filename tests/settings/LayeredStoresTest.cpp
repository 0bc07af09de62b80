// The two stores of an installation, used by a user who is not root (see
// AsOrdinaryUser): the machine-wide store absent, readable only or writable,
// the user's own absent or present, through a read by zorvalin-cli, the
// program's start, a fee computation, the dialog's OK and a restart. Only a
// refusal for want of rights sends a write to the user's own store; a busy,
// damaged or foreign store fails as a single store does.

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/BaseAmountStore.h"
#include "settings/RegistryAccessor.h"
#include "settings/StoreLocations.h"
#include "settings/StoreTrouble.h"
#include "tests/settings/StoreTestSupport.h"
#include "tests/support/TableRows.h"
#include "text/Cp936.h"

namespace zorvalin {
namespace {

using namespace std::chrono_literals;

const std::string kReadFails = "error: Failed to get data for 'lihun'";
const std::string kEnsureFails = "error: Failed to create key \\Software\\Microsoft\\jishu";
const std::string kWriteFails = "error: Failed to set data for 'lihun'";
const std::string kFirstRun = "离婚50元 人格侵权100元";

std::string Summary(const std::string& divorce, const std::string& personality) {
  return "离婚" + divorce + "元 人格权" + personality + "元";
}

// An installation inside a test folder that the ordinary user may enter: the
// machine-wide store's folder (as /var/lib/zorvalin) and the user's home,
// their state folder not made yet.
class Installation {
 public:
  Installation() {
    EXPECT_EQ(::chmod(folder_.Path().c_str(), 0755), 0);
    EXPECT_EQ(::mkdir(machineFolder_.c_str(), 0755), 0);
    EXPECT_EQ(::mkdir(home_.c_str(), 0755), 0);
    test::GiveToOrdinaryUser(home_);
  }

  const std::string& MachineFolder() const { return machineFolder_; }
  const std::string& MachineStore() const { return machineStore_; }
  const std::string& Home() const { return home_; }
  const std::string& UserStore() const { return userStore_; }
  StoreLocations Locations() const { return StoreLocations(machineStore_, userStore_); }

 private:
  test::TempFolder folder_;
  std::string machineFolder_ = folder_ / "zorvalin";
  std::string machineStore_ = machineFolder_ + "/registry.sqlite3";
  std::string home_ = folder_ / "home";
  std::string userStore_ = home_ + "/.local/state/zorvalin/registry.sqlite3";
};

// Stores a pair as an administrator does, with the machine-wide store's journal.
void StoreMachineBases(const std::string& path, std::int32_t divorce, std::int32_t personality) {
  RegistryAccessor registry(path, StoreOptions{.journal = StoreJournal::Rollback});
  ASSERT_TRUE(registry.OpenKey(test::kKeyPath, true));
  registry.WriteInteger("lihun", divorce);
  registry.WriteInteger("renge", personality);
  registry.CloseKey();
  test::CloseKeptConnection();
}

// The user's own store with 70 and 150, everything of it the user's.
void StoreOwnBases(const Installation& installation) {
  BaseAmountStore(installation.UserStore()).WriteBases(70, 150);
  test::CloseKeptConnection();
  for (const char* part :
       {"/.local", "/.local/state", "/.local/state/zorvalin", "/.local/state/zorvalin/registry.sqlite3"}) {
    test::GiveToOrdinaryUser(installation.Home() + part);
  }
}

std::string Outcome(const std::function<std::string()>& step) {
  try {
    return step();
  } catch (const RegistryError& error) {
    return std::string("error: ") + error.what();
  }
}

std::string PairText(const BaseAmounts& bases) {
  return std::to_string(bases.divorceBase) + "/" + std::to_string(bases.personalityBase);
}

std::string Caption(const Text& text) { return Utf8FromCp936(text); }

// What the stores give the user: zorvalin-cli's read, then the program's
// start, a fee computation, the dialog's OK with 200 and 400, another fee
// computation and the start after a restart.
std::string RunTheProgram(const StoreLocations& stores) {
  const BaseAmountStore store(stores, 200ms);
  std::string log = "cli: " + Outcome([&] {
                      const std::optional<BaseAmounts> bases = store.ReadBasesIfStored();
                      return bases ? PairText(*bases) : "none";
                    }) +
                    "\n";
  log += "start: " + Outcome([&] { return Caption(store.EnsureBases()); }) + "\n";
  log += "fee: " + Outcome([&] { return PairText(store.ReadBases()); }) + "\n";
  log += "OK: " + Outcome([&] {
           store.WriteBases(200, 400);
           return std::string("stored");
         }) +
         "\n";
  log += "fee: " + Outcome([&] { return PairText(store.ReadBases()); }) + "\n";
  test::CloseKeptConnection();
  log += "restart: " + Outcome([&] { return Caption(store.EnsureBases()); }) + "\n";
  test::CloseKeptConnection();
  return log;
}

std::string ProgramLog(const std::string& cli, const std::string& start, const std::string& fee,
                       const std::string& ok, const std::string& feeAfter, const std::string& restart) {
  return "cli: " + cli + "\nstart: " + start + "\nfee: " + fee + "\nOK: " + ok + "\nfee: " + feeAfter +
         "\nrestart: " + restart + "\n";
}

// The log of a run in which the dialog's OK stores 200 and 400 somewhere.
std::string SavedLog(const std::string& cli, const std::string& start, const std::string& fee) {
  return ProgramLog(cli, start, fee, "stored", "200/400", Summary("200", "400"));
}

// What a store holds, as the test's own user reads it: "none" for no file.
std::string StoredPair(const std::string& path) {
  if (!test::Exists(path)) return "none";
  std::string text = Outcome([&] {
    const std::optional<BaseAmounts> bases = BaseAmountStore(path).ReadBasesIfStored();
    return bases ? PairText(*bases) : "no key";
  });
  test::CloseKeptConnection();
  return text;
}

enum class Machine {
  Absent,                    // its folder is root's, as the package leaves it
  MayBeMade,                 // its folder is the user's
  ReadableOnly,              // 120 and 300, root's
  Writable,                  // 120 and 300, the user's, in their folder
  WritableInAClosedFolder,   // 120 and 300, the user's file in root's folder
  InAFolderClosedToTheUser,  // 120 and 300, the folder may not be searched
  UnreadableToTheUser,       // 120 and 300, the file may not be read
};

void SetUpMachine(const Installation& installation, Machine machine) {
  const std::string& folder = installation.MachineFolder();
  const std::string& store = installation.MachineStore();
  if (machine != Machine::Absent && machine != Machine::MayBeMade) StoreMachineBases(store, 120, 300);
  switch (machine) {
    case Machine::Absent:
      test::LeaveToOrdinaryUserWith(folder, 5);
      break;
    case Machine::MayBeMade:
      test::GiveToOrdinaryUser(folder);
      break;
    case Machine::ReadableOnly:
      test::LeaveToOrdinaryUserWith(store, 4);
      test::LeaveToOrdinaryUserWith(folder, 5);
      break;
    case Machine::Writable:
      test::GiveToOrdinaryUser(store);
      test::GiveToOrdinaryUser(folder);
      break;
    case Machine::WritableInAClosedFolder:
      test::GiveToOrdinaryUser(store);
      test::LeaveToOrdinaryUserWith(folder, 5);
      break;
    case Machine::InAFolderClosedToTheUser:
      test::LeaveToOrdinaryUserWith(folder, 0);
      break;
    case Machine::UnreadableToTheUser:
      test::LeaveToOrdinaryUserWith(store, 0);
      test::LeaveToOrdinaryUserWith(folder, 5);
      break;
  }
}

struct InstallationCase : test::NamedRow {
  Machine machine;
  bool ownStore;             // the user's own store holds 70 and 150
  std::string log;           // what RunTheProgram gives
  std::string machineAfter;  // StoredPair of each store afterwards
  std::string ownAfter;
};

const InstallationCase kInstallations[] = {
    {"MachineAbsent_OwnAbsent", Machine::Absent, false, SavedLog("none", kFirstRun, "50/100"), "none",
     "200/400"},
    {"MachineAbsent_OwnPresent", Machine::Absent, true, SavedLog("70/150", Summary("70", "150"), "70/150"),
     "none", "200/400"},
    {"MachineMayBeMade_OwnAbsent", Machine::MayBeMade, false, SavedLog("none", kFirstRun, "50/100"),
     "200/400", "none"},
    {"MachineMayBeMade_OwnPresent", Machine::MayBeMade, true,
     SavedLog("70/150", Summary("70", "150"), "70/150"), "none", "200/400"},
    {"MachineReadableOnly_OwnAbsent", Machine::ReadableOnly, false,
     SavedLog("120/300", Summary("120", "300"), "120/300"), "120/300", "200/400"},
    {"MachineReadableOnly_OwnPresent", Machine::ReadableOnly, true,
     SavedLog("70/150", Summary("70", "150"), "70/150"), "120/300", "200/400"},
    {"MachineWritable_OwnAbsent", Machine::Writable, false,
     SavedLog("120/300", Summary("120", "300"), "120/300"), "200/400", "none"},
    {"MachineWritable_OwnPresent", Machine::Writable, true,
     SavedLog("70/150", Summary("70", "150"), "70/150"), "120/300", "200/400"},
    // Other ways a machine-wide store refuses a write for want of rights.
    {"MachineWritableInAClosedFolder_OwnAbsent", Machine::WritableInAClosedFolder, false,
     SavedLog("120/300", Summary("120", "300"), "120/300"), "120/300", "200/400"},
    // A store this user may not read at all is none for them.
    {"MachineInAFolderClosedToTheUser_OwnAbsent", Machine::InAFolderClosedToTheUser, false,
     SavedLog("none", kFirstRun, "50/100"), "120/300", "200/400"},
    {"MachineUnreadableToTheUser_OwnAbsent", Machine::UnreadableToTheUser, false,
     SavedLog("none", kFirstRun, "50/100"), "120/300", "200/400"},
};

class InstallationTest : public ::testing::TestWithParam<InstallationCase> {};

TEST_P(InstallationTest, AnOrdinaryUserStartsComputesAndSaves) {
  const InstallationCase& row = GetParam();
  const Installation installation;
  SetUpMachine(installation, row.machine);
  if (row.ownStore) StoreOwnBases(installation);

  EXPECT_EQ(test::AsOrdinaryUser([&] { return RunTheProgram(installation.Locations()); }), row.log);

  // Read back with the test's own rights.
  test::LeaveToOrdinaryUserWith(installation.MachineFolder(), 5);
  if (test::Exists(installation.MachineStore()))
    test::LeaveToOrdinaryUserWith(installation.MachineStore(), 4);
  EXPECT_EQ(StoredPair(installation.MachineStore()), row.machineAfter) << "the machine-wide store";
  EXPECT_EQ(StoredPair(installation.UserStore()), row.ownAfter) << "the user's own store";
  if (test::Exists(installation.UserStore())) {
    // Made with the key and both values, and the user's.
    EXPECT_EQ(test::RawValueCount(installation.UserStore(), test::kKeyPath), 2);
    struct stat status {};
    ASSERT_EQ(::stat(installation.UserStore().c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, test::TestsRunAsRoot() ? 65534u : ::getuid());
  }
  // Nothing left beside the machine-wide store (the user could read it
  // without making a file there), and it keeps its rollback journal.
  const std::vector<std::string> machineFiles = test::FolderEntries(installation.MachineFolder());
  if (row.machineAfter == "none") {
    EXPECT_TRUE(machineFiles.empty());
  } else {
    EXPECT_EQ(machineFiles, std::vector<std::string>{"registry.sqlite3"});
    EXPECT_EQ(test::ReadFileBytes(installation.MachineStore()).substr(18, 2), std::string("\x01\x01", 2));
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, InstallationTest, ::testing::ValuesIn(kInstallations), test::RowName());

// Holds the write lock on a store from a connection of this process (the
// test's own user), keeping every reader out, until it goes out of scope.
class ExclusiveLock {
 public:
  explicit ExclusiveLock(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    EXPECT_EQ(sqlite3_exec(db_,
                           "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"
                           " UPDATE reg_keys SET name = name WHERE id = 1",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db_);
  }
  ~ExclusiveLock() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
  }
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;

 private:
  sqlite3* db_ = nullptr;
};

enum class Trouble { NotAStore, AnotherProgramsDatabase, Locked };

// Puts the trouble at path: anything but a sound store, or a sound store
// with 120 and 300 (for a lock).
void MakeTrouble(const std::string& path, Trouble trouble) {
  switch (trouble) {
    case Trouble::NotAStore:
      test::WriteFileBytes(path, std::string(4096, 'x'));
      break;
    case Trouble::AnotherProgramsDatabase:
      test::RunRawSql(path, "CREATE TABLE notes(text); INSERT INTO notes VALUES('x')");
      break;
    case Trouble::Locked:
      StoreMachineBases(path, 120, 300);
      break;
  }
}

struct TroubleCase : test::NamedRow {
  Trouble trouble;
  bool userMayWrite;  // the user may write the machine-wide store
  std::string log;
};

const std::string kEveryStepFails =
    ProgramLog("none", kEnsureFails, kReadFails, kWriteFails, kReadFails, kEnsureFails);
// A store this user may only read refuses the write for want of rights,
// whatever else is wrong with it: the write goes to the user's own store,
// which is this user's from then on.
const std::string kOnlyTheWriteGoesOn =
    ProgramLog("none", kEnsureFails, kReadFails, "stored", "200/400", Summary("200", "400"));

const TroubleCase kTroubles[] = {
    {"NotAStore", Trouble::NotAStore, true, kEveryStepFails},
    {"AnotherProgramsDatabase", Trouble::AnotherProgramsDatabase, true, kEveryStepFails},
    {"Locked", Trouble::Locked, true, kEveryStepFails},
    {"NotAStoreReadableOnly", Trouble::NotAStore, false, kOnlyTheWriteGoesOn},
    {"LockedReadableOnly", Trouble::Locked, false, kOnlyTheWriteGoesOn},
};

class MachineStoreTroubleTest : public ::testing::TestWithParam<TroubleCase> {};

TEST_P(MachineStoreTroubleTest, FailsAsOneStoreDoesAndChangesNothing) {
  const TroubleCase& row = GetParam();
  const Installation installation;
  const std::string& store = installation.MachineStore();
  MakeTrouble(store, row.trouble);
  const std::string before = test::ReadFileBytes(store);
  {
    // Taken, and given up, while the test's own user may write the store.
    std::optional<ExclusiveLock> lock;
    if (row.trouble == Trouble::Locked) lock.emplace(store);
    if (row.userMayWrite) {
      test::GiveToOrdinaryUser(store);
      test::GiveToOrdinaryUser(installation.MachineFolder());
    } else {
      test::LeaveToOrdinaryUserWith(store, 4);
      test::LeaveToOrdinaryUserWith(installation.MachineFolder(), 5);
    }
    EXPECT_EQ(test::AsOrdinaryUser([&] { return RunTheProgram(installation.Locations()); }), row.log);
    test::LeaveToOrdinaryUserWith(store, 6);
    test::LeaveToOrdinaryUserWith(installation.MachineFolder(), 7);
  }
  EXPECT_EQ(test::ReadFileBytes(store), before);
  EXPECT_EQ(test::FolderEntries(installation.MachineFolder()), std::vector<std::string>{"registry.sqlite3"});
  EXPECT_EQ(StoredPair(installation.UserStore()), row.userMayWrite ? "none" : "200/400");
}

INSTANTIATE_TEST_SUITE_P(Troubles, MachineStoreTroubleTest, ::testing::ValuesIn(kTroubles), test::RowName());

// A user's own store that cannot be used fails every step: the machine's
// amounts never stand in silently for the user's own, and nothing is
// written anywhere.
struct OwnTroubleCase : test::NamedRow {
  Trouble trouble;
};

const OwnTroubleCase kOwnTroubles[] = {
    {"NotAStore", Trouble::NotAStore},
    {"AnotherProgramsDatabase", Trouble::AnotherProgramsDatabase},
    {"Locked", Trouble::Locked},
};

class OwnStoreTroubleTest : public ::testing::TestWithParam<OwnTroubleCase> {};

TEST_P(OwnStoreTroubleTest, FailsEveryStep) {
  const Installation installation;
  SetUpMachine(installation, Machine::ReadableOnly);
  const std::string& store = installation.UserStore();
  if (GetParam().trouble == Trouble::Locked) {
    StoreOwnBases(installation);
  } else {
    std::filesystem::create_directories(std::filesystem::path(store).parent_path());
    MakeTrouble(store, GetParam().trouble);
    for (const char* part :
         {"/.local", "/.local/state", "/.local/state/zorvalin", "/.local/state/zorvalin/registry.sqlite3"}) {
      test::GiveToOrdinaryUser(installation.Home() + part);
    }
  }
  const std::string before = test::ReadFileBytes(store);
  {
    std::optional<ExclusiveLock> lock;
    if (GetParam().trouble == Trouble::Locked) lock.emplace(store);
    EXPECT_EQ(test::AsOrdinaryUser([&] { return RunTheProgram(installation.Locations()); }),
              ProgramLog("none", kEnsureFails, kReadFails, kWriteFails, kReadFails, kEnsureFails));
  }
  if (GetParam().trouble == Trouble::Locked) {
    EXPECT_EQ(StoredPair(store), "70/150");
  } else {
    EXPECT_EQ(test::ReadFileBytes(store), before);
  }
  EXPECT_EQ(StoredPair(installation.MachineStore()), "120/300");
}

INSTANTIATE_TEST_SUITE_P(Troubles, OwnStoreTroubleTest, ::testing::ValuesIn(kOwnTroubles), test::RowName());

// A fee computation before any start, where the user may not make the
// machine-wide store: it computes with the defaults, and makes nothing.
TEST(InstalledStores, AFeeBeforeAnyStartMakesNothing) {
  const Installation installation;
  SetUpMachine(installation, Machine::Absent);
  EXPECT_EQ(test::AsOrdinaryUser([&] {
              const BaseAmountStore store(installation.Locations(), 200ms);
              return Outcome([&] { return PairText(store.ReadBases()); });
            }),
            "50/100");
  EXPECT_TRUE(test::FolderEntries(installation.MachineFolder()).empty());
  EXPECT_TRUE(test::FolderEntries(installation.Home()).empty());
}

// A first start where the user may not make (or read) the machine-wide
// store: the defaults, told as the machine's first run is, and no store of
// the user's own until they store amounts of their own.
TEST(InstalledStores, AFirstStartThatMayNotMakeTheMachineStoreMakesNoStore) {
  for (const Machine machine :
       {Machine::Absent, Machine::InAFolderClosedToTheUser, Machine::UnreadableToTheUser}) {
    const Installation installation;
    SetUpMachine(installation, machine);
    EXPECT_EQ(test::AsOrdinaryUser([&] {
                const BaseAmountStore store(installation.Locations(), 200ms);
                std::string log = Outcome([&] { return Caption(store.EnsureBases()); });
                log += " " + Outcome([&] { return PairText(store.ReadBases()); });
                const BasesSource source = store.SourceInUse();
                log += source.origin == BasesOrigin::Defaults ? " defaults" : " not the defaults";
                return log;
              }),
              kFirstRun + " 50/100 defaults")
        << static_cast<int>(machine);
    EXPECT_FALSE(test::Exists(installation.UserStore())) << static_cast<int>(machine);
  }
}

// Whoever may write the machine-wide store (root above all, when the tests
// run as root) writes it, and gets no store of their own.
TEST(InstalledStores, WhoMayWriteTheMachineStoreWritesIt) {
  const Installation installation;
  const BaseAmountStore store(installation.Locations());
  EXPECT_EQ(Caption(store.EnsureBases()), kFirstRun);
  store.WriteBases(120, 300);
  test::CloseKeptConnection();
  EXPECT_EQ(StoredPair(installation.MachineStore()), "120/300");
  EXPECT_FALSE(test::Exists(installation.UserStore()));
  EXPECT_EQ(test::ReadFileBytes(installation.MachineStore()).substr(18, 2), std::string("\x01\x01", 2));
}

// A machine-wide store that an earlier build left in write-ahead-log mode
// cannot be read by a user who may not make the log's files beside it; the
// next write by someone who may write it switches it to the rollback
// journal, and from then on every user reads it.
TEST(InstalledStores, AStoreLeftInWalModeIsReadableAfterTheNextAdministratorsWrite) {
  const Installation installation;
  const std::string& store = installation.MachineStore();
  BaseAmountStore(store).WriteBases(120, 300);  // one store: write-ahead log
  test::CloseKeptConnection();
  ASSERT_EQ(test::ReadFileBytes(store).substr(18, 2), std::string("\x02\x02", 2));
  test::LeaveToOrdinaryUserWith(store, 4);
  test::LeaveToOrdinaryUserWith(installation.MachineFolder(), 5);
  const auto start = [&] {
    return Outcome([&] { return Caption(BaseAmountStore(installation.Locations(), 200ms).EnsureBases()); });
  };
  EXPECT_EQ(test::AsOrdinaryUser(start), kEnsureFails);
  EXPECT_FALSE(test::Exists(installation.UserStore())) << "the defaults hid the machine's amounts";

  // The administrator (the test's own user, given back the rights).
  test::LeaveToOrdinaryUserWith(installation.MachineFolder(), 7);
  test::LeaveToOrdinaryUserWith(store, 6);
  BaseAmountStore(installation.Locations()).WriteBases(300, 500);
  test::CloseKeptConnection();
  test::LeaveToOrdinaryUserWith(store, 4);
  test::LeaveToOrdinaryUserWith(installation.MachineFolder(), 5);

  EXPECT_EQ(test::AsOrdinaryUser(start), Summary("300", "500"));
  EXPECT_EQ(test::FolderEntries(installation.MachineFolder()), std::vector<std::string>{"registry.sqlite3"});
}

struct UserStorePathCase : test::NamedRow {
  const char* xdgStateHome;
  const char* home;
  std::string path;
};

const UserStorePathCase kUserStorePaths[] = {
    {"StateHome", "/srv/state", "/home/li", "/srv/state/zorvalin/registry.sqlite3"},
    {"StateHomeWithSlash", "/srv/state/", "/home/li", "/srv/state/zorvalin/registry.sqlite3"},
    {"HomeWithoutStateHome", nullptr, "/home/li", "/home/li/.local/state/zorvalin/registry.sqlite3"},
    {"EmptyStateHome", "", "/home/li", "/home/li/.local/state/zorvalin/registry.sqlite3"},
    // A relative $XDG_STATE_HOME is invalid and ignored.
    {"RelativeStateHome", "state", "/home/li", "/home/li/.local/state/zorvalin/registry.sqlite3"},
    {"RootAsHome", nullptr, "/", "/.local/state/zorvalin/registry.sqlite3"},
    {"NoHome", nullptr, nullptr, ""},
    {"RelativeHome", nullptr, "li", ""},
};

class UserStorePathTest : public ::testing::TestWithParam<UserStorePathCase> {};

TEST_P(UserStorePathTest, FollowsTheStateFolder) {
  EXPECT_EQ(UserStorePath(GetParam().xdgStateHome, GetParam().home), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Environments, UserStorePathTest, ::testing::ValuesIn(kUserStorePaths),
                         test::RowName());

TEST(InstalledStores, TheMachineStoreIsTheBuildsStore) {
  EXPECT_EQ(InstalledStoreLocations().machineStore, DefaultStorePath());
}

// A store that goes while the program runs: once a read has found amounts
// stored, a read that finds no store fails, naming the store that held them,
// and the defaults never stand in; where a store of the user's own goes, the
// machine's amounts are the ones in use again. Each step's outcome, a line
// each: "read: 120/300 from <store>" or "read: error: <message> at <store>".
enum class Vanish { MachineAfterStart, MachineAfterALaterRead, OwnOverMachine, NeverStored };

struct VanishCase : test::NamedRow {
  Vanish vanish;
  const char* log;  // with M for the machine-wide store, U for the user's own
};

const VanishCase kVanishCases[] = {
    {"MachineStoreRemovedAfterTheStart", Vanish::MachineAfterStart,
     "read: 120/300 from M\nread: error: Failed to get data for 'lihun' at M\n"
     "read: error: Failed to get data for 'lihun' at M\n"},
    {"MachineStoreRemovedAfterALaterRead", Vanish::MachineAfterALaterRead,
     "read: 50/100 from M\nread: 120/300 from M\nread: error: Failed to get data for 'lihun' at M\n"
     "read: error: Failed to get data for 'lihun' at M\n"},
    {"OwnStoreRemovedLeavesTheMachines", Vanish::OwnOverMachine,
     "read: 70/150 from U\nread: 120/300 from M\nread: 120/300 from M\n"},
    {"NoStoreEverTheDefaultsStand", Vanish::NeverStored,
     "read: 50/100 from M\nread: 50/100 from M\nread: 50/100 from M\n"},
};

class VanishingStoreTest : public ::testing::TestWithParam<VanishCase> {};

TEST_P(VanishingStoreTest, IsToldAndNeverReplacedByTheDefaults) {
  const Installation installation;
  const StoreLocations stores = installation.Locations();
  const auto name = [&](const std::string& path) {
    return path == installation.MachineStore() ? "M" : path == installation.UserStore() ? "U" : path;
  };
  const BaseAmountStore store(stores, 200ms);
  // A copy, as the dialog holds one: what the run has seen is shared.
  const BaseAmountStore copy = store;
  std::string log;
  const auto read = [&] {
    try {
      const ReadBasesResult result = copy.ReadBasesWithSource();
      log += "read: " + PairText(result.bases) + " from " + name(result.source.store) + "\n";
    } catch (const RegistryError& error) {
      log += std::string("read: error: ") + error.what() + " at " + name(error.StorePath()) + "\n";
    }
  };
  const auto remove = [](const std::string& path) {
    test::CloseKeptConnection();
    ASSERT_EQ(::unlink(path.c_str()), 0) << path;
  };
  switch (GetParam().vanish) {
    case Vanish::MachineAfterStart:
      StoreMachineBases(installation.MachineStore(), 120, 300);
      (void)store.EnsureBases();
      read();
      remove(installation.MachineStore());
      read();
      read();
      break;
    case Vanish::MachineAfterALaterRead:
      read();
      // Another copy stores the amounts.
      StoreMachineBases(installation.MachineStore(), 120, 300);
      read();
      remove(installation.MachineStore());
      read();
      read();
      break;
    case Vanish::OwnOverMachine:
      StoreMachineBases(installation.MachineStore(), 120, 300);
      StoreOwnBases(installation);
      read();
      remove(installation.UserStore());
      read();
      read();
      break;
    case Vanish::NeverStored:
      read();
      read();
      read();
      break;
  }
  EXPECT_EQ(log, GetParam().log);
  test::CloseKeptConnection();
}

INSTANTIATE_TEST_SUITE_P(Stores, VanishingStoreTest, ::testing::ValuesIn(kVanishCases), test::RowName());

// A store beyond use: what its file shows is named with the error, and the
// way out fits where it lies. In the user's own place the file is set aside
// under a dated name, byte for byte as it was, and a new store holds the
// figures; the machine-wide store's error names the administrator's command.
enum class Damage { Folder, Truncated100, Truncated4096, ForeignDatabase, TextFile };

struct DamageCase : test::NamedRow {
  Damage damage;
  StoreTrouble trouble;
  const char* reason;
};

const DamageCase kDamageCases[] = {
    {"Folder", Damage::Folder, StoreTrouble::NotStore, "不是设置库文件"},
    {"TruncatedTo100Bytes", Damage::Truncated100, StoreTrouble::Damaged, "文件已损坏"},
    {"TruncatedTo4096Bytes", Damage::Truncated4096, StoreTrouble::Damaged, "文件已损坏"},
    {"AnotherProgramsDatabase", Damage::ForeignDatabase, StoreTrouble::NotStore, "不是设置库文件"},
    {"TextFile", Damage::TextFile, StoreTrouble::NotStore, "不是设置库文件"},
};

// A sound store's file with 120 and 300, whole, as its bytes.
std::string SoundStoreBytes(const test::TempFolder& folder) {
  const std::string path = folder / "sound.sqlite3";
  BaseAmountStore(path).WriteBases(120, 300);
  test::CloseKeptConnection();
  return test::ReadFileBytes(path);
}

void MakeDamage(const std::string& path, Damage damage) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const test::TempFolder scratch;
  switch (damage) {
    case Damage::Folder:
      ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
      return;
    case Damage::Truncated100:
    case Damage::Truncated4096: {
      const std::string whole = SoundStoreBytes(scratch);
      const std::size_t keep = damage == Damage::Truncated100 ? 100 : 4096;
      ASSERT_GT(whole.size(), keep);
      test::WriteFileBytes(path, whole.substr(0, keep));
      return;
    }
    case Damage::ForeignDatabase:
      test::RunRawSql(path, "CREATE TABLE notes(body TEXT); INSERT INTO notes VALUES('lihun 120');");
      return;
    case Damage::TextFile:
      test::WriteFileBytes(path, "lihun=120\nrenge=300\n");
      return;
  }
}

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char date[16] = {};
  std::strftime(date, sizeof date, "%Y%m%d", &local);
  return date;
}

class DamagedStoreTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStoreTest, InTheUsersOwnPlaceIsSetAsideAndMadeAnew) {
  const Installation installation;
  StoreMachineBases(installation.MachineStore(), 120, 300);
  const std::string& own = installation.UserStore();
  MakeDamage(own, GetParam().damage);
  const bool folder = GetParam().damage == Damage::Folder;
  const std::string before = folder ? "" : test::ReadFileBytes(own);
  const BaseAmountStore store(installation.Locations(), 200ms);
  try {
    (void)store.ReadBases();
    ADD_FAILURE() << "read a store beyond use";
  } catch (const RegistryError& error) {
    EXPECT_STREQ(error.what(), "Failed to get data for 'lihun'");
    EXPECT_EQ(error.StorePath(), own);
    EXPECT_EQ(error.Trouble(), GetParam().trouble);
    EXPECT_FALSE(error.SharedStore());
    EXPECT_EQ(StoreTroubleLines(error.Trouble(), error.SharedStore()),
              std::string("设置库无法使用：") + GetParam().reason +
                  "\n在起算基数设定中确定修改，即可将原文件改名留存，以所填基数新建设置库");
  }
  const std::string aside = own + ".damaged-" + Today();
  EXPECT_EQ(store.ReplaceStore(own, 80, 200), aside);
  if (folder) {
    EXPECT_TRUE(std::filesystem::is_directory(aside));
  } else {
    EXPECT_EQ(test::ReadFileBytes(aside), before);
  }
  const ReadBasesResult read = store.ReadBasesWithSource();
  EXPECT_EQ(PairText(read.bases), "80/200");
  EXPECT_EQ(read.source.store, own);
  EXPECT_EQ(StoredPair(installation.MachineStore()), "120/300");
  test::CloseKeptConnection();
}

TEST_P(DamagedStoreTest, MachineWideNamesTheAdministratorsCommand) {
  const Installation installation;
  MakeDamage(installation.MachineStore(), GetParam().damage);
  const BaseAmountStore store(installation.Locations(), 200ms);
  try {
    (void)store.ReadBases();
    ADD_FAILURE() << "read a store beyond use";
  } catch (const RegistryError& error) {
    EXPECT_EQ(error.StorePath(), installation.MachineStore());
    EXPECT_EQ(error.Trouble(), GetParam().trouble);
    EXPECT_TRUE(error.SharedStore());
    EXPECT_EQ(StoreTroubleLines(error.Trouble(), error.SharedStore()),
              std::string("设置库无法使用：") + GetParam().reason +
                  "\n请管理员运行 zorvalin-cli bases --repair 修复（原文件改名留存，写入默认基数；"
                  "另加 --set 离婚基数 人格权基数 则写入所给基数）");
  }
  test::CloseKeptConnection();
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest, ::testing::ValuesIn(kDamageCases), test::RowName());

// A user's own store that they may read but not write: their amounts are
// read all the same; a write fails naming 无写入权限, and the store is set
// aside and made anew, as a damaged one is.
TEST(InstalledStores, AReadOnlyOwnStoreIsReadAndCanBeMadeAnew) {
  const Installation installation;
  StoreMachineBases(installation.MachineStore(), 120, 300);
  StoreOwnBases(installation);
  const std::string& own = installation.UserStore();
  // The user's own file, which they may only read.
  ASSERT_EQ(::chmod(own.c_str(), 0444), 0);
  const std::string aside = own + ".damaged-" + Today();
  EXPECT_EQ(
      test::AsOrdinaryUser([&] {
        const BaseAmountStore store(installation.Locations(), 200ms);
        std::string log = "read: " + Outcome([&] { return PairText(store.ReadBases()); }) + "\n";
        try {
          store.WriteBases(80, 200);
          log += "write: stored\n";
        } catch (const RegistryError& error) {
          log += std::string("write: ") + error.what() + ", " + StoreTroubleReason(error.Trouble()) +
                 (error.StorePath() == own ? " at U" : "") + "\n";
        }
        log += "replace: " + std::string(store.ReplaceStore(own, 80, 200) == aside ? "aside" : "?") + "\n";
        log += "read: " + Outcome([&] { return PairText(store.ReadBases()); }) + "\n";
        test::CloseKeptConnection();
        return log;
      }),
      "read: 70/150\nwrite: Failed to set data for 'lihun', 无写入权限 at U\nreplace: aside\nread: 80/200\n");
  EXPECT_EQ(StoredPair(aside), "70/150");
}
}  // namespace
}  // namespace zorvalin
