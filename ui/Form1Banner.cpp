// The banner strip: the project's banner page in an embedded browser, the
// static picture while the page has not answered or once a navigation has
// failed, and the pictures that open the website and the desktop calculator.

#include <QGridLayout>
#include <QVBoxLayout>

#include "ui/Design.h"
#include "ui/Form1.h"
#include "ui/TextBridge.h"

namespace zorvalin {
namespace {

const QUrl& BannerUrl() {
  static const QUrl url(QStringLiteral(ZORVALIN_BANNER_URL));
  return url;
}

const QUrl& WebsiteUrl() {
  static const QUrl url(QStringLiteral(ZORVALIN_WEBSITE_URL));
  return url;
}

}  // namespace

void TForm1::BuildBanner() {
  auto* strip = new QGridLayout(Panel3);
  strip->setContentsMargins(0, 0, 0, 0);

  Image3 = NewPicture(Panel3, "Image3", ":/pictures/banner.png");
  Image3->setCursor(Qt::PointingHandCursor);
  // The picture is cut at the right when the window is narrowed; it must not
  // hold the window at the picture's width.
  Image3->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  strip->addWidget(Image3, 0, 0);

  Panel7 = new QFrame(Panel3);  // added last, so it lies above the picture
  Panel7->setObjectName(QStringLiteral("Panel7"));
  Panel7->setFrameStyle(QFrame::NoFrame);
  // Until a browser is in it, the empty panel lets clicks reach the picture.
  Panel7->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* browserPlace = new QVBoxLayout(Panel7);
  browserPlace->setContentsMargins(0, 0, 0, 0);
  strip->addWidget(Panel7, 0, 0);

  On(Image3, &TImage::clicked, &TForm1::Image3Click);
}

void TForm1::FormCreate() {
  bannerRequested_ = true;
  CreateBannerBrowserWhenShown();
}

// Once the window is on the screen, so that it is usable at once, the banner
// address is asked whether the page is there; only then is a browser started.
void TForm1::CreateBannerBrowserWhenShown() {
  if (!bannerRequested_ || !shown_ || bannerChecked_ || !Panel7->isVisible()) return;
  bannerChecked_ = true;
  platform_.CheckBannerPage(Panel7, BannerUrl(), [this](bool answered) {
    RunGuarded(platform_, this, [this, answered] { ShowBannerPage(answered); });
  });
}

void TForm1::ShowBannerPage(bool answered) {
  if (answered) {
    WebBrowser1 = platform_.CreateBannerBrowser(Panel7, BannerUrl(), [this] {
      RunGuarded(platform_, this, [this] { WebBrowser1NavigateError(); });
    });
  }
  if (WebBrowser1 == nullptr) {
    Panel7->hide();  // no page, or no browser to show it: the picture stays
    return;
  }
  WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
  Panel7->layout()->addWidget(WebBrowser1);
  Panel7->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void TForm1::WebBrowser1NavigateError() { Panel7->hide(); }

void TForm1::Image3Click() { platform_.OpenAddress(WebsiteUrl()); }

void TForm1::Image2Click() { platform_.OpenAddress(WebsiteUrl()); }

void TForm1::Image4Click() { platform_.StartCalculator(); }

}  // namespace zorvalin
