// The registry primitives on one SQLite database file.
//
// Layout. reg_keys(id, parent, name) holds the key tree; the root
// HKEY_LOCAL_MACHINE is the fixed row id 1 with no parent, made with the
// schema. reg_values(key, name, kind, data) holds the named values; kind is
// 'integer' (data: 4 bytes, little-endian, as the registry's 4-byte integer
// kind), 'text' or 'binary'. Key names are unique per parent and value names
// per key, both COLLATE NOCASE (ASCII case folding, enough for the program's
// names). So a missing key, a missing value, a value of another kind and an
// integer value of the wrong length are all told apart.
//
// Safety. Names only ever reach SQLite as bound parameters. The file and its
// folders are made by StoreFile, and only by the primitives that may create
// (OpenKey with canCreate, CreateKey); the schema is added only to an empty
// database, inside a write transaction, so a file that is not a database
// (SQLite refuses it with SQLITE_NOTADB before writing a byte), a damaged one,
// or someone else's database is never changed. Any SQLite failure, a busy
// timeout included, becomes the primitive's own result or error text.
//
// Transactions. Each primitive is one transaction: reads in a deferred
// (read-only) transaction, writes in BEGIN IMMEDIATE, so that two copies never
// deadlock on a lock upgrade; the busy timeout (2 s by default) lets writers
// take turns, and the last write wins. Nothing is cached across primitives
// but the connection and its prepared statements (see StoreSession.h), and
// SQLite checks for other copies' commits at the start of each transaction,
// so a change by another copy is seen at once.
//
// Journal. Write-ahead logging (set once, when the tables are made; the mode
// is kept in the file) with synchronous FULL. Readers never wait for a writer
// and a writer never waits for readers. With a rollback journal a writer holds
// the exclusive lock through nearly all of its commit, so a copy writing
// often enough kept the other copy's reads out beyond any busy timeout; a
// keystroke must not fail for that. A process killed in a write leaves
// frames without a commit record, which every reader ignores, so each value
// stays whole. The price: the files "-wal" and "-shm" beside the store while
// a copy has it open, and every user of the store needs write access to the
// folder, as the registry key is opened read-write anyway.
//
// Speed. The connection is opened with SQLITE_OPEN_NOMUTEX (one thread uses
// an accessor) and kept between accessors of a thread (StoreSession); the
// schema is not touched on the read path (a statement that names the tables
// either prepares or tells that the file is not ours); statements are
// prepared once per connection, on first use.

#include "settings/RegistryAccessor.h"

#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/SqliteHandles.h"
#include "settings/StoreSession.h"

