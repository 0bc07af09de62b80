#include "ui/StartupTrace.h"

#include <time.h>

#include <QLoggingCategory>

namespace zorvalin {
namespace {

Q_LOGGING_CATEGORY(startupMarks, "zorvalin.startup", QtWarningMsg)

double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

// qCInfo reads the clock only when the marks are asked for.
void MarkStartup(const char* mark) { qCInfo(startupMarks, "%s %.6f", mark, MonotonicSeconds()); }

}  // namespace zorvalin
