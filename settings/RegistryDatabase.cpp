/*
 * Keeps a tree of named keys and their values in one SQLite file and runs the transactions around
 * them. A key path enters through Resolve: Connect obtains the session and reads the file's mark,
 * EnsureStore makes the tables where creation is allowed, and FindKey or CreateKeys walks the path
 * name by name. Get, Step and Run handle the prepared statements and note failures, while Begin,
 * End and Abandon let the same code work in its own transaction or inside the caller's group.
 * Abandoning work inside a group rolls back the whole group, not just the last primitive.
 */
#include "settings/RegistryDatabase.h"

#include <array>
#include <utility>

#include "settings/SqliteHandles.h"
#include "settings/StoreFile.h"

namespace zorvalin::store {
namespace {

// The root row's id must equal kRootKeyId, where absolute paths start. The upsert's ON
// CONFLICT(key, name) depends on the primary key of reg_values, so the two must change together.
constexpr const char* kTables =
    "CREATE TABLE reg_keys("
    " id INTEGER PRIMARY KEY,"
    " parent INTEGER REFERENCES reg_keys(id),"
    " name TEXT NOT NULL COLLATE NOCASE,"
    " UNIQUE(parent, name));"
    "CREATE TABLE reg_values("
    " key INTEGER NOT NULL REFERENCES reg_keys(id),"
    " name TEXT NOT NULL COLLATE NOCASE,"
    " kind TEXT NOT NULL CHECK(kind IN ('integer', 'text', 'binary')),"
    " data BLOB NOT NULL,"
    " PRIMARY KEY(key, name)) WITHOUT ROWID;"
    "INSERT INTO reg_keys(id, parent, name) VALUES(1, NULL, 'HKEY_LOCAL_MACHINE');"
    "PRAGMA user_version = 1;";

std::string SchemaSql() {
  return std::string(kTables) + "PRAGMA application_id = " + std::to_string(kApplicationId) + ";";
}

static_assert(static_cast<std::size_t>(Sql::Count_) <= store::StoreSession::kStatementSlots);

// The order must match the enum Sql, whose values index this array. A forgotten entry would still
// compile and leave a null pointer at the end.
constexpr std::array<const char*, static_cast<std::size_t>(Sql::Count_)> kStatements = {
    "BEGIN",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "PRAGMA application_id",
    "SELECT id FROM reg_keys WHERE parent = ?1 AND name = ?2",
    "INSERT INTO reg_keys(parent, name) VALUES(?1, ?2)",
    "SELECT kind, data FROM reg_values WHERE key = ?1 AND name = ?2",
    // The key must still exist: it could have been removed outside the program
    // since it was opened.
    "INSERT INTO reg_values(key, name, kind, data)"
    " SELECT ?1, ?2, 'integer', ?3 WHERE EXISTS(SELECT 1 FROM reg_keys WHERE id = ?1)"
    " ON CONFLICT(key, name) DO UPDATE SET kind = 'integer', data = excluded.data",
};

// Whether SQLite's last failure on db was the system refusing this user the
// rights to a file: above all, no journal can be made in a folder this user
// may not write.
bool SqliteRefusedRights(sqlite3* db) {
  const int code = sqlite3_extended_errcode(db);
  if (code == SQLITE_READONLY_DIRECTORY) return true;
  // The low byte of an extended code is its primary code: SQLITE_CANTOPEN_ISDIR is 526, and 526 &
  // 0xff gives 14, SQLITE_CANTOPEN. The system's errno then tells a refusal from other reasons for
  // not opening.
  return (code & 0xff) == SQLITE_CANTOPEN && store::IsRightsRefusal(sqlite3_system_errno(db));
}

const char* JournalMode(StoreJournal journal) { return journal == StoreJournal::Rollback ? "delete" : "wal"; }

}  // namespace

// The names are views into path, so the caller's string must outlive the result. "\A\B\" gives an
// absolute path with A and B; "A\\B" gives nothing, because the second cut is at position 0. An
// empty path or a lone backslash gives no names and so stands for the starting key itself.
std::optional<KeyPath> SplitKeyPath(std::string_view path) {
  KeyPath result;
  if (!path.empty() && path.front() == '\\') {
    result.absolute = true;
    path.remove_prefix(1);
  }
  if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  if (path.empty()) return result;
  for (;;) {
    const std::size_t cut = path.find('\\');
    const std::string_view name = path.substr(0, cut);
    if (name.empty()) return std::nullopt;
    result.names.push_back(name);
    if (cut == std::string_view::npos) break;
    path.remove_prefix(cut + 1);
  }
  return result;
}

// The length is passed because a view into a longer path has no terminator of its own, and
// SQLITE_TRANSIENT makes SQLite copy the bytes.
void BindName(sqlite3_stmt* statement, int index, std::string_view name) {
  sqlite3_bind_text64(statement, index, name.data(), name.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

RegistryDatabase::~RegistryDatabase() {
  // A session with an open transaction must not pass to the next accessor, which would then work
  // inside it. One that is not kept closes with this object.
  if (session && !failed && sqlite3_get_autocommit(session->db.get()) != 0) {
    store::KeepSession(std::move(session));
  }
}

// Call this straight after the failing call: SQLite holds only the latest error of a connection,
// and a later call may replace it.
void RegistryDatabase::NoteFailure() {
  failed = true;
  if (MayWrite() && SqliteRefusedRights(Db())) rightsRefused = true;
}

// The session owns the statement, so callers must not finalize it. After a failed prepare the slot
// stays empty and the next call tries again.
sqlite3_stmt* RegistryDatabase::Get(Sql which) {
  Statement& slot = session->statements[static_cast<std::size_t>(which)];
  if (!slot) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(Db(), kStatements[static_cast<std::size_t>(which)], -1, SQLITE_PREPARE_PERSISTENT,
                           &raw, nullptr) != SQLITE_OK) {
      NoteFailure();
      return nullptr;
    }
    slot.reset(raw);
  }
  return slot.get();
}

int RegistryDatabase::Step(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) NoteFailure();
  return rc;
}

