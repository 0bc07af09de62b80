#include "settings/StoreSession.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <optional>
#include <utility>

#include "settings/StoreFile.h"

namespace zorvalin::store {
namespace {

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino, status.st_mode, status.st_uid, status.st_gid};
}

// The idle session of this thread, destroyed (closed) when the thread ends.
class IdleSession {
 public:
  IdleSession() = default;
  IdleSession(const IdleSession&) = delete;
  IdleSession& operator=(const IdleSession&) = delete;
  ~IdleSession() {
    // A session inherited through fork belongs to the parent: never close it
    // here, as closing would act on the parent's file state.
    if (session_ && session_->process != ::getpid()) (void)session_.release();
  }

  std::unique_ptr<StoreSession> Take() { return std::move(session_); }
  void Put(std::unique_ptr<StoreSession> session) {
    Drop();
    session_ = std::move(session);
  }
  void Drop() {
    if (session_ && session_->process != ::getpid()) (void)session_.release();
    session_.reset();
  }

 private:
  std::unique_ptr<StoreSession> session_;
};

thread_local IdleSession idle;

void SetBusyTimeout(sqlite3* db, std::chrono::milliseconds busyTimeout) {
  const auto timeout = busyTimeout.count();
  sqlite3_busy_timeout(db, timeout > INT_MAX ? INT_MAX : timeout < 0 ? 0 : static_cast<int>(timeout));
}

}  // namespace

std::unique_ptr<StoreSession> TakeSession(const std::string& path, bool mayCreate,
                                          std::chrono::milliseconds busyTimeout, bool& missing) {
  missing = false;
  std::unique_ptr<StoreSession> session = idle.Take();
  if (session) {
    const std::optional<FileIdentity> current = IdentityOf(path);
    if (session->process == ::getpid() && session->path == path && current &&
        *current == session->identity) {
      SetBusyTimeout(session->db.get(), busyTimeout);
      return session;
    }
    if (session->process != ::getpid()) (void)session.release();
    session.reset();
  }

  session = std::make_unique<StoreSession>();
  session->path = path;
  session->process = ::getpid();
  // The file is opened by name, so its identity is trusted only when the path
  // named the same file before and after the open. Otherwise (the file was
  // just made, or replaced meanwhile) the session serves this accessor only.
  const std::optional<FileIdentity> before = IdentityOf(path);
  OpenedFile opened = OpenStoreFile(path, mayCreate, busyTimeout);
  missing = opened.missing;
  if (!opened.db) return nullptr;
  session->db = std::move(opened.db);
  const std::optional<FileIdentity> after = IdentityOf(path);
  session->reusable = before && after && *before == *after;
  if (session->reusable) session->identity = *after;
  return session;
}

void KeepSession(std::unique_ptr<StoreSession> session) {
  if (!session) return;
  if (session->process != ::getpid()) {
    (void)session.release();  // the parent's, see IdleSession
    return;
  }
  if (session->reusable) idle.Put(std::move(session));
}

void CloseIdleSession() { idle.Drop(); }

}  // namespace zorvalin::store
