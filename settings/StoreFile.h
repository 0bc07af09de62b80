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
  // Set when it was not opened because the system refused this user the
  // rights it needed: to look into a folder of the path, to make a folder or
  // the file, to open the file, or (for use read-write) to write it.
  bool rightsRefused = false;
  // The connection can only read: the system refused writing the file.
  bool readOnly = false;
};

// Whether an errno value says that the system refused the rights to do
// something (no permission, an immutable file, a read-only file system), as
// opposed to anything else that went wrong.
bool IsRightsRefusal(int error);

// Opens the file with the given busy timeout. With mayCreate a missing file
// is first made empty with mode 0644, and missing folders with mode 0755,
// whatever the process's umask. An existing file is never truncated or
// replaced. Refused without being opened, so that SQLite makes nothing beside
// them: anything but a regular file, a file of 1 to 511 bytes (shorter than
// any database, yet SQLite takes a 1-byte file for an empty one), and an empty
// file reached through a symbolic link (an empty file may become the store
// only where the store is to be). The file is opened read-write; one that this
// user may only read is refused, unless readOnlyWillDo, when it is opened for
// reading only.
OpenedFile OpenStoreFile(const std::string& path, bool mayCreate, bool readOnlyWillDo,
                         std::chrono::milliseconds busyTimeout);

}  // namespace zorvalin::store
