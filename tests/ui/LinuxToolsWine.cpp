#include <windows.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>

#include "tests/ui/LinuxTools.h"

namespace zorvalin::test {
namespace {

// Wine's conversion of a Windows path to its Linux place, which kernel32 exports under Wine alone;
// the answer is allocated on the process heap.
using UnixNameOf = char* (*)(const wchar_t*);

// A function of kernel32 by name, as the type it has; none outside Wine. (The pointer passes through
// void (*)(), which any function pointer converts to and from without a warning.)
template <class Function>
Function WineFunction(const char* name) {
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name);
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

// One argument of a Windows command line, quoted so that the standard parsing gives it back whole.
QString Quoted(const QString& argument) {
  if (!argument.isEmpty() && !argument.contains(QRegularExpression(QStringLiteral("[ \\t\"]"))))
    return argument;
  QString quoted = QStringLiteral("\"");
  int backslashes = 0;
  for (const QChar c : argument) {
    if (c == u'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled, and the quote escaped.
    quoted += QString(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
    backslashes = 0;
    quoted += c;
  }
  return quoted + QString(backslashes * 2, u'\\') + u'"';
}

bool RunsUnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

QByteArray WholeFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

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

LinuxToolRun RunLinuxTool(const QString& name, const QStringList& arguments) {
  LinuxToolRun run;
  if (!RunsUnderWine()) return run;  // no Linux side to reach
  // The Linux shell runs the tool with its output sent into two files of this folder, then writes
  // its exit status into a third, whole, last: Wine gives no handle to wait on a Linux process by.
  const QTemporaryDir outputs;
  const QString output = outputs.filePath(QStringLiteral("output"));
  const QString errors = outputs.filePath(QStringLiteral("errors"));
  const QString status = outputs.filePath(QStringLiteral("status"));
  QStringList command = {
      QStringLiteral("Z:\\bin\\sh"),  // Wine shows the Linux side's / as drive Z:
      QStringLiteral("-c"),
      QStringLiteral(
          "o=$1 e=$2 s=$3; shift 3; \"$@\" >\"$o\" 2>\"$e\"; echo $? >\"$s.part\" && mv \"$s.part\" \"$s\""),
      QStringLiteral("sh"),
      PathForLinuxTool(output),
      PathForLinuxTool(errors),
      PathForLinuxTool(status),
      QStringLiteral("/usr/bin/") + name};
  command += arguments;
  QStringList quoted;
  for (const QString& argument : command) quoted.append(Quoted(argument));
  std::wstring commandLine = quoted.join(u' ').toStdWString();

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return run;
  }
  if (process.hThread != nullptr) CloseHandle(process.hThread);
  if (process.hProcess != nullptr) CloseHandle(process.hProcess);
  for (int waited = 0; waited < 60000 && !QFileInfo::exists(status); waited += 20) Sleep(20);
  const QByteArray exitStatus = WholeFile(status).trimmed();
  run.finished = !exitStatus.isEmpty();
  run.exitCode = run.finished ? exitStatus.toInt() : -1;
  run.standardOutput = WholeFile(output);
  run.standardError = WholeFile(errors);
  return run;
}

}  // namespace zorvalin::test
