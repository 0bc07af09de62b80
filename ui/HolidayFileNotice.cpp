#include "ui/HolidayFileNotice.h"

#include <utility>

#include <QEvent>
#include <QStringList>

#include "ui/EventGuard.h"
#include "ui/TextBridge.h"

namespace zorvalin {
namespace {

// Watches the window for its first activation, then tells once and goes.
class FirstActivationNotice : public QObject {
 public:
  FirstActivationNotice(Platform& platform, QWidget* window, QString text)
      : QObject(window), platform_(platform), window_(window), text_(std::move(text)) {
    window_->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::WindowActivate) {
      window_->removeEventFilter(this);
      // After the window's own activation handler (the focus, the base
      // amounts) has run, outside the activation event.
      QMetaObject::invokeMethod(
          this,
          [this] {
            RunGuarded(platform_, window_, [this] { platform_.ShowMessage(window_, text_); });
            deleteLater();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  Platform& platform_;
  QWidget* window_;
  QString text_;
};

}  // namespace

QString HolidayFileNoticeText(const std::vector<HolidayFileProblem>& problems) {
  QStringList lines;
  for (const HolidayFileProblem& problem : problems) lines.append(ToQString(problem.message));
  return lines.join(u'\n');
}

void TellHolidayFileProblemsOnFirstActivation(Platform& platform, QWidget* window,
                                              const std::vector<HolidayFileProblem>& problems) {
  if (problems.empty()) return;
  new FirstActivationNotice(platform, window, HolidayFileNoticeText(problems));
}

}  // namespace zorvalin
