// The banner in a build without Qt WebEngine (the Windows build among them):
// it shows its picture; no address is asked and no module is looked for.

#include <QTimer>

#include "ui/QtPlatform.h"

namespace zorvalin {

void QtPlatform::CheckBannerPage(QObject* context, const QUrl&, std::function<void(bool answered)> onAnswer) {
  QTimer::singleShot(0, context, [onAnswer = std::move(onAnswer)] { onAnswer(false); });
}

QWidget* QtPlatform::CreateBannerBrowser(QWidget*, const QUrl&, std::function<void()>) { return nullptr; }

}  // namespace zorvalin
