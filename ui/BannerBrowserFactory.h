#pragma once
// What the banner's browser module offers the program: a browser made inside
// the banner strip. The module (ui/banner-browser/) is the only part of the
// program that links Qt WebEngine; the program loads it at run time, and only
// once the banner page has answered.

#include <functional>

#include <QtPlugin>

class QUrl;
class QWidget;

namespace zorvalin {

class BannerBrowserFactory {
 public:
  virtual ~BannerBrowserFactory() = default;

  // A browser inside the parent, navigating to the address; onNavigateError
  // runs for every navigation that fails.
  virtual QWidget* CreateBannerBrowser(QWidget* parent, const QUrl& address,
                                       std::function<void()> onNavigateError) = 0;
};

}  // namespace zorvalin

// The version number changes whenever the interface above does, so that a
// module left over from another build is refused instead of called.
#define ZORVALIN_BANNER_BROWSER_IID "org.zorvalin.BannerBrowserFactory/1"
Q_DECLARE_INTERFACE(zorvalin::BannerBrowserFactory, ZORVALIN_BANNER_BROWSER_IID)
