// The banner's browser, in a build with Qt WebEngine: the banner address is
// asked first, and the browser module is loaded only for a page that answered.

#include <QCoreApplication>
#include <QTimer>

#include "ui/BannerProbe.h"
#include "ui/BrowserModuleLoader.h"
#include "ui/QtPlatform.h"
#include "ui/StartupTrace.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace zorvalin {
namespace {

// Whether the banner may have a browser at all. Chromium cannot sandbox a
// process that runs as root, and a page fetched over plain http must never
// run script unsandboxed in a root process: as root the banner keeps its
// picture, and not even the probe is sent.
bool BannerBrowserAllowed() {
#if defined(Q_OS_UNIX)
  return geteuid() != 0;
#else
  return true;
#endif
}

}  // namespace

void QtPlatform::CheckBannerPage(QObject* context, const QUrl& address,
                                 std::function<void(bool answered)> onAnswer) {
  if (!BannerBrowserAllowed()) {
    QTimer::singleShot(0, context, [onAnswer = std::move(onAnswer)] { onAnswer(false); });
    return;
  }
  auto* probe = new BannerProbe(address, BannerProbe::kTimeout, context);
  QObject::connect(probe, &BannerProbe::finished, context,
                   [probe, onAnswer = std::move(onAnswer)](bool answered) {
                     probe->deleteLater();  // with it goes its network access
                     MarkStartup(answered ? "banner answered" : "banner not answered");
                     onAnswer(answered);
                   });
  MarkStartup("banner check");
  probe->Start();
}

QWidget* QtPlatform::CreateBannerBrowser(QWidget* parent, const QUrl& address,
                                         std::function<void()> onNavigateError) {
  if (!BannerBrowserAllowed()) return nullptr;
  BannerBrowserFactory* module =
      LoadBrowserModule(BrowserModuleFolders(QCoreApplication::applicationDirPath()));
  if (module == nullptr) return nullptr;
  MarkStartup("browser module loaded");
  QWidget* browser = module->CreateBannerBrowser(parent, address, std::move(onNavigateError));
  MarkStartup("browser made");
  return browser;
}

}  // namespace zorvalin
