// The registry primitives one by one: keys, names, kinds, and the error texts.

#include <climits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "settings/RegistryAccessor.h"
#include "tests/settings/StoreTestSupport.h"
#include "tests/support/TableRows.h"

namespace zorvalin {
namespace {

using test::ErrorOf;
using test::kKeyPath;

class RegistryPrimitives : public ::testing::Test {
 protected:
  // Must stay declared before path_, whose initializer uses it. Google Test builds a new fixture
  // for each test, so no test sees another's store.
  test::TempFolder folder_;
  const std::string path_ = folder_ / "registry.sqlite3";
};

TEST_F(RegistryPrimitives, OpenKeyWithoutCreateOnMissingFileMakesNothing) {
  // Both the folder and the file are absent, so making either one would show in the check for
  // "sub".
  const std::string path = folder_ / "sub/registry.sqlite3";
  RegistryAccessor registry(path);
  EXPECT_FALSE(registry.OpenKey(kKeyPath, false));
  EXPECT_FALSE(test::Exists(folder_ / "sub"));
  // The read after a failed open is checked as well, since it could create the file just as the
  // open could.
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("lihun"); }), "Failed to get data for 'lihun'");
  EXPECT_FALSE(test::Exists(folder_ / "sub"));
}

TEST_F(RegistryPrimitives, OpenKeyWithoutCreateOnMissingKeyCreatesNothing) {
  // Makes a store that holds only the first part of kKeyPath, so the opens below fail on a missing
  // key and not on a missing file.
  RegistryAccessor(path_).CreateKey("\\Software");
  {
    RegistryAccessor registry(path_);
    EXPECT_FALSE(registry.OpenKey(kKeyPath, false));
    // The second attempt would succeed if the first had created the key while returning false.
    EXPECT_FALSE(registry.OpenKey(kKeyPath, false));
  }
  EXPECT_FALSE(RegistryAccessor(path_).OpenKey("\\Software\\Microsoft", false));
  EXPECT_TRUE(RegistryAccessor(path_).OpenKey("\\Software", false));
}

TEST_F(RegistryPrimitives, OpenKeyWithCreateMakesTheKeyAndItsParents) {
  // Each line uses an accessor of its own, so the later opens can succeed only through what the
  // first one stored, not through a key it still holds open.
  EXPECT_TRUE(RegistryAccessor(path_).OpenKey(kKeyPath, true));
  EXPECT_TRUE(RegistryAccessor(path_).OpenKey("\\Software", false));
  EXPECT_TRUE(RegistryAccessor(path_).OpenKey("\\Software\\Microsoft", false));
  EXPECT_TRUE(RegistryAccessor(path_).OpenKey(kKeyPath, false));
}

TEST_F(RegistryPrimitives, CreateKeySucceedsWhenTheKeyExistsAndLeavesItClosed) {
  RegistryAccessor registry(path_);
  registry.CreateKey(kKeyPath);
  registry.CreateKey(kKeyPath);
  // The third call spells the path in capitals and must find the same key. A throw from any of the
  // three calls would fail the test.
  registry.CreateKey("\\SOFTWARE\\MICROSOFT\\JISHU");
  // The write fails although the key exists, because CreateKey, unlike OpenKey with true, does not
  // make it the open key.
  EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("x", 1); }), "Failed to set data for 'x'");
  EXPECT_TRUE(registry.OpenKey(kKeyPath, false));
}

TEST_F(RegistryPrimitives, KeyPathsAndValueNamesIgnoreCase) {
  {
    RegistryAccessor registry(path_);
    ASSERT_TRUE(registry.OpenKey(kKeyPath, true));
    registry.WriteInteger("lihun", 5);
  }
  RegistryAccessor registry(path_);
  ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\microsoft\\JiShu", false));
  EXPECT_EQ(registry.ReadInteger("LIHUN"), 5);
  registry.WriteInteger("LiHuN", 6);  // replaces, does not add
  EXPECT_EQ(registry.ReadInteger("lihun"), 6);
  // Reading back 6 does not prove a replacement, as a second row could have answered. The count of
  // 1 does.
  EXPECT_EQ(test::RawValueCount(path_, kKeyPath), 1);
}

