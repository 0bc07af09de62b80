// The court's amounts are never half stored: a first start stores the key
// with both defaults or nothing, a save stores both values or neither, also
// when a step fails or the process is killed midway; and a key that another
// copy makes meanwhile is never overwritten with the defaults.

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "settings/BaseAmountSteps.h"
#include "settings/BaseAmountStore.h"
#include "settings/RegistryAccessor.h"
#include "tests/settings/StoreTestSupport.h"
#include "tests/support/TableRows.h"
#include "tests/support/TextTesting.h"

namespace zorvalin {
namespace {

using namespace std::chrono_literals;
using test::ErrorOf;
using test::kKeyPath;

std::string Summary(const std::string& divorce, const std::string& personality) {
  return test::kCp936Divorce + divorce + test::kCp936YuanPersonality + personality + test::kCp936Yuan;
}

// Makes the store refuse every insert or update of a row with that name in the
// table, as a full disk would refuse that very step.
void Refuse(const std::string& path, const std::string& table, const std::string& name) {
  for (const std::string event : {"INSERT", "UPDATE"}) {
    test::RunRawSql(path, "CREATE TRIGGER refuse_" + event + " BEFORE " + event + " ON " + table +
                              " WHEN NEW.name = '" + name + "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
  }
}

void StopRefusing(const std::string& path) {
  test::RunRawSql(path, "DROP TRIGGER refuse_INSERT; DROP TRIGGER refuse_UPDATE");
}

struct RefusedStepCase : test::NamedRow {
  std::string table;
  std::string refused;  // the name of the key or value whose write fails
  std::string error;
};

const RefusedStepCase kRefusedSaves[] = {
    {"AtLihun", "reg_values", "lihun", "Failed to set data for 'lihun'"},
    {"AtRenge", "reg_values", "renge", "Failed to set data for 'renge'"},
};

class RefusedSaveTest : public ::testing::TestWithParam<RefusedStepCase> {};

TEST_P(RefusedSaveTest, WriteBasesStoresBothValuesOrNeither) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  const BaseAmountStore store(path);
  store.WriteBases(120, 300);
  Refuse(path, GetParam().table, GetParam().refused);

  EXPECT_EQ(ErrorOf([&] { store.WriteBases(60, 110); }), GetParam().error);
  BaseAmounts bases = store.ReadBases();
  EXPECT_EQ(bases.divorceBase, 120);
  EXPECT_EQ(bases.personalityBase, 300);

  StopRefusing(path);
  store.WriteBases(60, 110);
  bases = store.ReadBases();
  EXPECT_EQ(bases.divorceBase, 60);
  EXPECT_EQ(bases.personalityBase, 110);
}

INSTANTIATE_TEST_SUITE_P(Steps, RefusedSaveTest, ::testing::ValuesIn(kRefusedSaves), test::RowName());

const RefusedStepCase kRefusedFirstStarts[] = {
    {"AtTheKey", "reg_keys", "jishu", "Failed to create key \\Software\\Microsoft\\jishu"},
    {"AtLihun", "reg_values", "lihun", "Failed to set data for 'lihun'"},
    {"AtRenge", "reg_values", "renge", "Failed to set data for 'renge'"},
};

class RefusedFirstStartTest : public ::testing::TestWithParam<RefusedStepCase> {};

TEST_P(RefusedFirstStartTest, LeavesNoKeySoTheNextStartIsAFirstRunAgain) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  RegistryAccessor(path).CreateKey("\\Software");  // a store without the key
  Refuse(path, GetParam().table, GetParam().refused);

  EXPECT_EQ(ErrorOf([&] { BaseAmountStore(path).EnsureBases(); }), GetParam().error);
  EXPECT_FALSE(RegistryAccessor(path).OpenKey(kKeyPath, false)) << "a key was left behind";
  EXPECT_EQ(test::RawValueCount(path, kKeyPath), 0);

