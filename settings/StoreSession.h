#pragma once
// An open connection to the store's file with its prepared statements, kept
// idle between operations.
//
// ReadBases runs on every keystroke, whose whole budget is 1 ms. Opened and
// closed for each operation, a connection costs far more than the reads: the
// open makes the "-wal" and "-shm" files and reads the schema, and the last
// close checkpoints and removes them again (measured under load: a keystroke
// took 4.4 ms that way against 0.25 ms with the connection kept). So when an
// accessor is released, its healthy session is kept idle, one per path and
// thread (an installation reads two stores: the machine-wide one and the
// user's own), and the next accessor on the same path takes it over. An idle session holds no
// transaction and no lock on the store (only the hold on the shared memory
// that every open connection in write-ahead-log mode keeps), and SQLite looks
// for other copies' commits at the start of every transaction, so another
// copy's writes are seen exactly as with a fresh connection. A session is
// taken over only in the process that opened it (a child made by fork must
// not touch its parent's connection) and only while the path still names the
// very file it opened, with the same owner and mode; otherwise the file is
// opened afresh. A session that saw a failure, or a file that is not the
// store, is closed, never kept.

#include <sys/types.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "settings/SqliteHandles.h"

namespace zorvalin::store {

// What identifies the file a session has open.
struct FileIdentity {
  dev_t device = 0;
  ino_t inode = 0;
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
  bool operator==(const FileIdentity&) const = default;
};

struct StoreSession {
  static constexpr std::size_t kStatementSlots = 16;

  std::string path;
  FileIdentity identity;
  pid_t process = 0;
  bool reusable = false;
  // The file has been seen to carry the store's mark; until then it is
  // checked at each use, as an empty file may become the store meanwhile.
  bool marked = false;
  // The connection can only read: this user may not write the file.
  bool readOnly = false;
  // The journal mode asked for on this connection ("wal", "delete"), once.
  std::string journalAsked;
  // Declared after the connection so that they are finalized before it closes.
  Connection db;
  std::array<Statement, kStatementSlots> statements;
};

struct TakenSession {
  std::unique_ptr<StoreSession> session;  // null when the file cannot be opened
  bool missing = false;                   // nothing is at the path
  bool rightsRefused = false;             // the system refused this user the rights
};

// The idle session for path when it is still valid, else a newly opened one
// (only with mayCreate may the file and its folders be made). A session that
// can only read serves only a caller for whom readOnlyWillDo.
TakenSession TakeSession(const std::string& path, bool mayCreate, bool readOnlyWillDo,
                         std::chrono::milliseconds busyTimeout);

// Keeps a session that ended cleanly (no transaction open, no error seen) for
// the next accessor of this thread on its path; a session kept before on the
// same path is closed, and so is the oldest one when too many are kept.
void KeepSession(std::unique_ptr<StoreSession> session);

}  // namespace zorvalin::store
