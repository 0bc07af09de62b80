/*
 * Joins the messages about unused holiday files into one text and leaves the window a task that
 * shows it.
 */
#include "ui/HolidayFileNotice.h"

#include <QStringList>

#include "ui/TextBridge.h"

namespace zorvalin {

QString HolidayFileNoticeText(const std::vector<HolidayFileProblem>& problems) {
  QStringList lines;
  for (const HolidayFileProblem& problem : problems) lines.append(QString::fromStdString(problem.message));
  return lines.join(u'\n');
}

void TellHolidayFileProblemsAfterFirstActivation(Platform& platform, TForm1& window,
                                                 const std::vector<HolidayFileProblem>& problems) {
  if (problems.empty()) return;
  // The closure keeps its own text, so problems may be gone when it runs; platform and window must
  // still exist.
  window.AfterFirstActivation(
      [&platform, &window, text = HolidayFileNoticeText(problems)] { platform.ShowMessage(&window, text); });
}

}  // namespace zorvalin