bool RegistryDatabase::Run(Sql which) {
  sqlite3_stmt* statement = Get(which);
  if (statement == nullptr) return false;
  StatementUse use(statement);
  return Step(statement) == SQLITE_DONE;
}

void RegistryDatabase::RollBackIfOpen() {
  // SQLite ends a transaction by itself on some errors, so its own state is asked. A ROLLBACK with
  // nothing open would fail and be noted as a failure.
  if (InTransaction()) Run(Sql::Rollback);
}

bool RegistryDatabase::Commit() {
  if (Run(Sql::Commit)) return true;
  RollBackIfOpen();
  return false;
}

bool RegistryDatabase::JoinGroup() {
  if (!group.active || group.begun) return !group.broken;
  if (group.write && !MayWrite()) return Abandon();
  if (!Run(group.write ? Sql::BeginImmediate : Sql::Begin)) return Abandon();
  group.begun = true;
  return true;
}

bool RegistryDatabase::Begin(bool write) {
  if (write && !MayWrite()) return Abandon();
  if (!group.active) return Run(write ? Sql::BeginImmediate : Sql::Begin);
  // A group begun for reading holds no write lock, and taking one midway is the lock upgrade that
  // BEGIN IMMEDIATE avoids.
  if (write && !group.write) return Abandon();
  return JoinGroup();
}

// With no transaction open and no group active this does nothing, so a caller may abandon again
// after a callee already has.
bool RegistryDatabase::Abandon() {
  RollBackIfOpen();
  if (group.active) DropGroupChanges();
  return false;
}

void RegistryDatabase::DropGroupChanges() {
  group.broken = true;
  // Its statements name tables that no longer exist.
  if (group.madeTables) failed = true;
  // The key may have been made by what was rolled back.
  if (group.write) openKey.reset();
}

