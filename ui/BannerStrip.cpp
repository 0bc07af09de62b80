#include "ui/BannerStrip.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "ui/Addresses.h"
#include "ui/Design.h"
#include "ui/EventGuard.h"

namespace zorvalin {

TBannerStrip::TBannerStrip(QWidget* parent, Platform& platform) : QFrame(parent), platform_(platform) {
  setObjectName(QStringLiteral("Panel3"));
  setFixedHeight(81);
  setFrameStyle(QFrame::NoFrame);
  setFont(DesignFont(Face::Song, 12));
  // Widened, the strip goes on in the colour of its picture's right edge.
  SetBackground(this, QColor(0x2b, 0x57, 0x97));

  Edit1 = new TEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setText(QStringLiteral("Edit1"));
  Place(Edit1, 16, 8, 121, 18);
  Edit1->hide();

  auto* strip = new QGridLayout(this);
  strip->setContentsMargins(0, 0, 0, 0);

  Image3 = NewPicture(this, "Image3", ":/pictures/banner.png");
  Image3->setCursor(Qt::PointingHandCursor);
  // The picture is cut at the right when the window is narrowed; it must not
  // hold the window at the picture's width.
  Image3->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  strip->addWidget(Image3, 0, 0);

  Panel7 = new QFrame(this);  // added last, so it lies above the picture
  Panel7->setObjectName(QStringLiteral("Panel7"));
  Panel7->setFrameStyle(QFrame::NoFrame);
  // Until a browser is in it, the empty panel lets clicks reach the picture.
  Panel7->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* browserPlace = new QVBoxLayout(Panel7);
  browserPlace->setContentsMargins(0, 0, 0, 0);
  strip->addWidget(Panel7, 0, 0);

  On(platform_, Image3, &TImage::clicked, this, &TBannerStrip::Image3Click);
}

void TBannerStrip::RequestBannerPage() {
  requested_ = true;
  CreateBrowserWhenReady();
}

void TBannerStrip::WindowPainted() {
  painted_ = true;
  CreateBrowserWhenReady();
}

// Once the window is on the screen, so that it is usable at once, the banner
// address is asked whether the page is there; only then is a browser started,
// and it starts loading the page as soon as it is made.
void TBannerStrip::CreateBrowserWhenReady() {
  if (!requested_ || !painted_ || checked_ || !Panel7->isVisible()) return;
  checked_ = true;
  platform_.CheckBannerPage(Panel7, BannerUrl(), [this](bool answered) {
    RunGuarded(platform_, window(), [this, answered] { ShowBannerPage(answered); });
  });
}

void TBannerStrip::ShowBannerPage(bool answered) {
  if (answered) {
    WebBrowser1 = platform_.CreateBannerBrowser(Panel7, BannerUrl(), [this] {
      RunGuarded(platform_, window(), [this] { WebBrowser1NavigateError(); });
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

void TBannerStrip::CopyThroughEdit1(const QString& text) {
  Edit1->setText(text);
  Edit1->selectAll();
  platform_.CopyToClipboard(Edit1->selectedText());
}

void TBannerStrip::WebBrowser1NavigateError() { Panel7->hide(); }

void TBannerStrip::Image3Click() { platform_.OpenAddress(WebsiteUrl()); }

}  // namespace zorvalin
