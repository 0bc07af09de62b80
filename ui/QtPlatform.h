#pragma once
// The program's own Platform: Qt message boxes, the system clipboard, the
// desktop's web browser and calculator, the banner's probe and browser module.

#include "ui/Platform.h"

namespace zorvalin {

class QtPlatform : public Platform {
 public:
  void ShowMessage(QWidget* parent, const QString& text) override;
  void ShowError(QWidget* parent, const QString& text) override;
  void ShowModal(QDialog& dialog) override;
  void CopyToClipboard(const QString& text) override;
  bool OpenAddress(const QUrl& address) override;
  bool StartCalculator() override;
  void CheckBannerPage(QObject* context, const QUrl& address,
                       std::function<void(bool answered)> onAnswer) override;
  QWidget* CreateBannerBrowser(QWidget* parent, const QUrl& address,
                               std::function<void()> onNavigateError) override;
};

}  // namespace zorvalin
