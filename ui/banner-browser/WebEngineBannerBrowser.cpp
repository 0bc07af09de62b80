// The banner's browser module: a Qt WebEngine view showing the banner page.
// Built as a Qt plugin of its own, so that the program itself never links Qt
// WebEngine and pays for it only when the banner page is there to be shown.

#include <QQuickWindow>
#include <QWebEngineView>

#include "BannerPage.h"
#include "ui/BannerBrowserFactory.h"

namespace zorvalin {

class WebEngineBannerBrowser : public QObject, public BannerBrowserFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ZORVALIN_BANNER_BROWSER_IID)
  Q_INTERFACES(zorvalin::BannerBrowserFactory)

 public:
  QWidget* CreateBannerBrowser(QWidget* parent, const QUrl& address,
                               std::function<void()> onNavigateError) override {
    // A banner needs no graphics driver: drawn in software, the browser
    // starts about a second sooner, and the window never has to be remade as
    // an OpenGL window when the browser joins it.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    auto* view = new QWebEngineView(parent);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->setPage(new BannerPage(address, std::move(onNavigateError), view));
    view->load(address);
    return view;
  }
};

}  // namespace zorvalin

#include "WebEngineBannerBrowser.moc"
