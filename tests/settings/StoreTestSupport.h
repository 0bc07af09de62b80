#pragma once
// Helpers for the store tests: a fresh folder per test, raw access to the
// store's tables for states the program itself never writes, file bytes, and
// the expected code page 936 texts spelled out byte by byte.

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "settings/BaseAmountSteps.h"
#include "settings/BaseAmountStore.h"
#include "tests/settings/KeptConnections.h"

namespace zorvalin::test {

// "离婚", "元 人格权", "元" and the first-run text in code page 936.
inline const std::string kCp936Divorce = "\xC0\xEB\xBB\xE9";
inline const std::string kCp936YuanPersonality = "\xD4\xAA \xC8\xCB\xB8\xF1\xC8\xA8";
inline const std::string kCp936Yuan = "\xD4\xAA";
inline const std::string kCp936FirstRun =
    "\xC0\xEB\xBB\xE9"
    "50"
    "\xD4\xAA"
    " "
    "\xC8\xCB\xB8\xF1\xC7\xD6\xC8\xA8"
    "100"
    "\xD4\xAA";

inline const std::string kKeyPath = "\\Software\\Microsoft\\jishu";

// A folder made with mkdtemp for one test, removed with everything in it
// (folders a test made read-only or closed included).
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The message of the RegistryError that action throws, or "" when it throws
// none. Any other exception fails the test.
std::string ErrorOf(const std::function<void()>& action);

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);
mode_t ModeOf(const std::string& path);
std::vector<std::string> FolderEntries(const std::string& folder);

// How PutRawValue hands its data to SQLite: as the blob the store writes
// itself, or as a value of another SQLite type that an outside program could
// have stored (the text is then converted, as "1234" to the integer 1234).
enum class RawData { Blob, Text, Integer, Real };

// Stores a value of any kind and data under the key (which is created),
// bypassing the accessor: a text value, a blob of the wrong length, ...
void PutRawValue(const std::string& storePath, const std::string& keyPath, const std::string& name,
                 const std::string& kind, const std::string& data, RawData type = RawData::Blob);

// Runs SQL on the file through a connection of its own, making the file when
// it is missing: another program's database, a trigger, a changed header.
void RunRawSql(const std::string& path, const std::string& sql);

// The stored data bytes of a value, "" when it is missing.
std::string RawValueData(const std::string& storePath, const std::string& keyPath, const std::string& name);

// Number of values stored under the key.
int RawValueCount(const std::string& storePath, const std::string& keyPath);

// Every key and value in the store as text, to tell whether anything changed.
std::string DumpStore(const std::string& storePath);

// SQLite's own check of the whole file: "ok" when sound.
std::string IntegrityCheck(const std::string& storePath);

// A child process running body; its exit code is 0 when body returns and 1
// when it throws. A child still running when this goes out of scope (a failed
// assertion left the test early) is killed and reaped.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<void()>& body);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  // Waits for the child; its exit code, or 128 + the signal that ended it.
  int Wait();
  // The exit code when the child has ended, or -1 while it runs.
  int Poll();

 private:
  pid_t pid_ = -1;
  int exitCode_ = -2;
  int Reap(int options);
};

// A user who is not root, for the tests of what such a user may do. When
// the tests run as root, who may write anything, it is nobody (user and
// group 65534); otherwise it is the tests' own user, and the modes of files
// and folders alone decide what that user may do.
bool TestsRunAsRoot();

// Runs body in a child process as that user and returns its text: the child
// drops root's rights for good first (no supplementary groups, then the group
// and the user). An exception of body gives "<exception: ...>"; a child that
// could not drop its rights or ended otherwise, "<child failed>".
std::string AsOrdinaryUser(const std::function<std::string()>& body);

// Makes a file or folder that user's own: given to nobody when the tests run
// as root (0755 for a folder, 0644 for a file), theirs already otherwise.
void GiveToOrdinaryUser(const std::string& path);

// Leaves a file or folder that is not that user's with only the given
// rights for them (4 read, 2 write, 1 search): made by root when the tests
// run as root, who keeps full rights as its owner; otherwise the user's own,
// whose owner bits then hold these rights only.
void LeaveToOrdinaryUserWith(const std::string& path, mode_t rights);

// Sets the first-start pause of this thread for the scope's life, so that
// no later test runs with it.
class FirstStartPauseScope {
 public:
  explicit FirstStartPauseScope(std::function<void(bases::FirstStartPoint)> pause) {
    bases::SetFirstStartPause(std::move(pause));
  }
  ~FirstStartPauseScope() { bases::SetFirstStartPause(nullptr); }
  FirstStartPauseScope(const FirstStartPauseScope&) = delete;
  FirstStartPauseScope& operator=(const FirstStartPauseScope&) = delete;
};

}  // namespace zorvalin::test
