// The store on Windows: the registry primitives and the base amounts on the
// registry itself, run against the registry of the Wine prefix (or Windows)
// the tests run in. Values are written as the older 32-bit program wrote
// them, in the machine's 32-bit view or in a user's virtual store, and read
// back through the program's stores.
//
// What Wine cannot show: Wine enforces no access rights on the registry, so
// a user refused the machine's key (whose writes then go to the virtual
// store) cannot be made here; the Debian build's layered-store tests cover
// that rule, which the two backings share above the primitives.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "settings/BaseAmountStore.h"
#include "settings/RegistryAccessor.h"
#include "settings/StoreLocations.h"
#include "settings/StoreTrouble.h"
#include "text/Cp936.h"

namespace zorvalin {
namespace {

constexpr const wchar_t* kMachineKey = L"SOFTWARE\\Microsoft\\jishu";  // in the 32-bit view
constexpr const wchar_t* kMachineKeyOnDisk = L"SOFTWARE\\WOW6432Node\\Microsoft\\jishu";
constexpr const wchar_t* kVirtualKey =
    L"Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\WOW6432Node\\Microsoft\\jishu";
constexpr const wchar_t* kTestRoot = L"Software\\ZorvalinTests";
const std::string kTestStore = "HKEY_CURRENT_USER\\Software\\ZorvalinTests";

void DeleteTree(HKEY hive, const wchar_t* key, REGSAM view) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(hive, key, 0, KEY_ALL_ACCESS | view, &opened) != ERROR_SUCCESS) return;
  ::RegDeleteTreeW(opened, nullptr);
  ::RegCloseKey(opened);
  ::RegDeleteKeyExW(hive, key, view, 0);
}

// Writes a value as another program would, straight into the registry.
void WriteValue(HKEY hive, const wchar_t* key, REGSAM view, const wchar_t* name, DWORD type, const void* data,
                DWORD size) {
  HKEY opened = nullptr;
  ASSERT_EQ(::RegCreateKeyExW(hive, key, 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr, &opened, nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(::RegSetValueExW(opened, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
  ::RegCloseKey(opened);
}

void WriteDword(HKEY hive, const wchar_t* key, REGSAM view, const wchar_t* name, DWORD value) {
  WriteValue(hive, key, view, name, REG_DWORD, &value, sizeof value);
}

std::optional<DWORD> ReadDword(HKEY hive, const wchar_t* key, REGSAM view, const wchar_t* name) {
  DWORD value = 0;
  DWORD size = sizeof value;
  if (::RegGetValueW(hive, key, name,
                     RRF_RT_REG_DWORD | (view == KEY_WOW64_32KEY ? RRF_SUBKEY_WOW6432KEY : 0), nullptr,
                     &value, &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

bool KeyExists(HKEY hive, const wchar_t* key, REGSAM view) {
  HKEY opened = nullptr;
  if (::RegOpenKeyExW(hive, key, 0, KEY_READ | view, &opened) != ERROR_SUCCESS) return false;
  ::RegCloseKey(opened);
  return true;
}

// Every test starts with neither the machine's key, the virtual store's nor
// the tests' own.
class WindowsRegistryStore : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
  static void Clean() {
    DeleteTree(HKEY_LOCAL_MACHINE, kMachineKey, KEY_WOW64_32KEY);
    DeleteTree(HKEY_CURRENT_USER, kVirtualKey, KEY_WOW64_64KEY);
    DeleteTree(HKEY_CURRENT_USER, kTestRoot, KEY_WOW64_64KEY);
  }
  static std::string ErrorOf(const std::function<void()>& step) {
    try {
      step();
    } catch (const RegistryError& error) {
      return error.what();
    }
    return "no error";
  }
};

TEST_F(WindowsRegistryStore, PrimitivesGiveTheOlderProgramsResultsAndTexts) {
  RegistryAccessor registry(kTestStore);
  registry.RootKey(RegistryRoot::LocalMachine);
  EXPECT_FALSE(registry.OpenKey("\\Software\\Microsoft\\jishu", false));
  EXPECT_TRUE(registry.KeyWasMissing());
  EXPECT_FALSE(registry.RightsWereRefused());
  ASSERT_TRUE(registry.OpenKey("\\Software\\Microsoft\\jishu", true));
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("lihun"); }), "Failed to get data for 'lihun'");
  registry.WriteInteger("lihun", 120);
  registry.WriteInteger("RENGE", -7);  // names compare case-insensitively
  EXPECT_EQ(registry.ReadInteger("LIHUN"), 120);
  EXPECT_EQ(registry.ReadInteger("renge"), -7);
  registry.CloseKey();
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("lihun"); }), "Failed to get data for 'lihun'");
  EXPECT_EQ(ErrorOf([&] { registry.WriteInteger("lihun", 1); }), "Failed to set data for 'lihun'");
  // The values lie where the key path says, below the store's stand-in for \Software.
  EXPECT_EQ(
      ReadDword(HKEY_CURRENT_USER, L"Software\\ZorvalinTests\\Microsoft\\jishu", KEY_WOW64_64KEY, L"lihun"),
      120u);
}