std::int64_t RegistryDatabase::FileSize() {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(Db(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr ||
      file->pMethods == nullptr) {
    // Unknown must differ from 0, or ReadMark would take a file it cannot measure for an empty
    // one.
    return -1;
  }
  sqlite3_int64 size = -1;
  return file->pMethods->xFileSize(file, &size) == SQLITE_OK ? size : -1;
}

RegistryDatabase::Content RegistryDatabase::ReadMark() {
  sqlite3_stmt* mark = Get(Sql::ReadMark);
  if (mark == nullptr) return Content::Other;
  StatementUse use(mark);
  // The step also rolls back what a killed copy left unfinished.
  if (Step(mark) != SQLITE_ROW) return Content::Other;
  if (sqlite3_column_int64(mark, 0) == kApplicationId) {
    session->marked = true;
    return Content::Store;
  }
  // The application id reads as 0 both for an empty file and for a database that never set one, so
  // only the size separates them.
  if (FileSize() == 0) return Content::Empty;
  failed = true;  // never keep a connection to another program's file
  return Content::Other;
}

Found RegistryDatabase::Connect(bool mayCreate) {
  if (!session) {
    store::TakenSession taken = store::TakeSession(storePath, mayCreate, !MayWrite(), options.busyTimeout);
    session = std::move(taken.session);
    if (!session) {
      // Missing is an answer, not a failure, so it leaves a group unbroken.
      if (taken.missing && !mayCreate) return Found::Missing;
      if (taken.rightsRefused) rightsRefused = true;
      if (group.active) DropGroupChanges();
      return Found::Failed;
    }
  }
  if (!JoinGroup()) return Found::Failed;
  if (session->marked) return Found::Yes;
  switch (ReadMark()) {
    case Content::Store:
      return Found::Yes;
    case Content::Empty:
      return Found::Missing;
    case Content::Other:
      break;
  }
  Abandon();
  return Found::Failed;
}

void RegistryDatabase::AskForJournal() {
  const char* mode = JournalMode(options.journal);
  if (!MayWrite() || !session || session->readOnly || !session->marked || InTransaction() ||
      session->journalAsked == mode) {
    return;
  }
  // Set before the attempt, so a refused switch is not tried again on this connection.
  session->journalAsked = mode;
  sqlite3_exec(Db(), (std::string("PRAGMA journal_mode = ") + mode).c_str(), nullptr, nullptr, nullptr);
}

bool RegistryDatabase::EnsureStore(Found content) {
  if (content == Found::Missing) {
    if (!Begin(true)) return false;
    // Under the write lock, look again: another copy may have made it.
    switch (ReadMark()) {
      case Content::Store:
        break;
      case Content::Empty:
        if (sqlite3_exec(Db(), SchemaSql().c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
          NoteFailure();
          return Abandon();
        }
        // End commits nothing inside a group, so the new tables are still provisional.
        // CommitTransaction needs this flag to mark the session, and DropGroupChanges needs it to
        // stop the session being kept.
        if (group.active) group.madeTables = true;
        break;
      case Content::Other:
        return Abandon();
    }
    if (!End()) return false;
    if (!group.active) session->marked = true;
  }
  AskForJournal();
  return true;
}

// id is written only when a row is found. parent is passed by value, so callers can give the same
// variable for both and step down the tree.
int RegistryDatabase::FindChild(sqlite3_stmt* find, std::int64_t parent, std::string_view name,
                                std::int64_t& id) {
  StatementUse use(find);
  sqlite3_bind_int64(find, 1, parent);
  BindName(find, 2, name);
  const int rc = Step(find);
  if (rc == SQLITE_ROW) id = sqlite3_column_int64(find, 0);
  return rc;
}

Found RegistryDatabase::FindKey(std::int64_t start, const KeyPath& path, std::int64_t& id) {
  sqlite3_stmt* find = Get(Sql::FindKey);
  if (find == nullptr || !Begin(false)) {
    Abandon();
    return Found::Failed;
  }
  id = start;
  // Starting from SQLITE_ROW makes a path without names succeed with start as its id. For A\B from
  // key 1, where A is 5 and B is 9, id goes 1, 5, 9; if B is absent the loop stops with
  // SQLITE_DONE.
  int rc = SQLITE_ROW;
  for (const std::string_view name : path.names) {
    rc = FindChild(find, id, name, id);
    if (rc != SQLITE_ROW) break;
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    Abandon();
    return Found::Failed;
  }
  if (!End()) return Found::Failed;
  return rc == SQLITE_ROW ? Found::Yes : Found::Missing;
}

bool RegistryDatabase::CreateKeys(std::int64_t start, const KeyPath& path, std::int64_t& id) {
  sqlite3_stmt* find = Get(Sql::FindKey);
  sqlite3_stmt* insert = Get(Sql::InsertKey);
  if (find == nullptr || insert == nullptr || !Begin(true)) return Abandon();
  id = start;
  // The walk begins again from start under the write lock, since another copy may have made some
  // keys after FindKey looked. With A present as 5 and B absent, A is found, B is inserted under
  // 5, and id becomes B's new row id.
  for (const std::string_view name : path.names) {
    int rc = FindChild(find, id, name, id);
    if (rc == SQLITE_DONE) {
      StatementUse use(insert);
      sqlite3_bind_int64(insert, 1, id);
      BindName(insert, 2, name);
      rc = Step(insert);
      if (rc == SQLITE_DONE) id = sqlite3_last_insert_rowid(Db());
    }
    // Both statements are already reset here, and the rollback also removes the keys made earlier
    // in this loop.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return Abandon();
  }
  return End();
}

Found RegistryDatabase::Resolve(std::int64_t start, const KeyPath& path, bool create, std::int64_t& id) {
  create = create && MayWrite();
  const Found content = Connect(create);
  if (content == Found::Failed) return Found::Failed;
  if (create) {
    if (!EnsureStore(content)) return Found::Failed;
  } else if (content == Found::Missing) {
    return Found::Missing;
  }
  // The key usually exists: look it up without taking the write lock.
  const Found found = FindKey(start, path, id);
  if (found != Found::Missing || !create) return found;
  return CreateKeys(start, path, id) ? Found::Yes : Found::Failed;
}

}  // namespace zorvalin::store