TEST_F(RegistryPrimitives, WithNoOpenKeyReadAndWriteFail) {
  RegistryAccessor registry(path_);
  EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("x", 1); }), "Failed to set data for 'x'");
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("x"); }), "Failed to get data for 'x'");
  EXPECT_FALSE(test::Exists(path_));  // nothing needed the file

  ASSERT_TRUE(registry.OpenKey(kKeyPath, true));
  registry.WriteInteger("x", 1);
  // The value x is stored by now, so the failure of the next read can come only from the closed
  // key. The two later cases rely on the same stored value.
  registry.CloseKey();
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("x"); }), "Failed to get data for 'x'");

  // A failed open leaves no key open, not the one opened before.
  ASSERT_TRUE(registry.OpenKey(kKeyPath, false));
  EXPECT_FALSE(registry.OpenKey("\\Nowhere", false));
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("x"); }), "Failed to get data for 'x'");

  ASSERT_TRUE(registry.OpenKey(kKeyPath, false));
  registry.RootKey(RegistryRoot::LocalMachine);  // choosing the root closes the key
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("x"); }), "Failed to get data for 'x'");
}

TEST_F(RegistryPrimitives, MissingValue) {
  RegistryAccessor registry(path_);
  ASSERT_TRUE(registry.OpenKey(kKeyPath, true));
  registry.WriteInteger("lihun", 1);
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("renge"); }), "Failed to get data for 'renge'");
  // An empty name is looked up like any other missing one, and the message shows it as a pair of
  // empty quotes.
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger(""); }), "Failed to get data for ''");
}

TEST_F(RegistryPrimitives, IntegersRoundTripAsFourLittleEndianBytes) {
  RegistryAccessor registry(path_);
  ASSERT_TRUE(registry.OpenKey(kKeyPath, true));
  // 0x01020304 has to stay last, because the check of the raw bytes after the loop looks at the
  // value written last. Its lowest byte, 04, comes first in the store.
  for (const std::int32_t value : {0, 1, -1, 50, -5, INT32_MIN, INT32_MAX, 0x01020304}) {
    registry.WriteInteger("v", value);
    EXPECT_EQ(registry.ReadInteger("v"), value);
  }
  EXPECT_EQ(test::RawValueData(path_, kKeyPath, "v"), std::string("\x04\x03\x02\x01", 4));
}

// Each row plants one raw value, described by its kind, its data and the SQLite type of that data.
// As the rows expect, a wrong kind or SQLite type gives "Invalid data type", while an integer blob
// of a length other than four gives "Failed to get data".
struct StoredValueCase : test::NamedRow {
  std::string kind;
  std::string data;
  std::string error;  // for the name "V"; "" when the read gives 0x01020304
  // The default lets the rows leave the type out unless they need data that is not a blob.
  test::RawData type = test::RawData::Blob;
};

const StoredValueCase kStoredValues[] = {
    {"IntegerOfFourBytes", "integer", std::string("\x04\x03\x02\x01", 4), ""},
    {"IntegerOfFiveBytes", "integer", std::string("\x04\x03\x02\x01\x00", 5), "Failed to get data for 'V'"},
    {"IntegerOfEightBytes", "integer", std::string(8, '\0'), "Failed to get data for 'V'"},
    {"IntegerOfThreeBytes", "integer", std::string("\x04\x03\x02", 3), "Failed to get data for 'V'"},
    {"IntegerOfNoBytes", "integer", "", "Failed to get data for 'V'"},
    {"TextOfFourBytes", "text", std::string("\x04\x03\x02\x01", 4), "Invalid data type for 'V'"},
    {"TextOfDigits", "text", "16909060", "Invalid data type for 'V'"},
    {"EmptyText", "text", "", "Invalid data type for 'V'"},
    {"BinaryOfFourBytes", "binary", std::string("\x04\x03\x02\x01", 4), "Invalid data type for 'V'"},
    {"BinaryOfSixteenBytes", "binary", std::string(16, '\x7f'), "Invalid data type for 'V'"},
    // The integer kind with data in another SQLite type, as an outside
    // program could store it: never decoded as if it were the 4 bytes.
    {"IntegerKindWithFourCharacterText", "integer", "abcd", "Invalid data type for 'V'", test::RawData::Text},
    {"IntegerKindWithSqlInteger", "integer", "1234", "Invalid data type for 'V'", test::RawData::Integer},
    {"IntegerKindWithSqlReal", "integer", "16909060.0", "Invalid data type for 'V'", test::RawData::Real},
};

