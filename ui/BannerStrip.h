#pragma once
// The banner strip (Panel3) at the top of the main window: the project's
// banner page in an embedded browser, the static picture while the page has
// not answered or once a navigation has failed; and the hidden edit through which a result reaches the
// clipboard.

#include <QFrame>
#include <QPointer>
#include <QString>

#include "ui/Controls.h"
#include "ui/Platform.h"

namespace zorvalin {

class TBannerStrip : public QFrame {
  Q_OBJECT
 public:
  TBannerStrip(QWidget* parent, Platform& platform);

  // Asks for the banner page. Its address is asked, and a browser started for
  // a page that answered, only once the window has been painted.
  void RequestBannerPage();
  void WindowPainted();

  // Copies the text to the clipboard through the hidden Edit1: sets its text,
  // selects all of it and copies the selection.
  void CopyThroughEdit1(const QString& text);

  void WebBrowser1NavigateError();

 private:
  void Image3Click();

  void CreateBrowserWhenReady();
  void ShowBannerPage(bool answered);

  Platform& platform_;
  bool requested_ = false;
  bool painted_ = false;
  bool checked_ = false;  // the banner address has been asked, once per run

  TEdit* Edit1 = nullptr;    // hidden
  TImage* Image3 = nullptr;  // the banner's picture; a click opens the website
  QFrame* Panel7 = nullptr;  // above Image3, holds the browser
  // Made once painted, if the banner page answers; it deletes itself after a
  // failed navigation.
  QPointer<QWidget> WebBrowser1;
};

}  // namespace zorvalin
