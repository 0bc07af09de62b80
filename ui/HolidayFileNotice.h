#pragma once
// Telling the user about the holiday files that were not used. The holidays
// are read before the window exists, so the telling waits for the main
// window's first activation: one message box (captioned as every message of
// the program) over the window the user is looking at, once per run.

#include <vector>

#include <QWidget>

#include "dates/HolidaySources.h"
#include "ui/Platform.h"

namespace zorvalin {

// One line per file, in the order the files were read.
QString HolidayFileNoticeText(const std::vector<HolidayFileProblem>& problems);

// Shows HolidayFileNoticeText through the platform just after the window's
// first activation has been handled; nothing when there is no problem.
void TellHolidayFileProblemsOnFirstActivation(Platform& platform, QWidget* window,
                                              const std::vector<HolidayFileProblem>& problems);

}  // namespace zorvalin
