// ReadBasesIfStored: the base amounts read without creating or changing
// anything, over the store states a machine can be in.

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TableRows.h"

#include "settings/BaseAmountStore.h"
#include "settings/RegistryAccessor.h"
#include "tests/settings/StoreTestSupport.h"

namespace zorvalin {
namespace {

using test::ErrorOf;
using test::kKeyPath;

// The store sits one folder below the test's folder, so that a folder made
// by mistake shows too.
struct ReadOnlyCase : test::NamedRow {
  // Receives the path the store file should have, after the test has made the folder around it.
  // The row NoStoreFile is told apart by name and its function is not called, so for that row the
  // folder is absent too.
  std::function<void(const std::string& path)> setUp;
  std::string error;                    // "" when the read raises nothing
  // A row with an error leaves this empty as well, because a read that throws never gets to assign
  // its result.
  std::optional<BaseAmounts> expected;  // when it raises nothing
};

void Nothing(const std::string&) {}

// The parameters are captured by value because the returned function runs long after this call has
// ended. Stored(-5, 100) thus writes -5 and 100 when the test of its row calls it.
std::function<void(const std::string&)> Stored(std::int32_t divorceBase, std::int32_t personalityBase) {
  return [=](const std::string& path) { BaseAmountStore(path).WriteBases(divorceBase, personalityBase); };
}

// The file is a real store with a value named lihun, but under another key, so a read that looked
// up the name without its key would wrongly find 120.
void KeyElsewhere(const std::string& path) {
  RegistryAccessor registry(path);
  ASSERT_TRUE(registry.OpenKey("\\Software\\Other", true));
  registry.WriteInteger("lihun", 120);
}

void EmptyKey(const std::string& path) {
  RegistryAccessor registry(path);
  ASSERT_TRUE(registry.OpenKey(kKeyPath, true));
}

void OnlyLihun(const std::string& path) {
  RegistryAccessor registry(path);
  ASSERT_TRUE(registry.OpenKey(kKeyPath, true));
  registry.WriteInteger("lihun", 120);
}

// Both values are written first, so the kind of lihun is the one thing that can make the read
// fail. The text "120" would convert to a number, yet the row expects an error.
void LihunAsText(const std::string& path) {
  BaseAmountStore(path).WriteBases(120, 300);
  test::PutRawValue(path, kKeyPath, "lihun", "text", "120");
}

void EmptyFile(const std::string& path) { test::WriteFileBytes(path, ""); }
void NotAStore(const std::string& path) { test::WriteFileBytes(path, "not a database\n"); }

const ReadOnlyCase kCases[] = {
    {"NoStoreFile", Nothing, "", std::nullopt},
    {"EmptyFile", EmptyFile, "", std::nullopt},
    {"FileThatIsNoStore", NotAStore, "", std::nullopt},
    {"StoreWithoutTheKey", KeyElsewhere, "", std::nullopt},
    {"Stored120And300", Stored(120, 300), "", BaseAmounts{120, 300}},
    {"StoredOutsideDialogRanges", Stored(-5, 100), "", BaseAmounts{-5, 100}},
    {"KeyWithoutValues", EmptyKey, "Failed to get data for 'lihun'", std::nullopt},
    {"KeyWithoutRenge", OnlyLihun, "Failed to get data for 'renge'", std::nullopt},
    {"LihunStoredAsText", LihunAsText, "Invalid data type for 'lihun'", std::nullopt},
};

// What a read could have changed: the store's rows, or the bytes of a file
// that is not a store.
std::string StateOf(const std::string& path) {
  // The marker differs from the "bytes:" an empty file gives, so a read that creates an empty file
  // is noticed.
  if (!test::Exists(path)) return "<no file>";
  const std::string bytes = test::ReadFileBytes(path);
  // The SQLite header is 16 bytes: these 15 characters and a closing zero byte. A shorter file,
  // such as the 15 bytes of "not a database\n", is compared byte by byte.
  if (bytes.size() < 16 || bytes.compare(0, 15, "SQLite format 3") != 0) return "bytes:" + bytes;
  return test::DumpStore(path);
}

class ReadBasesIfStoredTest : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadBasesIfStoredTest, ReadsWithoutChangingAnything) {
  test::TempFolder folder;
  const std::string storeFolder = folder / "state";
  const std::string path = storeFolder + "/registry.sqlite3";
  if (GetParam().name != "NoStoreFile") {
    std::filesystem::create_directory(storeFolder);
    GetParam().setUp(path);
  }
  test::CloseKeptConnection();
  const std::string before = StateOf(path);

  std::optional<BaseAmounts> bases;
  // If the read throws, bases keeps its empty state, which the check of has_value below relies on.
  EXPECT_EQ(ErrorOf([&] { bases = BaseAmountStore(path).ReadBasesIfStored(); }), GetParam().error);
  test::CloseKeptConnection();

  // Must stop the test on a mismatch, since the block below dereferences expected whenever bases
  // holds a value.
  ASSERT_EQ(bases.has_value(), GetParam().expected.has_value());
  if (bases) {
    EXPECT_EQ(bases->divorceBase, GetParam().expected->divorceBase);
    EXPECT_EQ(bases->personalityBase, GetParam().expected->personalityBase);
  }
  EXPECT_EQ(StateOf(path), before);
  if (GetParam().name == "NoStoreFile") {
    EXPECT_FALSE(test::Exists(storeFolder)) << "a folder was made for the store";
  }
}

INSTANTIATE_TEST_SUITE_P(States, ReadBasesIfStoredTest, ::testing::ValuesIn(kCases), test::RowName());

TEST(ReadBasesIfStored, SeesWhatAnotherCopyWrites) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  // One object is kept through the whole test: it first reads with no file present, then must find
  // what a second object wrote. Remembering the first empty answer would fail here.
  const BaseAmountStore store(path);
  EXPECT_FALSE(store.ReadBasesIfStored().has_value());
  BaseAmountStore(path).WriteBases(300, 500);
  const std::optional<BaseAmounts> bases = store.ReadBasesIfStored();
  ASSERT_TRUE(bases.has_value());
  EXPECT_EQ(bases->divorceBase, 300);
  EXPECT_EQ(bases->personalityBase, 500);
}

}  // namespace
}  // namespace zorvalin
