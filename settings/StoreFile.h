#pragma once
// Opening the store's database file. Only a caller with create rights makes
// the file (and its missing folders); everyone else opens what is there.

#include <chrono>
#include <string>

#include "settings/SqliteHandles.h"

namespace zorvalin::store {

struct OpenedFile {
  Connection db;  // null when the file was not opened
  // Set when it was not opened because nothing is at the path (and the
  // caller may not make it): the store does not exist yet.
  bool missing = false;
};

// Opens the file read-write with the given busy timeout. With mayCreate a
// missing file is first made empty with mode 0644, and missing folders with
// mode 0755, whatever the process's umask. An existing file is never
// truncated or replaced. Refused without being opened, so that SQLite makes
// nothing beside them: anything but a regular file, a file of 1 to 511 bytes
// (shorter than any database, yet SQLite takes a 1-byte file for an empty
// one), and an empty file reached through a symbolic link (an empty file may
// become the store only where the store is to be). A file that can only be
// opened read-only is refused too: the store is used read-write.
OpenedFile OpenStoreFile(const std::string& path, bool mayCreate,
                         std::chrono::milliseconds busyTimeout);

}  // namespace zorvalin::store
