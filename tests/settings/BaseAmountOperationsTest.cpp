// ReadBases, EnsureBases and WriteBases over the store states a machine can be
// in, and the summary texts.

#include <climits>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "settings/BaseAmountStore.h"
#include "settings/RegistryAccessor.h"
#include "tests/settings/StoreTestSupport.h"
#include "tests/support/TableRows.h"
#include "tests/support/TextTesting.h"

namespace zorvalin {
namespace {

using test::ErrorOf;
using test::kCp936Divorce;
using test::kCp936FirstRun;
using test::kCp936Yuan;
using test::kCp936YuanPersonality;
using test::kKeyPath;

// Joins the test constants itself instead of calling BaseSummaryText, so the expected caption does
// not come from the code under test.
std::string Summary(const std::string& divorce, const std::string& personality) {
  return kCp936Divorce + divorce + kCp936YuanPersonality + personality + kCp936Yuan;
}

// Puts the low byte first: 120 gives 78 00 00 00 and 300 gives 2c 01 00 00. The braces build the
// string from a list of characters, so zero bytes stay in it.
std::string Int32Bytes(std::uint32_t bits) {
  return std::string{static_cast<char>(bits & 0xff), static_cast<char>((bits >> 8) & 0xff),
                     static_cast<char>((bits >> 16) & 0xff), static_cast<char>(bits >> 24)};
}

// What an operation gives: an error text, or else the pair / the caption.
struct ReadOutcome {
  // Empty means the read must succeed. With an error text the bases stay at their defaults and
  // ExpectRead does not compare them.
  std::string error{};
  BaseAmounts bases{};
};

struct EnsureOutcome {
  std::string error{};
  // Stays empty in rows that expect an error, because the caption is not assigned when EnsureBases
  // throws.
  std::string caption{};
  bool writes = false;  // true only on the first run
};

struct StoreStateCase : test::NamedRow {
  // Receives a path in a new folder where no store file exists yet, and runs again for every test
  // of the row.
  std::function<void(const std::string& path)> setUp;
  ReadOutcome read;
  EnsureOutcome ensure;
  ReadOutcome readAfterEnsure;
};

// Leaves the path without a file, which is how the table expresses a clean machine.
void Nothing(const std::string&) {}

// The returned function is kept in kStoreStates and runs long after this call has ended, so it
// must capture both numbers by value.
std::function<void(const std::string&)> Stored(std::int32_t divorceBase, std::int32_t personalityBase) {
  return [=](const std::string& path) { BaseAmountStore(path).WriteBases(divorceBase, personalityBase); };
}

// Writes a sound pair first and then puts one raw value, so the other value stays readable and the
// expected error can only come from the named one.
std::function<void(const std::string&)> WithRaw(std::string name, std::string kind, std::string data) {
  return [=](const std::string& path) {
    BaseAmountStore(path).WriteBases(120, 300);
    test::PutRawValue(path, kKeyPath, name, kind, data);
  };
}

// With lihun present and renge missing, the expected error names renge. A failed ASSERT here
// leaves only this function; the test that called it runs on.
void OnlyLihun(const std::string& path) {
  RegistryAccessor registry(path);
  ASSERT_TRUE(registry.OpenKey(kKeyPath, true));
  registry.WriteInteger("lihun", 120);
}

// A key without values, as a read made it in earlier versions: every read
// fails until the amounts are stored again.
void EmptyKey(const std::string& path) { RegistryAccessor(path).CreateKey(kKeyPath); }

// The failing read is itself the set-up: if it made a key or a file, the EnsureBases that follows
// would no longer report a first run.
void ReadBasesOnCleanMachine(const std::string& path) {
  EXPECT_EQ(ErrorOf([&] { BaseAmountStore(path).ReadBases(); }), "Failed to get data for 'lihun'");
}

// Both the key path and the value names differ in case from those looked up, so this row passes
// only if both lookups ignore case.
void NamesInOtherCase(const std::string& path) {
  RegistryAccessor registry(path);
  ASSERT_TRUE(registry.OpenKey("\\SOFTWARE\\microsoft\\JISHU", true));
  registry.WriteInteger("LIHUN", 70);
  registry.WriteInteger("Renge", 170);
}

// The store file exists and holds 120 and 300, but under a different key. The row expects 50 and
// 100, so a first run depends on the key and not on the file.
void KeyElsewhere(const std::string& path) {
  RegistryAccessor registry(path);
  ASSERT_TRUE(registry.OpenKey("\\Software\\jishu", true));
  registry.WriteInteger("lihun", 120);
  registry.WriteInteger("renge", 300);
}

// The table expects this text for a missing value and also for an integer of the wrong size; a
// value of another kind gives the "Invalid data type" text. These strings must stay defined above
// kStoreStates, which copies them during start-up in order of definition.
const std::string kNoLihun = "Failed to get data for 'lihun'";
const std::string kNoRenge = "Failed to get data for 'renge'";
const std::string kLihunType = "Invalid data type for 'lihun'";
const std::string kRengeType = "Invalid data type for 'renge'";

// Columns are name, set-up, first read, EnsureBases, and the read after it. Only a missing key
// counts as a first run. A key with a missing or unusable value makes EnsureBases fail with the
// same error as a read, and nothing is filled in: two bytes 2c 01 spell 300, yet that row still
// fails.
const StoreStateCase kStoreStates[] = {
    {"CleanMachine", Nothing, {kNoLihun}, {"", kCp936FirstRun, true}, {"", {50, 100}}},
    {"KeyWith120And300",
     Stored(120, 300),
     {"", {120, 300}},
     {"",
      "\xC0\xEB\xBB\xE9"
      "120"
      "\xD4\xAA \xC8\xCB\xB8\xF1\xC8\xA8"
      "300"
      "\xD4\xAA"},
     {"", {120, 300}}},
    {"OutsideDialogRanges", Stored(-5, 100), {"", {-5, 100}}, {"", Summary("-5", "100")}, {"", {-5, 100}}},
    {"Int32Extremes",
     Stored(INT32_MIN, INT32_MAX),
     {"", {INT32_MIN, INT32_MAX}},
     {"", Summary("-2147483648", "2147483647")},
     {"", {INT32_MIN, INT32_MAX}}},
    {"LihunStoredAsText", WithRaw("lihun", "text", "120"), {kLihunType}, {kLihunType}, {kLihunType}},
    {"LihunStoredAsFourByteBinary",
     WithRaw("lihun", "binary", Int32Bytes(120)),
     {kLihunType},
     {kLihunType},
     {kLihunType}},
    {"RengeStoredAsText", WithRaw("renge", "text", "300"), {kRengeType}, {kRengeType}, {kRengeType}},
    {"LihunIntegerOfEightBytes",
     WithRaw("lihun", "integer", Int32Bytes(120) + Int32Bytes(0)),
     {kNoLihun},
     {kNoLihun},
     {kNoLihun}},
    {"RengeIntegerOfTwoBytes",
     WithRaw("renge", "integer", std::string("\x2c\x01", 2)),
     {kNoRenge},
     {kNoRenge},
     {kNoRenge}},
    {"KeyWithoutRenge", OnlyLihun, {kNoRenge}, {kNoRenge}, {kNoRenge}},
    {"EmptyKey", EmptyKey, {kNoLihun}, {kNoLihun}, {kNoLihun}},
    // A read makes nothing, so the next start is a first start.
    {"AfterAReadOnACleanMachine",
     ReadBasesOnCleanMachine,
     {kNoLihun},
     {"", kCp936FirstRun, true},
     {"", {50, 100}}},
    {"NamesStoredInOtherCase",
     NamesInOtherCase,
     {"", {70, 170}},
     {"", Summary("70", "170")},
     {"", {70, 170}}},
    {"KeyUnderAnotherParent", KeyElsewhere, {kNoLihun}, {"", kCp936FirstRun, true}, {"", {50, 100}}},
};

class StoreStateTest : public ::testing::TestWithParam<StoreStateCase> {
 protected:
  // A fresh store in the case's state, in a folder of its own.
  std::string FreshStore(const test::TempFolder& folder) {
    const std::string path = folder / "registry.sqlite3";
    GetParam().setUp(path);
    return path;
  }

