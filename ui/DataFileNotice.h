#pragma once
// Telling the user about the data files (holiday arrangements, rates) that
// were not used. They are read before the window exists, so the telling waits
// until the main window is up and its first activation handled: one message
// box (captioned as every message of the program) over the window, once per
// run.

#include <vector>

#include <QString>

#include "text/DataFiles.h"
#include "ui/Form1.h"
#include "ui/Platform.h"

namespace zorvalin {

// One line per file, in the order the files were read.
QString DataFileNoticeText(const std::vector<DataFileProblem>& problems);

// Shows DataFileNoticeText right after the window's FormActivate; nothing
// when there is no problem.
void TellDataFileProblemsAfterFirstActivation(Platform& platform, TForm1& window,
                                              const std::vector<DataFileProblem>& problems);

}  // namespace zorvalin
