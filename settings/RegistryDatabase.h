#pragma once
// The store behind the registry primitives: one SQLite database file, its
// connection, its transactions and its key tree.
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

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/RegistryAccessor.h"
#include "settings/StoreSession.h"

namespace zorvalin::store {

inline constexpr std::int64_t kRootKeyId = 1;
inline constexpr std::int64_t kApplicationId = 0x5A6F7276;  // "Zorv"

// The statements a connection prepares, each once, on first use.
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

// A path split at backslashes: a leading backslash starts at the root,
// otherwise the path is relative to the open key. Empty names inside the
// path are refused; one trailing backslash is allowed.
struct KeyPath {
  bool absolute = false;
  std::vector<std::string_view> names;
};

// Nothing for a path with an empty name inside.
std::optional<KeyPath> SplitKeyPath(std::string_view path);

void BindName(sqlite3_stmt* statement, int index, std::string_view name);

// What a look-up found: the store or the key; none (no file, an empty file,
// no such key); or nothing could be told, as the file could not be read.
enum class Found { Yes, Missing, Failed };

// One accessor's use of the store: its session, the open key, the caller's
// transaction and what went wrong. The primitives (RegistryAccessor.cpp)
// turn its results into theirs.
struct RegistryDatabase {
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

  ~RegistryDatabase();

  sqlite3* Db() const { return session->db.get(); }

  bool MayWrite() const { return options.access == StoreAccess::ReadWrite; }

  // Notes an SQLite failure on the connection. To an accessor that only
  // reads, a file it could open was open to this user: what fails after that
  // (a write-ahead log whose files only a writer may make beside the store)
  // is the store's state, not a refusal of this user's rights.
  void NoteFailure();

  sqlite3_stmt* Get(Sql which);

  // Steps a statement, noting any failure.
  int Step(sqlite3_stmt* statement);

  // Runs a statement that returns no rows.
  bool Run(Sql which);

  bool InTransaction() const { return session && sqlite3_get_autocommit(Db()) == 0; }

  // Ends a transaction that did not commit; safe when none is open.
  void RollBackIfOpen();

  // Commits, or rolls back when the commit itself fails (a busy timeout).
  bool Commit();

  // Starts the caller's transaction with the first primitive that uses the file.
  bool JoinGroup();

  // Starts a primitive's own transaction, or joins the caller's.
  bool Begin(bool write);

  // Ends a primitive's work: its own transaction is committed, or within
  // the caller's transaction nothing happens yet.
  bool End() { return group.active || Commit(); }

  // Ends a primitive's work after a failure: its own transaction, or the
  // caller's whole transaction, is rolled back. Always false.
  bool Abandon();

  void DropGroupChanges();

  enum class Content { Store, Empty, Other };

  // The size of the database file itself; -1 when it cannot be told.
  std::int64_t FileSize();

  // Reads the file's mark: the store, an empty file, or anything else. Empty
  // is told by the file's size, as within a write transaction SQLite already
  // shows an empty file as one page.
  Content ReadMark();

  // Opens the file on first use (only a primitive with create rights may
  // make it), joins the caller's transaction, and tells whether the file is
  // the store (Yes), missing or empty (Missing), or neither (Failed).
  Found Connect(bool mayCreate);

  // Asks once per connection for the store's journal, outside any
  // transaction and only once the mark is committed. The store is switched
  // right after its tables are made; should that have been cut short (or the
  // file was kept in another mode before), a later accessor that may write
  // makes up for it; one that only reads changes nothing. Failing is no
  // fault: the store works in either mode, only its readers' needs differ.
  void AskForJournal();

  // For the primitives that may create: makes an empty file the store, with
  // the tables and the mark in one transaction.
  bool EnsureStore(Found content);

  // Steps the look-up of the parent's child of that name (the statement
  // FindKey): SQLITE_ROW with its id in `id`, SQLITE_DONE when there is none.
  int FindChild(sqlite3_stmt* find, std::int64_t parent, std::string_view name, std::int64_t& id);

  // Looks the key up from start; its id in `id` when found.
  Found FindKey(std::int64_t start, const KeyPath& path, std::int64_t& id);

  // Creates every missing key of the path in one write transaction.
  bool CreateKeys(std::int64_t start, const KeyPath& path, std::int64_t& id);

  // Opens or creates the key; its id in `id` when found or made. Only an
  // accessor that may write creates anything.
  Found Resolve(std::int64_t start, const KeyPath& path, bool create, std::int64_t& id);

  std::int64_t StartKey(const KeyPath& path) const {
    return path.absolute || !openKey ? kRootKeyId : *openKey;
  }
};

}  // namespace zorvalin::store
