#pragma once
// The about page (关于, TabSheet3): the maker's details, pictures, and the
// link picture that opens the project's website.

#include <QFrame>
#include <QTextEdit>
#include <QWidget>

#include "ui/Controls.h"
#include "ui/Platform.h"

namespace zorvalin {

class TAboutPage : public QWidget {
  Q_OBJECT
 public:
  TAboutPage(QWidget* parent, Platform& platform);

 private:
  void Image2Click();

  Platform& platform_;

  QFrame* Panel4 = nullptr;    // the page's panel
  TImage* Image1 = nullptr;    // the framed emblem
  QFrame* Shape1 = nullptr;    // a rule beside the emblem
  QFrame* Shape2 = nullptr;    // a rule above the text
  QTextEdit* Memo1 = nullptr;  // a fixed line pitch, so the twelve lines fit
  QFrame* Panel6 = nullptr;    // holds the website link
  TImage* Image2 = nullptr;    // the emblem and website link; a click opens the site
};

}  // namespace zorvalin
