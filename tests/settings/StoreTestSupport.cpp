#include "tests/settings/StoreTestSupport.h"

#include <grp.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <gtest/gtest.h>

#include "settings/RegistryAccessor.h"

namespace zorvalin::test {
namespace {

// A raw connection for the helpers; any failure throws and fails the test.
class RawStore {
 public:
  explicit RawStore(const std::string& path, int create = 0) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | create, nullptr) != SQLITE_OK) {
      throw std::runtime_error("cannot open " + path);
    }
    sqlite3_busy_timeout(db_, 5000);
  }
  ~RawStore() { sqlite3_close_v2(db_); }
  RawStore(const RawStore&) = delete;
  RawStore& operator=(const RawStore&) = delete;

  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error(std::string("cannot prepare: ") + sqlite3_errmsg(db_));
    }
    return statement;
  }

  // The id of the key, or -1 when it is missing.
  std::int64_t KeyId(const std::string& keyPath) {
    std::int64_t id = 1;  // the root
    sqlite3_stmt* find = Prepare("SELECT id FROM reg_keys WHERE parent = ?1 AND name = ?2");
    std::size_t start = 1;  // after the leading backslash
    while (start <= keyPath.size()) {
      std::size_t end = keyPath.find('\\', start);
      if (end == std::string::npos) end = keyPath.size();
      const std::string name = keyPath.substr(start, end - start);
      sqlite3_bind_int64(find, 1, id);
      sqlite3_bind_text(find, 2, name.c_str(), -1, SQLITE_TRANSIENT);
      id = sqlite3_step(find) == SQLITE_ROW ? sqlite3_column_int64(find, 0) : -1;
      sqlite3_reset(find);
      if (id < 0) break;
      start = end + 1;
    }
    sqlite3_finalize(find);
    return id;
  }

  sqlite3* db_ = nullptr;
};

}  // namespace

TempFolder::TempFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/zorvalin-store-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

namespace {

// Gives the owner full rights on every folder below folder, so that a test
// that took them (running as an ordinary user) leaves nothing behind.
void OpenFolders(const std::string& folder) {
  struct stat status {};
  if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return;
  ::chmod(folder.c_str(), 0755);
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    OpenFolders(entry.path().string());
  }
}

}  // namespace

TempFolder::~TempFolder() {
  OpenFolders(path_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const RegistryError& error) {
    return error.what();
  } catch (const std::exception& error) {
    ADD_FAILURE() << "unexpected exception: " << error.what();
    return "<unexpected exception>";
  }
  return "";
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

bool Exists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0;
}

