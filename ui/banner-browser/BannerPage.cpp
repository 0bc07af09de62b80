/*
 * Confines a page to one origin and turns failed loads and refused navigations into a single
 * report.
 */
#include "BannerPage.h"

#include "ui/SameOrigin.h"

namespace zorvalin {

BannerPage::BannerPage(QUrl address, std::function<void()> onFailed, QObject* parent)
    : QWebEnginePage(parent), address_(std::move(address)), onFailed_(std::move(onFailed)) {
  connect(this, &QWebEnginePage::loadFinished, this, [this](bool ok) {
    if (!ok) Fail();
  });
}

bool BannerPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
  if (SameOrigin(address_, url)) return true;
  Fail();
  return false;
}

void BannerPage::Fail() {
  // A refused navigation may also finish as a failed load; only the first counts.
  if (failed_) return;
  failed_ = true;
  onFailed_();
}

}  // namespace zorvalin
