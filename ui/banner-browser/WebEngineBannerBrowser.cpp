// The banner's browser module: a Qt WebEngine view showing the banner page.
// Built as a Qt plugin of its own, so that the program itself never links Qt
// WebEngine and pays for it only when the banner page is there to be shown.

#include <QQuickWindow>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <optional>
#include <set>

#include "BannerPage.h"
#include "ChildProcesses.h"
#include "SameOriginRequests.h"
#include "ui/BannerBrowserFactory.h"

namespace zorvalin {

class WebEngineBannerBrowser : public QObject, public BannerBrowserFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ZORVALIN_BANNER_BROWSER_IID)
  Q_INTERFACES(zorvalin::BannerBrowserFactory)

 public:
  QWidget* CreateBannerBrowser(QWidget* parent, const QUrl& address,
                               std::function<void()> onNavigateError) override {
    if (ended_) return nullptr;  // Qt WebEngine does not start again in this run
    // A banner needs no graphics driver: drawn in software, the browser
    // starts about a second sooner, and the window never has to be remade as
    // an OpenGL window when the browser joins it.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // On the profile, so that it sees the requests of workers too, which
    // belong to no page. The program shows one banner at a time.
    delete requests_;
    requests_ = new SameOriginRequests(address, this);
    QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(requests_);
    auto* view = new QWebEngineView(parent);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    auto* page = new BannerPage(
        address,
        [this, view, onNavigateError = std::move(onNavigateError)] {
          End(view);  // first, so that the view is sure to be there for it
          onNavigateError();
        },
        view);
    view->setPage(page);
    // Qt WebEngine has started its zygotes with the first page; the pages'
    // renderers come later.
    if (!zygotes_.has_value()) zygotes_ = ProcessesBelow();
    view->load(address);
    return view;
  }

 private:
  // After a failure the browser is of no more use: it goes, with its page
  // and renderer, and then Qt WebEngine's processes end.
  void End(QWebEngineView* view) {
    if (ended_) return;
    ended_ = true;
    connect(view, &QObject::destroyed, this, [this, zygotes = zygotes_.value_or(std::set<int>{})] {
      EndChromiumProcessesWhenOnly(zygotes, this);
    });
    view->deleteLater();  // out of the page's call that reported the failure
  }

  std::optional<std::set<int>> zygotes_;  // the processes below the program once Qt WebEngine had started
  bool ended_ = false;
  SameOriginRequests* requests_ = nullptr;
};

}  // namespace zorvalin

#include "WebEngineBannerBrowser.moc"
