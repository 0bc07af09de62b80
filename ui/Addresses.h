#pragma once
// The two addresses fixed when the program is built.

#include <QUrl>

namespace zorvalin {

// The banner page shown in the banner strip.
const QUrl& BannerUrl();

// The project's website, opened by the banner picture and the about page's
// link picture.
const QUrl& WebsiteUrl();

}  // namespace zorvalin
