// The registry primitives on Windows, backed by the registry itself, where the
// older program kept the base amounts.
//
// A store path names the registry key that stands for the key paths' first
// name, \Software, and for the root "\" too:
// - "HKEY_LOCAL_MACHINE\Software": the machine's key, opened in the
//   registry's 32-bit view, as the older 32-bit program saw it (on 64-bit
//   Windows its values are under SOFTWARE\WOW6432Node);
// - any other key (a user's virtual store, a test's own key): opened in the
//   64-bit view, as it is written.
// The registry has no transactions, so a write transaction remembers what
// each of its steps changed and puts it back when it is rolled back: the
// base amounts are written both or neither, as with the SQLite store.

#include <windows.h>

#include <cwctype>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/RegistryAccessor.h"
#include "text/WideText.h"

namespace zorvalin::store {

struct RegistryDatabase {
  std::string storePath;
  StoreOptions options;
  HKEY openKey = nullptr;
  bool keyMissing = false;
  bool rightsRefused = false;

  // What a write transaction changed, so that a rollback can put it back.
  struct ValueBefore {
    std::wstring key;  // below the hive
    std::wstring name;
    std::optional<std::vector<BYTE>> data;  // none: the value did not exist
    DWORD type = REG_NONE;
  };
  struct Group {
    bool active = false;
    bool broken = false;
    std::vector<std::wstring> madeKeys;  // below the hive, in the order made
    std::vector<ValueBefore> valuesBefore;
  } group;
  std::wstring openKeyPath;  // below the hive

  HKEY hive = nullptr;
  std::wstring softwareKey;  // the key standing for \Software, below the hive
  REGSAM view = KEY_WOW64_64KEY;
  bool placeKnown = false;