class StoredValueTest : public ::testing::TestWithParam<StoredValueCase> {};

TEST_P(StoredValueTest, ReadIntegerTellsKindAndLengthApart) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  // Makes the store and the key along with the value, since the open below does not create and
  // must still succeed.
  test::PutRawValue(path, kKeyPath, "v", GetParam().kind, GetParam().data, GetParam().type);
  RegistryAccessor registry(path);
  ASSERT_TRUE(registry.OpenKey(kKeyPath, false));
  // Starts at a number no row expects, so a read that neither throws nor returns the stored value
  // is caught.
  std::int32_t value = 0;
  // Stored as "v", read as "V": the message names the value as the caller spelled it.
  EXPECT_EQ(ErrorOf([&] { value = registry.ReadInteger("V"); }), GetParam().error);
  if (GetParam().error.empty()) {
    EXPECT_EQ(value, 0x01020304);
  }
  // The value is still there, unchanged, and can be replaced by an integer.
  EXPECT_EQ(test::RawValueData(path, kKeyPath, "v"), GetParam().data);
  // The write must replace the kind and the SQLite type along with the data. Otherwise the read
  // after it would still fail for the rows that began as text or binary.
  registry.WriteInteger("v", 7);
  EXPECT_EQ(registry.ReadInteger("v"), 7);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoredValueTest, ::testing::ValuesIn(kStoredValues), test::RowName());

TEST_F(RegistryPrimitives, NamesNeverBecomeSql) {
  // The quote would end a string literal if the path were pasted into a statement, and the rest
  // would run as SQL. The value name below tries the same and adds a condition that is true for
  // every row.
  const std::string key = "\\Software\\x'); DROP TABLE reg_keys; --";
  const std::string name = "a' OR '1'='1\"; DROP TABLE reg_values; --";
  {
    RegistryAccessor registry(path_);
    ASSERT_TRUE(registry.OpenKey(key, true));
    registry.WriteInteger(name, 11);
    // A second value makes a lookup that matches every row visible, because the two reads below
    // expect different numbers, 11 and 12.
    registry.WriteInteger("b", 12);
  }
  RegistryAccessor registry(path_);
  ASSERT_TRUE(registry.OpenKey(key, false));
  EXPECT_EQ(registry.ReadInteger(name), 11);
  EXPECT_EQ(registry.ReadInteger("b"), 12);
  // No value is named just "a", so this read would succeed only if the name had been cut at its
  // quote.
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("a"); }), "Failed to get data for 'a'");
  EXPECT_EQ(test::IntegrityCheck(path_), "ok");
}

TEST_F(RegistryPrimitives, ValuesBelongToTheirKey) {
  RegistryAccessor registry(path_);
  ASSERT_TRUE(registry.OpenKey("\\A\\jishu", true));
  registry.WriteInteger("lihun", 1);
  // The last part of the path is the same as before and only the parent differs, so a key must be
  // told apart by its whole path.
  ASSERT_TRUE(registry.OpenKey("\\B\\jishu", true));
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("lihun"); }), "Failed to get data for 'lihun'");
  // A subkey is not a value.
  ASSERT_TRUE(registry.OpenKey("\\B\\jishu\\lihun", true));
  // Goes back to the parent, where the name lihun now exists as a subkey, and the read must still
  // report a missing value.
  ASSERT_TRUE(registry.OpenKey("\\B\\jishu", false));
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("lihun"); }), "Failed to get data for 'lihun'");
}