  static void ExpectRead(const std::string& path, const ReadOutcome& expected, const char* when) {
    // The tests call this function more than once with the same row, so the trace tells which of
    // the reads failed.
    SCOPED_TRACE(when);
    BaseAmounts bases{};
    EXPECT_EQ(ErrorOf([&] { bases = BaseAmountStore(path).ReadBases(); }), expected.error);
    if (expected.error.empty()) {
      EXPECT_EQ(bases.divorceBase, expected.bases.divorceBase);
      EXPECT_EQ(bases.personalityBase, expected.bases.personalityBase);
    }
  }
};

TEST_P(StoreStateTest, ReadBases) {
  test::TempFolder folder;
  const std::string path = FreshStore(folder);
  ExpectRead(path, GetParam().read, "first ReadBases");
  // Nothing is repaired by a read: a second one gives the same.
  ExpectRead(path, GetParam().read, "second ReadBases");
}

TEST_P(StoreStateTest, EnsureBasesThenReadBases) {
  test::TempFolder folder;
  const std::string path = FreshStore(folder);
  const EnsureOutcome& expected = GetParam().ensure;
  // An absent file is recorded as an empty string, because there is nothing to dump before a first
  // run.
  const std::string before = test::Exists(path) ? test::DumpStore(path) : "";

  Text caption;
  EXPECT_EQ(ErrorOf([&] { caption = BaseAmountStore(path).EnsureBases(); }), expected.error);
  EXPECT_EQ(caption, expected.caption);
  // Every row without writes has a store file from its set-up, so there is a dump to compare. The
  // check comes before the next read, so that a change can be put down to EnsureBases.
  if (!expected.writes) {
    EXPECT_EQ(test::DumpStore(path), before) << "EnsureBases changed the store";
  }
  ExpectRead(path, GetParam().readAfterEnsure, "ReadBases after EnsureBases");
}

// A read leaves the store as it finds it: no file, no folder, no key.
TEST_P(StoreStateTest, ReadBasesChangesNothing) {
  test::TempFolder folder;
  const std::string path = FreshStore(folder);
  const bool existed = test::Exists(path);
  const std::string before = existed ? test::DumpStore(path) : "";
  (void)ErrorOf([&] { BaseAmountStore(path).ReadBases(); });
  // Covers failing reads as well as successful ones; the outcome itself is ignored here because
  // the ReadBases test checks it. The assertion is fatal so that a vanished file is not dumped.
  ASSERT_EQ(test::Exists(path), existed);
  if (existed) {
    EXPECT_EQ(test::DumpStore(path), before);
  }
}

INSTANTIATE_TEST_SUITE_P(States, StoreStateTest, ::testing::ValuesIn(kStoreStates), test::RowName());

TEST(BaseAmountStore, WriteBasesThenReadBasesOnCleanMachine) {
  test::TempFolder folder;
  const BaseAmountStore store(folder / "registry.sqlite3");
  // No EnsureBases has run, so WriteBases must make the store and key on its own. The numbers
  // differ from the defaults 50 and 100, which therefore cannot pass for them.
  store.WriteBases(300, 500);
  const BaseAmounts bases = store.ReadBases();
  EXPECT_EQ(bases.divorceBase, 300);
  EXPECT_EQ(bases.personalityBase, 500);
  EXPECT_EQ(store.EnsureBases(), Summary("300", "500"));
}

TEST(BaseAmountStore, WriteBasesReplacesValuesOfAnotherKind) {
  test::TempFolder folder;
  const std::string path = folder / "registry.sqlite3";
  test::PutRawValue(path, kKeyPath, "lihun", "text", "120");
  BaseAmountStore(path).WriteBases(60, 110);
  const BaseAmounts bases = BaseAmountStore(path).ReadBases();
  EXPECT_EQ(bases.divorceBase, 60);
  EXPECT_EQ(bases.personalityBase, 110);
  // The text value must be replaced, not joined by an integer of the same name: lihun and renge
  // make 2, while a leftover would make 3.
  EXPECT_EQ(test::RawValueCount(path, kKeyPath), 2);
}

TEST(BaseAmountStore, KeepsItsPath) {
  EXPECT_EQ(BaseAmountStore("/some/where/registry.sqlite3").StoreInUse(), "/some/where/registry.sqlite3");
  EXPECT_FALSE(DefaultStorePath().empty());
}

struct SummaryCase : test::NamedRow {
  std::string divorceText;
  std::string personalityText;
  std::string expected;
};

// The literals are split around the numbers because a hex escape takes in every hex digit after
// it: \xE9 followed directly by 50 would be read as one escape.
const SummaryCase kSummaries[] = {
    {"Defaults", "50", "100",
     "\xC0\xEB\xBB\xE9"
     "50"
     "\xD4\xAA \xC8\xCB\xB8\xF1\xC8\xA8"
     "100"
     "\xD4\xAA"},
    {"LeadingZeroAndLeadingSpaceKept", "050", " 60",
     "\xC0\xEB\xBB\xE9"
     "050"
     "\xD4\xAA \xC8\xCB\xB8\xF1\xC8\xA8"
     " 60"
     "\xD4\xAA"},
    {"EmptyTexts", "", "",
     "\xC0\xEB\xBB\xE9"
     "\xD4\xAA \xC8\xCB\xB8\xF1\xC8\xA8"
     "\xD4\xAA"},
    {"TrailingSpacesAndSign", "+7 ", "8  ",
     "\xC0\xEB\xBB\xE9"
     "+7 "
     "\xD4\xAA \xC8\xCB\xB8\xF1\xC8\xA8"
     "8  "
     "\xD4\xAA"},
    {"ChineseTextPassedThrough", "\xCE\xE5\xCA\xAE", "x",
     "\xC0\xEB\xBB\xE9"
     "\xCE\xE5\xCA\xAE"
     "\xD4\xAA \xC8\xCB\xB8\xF1\xC8\xA8"
     "x"
     "\xD4\xAA"},
};

class SummaryTextTest : public ::testing::TestWithParam<SummaryCase> {};

// The arguments are texts, not numbers, so nothing may be parsed or trimmed: "050" keeps its zero
// and "8  " both its spaces.
TEST_P(SummaryTextTest, JoinsItsArgumentsUnchanged) {
  EXPECT_EQ(BaseSummaryText(Text(GetParam().divorceText), Text(GetParam().personalityText)),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, SummaryTextTest, ::testing::ValuesIn(kSummaries), test::RowName());

TEST(FirstRunText, IsTheFixedCaption) {
  // Not a summary: 人格侵权, not 人格权.
  EXPECT_EQ(FirstRunText(), kCp936FirstRun);
  // Uses the same amounts as the first-run caption, so the two texts can differ only in their
  // wording.
  EXPECT_NE(FirstRunText(), BaseSummaryText(Text("50"), Text("100")));
}

}  // namespace
}  // namespace zorvalin
