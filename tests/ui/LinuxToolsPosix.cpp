#include "tests/ui/LinuxTools.h"

namespace zorvalin::test {

bool RunsUnderWine() { return false; }

QString LinuxTool(const QString& name) { return name; }

QString PathForLinuxTool(const QString& path) { return path; }

}  // namespace zorvalin::test