TEST_F(RegistryPrimitives, RelativePathsStartAtTheOpenKey) {
  RegistryAccessor registry(path_);
  ASSERT_TRUE(registry.OpenKey("\\Software", true));
  // Has no leading backslash, so it is resolved from \Software, the key opened just before, and
  // becomes the open key itself.
  ASSERT_TRUE(registry.OpenKey("Microsoft\\jishu", true));
  registry.WriteInteger("lihun", 3);
  // Needed before the next open, which would otherwise start at the key that is still open. That
  // open also shows that a backslash at the end of a path is accepted.
  registry.CloseKey();
  // With no key open, a relative path starts at the root.
  ASSERT_TRUE(registry.OpenKey("Software\\Microsoft\\jishu\\", false));
  EXPECT_EQ(registry.ReadInteger("lihun"), 3);
}

TEST_F(RegistryPrimitives, EmptyNamesInsideAPathAreRefused) {
  RegistryAccessor registry(path_);
  // The doubled backslash leaves an empty name between Software and jishu. OpenKey reports this by
  // returning false even when asked to create, while CreateKey throws.
  EXPECT_FALSE(registry.OpenKey("\\Software\\\\jishu", true));
  EXPECT_EQ(ErrorOf([&] { registry.CreateKey("\\Software\\\\jishu"); }),
            "Failed to create key \\Software\\\\jishu");
  // The valid first part of the refused path must not have been created by either call.
  EXPECT_FALSE(RegistryAccessor(path_).OpenKey("\\Software", false));
}

TEST_F(RegistryPrimitives, AnotherAccessorsWriteIsSeenAtTheNextRead) {
  RegistryAccessor reader(path_);
  ASSERT_TRUE(reader.OpenKey(kKeyPath, true));
  RegistryAccessor writer(path_);
  // Opens without creating, so it depends on the key the reader has just made. Both accessors then
  // stay open on one store.
  ASSERT_TRUE(writer.OpenKey(kKeyPath, false));
  writer.WriteInteger("lihun", 1);
  EXPECT_EQ(reader.ReadInteger("lihun"), 1);
  writer.WriteInteger("lihun", 2);
  // The reader has already read 1 through this same open key, so a value kept from that read would
  // show here.
  EXPECT_EQ(reader.ReadInteger("lihun"), 2);
}

TEST_F(RegistryPrimitives, AWriteTransactionWithoutCommitKeepsNothing) {
  {
    RegistryAccessor registry(path_);
    // Declared after the accessor it works on, so it is destroyed first. The block ends without
    // Commit, and that end is what drops the key and the value.
    RegistryTransaction transaction(registry, RegistryTransaction::Kind::Write);
    ASSERT_TRUE(registry.OpenKey(kKeyPath, true));
    registry.WriteInteger("lihun", 1);
    EXPECT_EQ(registry.ReadInteger("lihun"), 1);  // seen inside, by the transaction itself
  }
  RegistryAccessor registry(path_);
  EXPECT_FALSE(registry.OpenKey(kKeyPath, false));
  // Shows that the open failed because the key is gone, not because the store became unreadable.
  EXPECT_TRUE(registry.KeyWasMissing());
  EXPECT_FALSE(registry.OpenKey("\\Software", false)) << "its parents were kept";
}

