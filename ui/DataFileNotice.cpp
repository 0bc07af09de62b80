/*
 * Joins the messages of the data-file problems into one text and hands the window a callback that
 * shows it.
 */
#include "ui/DataFileNotice.h"

#include <QStringList>

namespace zorvalin {

QString DataFileNoticeText(const std::vector<DataFileProblem>& problems) {
  QStringList lines;
  for (const DataFileProblem& problem : problems) lines.append(QString::fromStdString(problem.message));
  return lines.join(u'\n');
}

void TellDataFileProblemsAfterFirstActivation(Platform& platform, TForm1& window,
                                              const std::vector<DataFileProblem>& problems) {
  if (problems.empty()) return;
  // The text is captured by value, so the problems need not outlive this call; platform and window
  // must.
  window.AfterFirstActivation(
      [&platform, &window, text = DataFileNoticeText(problems)] { platform.ShowMessage(&window, text); });
}

}  // namespace zorvalin
