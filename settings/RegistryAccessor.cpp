// The registry primitives on one SQLite database file.
//
// Layout. reg_keys(id, parent, name) holds the key tree; the root
// HKEY_LOCAL_MACHINE is the fixed row id 1 with no parent, made with the
// schema. reg_values(key, name, kind, data) holds the named values; kind is
// 'integer' (data: a blob of 4 bytes, little-endian, as the registry's 4-byte
// integer kind), 'text' or 'binary'. Key names are unique per parent and value
// names per key, both COLLATE NOCASE (ASCII case folding, enough for the
// program's names). So a missing key, a missing value, a value of another kind
// and an integer value of the wrong length are all told apart.
//
// The mark. The file header's application id says "Zorv". The tables and the
// mark are made in one transaction, so a file is either empty or the whole
// store: an empty file (just made, or left empty by a copy killed while it
// made the tables) becomes the store, a file with the mark is the store, and
// any other file is refused with the primitives' own results, unchanged.
// StoreFile refuses what SQLite would touch before it could tell (a device, a
// 1-byte file, an empty file behind a link).
//
// Safety. Names only ever reach SQLite as bound parameters. The file and its
// folders are made by StoreFile, and only by the primitives that may create
// (OpenKey with canCreate, CreateKey). Any SQLite failure, a busy timeout
// included, becomes the primitive's own result or error text.
//
// Transactions. Each primitive is one transaction: reads in a deferred
// (read-only) transaction, writes in BEGIN IMMEDIATE, so that two copies never
// deadlock on a lock upgrade; the busy timeout (2 s by default) lets writers
// take turns, and the last write wins. A RegistryTransaction makes several
// primitives one transaction instead. Nothing is cached across primitives but
// the connection and its prepared statements (see StoreSession.h), and SQLite
// checks for other copies' commits at the start of each transaction, so a
// change by another copy is seen at once.
//
// Journal. By default write-ahead logging (asked for once the mark is
// committed; the mode is kept in the file) with synchronous FULL. Readers
// never wait for a writer and a writer never waits for readers. With a
// rollback journal a writer holds the exclusive lock through nearly all of its
// commit, so a copy writing often enough kept the other copy's reads out
// beyond any busy timeout; a keystroke must not fail for that. A process
// killed in a write leaves frames without a commit record, which every reader
// ignores. The tables themselves are made with a rollback journal, whose
// recovery empties the file again after a kill. The price of the log: the
// files "-wal" and "-shm" beside the store while a copy has it open, and every
// reader needs the right to make them, as the log's index lives in "-shm".
// A machine-wide store that users may only read (they may not make files in
// its folder) therefore keeps the rollback journal (StoreJournal::Rollback):
// a reader then needs nothing but the right to read the file. Its writers are
// few (an administrator), so its readers are not kept waiting. A read-only
// connection cannot roll back what a killed writer left: until someone who
// may write opens the store, its readers fail rather than read half a write.
//
// Rights. A primitive that fails because the system refused this user the
// rights (EACCES, EPERM or EROFS making the folder or the file, looking into a
// folder, opening or writing the file; SQLite unable to make its journal in a
// folder this user may not write) says so (RightsWereRefused), so that a
// write can go to the user's own store; nothing else counts as a refusal. To
// an accessor that only reads, only a file it could not open counts.
//
// Speed. The connection is opened with SQLITE_OPEN_NOMUTEX (one thread uses
// an accessor) and kept between accessors of a thread (StoreSession); the
// mark is read once per connection; statements are prepared once per
// connection, on first use.

#include "settings/RegistryAccessor.h"

#include <array>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/SqliteHandles.h"
#include "settings/StoreFile.h"
#include "settings/StoreSession.h"

namespace zorvalin {
namespace {

using store::Statement;
using store::StatementUse;

constexpr std::int64_t kRootKeyId = 1;
constexpr std::int64_t kApplicationId = 0x5A6F7276;  // "Zorv"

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

enum class Sql : std::size_t {
  Begin,
  BeginImmediate,
  Commit,
  Rollback,
  ReadMark,
  FindKey,
  InsertKey,
  ReadValue,
  WriteInteger,
  Count_
};

static_assert(static_cast<std::size_t>(Sql::Count_) <= store::StoreSession::kStatementSlots);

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

// What a look-up found: the store or the key; none (no file, an empty file,
// no such key); or nothing could be told, as the file could not be read.
enum class Found { Yes, Missing, Failed };

// Whether SQLite's last failure on db was the system refusing this user the
// rights to a file: above all, no journal can be made in a folder this user
// may not write.
bool SqliteRefusedRights(sqlite3* db) {
  const int code = sqlite3_extended_errcode(db);
  if (code == SQLITE_READONLY_DIRECTORY) return true;
  return (code & 0xff) == SQLITE_CANTOPEN && store::IsRightsRefusal(sqlite3_system_errno(db));
}

const char* JournalMode(StoreJournal journal) { return journal == StoreJournal::Rollback ? "delete" : "wal"; }

}  // namespace

struct RegistryAccessor::Impl {
  std::string storePath;
  StoreOptions options;
  std::unique_ptr<store::StoreSession> session;
  // Set by any SQLite failure or a file that is not the store: such a
  // session is closed, never kept.
  bool failed = false;
  // Set by a failure for want of rights.
  bool rightsRefused = false;
  std::optional<std::int64_t> openKey;
  bool keyMissing = false;

