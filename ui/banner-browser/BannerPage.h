#pragma once
// The banner's page: it goes nowhere but the banner address's own scheme,
// host and port (ui/SameOrigin.h).

#include <QUrl>
#include <QWebEnginePage>
#include <functional>

namespace zorvalin {

class BannerPage : public QWebEnginePage {
 public:
  // onFailed runs once, for the first navigation that fails or is refused.
  BannerPage(QUrl address, std::function<void()> onFailed, QObject* parent);

 protected:
  // Every navigation, the page's own frames' and every redirect of one,
  // comes here before its request is sent; one that leaves the banner's
  // origin is refused, and fails the page.
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

 private:
  void Fail();

  QUrl address_;
  std::function<void()> onFailed_;
  bool failed_ = false;
};

}  // namespace zorvalin
