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

  // A browser inside the parent, navigating to the address and never to
  // another scheme, host or port (ui/SameOrigin.h). The first navigation that
  // fails or leads elsewhere runs onNavigateError, once; then the browser
  // deletes itself and its processes end, and no other browser is made in
  // this run (nullptr).
  virtual QWidget* CreateBannerBrowser(QWidget* parent, const QUrl& address,
                                       std::function<void()> onNavigateError) = 0;
};

}  // namespace zorvalin

// The version number changes whenever the interface above or what it
// promises does, so that a module left over from another build is refused
// instead of called.
#define ZORVALIN_BANNER_BROWSER_IID "org.zorvalin.BannerBrowserFactory/2"
Q_DECLARE_INTERFACE(zorvalin::BannerBrowserFactory, ZORVALIN_BANNER_BROWSER_IID)
