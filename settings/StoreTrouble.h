#pragma once
// Why a store cannot be used, told from the file itself after an operation
// on it failed, and the way out of a store that is beyond use: the file set
// aside under a dated name (never deleted), so that a new store can be made
// in its place.

#include <ctime>
#include <string>

namespace zorvalin {

enum class StoreTrouble {
  None,      // nothing the file shows (busy, or a fault of another kind)
  NotStore,  // a folder, a text file, another program's database: 不是设置库文件
  Damaged,   // the store's own file, cut short or broken: 文件已损坏
  ReadOnly,  // the store, which this user may read but not write: 无写入权限
};

// Looks at what lies at the path. A missing or empty file is no trouble:
// that is a store not made yet.
StoreTrouble DiagnoseStore(const std::string& path);

// "不是设置库文件", "文件已损坏", "无写入权限"; empty for None.
std::string StoreTroubleReason(StoreTrouble trouble);

// What the error display says of a store in trouble, a line each: the
// reason, then the way out: for the machine-wide store of an installation
// the command an administrator runs, else the base-amount dialog's. Empty
// for None.
std::string StoreTroubleLines(StoreTrouble trouble, bool sharedStore);

// Whether there is a store at path at all: a file (or anything else) there;
// in the Windows registry, the base amounts' key.
bool StoreIsThere(const std::string& path);

// "<path>.damaged-YYYYMMDD", with "-2", "-3", ... when that is taken.
std::string SetAsideName(const std::string& path, std::time_t day);

// Renames the file (a folder too) at path, and its journal files with it, to
// SetAsideName(path, now). Returns the new name; throws std::runtime_error
// naming the reason when it could not be renamed. Nothing is deleted.
std::string SetStoreAside(const std::string& path);

}  // namespace zorvalin
