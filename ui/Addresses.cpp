/*
 * Builds each build-time address once, on first call, and returns that same object afterwards.
 */
#include "ui/Addresses.h"

namespace zorvalin {

const QUrl& BannerUrl() {
  static const QUrl url(QStringLiteral(ZORVALIN_BANNER_URL));
  return url;
}

const QUrl& WebsiteUrl() {
  static const QUrl url(QStringLiteral(ZORVALIN_WEBSITE_URL));
  return url;
}

}  // namespace zorvalin
