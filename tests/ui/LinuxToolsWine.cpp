#include <windows.h>

#include <QDir>
#include <QFileInfo>
#include <string>

#include "tests/ui/LinuxTools.h"

namespace zorvalin::test {
namespace {

// Wine's own conversions between its drives and the Linux folders, which kernel32 exports under
// Wine alone; each answer is allocated on the process heap.
using UnixNameOf = char* (*)(const wchar_t*);
using DosNameOf = wchar_t* (*)(const char*);

// A function of kernel32 by name, as the type it has; none outside Wine. (The pointer passes through
// void (*)(), which any function pointer converts to and from without a warning.)
template <class Function>
Function WineFunction(const char* name) {
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name);
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

}  // namespace

bool RunsUnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

QString LinuxTool(const QString& name) {
  const auto dosName = WineFunction<DosNameOf>("wine_get_dos_file_name");
  if (dosName == nullptr) return name;  // not under Wine: no Linux side to reach
  const QByteArray unixPath = QStringLiteral("/usr/bin/%1").arg(name).toUtf8();
  wchar_t* converted = dosName(unixPath.constData());
  if (converted == nullptr) return name;
  const QString program = QString::fromWCharArray(converted);
  HeapFree(GetProcessHeap(), 0, converted);
  return program;
}

QString PathForLinuxTool(const QString& path) {
  const auto unixName = WineFunction<UnixNameOf>("wine_get_unix_file_name");
  if (unixName == nullptr) return path;
  const std::wstring native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
  char* converted = unixName(native.c_str());
  if (converted == nullptr) return path;
  const QString unixPath = QString::fromUtf8(converted);
  HeapFree(GetProcessHeap(), 0, converted);
  return unixPath;
}

}  // namespace zorvalin::test
