// The Windows registry's side of StoreTrouble.h: the registry is no file that
// could be damaged or another program's, so there is never anything to set
// aside.

#include <stdexcept>

#include "settings/BaseAmountSteps.h"
#include "settings/RegistryAccessor.h"
#include "settings/StoreTrouble.h"

namespace zorvalin {

StoreTrouble DiagnoseStore(const std::string&) { return StoreTrouble::None; }

bool StoreIsThere(const std::string& path) {
  RegistryAccessor registry(path, StoreOptions{.access = StoreAccess::Read});
  return registry.OpenKey(bases::kKeyPath, false) || !registry.KeyWasMissing();
}

std::string SetAsideName(const std::string& path, std::time_t) { return path; }

std::string SetStoreAside(const std::string& path) {
  throw std::runtime_error("注册表 " + path + " 不是文件，无需改名留存");
}

}  // namespace zorvalin
