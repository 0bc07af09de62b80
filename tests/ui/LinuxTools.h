#pragma once
// The Linux programs the window tests read their results with (poppler's tools), reached from a
// test program built for either platform. On Debian a tool is started by its name on a file's own
// path. A test program built for Windows runs under Wine, which starts a Linux program when given
// its place on the Linux side, but hands it none of a Windows program's pipes: there the tool's
// output goes through files, and the files it reads are named by their places on the Linux side.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zorvalin::test {

// The file's path as a Linux tool is given it.
QString PathForLinuxTool(const QString& path);

struct LinuxToolRun {
  bool finished = false;  // started and ended within the time allowed
  int exitCode = -1;
  QByteArray standardOutput;
  QByteArray standardError;
};

// Runs the Linux tool of that name ("pdftotext") on the arguments and waits at most a minute.
LinuxToolRun RunLinuxTool(const QString& name, const QStringList& arguments);

}  // namespace zorvalin::test
