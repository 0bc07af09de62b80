#include "ui/CompactTabs.h"

#include <algorithm>

#include <QProxyStyle>
#include <QTabBar>

namespace zorvalin {
namespace {

class CompactTabStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  // The side padding, which both the tab's width and its caption's place
  // are made from.
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int pixels = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_TabBarTabHSpace ? std::max(0, pixels - kTabWidthTrim) : pixels;
  }
};

}  // namespace

void UseCompactTabs(QTabBar* tabs) {
  // The proxy wraps the application's style and lives as long as the tab bar.
  auto* style = new CompactTabStyle();
  style->setParent(tabs);
  tabs->setStyle(style);
}

}  // namespace zorvalin
