#pragma once
// Opening the store's database file. Only a caller with create rights makes
// the file (and its missing folders); everyone else opens what is there.

#include <chrono>
#include <string>

#include "settings/SqliteHandles.h"

namespace zorvalin::store {

// Opens the file read-write with the given busy timeout. With mayCreate a
// missing file is first made empty with mode 0644, and missing folders with
// mode 0755, whatever the process's umask. Returns null on any failure; an
// existing file is never truncated or replaced. A file that can only be
// opened read-only counts as a failure: the store is used read-write.
Connection OpenStoreFile(const std::string& path, bool mayCreate,
                         std::chrono::milliseconds busyTimeout);

}  // namespace zorvalin::store