TEST_F(RegistryPrimitives, AReadTransactionRefusesWrites) {
  RegistryAccessor(path_).CreateKey(kKeyPath);
  RegistryAccessor registry(path_);
  RegistryTransaction transaction(registry, RegistryTransaction::Kind::Read);
  // Opening an existing key is allowed in a read transaction, so the failure below comes from the
  // write and not from a closed key.
  ASSERT_TRUE(registry.OpenKey(kKeyPath, false));
  EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("lihun", 1); }), "Failed to set data for 'lihun'");
  // Looks at the store directly, so a write that was reported as failed but stored anyway would be
  // found.
  EXPECT_EQ(test::RawValueCount(path_, kKeyPath), 0);
}

TEST_F(RegistryPrimitives, AfterAFailedPrimitiveTheTransactionKeepsNothing) {
  // Committed before the transaction begins, so \Software survives the rollback. The last line of
  // the test depends on this.
  RegistryAccessor(path_).CreateKey("\\Software");
  RegistryAccessor registry(path_);
  RegistryTransaction transaction(registry, RegistryTransaction::Kind::Write);
  ASSERT_TRUE(registry.OpenKey(kKeyPath, true));
  registry.WriteInteger("lihun", 1);
  // A failed read is enough to end the transaction's work, even though it changed nothing itself.
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("renge"); }), "Failed to get data for 'renge'");
  // Everything was rolled back and the key made by it closed; what follows fails.
  EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("renge", 2); }), "Failed to set data for 'renge'");
  // This key exists in the store, so the refusal comes from the failed transaction. KeyWasMissing
  // must therefore answer false, or a caller would take the key for absent.
  EXPECT_FALSE(registry.OpenKey("\\Software", false));
  EXPECT_FALSE(registry.KeyWasMissing());
  // lihun's change is what could not be kept.
  EXPECT_EQ(ErrorOf([&] { transaction.Commit(); }), "Failed to set data for 'lihun'");
  // Opened through new accessors, the store shows neither the key made in the transaction nor its
  // value, but still has the key from before.
  EXPECT_FALSE(RegistryAccessor(path_).OpenKey(kKeyPath, false));
  EXPECT_TRUE(RegistryAccessor(path_).OpenKey("\\Software", false));
}

TEST_F(RegistryPrimitives, KeyWasMissingTellsAMissingKeyFromAnUnreadableStore) {
  RegistryAccessor registry(path_);
  // The same accessor is used again below after the file has appeared and become a store, so its
  // answer must follow the file's present state.
  EXPECT_FALSE(registry.OpenKey(kKeyPath, false));
  EXPECT_TRUE(registry.KeyWasMissing()) << "no file yet";
  test::WriteFileBytes(path_, "");
  {
    RegistryAccessor empty(path_);
    EXPECT_FALSE(empty.OpenKey(kKeyPath, false));
    EXPECT_TRUE(empty.KeyWasMissing()) << "an empty file";
  }
  // Turns the empty file into a store with one key, which moves the test from "no content" to
  // "content without this key".
  RegistryAccessor(path_).CreateKey("\\Software");
  EXPECT_FALSE(registry.OpenKey(kKeyPath, false));
  EXPECT_TRUE(registry.KeyWasMissing()) << "a store without the key";
  // A successful open comes first, so the malformed path after it is tried from a state in which a
  // key is open.
  ASSERT_TRUE(registry.OpenKey(kKeyPath, true));
  EXPECT_FALSE(registry.OpenKey("\\Software\\\\x", false));
  EXPECT_FALSE(registry.KeyWasMissing()) << "a path that cannot name a key";
}

TEST_F(RegistryPrimitives, KeyWasMissingIsFalseForAFileThatIsNotAStore) {
  // The content is not empty and does not begin with the SQLite header, unlike the empty file
  // above, which counts as a store without the key.
  test::WriteFileBytes(path_, std::string(4096, 'x'));
  RegistryAccessor registry(path_);
  EXPECT_FALSE(registry.OpenKey(kKeyPath, false));
  // OpenKey returns false in both situations, so this answer is the caller's way to tell an
  // unreadable file from a key that was never written.
  EXPECT_FALSE(registry.KeyWasMissing());
}

}  // namespace
}  // namespace zorvalin
