#include "settings/StoreSession.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>
#include <vector>

#include "settings/StoreFile.h"

namespace zorvalin::store {
namespace {

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileIdentity{status.st_dev, status.st_ino, status.st_mode, status.st_uid, status.st_gid};
}

// Ends a session: closes it, unless it was inherited through fork. That one
// belongs to the parent, and closing it here would act on the parent's file
// state.
void Release(std::unique_ptr<StoreSession> session) {
  if (session && session->process != ::getpid()) (void)session.release();
}

// The idle sessions of this thread, the most recently kept last; closed when
// the thread ends.
class IdleSessions {
 public:
  // The machine-wide store and the user's own.
  static constexpr std::size_t kMost = 2;

  IdleSessions() = default;
  IdleSessions(const IdleSessions&) = delete;
  IdleSessions& operator=(const IdleSessions&) = delete;
  ~IdleSessions() { Drop(); }

  std::unique_ptr<StoreSession> Take(const std::string& path) {
    const auto found = std::find_if(sessions_.begin(), sessions_.end(),
                                    [&](const auto& session) { return session->path == path; });
    if (found == sessions_.end()) return nullptr;
    std::unique_ptr<StoreSession> session = std::move(*found);
    sessions_.erase(found);
    return session;
  }
  void Put(std::unique_ptr<StoreSession> session) {
    Release(Take(session->path));
    if (sessions_.size() == kMost) {
      Release(std::move(sessions_.front()));
      sessions_.erase(sessions_.begin());
    }
    sessions_.push_back(std::move(session));
  }
  void Drop() {
    for (auto& session : sessions_) Release(std::move(session));
    sessions_.clear();
  }

 private:
  std::vector<std::unique_ptr<StoreSession>> sessions_;
};

thread_local IdleSessions idle;

void SetBusyTimeout(sqlite3* db, std::chrono::milliseconds busyTimeout) {
  const auto timeout = busyTimeout.count();
  sqlite3_busy_timeout(db, timeout > INT_MAX ? INT_MAX : timeout < 0 ? 0 : static_cast<int>(timeout));
}

}  // namespace

TakenSession TakeSession(const std::string& path, bool mayCreate, bool readOnlyWillDo,
                         std::chrono::milliseconds busyTimeout) {
  TakenSession taken;
  if (std::unique_ptr<StoreSession> session = idle.Take(path)) {
    const std::optional<FileIdentity> current = IdentityOf(path);
    if (session->process == ::getpid() && current && *current == session->identity &&
        (readOnlyWillDo || !session->readOnly)) {
      SetBusyTimeout(session->db.get(), busyTimeout);
      taken.session = std::move(session);
      return taken;
    }
    Release(std::move(session));
  }

  auto session = std::make_unique<StoreSession>();
  session->path = path;
  session->process = ::getpid();
  // The file is opened by name, so its identity is trusted only when the path
  // named the same file before and after the open. Otherwise (the file was
  // just made, or replaced meanwhile) the session serves this accessor only.
  const std::optional<FileIdentity> before = IdentityOf(path);
  OpenedFile opened = OpenStoreFile(path, mayCreate, readOnlyWillDo, busyTimeout);
  taken.missing = opened.missing;
  taken.rightsRefused = opened.rightsRefused;
  if (!opened.db) return taken;
  session->db = std::move(opened.db);
  session->readOnly = opened.readOnly;
  const std::optional<FileIdentity> after = IdentityOf(path);
  session->reusable = before && after && *before == *after;
  if (session->reusable) session->identity = *after;
  taken.session = std::move(session);
  return taken;
}

void KeepSession(std::unique_ptr<StoreSession> session) {
  if (session && session->reusable && session->process == ::getpid()) {
    idle.Put(std::move(session));
  } else {
    Release(std::move(session));
  }
}

}  // namespace zorvalin::store
