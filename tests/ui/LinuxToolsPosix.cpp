/*
 * Runs the tool as a direct child process, blocking until it ends, and collects its piped output.
 */
#include <QProcess>

#include "tests/ui/LinuxTools.h"

namespace zorvalin::test {

QString PathForLinuxTool(const QString& path) { return path; }

LinuxToolRun RunLinuxTool(const QString& name, const QStringList& arguments) {
  QProcess tool;
  tool.start(name, arguments);
  LinuxToolRun run;
  // A failed start, a timeout or a crash all give false, and exitCode is then -1.
  run.finished = tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit;
  run.exitCode = run.finished ? tool.exitCode() : -1;
  run.standardOutput = tool.readAllStandardOutput();
  run.standardError = tool.readAllStandardError();
  return run;
}

}  // namespace zorvalin::test