namespace zorvalin {
namespace {

using store::Statement;
using store::StatementUse;

constexpr std::int64_t kRootKeyId = 1;

constexpr const char* kSchema =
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
    "PRAGMA application_id = 1517187702;"  // "Zorv"
    "PRAGMA user_version = 1;";

enum class Sql : std::size_t {
  Begin,
  BeginImmediate,
  Commit,
  Rollback,
  FindKey,
  InsertKey,
  ReadValue,
  WriteInteger,
  CountSchemaObjects,
  Count_
};

static_assert(static_cast<std::size_t>(Sql::Count_) <= store::StoreSession::kStatementSlots);

constexpr std::array<const char*, static_cast<std::size_t>(Sql::Count_)> kStatements = {
    "BEGIN",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SELECT id FROM reg_keys WHERE parent = ?1 AND name = ?2",
    "INSERT INTO reg_keys(parent, name) VALUES(?1, ?2)",
    "SELECT kind, data FROM reg_values WHERE key = ?1 AND name = ?2",
    // The key must still exist: it could have been removed outside the program
    // since it was opened.
    "INSERT INTO reg_values(key, name, kind, data)"
    " SELECT ?1, ?2, 'integer', ?3 WHERE EXISTS(SELECT 1 FROM reg_keys WHERE id = ?1)"
    " ON CONFLICT(key, name) DO UPDATE SET kind = 'integer', data = excluded.data",
    "SELECT count(*) FROM sqlite_master",
};

constexpr int Primary(int rc) { return rc & 0xff; }

// A path split at backslashes: a leading backslash starts at the root,
// otherwise the path is relative to the open key. Empty names inside the
// path are refused; one trailing backslash is allowed.
struct KeyPath {
  bool absolute = false;
  std::vector<std::string_view> names;
};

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

void BindName(sqlite3_stmt* statement, int index, std::string_view name) {
  sqlite3_bind_text64(statement, index, name.data(), name.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

struct RegistryAccessor::Impl {
  std::string storePath;
  std::chrono::milliseconds busyTimeout;
  std::unique_ptr<store::StoreSession> session;
  // Set by any SQLite failure: such a session is closed, never kept.
  bool failed = false;
  std::optional<std::int64_t> openKey;

  ~Impl() {
    if (session && !failed && sqlite3_get_autocommit(session->db.get()) != 0) {
      store::KeepSession(std::move(session));
    }
  }

  sqlite3* Db() const { return session->db.get(); }

  // Opens the file on first use; only a primitive with create rights may make it.
  bool Connect(bool mayCreate) {
    if (!session) session = store::TakeSession(storePath, mayCreate, busyTimeout);
    return session != nullptr;
  }

  sqlite3_stmt* Get(Sql which) {
    Statement& slot = session->statements[static_cast<std::size_t>(which)];
    if (!slot) {
      sqlite3_stmt* raw = nullptr;
      if (sqlite3_prepare_v3(Db(), kStatements[static_cast<std::size_t>(which)], -1,
                             SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        failed = true;
        return nullptr;
      }
      slot.reset(raw);
    }
    return slot.get();
  }

  // Steps a statement, noting any failure.
  int Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) failed = true;
    return rc;
  }

  // Runs a statement that returns no rows.
  bool Run(Sql which) {
    sqlite3_stmt* statement = Get(which);
    if (statement == nullptr) return false;
    StatementUse use(statement);
    return Step(statement) == SQLITE_DONE;
  }

  // Ends a transaction that did not commit; safe when none is open.
  void RollBackIfOpen() {
    if (session && sqlite3_get_autocommit(Db()) == 0) Run(Sql::Rollback);
  }

  // Commits, or rolls back when the commit itself fails (a busy timeout).
  bool Commit() {
    if (Run(Sql::Commit)) return true;
    RollBackIfOpen();
    return false;
  }

  // The number of tables and indexes in the file; -1 on failure.
  std::int64_t CountSchemaObjects() {
    sqlite3_stmt* count = Get(Sql::CountSchemaObjects);
    if (count == nullptr) return -1;
    StatementUse use(count);
    return Step(count) == SQLITE_ROW ? sqlite3_column_int64(count, 0) : -1;
  }

  // Makes sure the tables exist, for the primitives that may create. The
  // tables are added only to an empty database.
  bool EnsureSchema() {
    if (session->schemaChecked) return true;
    const bool failedBefore = failed;
    if (Get(Sql::FindKey) != nullptr) return session->schemaChecked = true;
    // Anything but "no such table" (not a database, damaged, busy) is final.
    if (Primary(sqlite3_errcode(Db())) != SQLITE_ERROR) return false;
    // An empty database (just made, or left empty by a copy killed before
    // it made the tables) is switched to write-ahead logging first: the mode
    // is kept in the file and cannot change inside a transaction. Should the
    // switch fail, the store still works with a rollback journal.
    if (CountSchemaObjects() == 0) {
      sqlite3_exec(Db(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    }
    if (!Run(Sql::BeginImmediate)) return false;
    if (CountSchemaObjects() != 0) {
      // Another copy made the tables meanwhile, or the database is not ours:
      // the statement below tells which.
      RollBackIfOpen();
    } else if (sqlite3_exec(Db(), kSchema, nullptr, nullptr, nullptr) != SQLITE_OK || !Commit()) {
      failed = true;
      RollBackIfOpen();
      return false;
    }
    // The failed probe above is no fault of the session.
    failed = failedBefore;
    return session->schemaChecked = Get(Sql::FindKey) != nullptr;
  }

  // The key's id: a value when found, nullopt when a name is missing;
  // false in `ok` on any failure.
  std::optional<std::int64_t> FindKey(std::int64_t start, const KeyPath& path, bool& ok) {
    ok = false;
    sqlite3_stmt* find = Get(Sql::FindKey);
    if (find == nullptr || !Run(Sql::Begin)) return std::nullopt;
    std::optional<std::int64_t> id = start;
    for (const std::string_view name : path.names) {
      StatementUse use(find);
      sqlite3_bind_int64(find, 1, *id);
      BindName(find, 2, name);
      const int rc = Step(find);
      if (rc == SQLITE_ROW) {
        id = sqlite3_column_int64(find, 0);
      } else if (rc == SQLITE_DONE) {
        id.reset();
        break;
      } else {
        RollBackIfOpen();
        return std::nullopt;
      }
    }
    ok = Commit();
    return ok ? id : std::nullopt;
  }

  // Creates every missing key of the path in one write transaction.
  std::optional<std::int64_t> CreateKeys(std::int64_t start, const KeyPath& path) {
    sqlite3_stmt* find = Get(Sql::FindKey);
    sqlite3_stmt* insert = Get(Sql::InsertKey);
    if (find == nullptr || insert == nullptr || !Run(Sql::BeginImmediate)) return std::nullopt;
    std::int64_t id = start;
    for (const std::string_view name : path.names) {
      int rc = SQLITE_ERROR;
      {
        StatementUse use(find);
        sqlite3_bind_int64(find, 1, id);
        BindName(find, 2, name);
        rc = Step(find);
        if (rc == SQLITE_ROW) id = sqlite3_column_int64(find, 0);
      }
      if (rc == SQLITE_DONE) {
        StatementUse use(insert);
        sqlite3_bind_int64(insert, 1, id);
        BindName(insert, 2, name);
        rc = Step(insert);
        if (rc == SQLITE_DONE) id = sqlite3_last_insert_rowid(Db());
      }
      if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        RollBackIfOpen();
        return std::nullopt;
      }
    }
    if (!Commit()) return std::nullopt;
    return id;
  }

  // Opens or creates the key; nullopt on any failure or a missing key.
  std::optional<std::int64_t> Resolve(std::int64_t start, const KeyPath& path, bool create) {
    if (!Connect(create)) return std::nullopt;
    if (create && !EnsureSchema()) return std::nullopt;
    bool ok = false;
    // The key usually exists: look it up without taking the write lock.
    const std::optional<std::int64_t> found = FindKey(start, path, ok);
    if (!ok || found || !create) return found;
    return CreateKeys(start, path);
  }

  std::int64_t StartKey(const KeyPath& path) const {
    return path.absolute || !openKey ? kRootKeyId : *openKey;
  }
};

RegistryAccessor::RegistryAccessor(std::string storePath)
    : RegistryAccessor(std::move(storePath), kDefaultBusyTimeout) {}

RegistryAccessor::RegistryAccessor(std::string storePath, std::chrono::milliseconds busyTimeout)
    : impl_(std::make_unique<Impl>()) {
  impl_->storePath = std::move(storePath);
  impl_->busyTimeout = busyTimeout;
}

RegistryAccessor::~RegistryAccessor() { CloseKey(); }

void RegistryAccessor::RootKey(RegistryRoot) {
  // There is one root; choosing it again, as with any root change, closes the open key.
  CloseKey();
}

bool RegistryAccessor::OpenKey(const std::string& path, bool canCreate) {
  const std::optional<KeyPath> keyPath = SplitKeyPath(path);
  const std::int64_t start = keyPath ? impl_->StartKey(*keyPath) : kRootKeyId;
  CloseKey();
  if (!keyPath) return false;
  impl_->openKey = impl_->Resolve(start, *keyPath, canCreate);
  return impl_->openKey.has_value();
}

void RegistryAccessor::CreateKey(const std::string& path) {
  const std::optional<KeyPath> keyPath = SplitKeyPath(path);
  if (!keyPath || !impl_->Resolve(impl_->StartKey(*keyPath), *keyPath, true)) {
    throw RegistryError("Failed to create key " + path);
  }
}

std::int32_t RegistryAccessor::ReadInteger(const std::string& name) {
  const auto failed = [&name] { return RegistryError("Failed to get data for '" + name + "'"); };
  if (!impl_->openKey) throw failed();
  sqlite3_stmt* read = impl_->Get(Sql::ReadValue);
  if (read == nullptr) throw failed();
  // One statement in autocommit mode: its own read transaction.
  StatementUse use(read);
  sqlite3_bind_int64(read, 1, *impl_->openKey);
  BindName(read, 2, name);
  if (impl_->Step(read) != SQLITE_ROW) throw failed();
  const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
  if (kind == nullptr || std::strcmp(kind, "integer") != 0) {
    throw RegistryError("Invalid data type for '" + name + "'");
  }
  const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(read, 1));
  // Exactly the 4 bytes of the integer: longer data does not fit, and shorter
  // data would leave bytes of the result undefined.
  if (data == nullptr || sqlite3_column_bytes(read, 1) != 4) throw failed();
  const std::uint32_t bits = std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 |
                             std::uint32_t{data[2]} << 16 | std::uint32_t{data[3]} << 24;
  return static_cast<std::int32_t>(bits);
}

void RegistryAccessor::WriteInteger(const std::string& name, std::int32_t value) {
  const auto failed = [&name] { return RegistryError("Failed to set data for '" + name + "'"); };
  if (!impl_->openKey) throw failed();
  sqlite3_stmt* write = impl_->Get(Sql::WriteInteger);
  if (write == nullptr || !impl_->Run(Sql::BeginImmediate)) throw failed();
  const auto bits = static_cast<std::uint32_t>(value);
  const unsigned char data[4] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                                 static_cast<unsigned char>(bits >> 16),
                                 static_cast<unsigned char>(bits >> 24)};
  bool written = false;
  {
    StatementUse use(write);
    sqlite3_bind_int64(write, 1, *impl_->openKey);
    BindName(write, 2, name);
    sqlite3_bind_blob(write, 3, data, sizeof data, SQLITE_TRANSIENT);
    written = impl_->Step(write) == SQLITE_DONE && sqlite3_changes(impl_->Db()) == 1;
  }
  if (!written) {
    impl_->RollBackIfOpen();
    throw failed();
  }
  if (!impl_->Commit()) throw failed();
}

void RegistryAccessor::CloseKey() { impl_->openKey.reset(); }

}  // namespace zorvalin