  // The caller's RegistryTransaction, while one runs.
  struct Group {
    bool active = false;
    bool write = false;
    bool begun = false;       // its SQL transaction is open
    bool broken = false;      // a primitive failed: everything was rolled back
    bool madeTables = false;  // the file became the store inside it
    std::string lastWrite;    // the value name of its last WriteInteger
  };
  Group group;

  ~Impl() {
    if (session && !failed && sqlite3_get_autocommit(session->db.get()) != 0) {
      store::KeepSession(std::move(session));
    }
  }

  sqlite3* Db() const { return session->db.get(); }

  bool MayWrite() const { return options.access == StoreAccess::ReadWrite; }

  // Notes an SQLite failure on the connection. To an accessor that only
  // reads, a file it could open was open to this user: what fails after that
  // (a write-ahead log whose files only a writer may make beside the store)
  // is the store's state, not a refusal of this user's rights.
  void NoteFailure() {
    failed = true;
    if (MayWrite() && SqliteRefusedRights(Db())) rightsRefused = true;
  }

  sqlite3_stmt* Get(Sql which) {
    Statement& slot = session->statements[static_cast<std::size_t>(which)];
    if (!slot) {
      sqlite3_stmt* raw = nullptr;
      if (sqlite3_prepare_v3(Db(), kStatements[static_cast<std::size_t>(which)], -1,
                             SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
        NoteFailure();
        return nullptr;
      }
      slot.reset(raw);
    }
    return slot.get();
  }

  // Steps a statement, noting any failure.
  int Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) NoteFailure();
    return rc;
  }

  // Runs a statement that returns no rows.
  bool Run(Sql which) {
    sqlite3_stmt* statement = Get(which);
    if (statement == nullptr) return false;
    StatementUse use(statement);
    return Step(statement) == SQLITE_DONE;
  }

  bool InTransaction() const { return session && sqlite3_get_autocommit(Db()) == 0; }

  // Ends a transaction that did not commit; safe when none is open.
  void RollBackIfOpen() {
    if (InTransaction()) Run(Sql::Rollback);
  }

  // Commits, or rolls back when the commit itself fails (a busy timeout).
  bool Commit() {
    if (Run(Sql::Commit)) return true;
    RollBackIfOpen();
    return false;
  }

  // Starts the caller's transaction with the first primitive that uses the file.
  bool JoinGroup() {
    if (!group.active || group.begun) return !group.broken;
    if (group.write && !MayWrite()) return Abandon();
    if (!Run(group.write ? Sql::BeginImmediate : Sql::Begin)) return Abandon();
    group.begun = true;
    return true;
  }

  // Starts a primitive's own transaction, or joins the caller's.
  bool Begin(bool write) {
    if (write && !MayWrite()) return Abandon();
    if (!group.active) return Run(write ? Sql::BeginImmediate : Sql::Begin);
    if (write && !group.write) return Abandon();
    return JoinGroup();
  }

  // Ends a primitive's work: its own transaction is committed, or within
  // the caller's transaction nothing happens yet.
  bool End() { return group.active || Commit(); }

  // Ends a primitive's work after a failure: its own transaction, or the
  // caller's whole transaction, is rolled back. Always false.
  bool Abandon() {
    RollBackIfOpen();
    if (group.active) DropGroupChanges();
    return false;
  }

  void DropGroupChanges() {
    group.broken = true;
    // Its statements name tables that no longer exist.
    if (group.madeTables) failed = true;
    // The key may have been made by what was rolled back.
    if (group.write) openKey.reset();
  }

  enum class Content { Store, Empty, Other };

