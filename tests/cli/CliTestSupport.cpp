#include "tests/cli/CliTestSupport.h"

#include <filesystem>

#include "settings/RegistryAccessor.h"
#include "tests/settings/StoreTestSupport.h"

namespace zorvalin::test {

void MakeStore(const std::string& path, StoreState state) {
  switch (state) {
    case StoreState::None:
      return;
    case StoreState::Defaults:
      BaseAmountStore(path).WriteBases(50, 100);
      break;
    case StoreState::Court:
      BaseAmountStore(path).WriteBases(120, 300);
      break;
    case StoreState::WithoutTheKey: {
      RegistryAccessor registry(path);
      registry.CreateKey("\\Software\\Other");
      break;
    }
    case StoreState::LihunAsText:
      BaseAmountStore(path).WriteBases(120, 300);
      PutRawValue(path, kKeyPath, "lihun", "text", "120");
      break;
  }
  CloseKeptConnection();
}

std::string StoreSnapshot(const std::string& path) {
  CloseKeptConnection();
  if (!Exists(path)) return "<no file>";
  // The rows, the file's bytes and the files beside it.
  std::string snapshot = DumpStore(path) + ReadFileBytes(path);
  for (const std::string& entry : FolderEntries(std::filesystem::path(path).parent_path().string())) {
    snapshot += "\n" + entry;
  }
  return snapshot;
}

}  // namespace zorvalin::test
