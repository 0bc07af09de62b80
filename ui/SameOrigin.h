#pragma once
// The one rule for where the banner may lead: an address on the same scheme,
// host and port as the banner address. The probe follows redirects, and the
// browser module navigates, only within it. Header-only, so that the browser
// module uses it without linking the program's libraries.

#include <QUrl>

namespace zorvalin {

// Whether target has the scheme, host and port of address; a port left out
// counts as its scheme's own, so http://host/ and http://host:80/ agree.
inline bool SameOrigin(const QUrl& address, const QUrl& target) {
  const auto port = [](const QUrl& url) {
    if (url.scheme() == QLatin1String("http")) return url.port(80);
    if (url.scheme() == QLatin1String("https")) return url.port(443);
    return url.port();
  };
  return target.isValid() && target.scheme() == address.scheme() && target.host() == address.host() &&
         port(target) == port(address);
}

}  // namespace zorvalin
