#pragma once
// The Linux programs the window tests read their results with (poppler's tools), reached from a
// test program built for either platform. On Debian a tool is started by its name on a file's own
// path; a test program built for Windows runs under Wine, which starts a Linux program as it starts
// a Windows one, given the tool's place and the file's place on the Linux side.

#include <QString>

namespace zorvalin::test {

// True when this test program, built for Windows, runs under Wine.
bool RunsUnderWine();

// The program to start for the Linux tool of that name ("pdftotext").
QString LinuxTool(const QString& name);

// The file's path as a Linux tool is given it.
QString PathForLinuxTool(const QString& path);

}  // namespace zorvalin::test
