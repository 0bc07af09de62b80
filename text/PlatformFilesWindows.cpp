// Windows: %ProgramData% and %APPDATA%, and the wide file functions, so that a
// path holding Chinese characters is read whatever the system's code page.

#include <windows.h>

#include "text/PlatformFiles.h"
#include "text/WideText.h"

namespace zorvalin {
namespace {

namespace fs = std::filesystem;

// Closes the handle on every way out of ReadWholeFile. The empty value is INVALID_HANDLE_VALUE,
// which CreateFileW returns on failure, not a null handle.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// A file that another program holds open without sharing counts as NoPermission, like one the user
// may not read.
FileFailure FailureOfError(DWORD error) {
  return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ? FileFailure::NoPermission
                                                                          : FileFailure::ReadError;
}

// An unset, empty or relative value gives nullopt, and each caller decides what follows:
// SystemDataFolder has a fallback, UserDataFolder passes the nullopt on. Absolute here needs a
// drive or share as well as a root, so C:data and \data are both refused.
std::optional<fs::path> FolderFromEnvironment(const EnvironmentLookup& environment, const char* name) {
  const std::optional<std::string> value = environment(name);
  if (!value || value->empty()) return std::nullopt;
  fs::path folder = PathFromUtf8(*value);
  if (!folder.is_absolute()) return std::nullopt;
  return folder / "Zorvalin";
}

}  // namespace

std::optional<std::string> ProcessEnvironment(const char* name) {
  const std::wstring wideName = WideFromUtf8(name);
  // With no buffer the call returns the size needed, counting the closing null. A value of 4
  // characters gives 5, and a variable set to nothing gives 1, so 0 means there is no value to
  // fetch.
  const DWORD length = ::GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (length == 0) return std::nullopt;
  std::wstring value(length, L'\0');
  const DWORD written = ::GetEnvironmentVariableW(wideName.c_str(), value.data(), length);
  // The second call returns the length without the null, so this cuts 5 back to 4 and keeps the
  // null out of the text.
  value.resize(written);
  return Utf8FromWide(value);
}

fs::path PathFromUtf8(std::string_view utf8) { return fs::path(WideFromUtf8(utf8)); }

std::string Utf8FromPath(const fs::path& path) { return Utf8FromWide(path.native()); }

fs::path SystemDataFolder(const EnvironmentLookup& environment) {
  // %ProgramData% is always set; the fallback is Windows' own default.
  return FolderFromEnvironment(environment, "ProgramData").value_or(fs::path(L"C:\\ProgramData\\Zorvalin"));
}

std::optional<fs::path> UserDataFolder(const EnvironmentLookup& environment) {
  return FolderFromEnvironment(environment, "APPDATA");
}

std::string SystemDataFolderNamed() { return "%ProgramData%\\Zorvalin\\"; }

std::string UserDataFolderNamed() { return "%APPDATA%\\Zorvalin\\"; }

WholeFile ReadWholeFile(const fs::path& path, std::uintmax_t largestSize) {
  WholeFile read;
  // Describes the entry itself and does not follow a symbolic link, so a link whose target is gone
  // passes here and fails at CreateFileW. That difference is what lets the two cases be told
  // apart.
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
      read.exists = false;
    } else {
      read.failure = FailureOfError(error);
    }
    return read;
  }
  // Must come before the open: CreateFileW with these flags refuses a directory with
  // ERROR_ACCESS_DENIED, which would be told as NoPermission.
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    read.failure = FileFailure::NotRegular;
    return read;
  }
  // Sharing for writing lets a file be read while another program has it open to write.
  const FileHandle file(::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    // A link in the file's place whose target is gone is told, not taken
    // for an absent file.
    const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    read.failure = link && (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
                       ? FileFailure::DanglingLink
                       : FailureOfError(error);
    return read;
  }
  // A device name such as NUL can be opened like a file but is not on a disk.
  if (::GetFileType(file.get()) != FILE_TYPE_DISK) {
    read.failure = FileFailure::NotRegular;
    return read;
  }
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) {
    read.failure = FailureOfError(::GetLastError());
    return read;
  }
  // Checked before reading to spare the work, and again in the loop because other programs may
  // write to the file meanwhile.
  if (static_cast<std::uintmax_t>(size.QuadPart) > largestSize) {
    read.failure = FileFailure::TooLarge;
    return read;
  }
  char buffer[16384];
  for (;;) {
    DWORD count = 0;
    if (!::ReadFile(file.get(), buffer, sizeof buffer, &count, nullptr)) {
      read.failure = FailureOfError(::GetLastError());
      return read;
    }
    // A successful read of zero bytes is the end of the file, so an empty file returns with empty
    // text and no failure.
    if (count == 0) return read;
    read.text.append(buffer, count);
    if (read.text.size() > largestSize) {
      read.failure = FileFailure::TooLarge;
      return read;
    }
  }
}

}  // namespace zorvalin
