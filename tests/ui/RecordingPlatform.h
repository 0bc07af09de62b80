#pragma once
// A Platform that records what the windows ask of it, for tests and
// benchmarks. A modal dialog is opened without a nested loop, so the test can
// go on driving it.

#include <QStringList>
#include <vector>

#include "ui/Platform.h"

namespace zorvalin {

class RecordingPlatform : public Platform {
 public:
  void ShowMessage(QWidget* parent, const QString& text) override;
  void ShowError(QWidget* parent, const QString& text) override;
  void ShowModal(QDialog& dialog) override;
  void CopyToClipboard(const QString& text) override;
  bool OpenAddress(const QUrl& address) override;
  bool StartCalculator() override;
  QWidget* CreateBannerBrowser(QWidget* parent, const QUrl& address,
                               std::function<void()> onNavigateError) override;

  QStringList messages;         // ShowMessage texts, in order
  QStringList errors;           // error display texts, in order
  QStringList clipboard;        // copied texts, in order
  std::vector<QUrl> addresses;  // opened addresses
  int modalDialogsShown = 0;
  int calculatorsStarted = 0;
  bool calculatorAvailable = true;  // what StartCalculator reports

  // The banner: no real browser; a plain widget stands in for it, and a test
  // reports a failed navigation by calling FailBannerNavigation().
  QUrl bannerAddress;
  std::function<void()> bannerNavigateError;
  void FailBannerNavigation() { if (bannerNavigateError) bannerNavigateError(); }
};

}  // namespace zorvalin
