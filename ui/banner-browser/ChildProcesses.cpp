#include "ChildProcesses.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <map>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zorvalin {
namespace {

// Every process's parent, as /proc tells it.
std::map<int, int> Parents() {
  std::map<int, int> parents;
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    bool number = false;
    const int process = entry.toInt(&number);
    if (!number) continue;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    // "pid (name) state ppid ...": the name may hold spaces and parentheses.
    const QByteArray fields = stat.readAll();
    parents[process] = fields.mid(fields.lastIndexOf(')') + 2).split(' ').value(1).toInt();
  }
  return parents;
}

bool IsBelow(const std::map<int, int>& parents, int process, int ancestor) {
  // The table is read process by process while processes come and go, so a
  // reused number could make a loop of it: the walk ends after as many steps
  // as there are processes.
  std::size_t steps = 0;
  for (auto up = parents.find(process); up != parents.end() && steps <= parents.size();
       up = parents.find(up->second), ++steps) {
    if (up->second == ancestor) return true;
  }
  return false;
}

// Chromium's helper processes name their kind on their command line.
bool IsChromiumProcess(int process) {
  QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(process));
  return commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains(QByteArray("\0--type=", 8));
}

void EndChromiumProcesses() {
  const std::map<int, int> parents = Parents();
  for (const auto& [child, parent] : parents) {
    if (parent != getpid() || !IsChromiumProcess(child)) continue;
    // What it runs first: a zygote's renderers are its children, and ending a
    // sandbox's first process ends all the others in it.
    for (const auto& [process, ignored] : parents) {
      if (IsBelow(parents, process, child)) kill(process, SIGKILL);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
}

}  // namespace

std::set<int> ProcessesBelow() {
  const std::map<int, int> parents = Parents();
  std::set<int> below;
  for (const auto& [process, ignored] : parents) {
    if (IsBelow(parents, process, getpid())) below.insert(process);
  }
  return below;
}

void EndChromiumProcessesWhenOnly(const std::set<int>& kept, QObject* context) {
  constexpr int kMostWaitMs = 3000;
  auto* poll = new QTimer(context);
  QElapsedTimer waited;
  waited.start();
  QObject::connect(poll, &QTimer::timeout, context, [poll, kept, waited] {
    const std::set<int> running = ProcessesBelow();
    const bool onlyKept = std::includes(kept.begin(), kept.end(), running.begin(), running.end());
    if (!onlyKept && !waited.hasExpired(kMostWaitMs)) return;
    poll->deleteLater();
    EndChromiumProcesses();
  });
  poll->start(20);
}

}  // namespace zorvalin
