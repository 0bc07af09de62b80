// The registry primitives: their results and error texts, on the store that
// RegistryDatabase.h describes (its layout, mark, transactions, journal and
// the refusals of rights).

#include "settings/RegistryAccessor.h"

#include <cstring>
#include <optional>
#include <utility>

#include "settings/RegistryDatabase.h"
#include "settings/SqliteHandles.h"

namespace zorvalin {

using store::BindName;
using store::Found;
using store::KeyPath;
using store::kRootKeyId;
using store::SplitKeyPath;
using store::Sql;
using store::StatementUse;

RegistryAccessor::RegistryAccessor(std::string storePath, StoreOptions options)
    : impl_(std::make_unique<store::RegistryDatabase>()) {
  impl_->storePath = std::move(storePath);
  impl_->options = options;
}

RegistryAccessor::~RegistryAccessor() {
  // This must come before impl_ is destroyed, because its destructor keeps only a session with no
  // open transaction.
  RollBackTransaction();
  CloseKey();
}

bool RegistryAccessor::OpenKey(const std::string& path, bool canCreate) {
  const std::optional<KeyPath> keyPath = SplitKeyPath(path);
  // Worked out before CloseKey, since a relative path starts at the key that is open now. That key
  // is closed even when the new one cannot be opened.
  const std::int64_t start = keyPath ? impl_->StartKey(*keyPath) : kRootKeyId;
  CloseKey();
  impl_->keyMissing = false;
  // A malformed path counts as a failure, not as a missing key, so keyMissing stays false.
  if (!keyPath) return impl_->Abandon();
  std::int64_t id = 0;
  const Found found = impl_->Resolve(start, *keyPath, canCreate, id);
  impl_->keyMissing = found == Found::Missing;
  if (found == Found::Yes) impl_->openKey = id;
  return found == Found::Yes;
}

bool RegistryAccessor::KeyWasMissing() const { return impl_->keyMissing; }

// No primitive here clears this flag, so it still reports an earlier refusal after a later
// success.
bool RegistryAccessor::RightsWereRefused() const { return impl_->rightsRefused; }

void RegistryAccessor::CreateKey(const std::string& path) {
  const std::optional<KeyPath> keyPath = SplitKeyPath(path);
  std::int64_t id = 0;
  // MayWrite is tested first because Resolve turns creation into a plain look-up for a reader,
  // which would succeed on an existing key. The open key is left as it was.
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
  // An open key implies a session, as only a successful Resolve sets it; Get relies on that.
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
  // The errors are thrown from here so that the statement is already reset when Abandon rolls
  // back.
  switch (outcome) {
    case Outcome::Read:
      // The bytes FE FF FF FF assemble to 0xFFFFFFFE, which converts to -2.
      return static_cast<std::int32_t>(bits);
    case Outcome::WrongType:
      impl_->Abandon();
      throw RegistryError("Invalid data type for '" + name + "'");
    case Outcome::NoData:
      break;
  }
  // No open key, no such value, a wrong length and an SQLite failure all end here. Inside a group,
  // even a missing value undoes the group's earlier work.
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
  // Shifting the unsigned form fixes the byte order whatever the machine: 300 is stored as 2C 01
  // 00 00.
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
    // If the key's row is gone, the statement inserts nothing yet still ends with SQLITE_DONE, so
    // the change count is the only sign. An update of an existing value counts as 1 too.
    written = impl_->Step(write) == SQLITE_DONE && sqlite3_changes(impl_->Db()) == 1;
  }
  if (!written || !impl_->End()) throw failed();
  // The write is not committed yet; should the commit fail, CommitTransaction names this value in
  // its error.
  if (impl_->group.active) impl_->group.lastWrite = name;
}

void RegistryAccessor::CloseKey() { impl_->openKey.reset(); }

void RegistryAccessor::BeginTransaction(bool write) {
  // Groups do not nest: one still active is rolled back first. The new one takes no lock until a
  // primitive uses the file.
  RollBackTransaction();
  impl_->group = store::RegistryDatabase::Group{};
  impl_->group.active = true;
  impl_->group.write = write;
}

void RegistryAccessor::CommitTransaction() {
  store::RegistryDatabase& impl = *impl_;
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
  // The group is cleared before anything can throw, so a later rollback finds nothing active.
  const std::string lastWrite = std::exchange(impl.group, store::RegistryDatabase::Group{}).lastWrite;
  if (kept) {
    impl.AskForJournal();
  } else if (!lastWrite.empty()) {
    throw SetDataError(lastWrite);
  }
}

void RegistryAccessor::RollBackTransaction() {
  if (!impl_->group.active) return;
  // A group that never began changed nothing in the file, so the open key stays. After a begun
  // write group it is closed, even if it was opened before the group.
  if (impl_->group.begun) {
    impl_->RollBackIfOpen();
    impl_->DropGroupChanges();
  }
  impl_->group = store::RegistryDatabase::Group{};
}

}  // namespace zorvalin
