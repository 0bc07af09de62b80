#pragma once
// Telling the user about the holiday files that were not used. The holidays
// are read before the window exists, so the telling waits until the main
// window is up and its first activation handled: one message box (captioned
// as every message of the program) over the window, once per run.

#include <vector>

#include <QString>

#include "dates/HolidaySources.h"
#include "ui/Form1.h"
#include "ui/Platform.h"

namespace zorvalin {

// One line per file, in the order the files were read.
QString HolidayFileNoticeText(const std::vector<HolidayFileProblem>& problems);

// Shows HolidayFileNoticeText right after the window's FormActivate; nothing
// when there is no problem.
void TellHolidayFileProblemsAfterFirstActivation(Platform& platform, TForm1& window,
                                                 const std::vector<HolidayFileProblem>& problems);

}  // namespace zorvalin