TEST_F(WindowsRegistryStore, AValueOfAnotherKindIsNoInteger) {
  const std::wstring key = std::wstring(kTestRoot) + L"\\Microsoft\\jishu";
  const wchar_t text[] = L"50";
  WriteValue(HKEY_CURRENT_USER, key.c_str(), KEY_WOW64_64KEY, L"lihun", REG_SZ, text, sizeof text);
  const std::uint64_t wide = 50;
  WriteValue(HKEY_CURRENT_USER, key.c_str(), KEY_WOW64_64KEY, L"renge", REG_QWORD, &wide, sizeof wide);
  RegistryAccessor registry(kTestStore);
  ASSERT_TRUE(registry.OpenKey("\\Software\\Microsoft\\jishu", false));
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("lihun"); }), "Invalid data type for 'lihun'");
  EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("renge"); }), "Invalid data type for 'renge'");
}

TEST_F(WindowsRegistryStore, AReaderMakesNothing) {
  RegistryAccessor reader(kTestStore, StoreOptions{.access = StoreAccess::Read});
  EXPECT_FALSE(reader.OpenKey("\\Software\\Microsoft\\jishu", true));
  EXPECT_EQ(ErrorOf([&] { reader.CreateKey("\\Software\\Microsoft\\jishu"); }),
            "Failed to create key \\Software\\Microsoft\\jishu");
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kTestRoot, KEY_WOW64_64KEY));
  EXPECT_FALSE(StoreIsThere(kTestStore));
}

TEST_F(WindowsRegistryStore, AnUncommittedWriteLeavesTheRegistryAsItWas) {
  {
    RegistryAccessor registry(kTestStore);
    RegistryTransaction transaction(registry, RegistryTransaction::Kind::Write);
    ASSERT_TRUE(registry.OpenKey("\\Software\\Microsoft\\jishu", true));
    registry.WriteInteger("lihun", 80);
  }
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kTestRoot, KEY_WOW64_64KEY)) << "the keys it made are gone";

  const BaseAmountStore store(kTestStore);
  store.WriteBases(60, 120);
  {
    RegistryAccessor registry(kTestStore);
    RegistryTransaction transaction(registry, RegistryTransaction::Kind::Write);
    ASSERT_TRUE(registry.OpenKey("\\Software\\Microsoft\\jishu", false));
    registry.WriteInteger("lihun", 300);
    registry.WriteInteger("renge", 500);
    EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("absent"); }), "Failed to get data for 'absent'");
    // The failure put both writes back.
    EXPECT_EQ(ErrorOf([&] { transaction.Commit(); }), "no error");
  }
  EXPECT_EQ(store.ReadBases().divorceBase, 60);
  EXPECT_EQ(store.ReadBases().personalityBase, 120);
}

