#pragma once
// A registry-style store of keys and named values in one SQLite database
// file, with the primitives the base amounts are built on. Key paths and value
// names compare case-insensitively. Every primitive is one transaction.
//
// An accessor is created, used and released within one store operation; it
// holds at most one open key.

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace zorvalin {

// The error a failing primitive raises; its message is the primitive's own
// text, such as "Failed to get data for 'lihun'".
class RegistryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class RegistryRoot { LocalMachine };

inline constexpr std::chrono::milliseconds kDefaultBusyTimeout{2000};

class RegistryAccessor {
 public:
  // Nothing is opened until a primitive needs the file.
  explicit RegistryAccessor(std::string storePath);
  // How long a primitive waits for another copy's lock before it fails; the
  // one-argument constructor uses kDefaultBusyTimeout.
  RegistryAccessor(std::string storePath, std::chrono::milliseconds busyTimeout);
  ~RegistryAccessor();
  RegistryAccessor(const RegistryAccessor&) = delete;
  RegistryAccessor& operator=(const RegistryAccessor&) = delete;

  void RootKey(RegistryRoot root);

  // Opens the key read-write and makes it the open key; with canCreate a
  // missing key and its missing parents are created first. Returns false on
  // any failure, with no key open afterwards. Never throws.
  bool OpenKey(const std::string& path, bool canCreate);

  // Creates the key and its missing parents and leaves it closed; succeeds
  // when it already exists. Throws "Failed to create key %s".
  void CreateKey(const std::string& path);

  // Throws "Failed to get data for '%s'" (missing value, no open key, data
  // longer than 4 bytes) or "Invalid data type for '%s'" (another kind).
  std::int32_t ReadInteger(const std::string& name);

  // Creates or replaces the value. Throws "Failed to set data for '%s'".
  void WriteInteger(const std::string& name, std::int32_t value);

  void CloseKey();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zorvalin
