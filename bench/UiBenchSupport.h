#pragma once
// The program's windows on the offscreen platform with a recording platform
// and a temporary store, for the window benchmarks.

#include <QApplication>
#include <QTemporaryDir>
#include <string>

#include "tests/ui/RecordingPlatform.h"
#include "ui/Program.h"

namespace zorvalin::bench {

// An offscreen application set up as the program sets itself up.
inline QApplication& OffscreenApplication() {
  static int argc = 1;
  static char name[] = "zorvalin-bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Made once and never destroyed: tearing Qt down among the other statics at
  // exit is not what is measured.
  static QApplication* application = [] {
    auto* made = new QApplication(argc, argv);
    SetUpApplication();
    return made;
  }();
  return *application;
}

inline std::string TemporaryStorePath(const QTemporaryDir& folder) {
  return folder.filePath(QStringLiteral("registry.sqlite3")).toStdString();
}

}  // namespace zorvalin::bench
