// Two running copies on one store: reads while another process writes, a
// writer killed mid-write, and two stores in one process.

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "settings/BaseAmountStore.h"
#include "tests/settings/StoreTestSupport.h"
#include "tests/support/TextTesting.h"

namespace zorvalin {
namespace {

// The writer stores the pairs (i, kOffset + i) for i = 1, 2, ...; each
// WriteBases stores both values or neither, and each ReadBases sees one state
// of the store, so every pair a reader sees is one of these.
constexpr std::int32_t kOffset = 1000000;

void ExpectWrittenByTheLoop(const BaseAmounts& bases, std::int32_t last) {
  const std::int32_t lihun = bases.divorceBase;
  EXPECT_GE(lihun, 0);
  EXPECT_LE(lihun, last);
  EXPECT_EQ(bases.personalityBase, kOffset + lihun)
      << "a pair never stored: lihun " << lihun << ", renge " << bases.personalityBase;
}

TEST(StoreConcurrency, ReadsWhileAnotherProcessWrites) {
  constexpr std::int32_t kWrites = 200;
  test::TempFolder folder;
  const BaseAmountStore store(folder / "registry.sqlite3");
  store.WriteBases(0, kOffset);

  test::ChildProcess writer([&] {
    for (std::int32_t i = 1; i <= kWrites; ++i) store.WriteBases(i, kOffset + i);
  });
  BaseAmounts previous{0, kOffset};
  int exitCode = -1;
  while ((exitCode = writer.Poll()) == -1) {
    const BaseAmounts bases = store.ReadBases();  // a failure here fails the test
    ExpectWrittenByTheLoop(bases, kWrites);
    // Each value only moves forward: every read sees the latest commit.
    EXPECT_GE(bases.divorceBase, previous.divorceBase);
    EXPECT_GE(bases.personalityBase, previous.personalityBase);
    previous = bases;
  }
  ASSERT_EQ(exitCode, 0) << "the writer failed";
  const BaseAmounts last = store.ReadBases();
  EXPECT_EQ(last.divorceBase, kWrites);
  EXPECT_EQ(last.personalityBase, kOffset + kWrites);
}

TEST(StoreConcurrency, WriterKilledMidWriteLeavesEveryValueWhole) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  const BaseAmountStore store(path);
  store.WriteBases(0, kOffset);
  std::int32_t seen = 0;
  std::mt19937 random(19491001);
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::int32_t from = seen + 1;
    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    // The child reports each finished WriteBases; the parent stays off the
    // store meanwhile and kills it wherever it is, most often inside a write.
    test::ChildProcess writer([&] {
      ::close(progress[0]);
      for (std::int32_t i = from;; ++i) {
        store.WriteBases(i, kOffset + i);
        if (::write(progress[1], "w", 1) != 1) throw 1;
      }
    });
    ::close(progress[1]);
    const int finishedWrites = 3 + round * 2;
    char byte = 0;
    ASSERT_EQ(::read(progress[0], &byte, 1), 1) << "the writer stopped";
    const auto firstFinished = std::chrono::steady_clock::now();
    for (int n = 1; n < finishedWrites; ++n) {
      ASSERT_EQ(::read(progress[0], &byte, 1), 1) << "the writer stopped";
    }
    // Kill at a random point of the write in progress.
    const auto oneWrite = (std::chrono::steady_clock::now() - firstFinished) / (finishedWrites - 1);
    std::this_thread::sleep_for(std::uniform_real_distribution<double>(0.0, 1.0)(random) * oneWrite);
    ASSERT_EQ(::kill(writer.Pid(), SIGKILL), 0);
    ASSERT_EQ(writer.Wait(), 128 + SIGKILL);
    ::close(progress[0]);

    const BaseAmounts bases = store.ReadBases();
    ExpectWrittenByTheLoop(bases, INT32_MAX - kOffset);
    EXPECT_GE(bases.divorceBase, from + finishedWrites - 1);
    EXPECT_EQ(test::IntegrityCheck(path), "ok");
    seen = bases.divorceBase;
  }
  // And the store still takes writes.
  store.WriteBases(50, 100);
  EXPECT_EQ(store.EnsureBases(),
            test::kCp936Divorce + "50" + test::kCp936YuanPersonality + "100" + test::kCp936Yuan);
}

TEST(StoreConcurrency, TwoStoresOnOnePathSeeEachOthersWrites) {
  test::TempFolder folder;
  const BaseAmountStore first(folder / "registry.sqlite3");
  const BaseAmountStore second(folder / "registry.sqlite3");
  EXPECT_EQ(first.EnsureBases(), test::kCp936FirstRun);
  EXPECT_EQ(second.ReadBases().divorceBase, 50);
  second.WriteBases(120, 300);
  BaseAmounts bases = first.ReadBases();
  EXPECT_EQ(bases.divorceBase, 120);
  EXPECT_EQ(bases.personalityBase, 300);
  first.WriteBases(130, 310);  // last write wins
  bases = second.ReadBases();
  EXPECT_EQ(bases.divorceBase, 130);
  EXPECT_EQ(bases.personalityBase, 310);
}

// The connection kept between operations must never outlive the file it has
// open: a store replaced or removed outside the program is seen at once.
TEST(StoreConcurrency, AStoreReplacedOutsideTheProgramIsReadAnew) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  const std::string other = folder / "other.sqlite3";
  BaseAmountStore(other).WriteBases(77, 177);
  test::CloseKeptConnection();
  const BaseAmountStore store(path);
  store.WriteBases(120, 300);
  EXPECT_EQ(store.ReadBases().divorceBase, 120);  // the connection is now kept

  ASSERT_EQ(::rename(other.c_str(), path.c_str()), 0);
  const BaseAmounts bases = store.ReadBases();
  EXPECT_EQ(bases.divorceBase, 77);
  EXPECT_EQ(bases.personalityBase, 177);
}

TEST(StoreConcurrency, AStoreRemovedOutsideTheProgramIsMadeAfreshAtTheNextStart) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  const BaseAmountStore store(path);
  store.WriteBases(120, 300);
  EXPECT_EQ(store.ReadBases().divorceBase, 120);

  for (const char* suffix : {"", "-wal", "-shm"}) ::unlink((path + suffix).c_str());
  EXPECT_EQ(store.EnsureBases(), test::kCp936FirstRun);
  EXPECT_TRUE(test::Exists(path));
  EXPECT_EQ(store.ReadBases().personalityBase, 100);
}

}  // namespace
}  // namespace zorvalin