TEST_F(WindowsRegistryStore, TheOlderProgramsMachineValuesAreRead) {
  WriteDword(HKEY_LOCAL_MACHINE, kMachineKey, KEY_WOW64_32KEY, L"lihun", 77);
  WriteDword(HKEY_LOCAL_MACHINE, kMachineKey, KEY_WOW64_32KEY, L"renge", 150);
  const BaseAmountStore store(InstalledStoreLocations());
  const ReadBasesResult read = store.ReadBasesWithSource();
  EXPECT_EQ(read.bases.divorceBase, 77);
  EXPECT_EQ(read.bases.personalityBase, 150);
  EXPECT_EQ(read.source.origin, BasesOrigin::Machine);
  EXPECT_EQ(store.StoreInUse(), "HKEY_LOCAL_MACHINE\\Software");
}

TEST_F(WindowsRegistryStore, TheMachinesAmountsAreWrittenInThe32BitView) {
  const BaseAmountStore store(InstalledStoreLocations());
  EXPECT_EQ(store.SourceInUse().origin, BasesOrigin::Defaults);
  store.EnsureMachineBases();
  EXPECT_EQ(ReadDword(HKEY_LOCAL_MACHINE, kMachineKey, KEY_WOW64_32KEY, L"lihun"), 50u);
  store.WriteBases(90, 200);
  // Where the 32-bit view keeps them on 64-bit Windows.
  EXPECT_EQ(ReadDword(HKEY_LOCAL_MACHINE, kMachineKeyOnDisk, KEY_WOW64_64KEY, L"lihun"), 90u);
  EXPECT_EQ(ReadDword(HKEY_LOCAL_MACHINE, kMachineKeyOnDisk, KEY_WOW64_64KEY, L"renge"), 200u);
  EXPECT_FALSE(KeyExists(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\jishu", KEY_WOW64_64KEY))
      << "nothing in the 64-bit view";
  // A machine key that is there keeps its amounts.
  store.EnsureMachineBases();
  EXPECT_EQ(store.ReadBases().divorceBase, 90);
}

TEST_F(WindowsRegistryStore, AUsersVirtualStoreTakesOverFromTheMachines) {
  WriteDword(HKEY_LOCAL_MACHINE, kMachineKey, KEY_WOW64_32KEY, L"lihun", 77);
  WriteDword(HKEY_LOCAL_MACHINE, kMachineKey, KEY_WOW64_32KEY, L"renge", 150);
  // As Windows kept them for a user who could not write the machine's key.
  WriteDword(HKEY_CURRENT_USER, kVirtualKey, KEY_WOW64_64KEY, L"lihun", 65);
  WriteDword(HKEY_CURRENT_USER, kVirtualKey, KEY_WOW64_64KEY, L"renge", 110);
  const BaseAmountStore store(InstalledStoreLocations());
  const ReadBasesResult read = store.ReadBasesWithSource();
  EXPECT_EQ(read.bases.divorceBase, 65);
  EXPECT_EQ(read.bases.personalityBase, 110);
  EXPECT_EQ(read.source.origin, BasesOrigin::User);
  EXPECT_EQ(store.StoreInUse(),
            "HKEY_CURRENT_USER\\Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\WOW6432Node");
  // The user's writes stay theirs, and the machine's amounts are untouched.
  store.WriteBases(70, 130);
  EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, kVirtualKey, KEY_WOW64_64KEY, L"lihun"), 70u);
  EXPECT_EQ(ReadDword(HKEY_LOCAL_MACHINE, kMachineKey, KEY_WOW64_32KEY, L"lihun"), 77u);
}

TEST_F(WindowsRegistryStore, AFirstStartStoresTheDefaultsInTheMachinesKey) {
  const BaseAmountStore store(InstalledStoreLocations());
  EXPECT_FALSE(StoreIsThere(InstalledStoreLocations().machineStore));
  EXPECT_EQ(Utf8FromCp936(store.EnsureBases()), "离婚50元 人格侵权100元");
  EXPECT_TRUE(StoreIsThere(InstalledStoreLocations().machineStore));
  EXPECT_EQ(ReadDword(HKEY_LOCAL_MACHINE, kMachineKey, KEY_WOW64_32KEY, L"lihun"), 50u);
  EXPECT_EQ(ReadDword(HKEY_LOCAL_MACHINE, kMachineKey, KEY_WOW64_32KEY, L"renge"), 100u);
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, kVirtualKey, KEY_WOW64_64KEY));
}

}  // namespace
}  // namespace zorvalin