  // The size of the database file itself; -1 when it cannot be told.
  std::int64_t FileSize() {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(Db(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr) {
      return -1;
    }
    sqlite3_int64 size = -1;
    return file->pMethods->xFileSize(file, &size) == SQLITE_OK ? size : -1;
  }

  // Reads the file's mark: the store, an empty file, or anything else. Empty
  // is told by the file's size, as within a write transaction SQLite already
  // shows an empty file as one page.
  Content ReadMark() {
    sqlite3_stmt* mark = Get(Sql::ReadMark);
    if (mark == nullptr) return Content::Other;
    StatementUse use(mark);
    // The step also rolls back what a killed copy left unfinished.
    if (Step(mark) != SQLITE_ROW) return Content::Other;
    if (sqlite3_column_int64(mark, 0) == kApplicationId) {
      session->marked = true;
      return Content::Store;
    }
    if (FileSize() == 0) return Content::Empty;
    failed = true;  // never keep a connection to another program's file
    return Content::Other;
  }

  // Opens the file on first use (only a primitive with create rights may
  // make it), joins the caller's transaction, and tells whether the file is
  // the store (Yes), missing or empty (Missing), or neither (Failed).
  Found Connect(bool mayCreate) {
    if (!session) {
      store::TakenSession taken = store::TakeSession(storePath, mayCreate, !MayWrite(), options.busyTimeout);
      session = std::move(taken.session);
      if (!session) {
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

  // Asks once per connection for the store's journal, outside any
  // transaction and only once the mark is committed. The store is switched
  // right after its tables are made; should that have been cut short (or the
  // file was kept in another mode before), a later accessor that may write
  // makes up for it; one that only reads changes nothing. Failing is no
  // fault: the store works in either mode, only its readers' needs differ.
  void AskForJournal() {
    const char* mode = JournalMode(options.journal);
    if (!MayWrite() || !session || session->readOnly || !session->marked || InTransaction() ||
        session->journalAsked == mode) {
      return;
    }
    session->journalAsked = mode;
    sqlite3_exec(Db(), (std::string("PRAGMA journal_mode = ") + mode).c_str(), nullptr, nullptr, nullptr);
  }

  // For the primitives that may create: makes an empty file the store, with
  // the tables and the mark in one transaction.
  bool EnsureStore(Found content) {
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

  // Looks the key up from start; its id in `id` when found.
  Found FindKey(std::int64_t start, const KeyPath& path, std::int64_t& id) {
    sqlite3_stmt* find = Get(Sql::FindKey);
    if (find == nullptr || !Begin(false)) {
      Abandon();
      return Found::Failed;
    }
    id = start;
    int rc = SQLITE_ROW;
    for (const std::string_view name : path.names) {
      StatementUse use(find);
      sqlite3_bind_int64(find, 1, id);
      BindName(find, 2, name);
      rc = Step(find);
      if (rc != SQLITE_ROW) break;
      id = sqlite3_column_int64(find, 0);
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
      Abandon();
      return Found::Failed;
    }
    if (!End()) return Found::Failed;
    return rc == SQLITE_ROW ? Found::Yes : Found::Missing;
  }

  // Creates every missing key of the path in one write transaction.
  bool CreateKeys(std::int64_t start, const KeyPath& path, std::int64_t& id) {
    sqlite3_stmt* find = Get(Sql::FindKey);
    sqlite3_stmt* insert = Get(Sql::InsertKey);
    if (find == nullptr || insert == nullptr || !Begin(true)) return Abandon();
    id = start;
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
      if (rc != SQLITE_ROW && rc != SQLITE_DONE) return Abandon();
    }
    return End();
  }

  // Opens or creates the key; its id in `id` when found or made. Only an
  // accessor that may write creates anything.
  Found Resolve(std::int64_t start, const KeyPath& path, bool create, std::int64_t& id) {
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

  std::int64_t StartKey(const KeyPath& path) const {
    return path.absolute || !openKey ? kRootKeyId : *openKey;
  }
};

RegistryError CreateKeyError(const std::string& path) {
  return RegistryError("Failed to create key " + path);
}

RegistryError GetDataError(const std::string& name) {
  return RegistryError("Failed to get data for '" + name + "'");
}

RegistryError SetDataError(const std::string& name) {
  return RegistryError("Failed to set data for '" + name + "'");
}

RegistryAccessor::RegistryAccessor(std::string storePath)
    : RegistryAccessor(std::move(storePath), StoreOptions{}) {}

RegistryAccessor::RegistryAccessor(std::string storePath, std::chrono::milliseconds busyTimeout)
    : RegistryAccessor(std::move(storePath), StoreOptions{.busyTimeout = busyTimeout}) {}

RegistryAccessor::RegistryAccessor(std::string storePath, StoreOptions options)
    : impl_(std::make_unique<Impl>()) {
  impl_->storePath = std::move(storePath);
  impl_->options = options;
}

RegistryAccessor::~RegistryAccessor() {
  RollBackTransaction();
  CloseKey();
}

void RegistryAccessor::RootKey(RegistryRoot) {
  // There is one root; choosing it again, as with any root change, closes the open key.
  CloseKey();
}

bool RegistryAccessor::OpenKey(const std::string& path, bool canCreate) {
  const std::optional<KeyPath> keyPath = SplitKeyPath(path);
  const std::int64_t start = keyPath ? impl_->StartKey(*keyPath) : kRootKeyId;
  CloseKey();
  impl_->keyMissing = false;
  if (!keyPath) return impl_->Abandon();
  std::int64_t id = 0;
  const Found found = impl_->Resolve(start, *keyPath, canCreate, id);
  impl_->keyMissing = found == Found::Missing;
  if (found == Found::Yes) impl_->openKey = id;
  return found == Found::Yes;
}

bool RegistryAccessor::KeyWasMissing() const { return impl_->keyMissing; }

bool RegistryAccessor::RightsWereRefused() const { return impl_->rightsRefused; }

void RegistryAccessor::CreateKey(const std::string& path) {
  const std::optional<KeyPath> keyPath = SplitKeyPath(path);
  std::int64_t id = 0;
  if (!keyPath || !impl_->MayWrite() ||
      impl_->Resolve(impl_->StartKey(*keyPath), *keyPath, true, id) != Found::Yes) {
    impl_->Abandon();
    throw CreateKeyError(path);
  }
}

std::int32_t RegistryAccessor::ReadInteger(const std::string& name) {
  enum class Outcome { Read, NoData, WrongType };
  Outcome outcome = Outcome::NoData;
  std::uint32_t bits = 0;
  sqlite3_stmt* read = impl_->openKey ? impl_->Get(Sql::ReadValue) : nullptr;
  // Alone, the statement is its own read transaction.
  if (read != nullptr && (!impl_->group.active || impl_->Begin(false))) {
    StatementUse use(read);
    sqlite3_bind_int64(read, 1, *impl_->openKey);
    BindName(read, 2, name);
    if (impl_->Step(read) == SQLITE_ROW) {
      const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
      const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(read, 1));
      // The integer kind is always stored as a blob; data of another SQLite
      // type was written by another program and is not the integer's bytes.
      if (kind == nullptr || std::strcmp(kind, "integer") != 0 ||
          sqlite3_column_type(read, 1) != SQLITE_BLOB) {
        outcome = Outcome::WrongType;
      } else if (data != nullptr && sqlite3_column_bytes(read, 1) == 4) {
        // Exactly the 4 bytes of the integer: longer data does not fit, and
        // shorter data would leave bytes of the result undefined.
        bits = std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 | std::uint32_t{data[2]} << 16 |
               std::uint32_t{data[3]} << 24;
        outcome = Outcome::Read;
      }
    }
  }
  switch (outcome) {
    case Outcome::Read:
      return static_cast<std::int32_t>(bits);
    case Outcome::WrongType:
      impl_->Abandon();
      throw RegistryError("Invalid data type for '" + name + "'");
    case Outcome::NoData:
      break;
  }
  impl_->Abandon();
  throw GetDataError(name);
}

void RegistryAccessor::WriteInteger(const std::string& name, std::int32_t value) {
  const auto failed = [this, &name] {
    impl_->Abandon();
    return SetDataError(name);
  };
  if (!impl_->openKey) throw failed();
  sqlite3_stmt* write = impl_->Get(Sql::WriteInteger);
  if (write == nullptr || !impl_->Begin(true)) throw failed();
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
  if (!written || !impl_->End()) throw failed();
  if (impl_->group.active) impl_->group.lastWrite = name;
}

void RegistryAccessor::CloseKey() { impl_->openKey.reset(); }

void RegistryAccessor::BeginTransaction(bool write) {
  RollBackTransaction();
  impl_->group = Impl::Group{};
  impl_->group.active = true;
  impl_->group.write = write;
}

void RegistryAccessor::CommitTransaction() {
  Impl& impl = *impl_;
  if (!impl.group.active) return;
  bool kept = !impl.group.broken;
  if (kept && impl.group.begun) {
    kept = impl.Commit();
    if (!kept) {
      impl.DropGroupChanges();
    } else if (impl.group.madeTables) {
      impl.session->marked = true;
    }
  }
  const std::string lastWrite = std::exchange(impl.group, Impl::Group{}).lastWrite;
  if (kept) {
    impl.AskForJournal();
  } else if (!lastWrite.empty()) {
    throw SetDataError(lastWrite);
  }
}

void RegistryAccessor::RollBackTransaction() {
  if (!impl_->group.active) return;
  if (impl_->group.begun) {
    impl_->RollBackIfOpen();
    impl_->DropGroupChanges();
  }
  impl_->group = Impl::Group{};
}

RegistryTransaction::RegistryTransaction(RegistryAccessor& registry, Kind kind) : registry_(registry) {
  registry_.BeginTransaction(kind == Kind::Write);
}

RegistryTransaction::~RegistryTransaction() {
  if (!ended_) registry_.RollBackTransaction();
}

void RegistryTransaction::Commit() {
  ended_ = true;
  registry_.CommitTransaction();
}

}  // namespace zorvalin