  StopRefusing(path);
  EXPECT_EQ(BaseAmountStore(path).EnsureBases(), test::kCp936FirstRun);
  const BaseAmounts bases = BaseAmountStore(path).ReadBases();
  EXPECT_EQ(bases.divorceBase, 50);
  EXPECT_EQ(bases.personalityBase, 100);
}

INSTANTIATE_TEST_SUITE_P(Steps, RefusedFirstStartTest, ::testing::ValuesIn(kRefusedFirstStarts),
                         test::RowName());

// A child makes one first start after another, each on a clean machine of its
// own, and is killed at a random moment. Every store it touched must then be
// either a clean machine (the next start is a first run) or hold the key with
// both defaults; never a key that lacks a value.
TEST(FirstStartKilled, LeavesEitherNoKeyOrTheKeyWithBothDefaults) {
  test::TempFolder folder;
  const auto storeFolder = [&](int i) { return folder / ("machine" + std::to_string(i)); };
  const auto storePath = [&](int i) { return storeFolder(i) + "/registry.sqlite3"; };
  std::mt19937 random(20070401);
  int next = 0;
  for (int round = 0; round < 16; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const int from = next;
    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    test::ChildProcess starter([&] {
      ::close(progress[0]);
      for (int i = from;; ++i) {
        BaseAmountStore(storePath(i)).EnsureBases();
        if (::write(progress[1], "s", 1) != 1) throw 1;
      }
    });
    const auto forked = std::chrono::steady_clock::now();
    ::close(progress[1]);
    char byte = 0;
    ASSERT_EQ(::read(progress[0], &byte, 1), 1) << "the first start failed";
    // The next start takes about as long as the first: kill anywhere in it.
    const auto oneStart = std::chrono::steady_clock::now() - forked;
    std::this_thread::sleep_for(std::uniform_real_distribution<double>(0.0, 1.0)(random) * oneStart);
    ASSERT_EQ(::kill(starter.Pid(), SIGKILL), 0);
    ASSERT_EQ(starter.Wait(), 128 + SIGKILL);
    ::close(progress[0]);

    for (int i = from; test::Exists(storeFolder(i)); ++i) {
      SCOPED_TRACE("machine " + std::to_string(i));
      const BaseAmountStore store(storePath(i));
      Text caption;
      EXPECT_EQ(ErrorOf([&] { caption = store.EnsureBases(); }), "");
      EXPECT_TRUE(caption == test::kCp936FirstRun || caption == Summary("50", "100"));
      BaseAmounts bases{};
      EXPECT_EQ(ErrorOf([&] { bases = store.ReadBases(); }), "");
      EXPECT_EQ(bases.divorceBase, 50);
      EXPECT_EQ(bases.personalityBase, 100);
      EXPECT_EQ(test::IntegrityCheck(storePath(i)), "ok");
      next = i + 1;
    }
  }
  EXPECT_GE(next, 16) << "the starts never ran";
}

// Another copy starts at the same moment and makes the key while this one is
// waiting for the store: the key it made, with whatever it holds by then, is
// read, not overwritten with the defaults.
TEST(FirstStartRace, AKeyMadeByAnotherCopyMeanwhileIsKept) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  RegistryAccessor(path).CreateKey("\\Other");  // a store without the key
  test::CloseKeptConnection();

  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  test::ChildProcess otherCopy([&] {
    ::close(ready[0]);
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 5000);
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) throw 1;
    if (::write(ready[1], "x", 1) != 1) throw 1;
    // Holds the write lock while this copy looks for the key, finds none and
    // waits to write the defaults; then makes the key with (120, 300).
    std::this_thread::sleep_for(300ms);
    const char* makeKey =
        "INSERT INTO reg_keys(parent, name) VALUES(1, 'Software');"
        "INSERT INTO reg_keys(parent, name) SELECT max(id), 'Microsoft' FROM reg_keys;"
        "INSERT INTO reg_keys(parent, name) SELECT max(id), 'jishu' FROM reg_keys;"
        "INSERT INTO reg_values SELECT max(id), 'lihun', 'integer', x'78000000' FROM reg_keys;"
        "INSERT INTO reg_values SELECT max(id), 'renge', 'integer', x'2c010000' FROM reg_keys;"
        "COMMIT";
    if (sqlite3_exec(db, makeKey, nullptr, nullptr, nullptr) != SQLITE_OK) throw 1;
    sqlite3_close_v2(db);
  });
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the other copy did not take the lock";
  ::close(ready[0]);

  const BaseAmountStore store(path, 5s);
  EXPECT_EQ(store.EnsureBases(), Summary("120", "300"));
  EXPECT_EQ(otherCopy.Wait(), 0);
  const BaseAmounts bases = store.ReadBases();
  EXPECT_EQ(bases.divorceBase, 120);
  EXPECT_EQ(bases.personalityBase, 300);
}

// On a machine without a store, another copy makes the store and saves its
// amounts while this one is in its first start, between finding no store and
// writing the defaults. Whatever the timing, the saved amounts stay: the first
// start holds the write lock from before its second look, so the other copy
// waits for it and saves after it.
TEST(FirstStartRace, AmountsSavedByAnotherCopyDuringAFirstStartAreKept) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  std::unique_ptr<test::ChildProcess> otherCopy;
  int otherCopyEnded = -1;
  const test::FirstStartPauseScope pause([&](bases::FirstStartPoint point) {
    if (point != bases::FirstStartPoint::WritingDefaults || otherCopy) return;
    otherCopy = std::make_unique<test::ChildProcess>([&] {
      bases::SetFirstStartPause(nullptr);
      const BaseAmountStore store(path, 10s);
      store.EnsureBases();
      store.WriteBases(70, 140);
    });
    // Long enough for the other copy to finish, were it not kept waiting.
    for (int waited = 0; waited < 100 && otherCopyEnded == -1; ++waited) {
      std::this_thread::sleep_for(10ms);
      otherCopyEnded = otherCopy->Poll();
    }
  });

  EXPECT_EQ(BaseAmountStore(path, 10s).EnsureBases(), test::kCp936FirstRun);
  ASSERT_NE(otherCopy, nullptr) << "the first start never came to write the defaults";
  EXPECT_EQ(otherCopyEnded, -1) << "the other copy saved while this one held the store";
  EXPECT_EQ(otherCopy->Wait(), 0);
  const BaseAmounts bases = BaseAmountStore(path).ReadBases();
  EXPECT_EQ(bases.divorceBase, 70);
  EXPECT_EQ(bases.personalityBase, 140);
}

}  // namespace
}  // namespace zorvalin