mode_t ModeOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) throw std::runtime_error("cannot stat " + path);
  return status.st_mode & 07777;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void PutRawValue(const std::string& storePath, const std::string& keyPath, const std::string& name,
                 const std::string& kind, const std::string& data, RawData type) {
  RegistryAccessor(storePath).CreateKey(keyPath);
  RawStore raw(storePath);
  const std::int64_t key = raw.KeyId(keyPath);
  sqlite3_stmt* put =
      raw.Prepare("INSERT OR REPLACE INTO reg_values(key, name, kind, data) VALUES(?1, ?2, ?3, ?4)");
  sqlite3_bind_int64(put, 1, key);
  sqlite3_bind_text(put, 2, name.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(put, 3, kind.c_str(), -1, SQLITE_TRANSIENT);
  switch (type) {
    case RawData::Blob:
      sqlite3_bind_blob(put, 4, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
      break;
    case RawData::Text:
      sqlite3_bind_text(put, 4, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
      break;
    case RawData::Integer:
      sqlite3_bind_int64(put, 4, std::stoll(data));
      break;
    case RawData::Real:
      sqlite3_bind_double(put, 4, std::stod(data));
      break;
  }
  const int rc = sqlite3_step(put);
  sqlite3_finalize(put);
  if (rc != SQLITE_DONE) throw std::runtime_error("cannot store the raw value");
}

std::string RawValueData(const std::string& storePath, const std::string& keyPath, const std::string& name) {
  RawStore raw(storePath);
  const std::int64_t key = raw.KeyId(keyPath);
  sqlite3_stmt* get = raw.Prepare("SELECT data FROM reg_values WHERE key = ?1 AND name = ?2");
  sqlite3_bind_int64(get, 1, key);
  sqlite3_bind_text(get, 2, name.c_str(), -1, SQLITE_TRANSIENT);
  std::string data;
  if (sqlite3_step(get) == SQLITE_ROW) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(get, 0));
    data.assign(bytes, static_cast<std::size_t>(sqlite3_column_bytes(get, 0)));
  }
  sqlite3_finalize(get);
  return data;
}

void RunRawSql(const std::string& path, const std::string& sql) {
  RawStore raw(path, SQLITE_OPEN_CREATE);
  char* message = nullptr;
  if (sqlite3_exec(raw.db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string error = message != nullptr ? message : "unknown error";
    sqlite3_free(message);
    throw std::runtime_error("cannot run SQL: " + error);
  }
}

int RawValueCount(const std::string& storePath, const std::string& keyPath) {
  RawStore raw(storePath);
  const std::int64_t key = raw.KeyId(keyPath);
  sqlite3_stmt* count = raw.Prepare("SELECT count(*) FROM reg_values WHERE key = ?1");
  sqlite3_bind_int64(count, 1, key);
  const int result = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
  sqlite3_finalize(count);
  return result;
}

std::string DumpStore(const std::string& storePath) {
  RawStore raw(storePath);
  std::string dump;
  for (const char* sql : {"SELECT id, ifnull(parent, 0), name FROM reg_keys ORDER BY id",
                          "SELECT key, name, kind, hex(data) FROM reg_values ORDER BY key, name"}) {
    sqlite3_stmt* rows = raw.Prepare(sql);
    while (sqlite3_step(rows) == SQLITE_ROW) {
      for (int column = 0; column < sqlite3_column_count(rows); ++column) {
        dump += reinterpret_cast<const char*>(sqlite3_column_text(rows, column));
        dump += '|';
      }
      dump += '\n';
    }
    sqlite3_finalize(rows);
    dump += "--\n";
  }
  return dump;
}

std::string IntegrityCheck(const std::string& storePath) {
  RawStore raw(storePath);
  sqlite3_stmt* check = raw.Prepare("PRAGMA integrity_check");
  std::string result = "<no result>";
  if (sqlite3_step(check) == SQLITE_ROW) {
    result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  }
  sqlite3_finalize(check);
  return result;
}

bool TestsRunAsRoot() { return ::geteuid() == 0; }

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

bool DropRootRights() {
  if (!TestsRunAsRoot()) return true;
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNoGroup) == 0 && ::setuid(kNobody) == 0 &&
         ::geteuid() == kNobody && ::setuid(0) != 0;  // for good: root cannot be taken back
}

bool WriteAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

std::string AsOrdinaryUser(const std::function<std::string()>& body) {
  int channel[2];
  if (::pipe(channel) != 0) throw std::runtime_error("pipe failed");
  ChildProcess child([&] {
    ::close(channel[0]);
    if (!DropRootRights()) throw std::runtime_error("cannot drop root's rights");
    std::string text;
    try {
      text = body();
    } catch (const std::exception& error) {
      text = std::string("<exception: ") + error.what() + ">";
    }
    if (!WriteAll(channel[1], text)) throw std::runtime_error("cannot report");
    ::close(channel[1]);
  });
  ::close(channel[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(channel[0]);
  return child.Wait() == 0 ? text : "<child failed>";
}

void GiveToOrdinaryUser(const std::string& path) {
  if (!TestsRunAsRoot()) return;
  const bool folder = std::filesystem::is_directory(path);
  if (::chown(path.c_str(), kNobody, kNoGroup) != 0 || ::chmod(path.c_str(), folder ? 0755 : 0644) != 0) {
    throw std::runtime_error("cannot give " + path + " to nobody");
  }
}

void LeaveToOrdinaryUserWith(const std::string& path, mode_t rights) {
  const mode_t owner = TestsRunAsRoot() ? 07 : rights;
  if (::chmod(path.c_str(), owner << 6 | rights << 3 | rights) != 0) {
    throw std::runtime_error("cannot change the mode of " + path);
  }
}

ChildProcess::ChildProcess(const std::function<void()>& body) {
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    int code = 0;
    try {
      body();
    } catch (...) {
      code = 1;
    }
    ::_exit(code);  // no exit handlers, no gtest output from the child
  }
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    Reap(0);
  }
}

int ChildProcess::Wait() { return Reap(0); }

int ChildProcess::Poll() { return Reap(WNOHANG); }

int ChildProcess::Reap(int options) {
  if (pid_ <= 0) return exitCode_;
  int status = 0;
  const pid_t reaped = ::waitpid(pid_, &status, options);
  if (reaped == 0) return -1;
  pid_ = -1;
  if (reaped < 0) return exitCode_ = -2;
  if (WIFEXITED(status)) return exitCode_ = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return exitCode_ = 128 + WTERMSIG(status);
  return exitCode_ = -2;
}

}  // namespace zorvalin::test