  RegistryDatabase(std::string path, StoreOptions storeOptions)
      : storePath(std::move(path)), options(storeOptions) {
    const std::pair<std::string_view, HKEY> kHives[] = {{"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
                                                        {"HKEY_CURRENT_USER", HKEY_CURRENT_USER}};
    for (const auto& [name, root] : kHives) {
      const std::string_view place = storePath;
      if (place.substr(0, name.size()) != name) continue;
      const std::string_view rest = place.substr(name.size());
      if (!rest.empty() && rest.front() != '\\') continue;
      hive = root;
      softwareKey = WideFromUtf8(rest.empty() ? rest : rest.substr(1));
      view = root == HKEY_LOCAL_MACHINE ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;
      placeKnown = !softwareKey.empty();
    }
  }

  bool MayWrite() const { return options.access == StoreAccess::ReadWrite && !group.broken; }

  // The key below the hive that a key path names; none when the path does
  // not lie under \Software or holds an empty name.
  std::optional<std::wstring> KeyBelowHive(const std::string& path) const {
    if (!placeKnown) return std::nullopt;
    std::string_view rest = path;
    if (!rest.empty() && rest.front() == '\\') rest.remove_prefix(1);
    // The root, which a first start opens to make the store: the store's own key.
    if (rest.empty()) return softwareKey;
    constexpr std::string_view kSoftware = "software";
    if (rest.size() < kSoftware.size()) return std::nullopt;
    for (std::size_t i = 0; i < kSoftware.size(); ++i) {
      if (std::towlower(static_cast<unsigned char>(rest[i])) != kSoftware[i]) return std::nullopt;
    }
    rest.remove_prefix(kSoftware.size());
    if (!rest.empty() && rest.front() != '\\') return std::nullopt;
    if (rest.find("\\\\") != std::string_view::npos || (!rest.empty() && rest.back() == '\\')) {
      return std::nullopt;
    }
    return softwareKey + WideFromUtf8(rest);
  }

  void Refused(LSTATUS status) {
    if (status == ERROR_ACCESS_DENIED) rightsRefused = true;
  }

  // A failing primitive inside a transaction undoes the transaction, and
  // the primitives after it fail.
  bool Abandon() {
    if (group.active && !group.broken) {
      PutBack();
      group.broken = true;
    }
    return false;
  }

  void PutBack() {
    for (auto before = group.valuesBefore.rbegin(); before != group.valuesBefore.rend(); ++before) {
      HKEY key = nullptr;
      if (::RegOpenKeyExW(hive, before->key.c_str(), 0, KEY_SET_VALUE | view, &key) != ERROR_SUCCESS)
        continue;
      if (before->data) {
        ::RegSetValueExW(key, before->name.c_str(), 0, before->type, before->data->data(),
                         static_cast<DWORD>(before->data->size()));
      } else {
        ::RegDeleteValueW(key, before->name.c_str());
      }
      ::RegCloseKey(key);
    }
    for (auto made = group.madeKeys.rbegin(); made != group.madeKeys.rend(); ++made) {
      ::RegDeleteKeyExW(hive, made->c_str(), view, 0);
    }
    group.valuesBefore.clear();
    group.madeKeys.clear();
  }

  // Makes the key and its missing parents, each made one remembered.
  LSTATUS MakeKey(const std::wstring& below, HKEY* opened) {
    std::size_t at = 0;
    LSTATUS status = ERROR_SUCCESS;
    do {
      at = below.find(L'\\', at + 1);
      const std::wstring part = below.substr(0, at);
      HKEY key = nullptr;
      DWORD disposition = 0;
      status = ::RegCreateKeyExW(hive, part.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                 KEY_READ | KEY_WRITE | view, nullptr, &key, &disposition);
      if (status != ERROR_SUCCESS) return status;
      if (disposition == REG_CREATED_NEW_KEY && group.active) group.madeKeys.push_back(part);
      if (at == std::wstring::npos && opened != nullptr) {
        *opened = key;
      } else {
        ::RegCloseKey(key);
      }
    } while (at != std::wstring::npos);
    return status;
  }

  void Remember(const std::wstring& name) {
    if (!group.active) return;
    ValueBefore before{openKeyPath, name, std::nullopt, REG_NONE};
    DWORD size = 0;
    if (::RegQueryValueExW(openKey, name.c_str(), nullptr, &before.type, nullptr, &size) == ERROR_SUCCESS) {
      std::vector<BYTE> data(size);
      if (::RegQueryValueExW(openKey, name.c_str(), nullptr, &before.type, data.data(), &size) ==
          ERROR_SUCCESS) {
        data.resize(size);
        before.data = std::move(data);
      }
    }
    group.valuesBefore.push_back(std::move(before));
  }
};

}  // namespace zorvalin::store

namespace zorvalin {

RegistryAccessor::RegistryAccessor(std::string storePath, StoreOptions options)
    : impl_(std::make_unique<store::RegistryDatabase>(std::move(storePath), options)) {}

RegistryAccessor::~RegistryAccessor() {
  RollBackTransaction();
  CloseKey();
}

bool RegistryAccessor::OpenKey(const std::string& path, bool canCreate) {
  CloseKey();
  store::RegistryDatabase& impl = *impl_;
  impl.keyMissing = false;
  const std::optional<std::wstring> below = impl.KeyBelowHive(path);
  if (!below || (impl.group.active && impl.group.broken)) return impl.Abandon();
  const bool write = impl.options.access == StoreAccess::ReadWrite;
  HKEY key = nullptr;
  LSTATUS status = ::RegOpenKeyExW(impl.hive, below->c_str(), 0,
                                   (write ? KEY_READ | KEY_WRITE : KEY_READ) | impl.view, &key);
  if (status == ERROR_FILE_NOT_FOUND && canCreate && impl.MayWrite()) status = impl.MakeKey(*below, &key);
  if (status != ERROR_SUCCESS) {
    impl.keyMissing = status == ERROR_FILE_NOT_FOUND;
    impl.Refused(status);
    // A key that is not there is no failure of a transaction.
    if (!impl.keyMissing) impl.Abandon();
    return false;
  }
  impl.openKey = key;
  impl.openKeyPath = *below;
  return true;
}

bool RegistryAccessor::KeyWasMissing() const { return impl_->keyMissing; }

bool RegistryAccessor::RightsWereRefused() const { return impl_->rightsRefused; }

void RegistryAccessor::CreateKey(const std::string& path) {
  store::RegistryDatabase& impl = *impl_;
  const std::optional<std::wstring> below = impl.KeyBelowHive(path);
  LSTATUS status = ERROR_INVALID_PARAMETER;
  if (below && impl.MayWrite()) status = impl.MakeKey(*below, nullptr);
  if (status != ERROR_SUCCESS) {
    impl.Refused(status);
    impl.Abandon();
    throw CreateKeyError(path);
  }
}

std::int32_t RegistryAccessor::ReadInteger(const std::string& name) {
  store::RegistryDatabase& impl = *impl_;
  DWORD type = REG_NONE;
  BYTE data[4] = {};
  DWORD size = sizeof data;
  const std::wstring wideName = WideFromUtf8(name);
  const LSTATUS status = impl.openKey != nullptr && !(impl.group.active && impl.group.broken)
                             ? ::RegQueryValueExW(impl.openKey, wideName.c_str(), nullptr, &type, data, &size)
                             : ERROR_INVALID_HANDLE;
  // Another kind of value is told before its size: a text of any length is
  // no integer.
  if ((status == ERROR_SUCCESS || status == ERROR_MORE_DATA) && type != REG_DWORD) {
    impl.Abandon();
    throw RegistryError("Invalid data type for '" + name + "'");
  }
  if (status != ERROR_SUCCESS || size != sizeof data) {
    impl.Refused(status);
    impl.Abandon();
    throw GetDataError(name);
  }
  const auto bits = std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 | std::uint32_t{data[2]} << 16 |
                    std::uint32_t{data[3]} << 24;
  return static_cast<std::int32_t>(bits);
}

void RegistryAccessor::WriteInteger(const std::string& name, std::int32_t value) {
  store::RegistryDatabase& impl = *impl_;
  if (impl.openKey == nullptr || !impl.MayWrite()) {
    impl.Abandon();
    throw SetDataError(name);
  }
  const std::wstring wideName = WideFromUtf8(name);
  impl.Remember(wideName);
  const auto bits = static_cast<DWORD>(static_cast<std::uint32_t>(value));
  const LSTATUS status = ::RegSetValueExW(impl.openKey, wideName.c_str(), 0, REG_DWORD,
                                          reinterpret_cast<const BYTE*>(&bits), sizeof bits);
  if (status != ERROR_SUCCESS) {
    impl.Refused(status);
    impl.Abandon();
    throw SetDataError(name);
  }
}

void RegistryAccessor::CloseKey() {
  if (impl_->openKey != nullptr) ::RegCloseKey(impl_->openKey);
  impl_->openKey = nullptr;
  impl_->openKeyPath.clear();
}

// A read transaction needs nothing of the registry: each read sees the values
// as they are.
void RegistryAccessor::BeginTransaction(bool) {
  RollBackTransaction();
  impl_->group = store::RegistryDatabase::Group{};
  impl_->group.active = true;
}

void RegistryAccessor::CommitTransaction() {
  // Each step is already in the registry; a broken transaction was put back
  // when it broke, and its failing step threw then.
  impl_->group = store::RegistryDatabase::Group{};
}

void RegistryAccessor::RollBackTransaction() {
  store::RegistryDatabase& impl = *impl_;
  if (!impl.group.active) return;
  if (!impl.group.broken) impl.PutBack();
  impl.group = store::RegistryDatabase::Group{};
}

}  // namespace zorvalin
