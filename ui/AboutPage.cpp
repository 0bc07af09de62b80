#include "ui/AboutPage.h"

#include "ui/Addresses.h"
#include "ui/Design.h"
#include "ui/EventGuard.h"
#include "ui/Resources.h"

namespace zorvalin {
namespace {

// A shape of the default kind: a black pen of one pixel around a white fill.
QFrame* NewShape(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* shape = new QFrame(parent);
  shape->setObjectName(QString::fromLatin1(name));
  shape->setStyleSheet(QStringLiteral("background: white; border: 1px solid black;"));
  Place(shape, left, top, width, height);
  return shape;
}

// The link picture's frame (Panel6, at 191) covers the memo's last pixels, so
// its twelve lines get a fixed pitch: 12 lines of 12.5 pixels end at 39 + 150
// = 189. The CJK faces that stand in for 宋体 draw their glyphs taller than 宋体
// does, and at its 13 pixels the lines would touch; one pixel less keeps them
// clear.
constexpr int kAboutFontHeight = 12;
constexpr qreal kAboutLinePitch = 12.5;

}  // namespace

TAboutPage::TAboutPage(QWidget* parent, Platform& platform) : QWidget(parent), platform_(platform) {
  setObjectName(QStringLiteral("TabSheet3"));
  Panel4 = NewPagePanel(this, "Panel4");
  QWidget* p = Panel4;
  Image1 = NewPicture(p, "Image1", ":/pictures/portrait.png");
  Image1->setScaledContents(true);  // stretched to the control
  Place(Image1, 44, 56, 89, 129);

  Shape1 = NewShape(p, "Shape1", 155, 24, 1, 217);
  Shape2 = NewShape(p, "Shape2", 127, 32, 296, 1);

  Memo1 = new QTextEdit(p);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setAcceptRichText(false);
  Memo1->setFrameStyle(QFrame::NoFrame);
  Memo1->setLineWrapMode(QTextEdit::NoWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setFont(DesignFont(Face::Song, kAboutFontHeight));
  SetTextColour(Memo1, kBlack);
  SetBackground(Memo1, ButtonFace());
  QString about = ResourceText(QStringLiteral(":/texts/about.txt"));
  if (about.endsWith(u'\n')) about.chop(1);
  Memo1->setPlainText(about);
  Memo1->document()->setDocumentMargin(0);
  SetLinePitch(Memo1, kAboutLinePitch);
  Place(Memo1, 195, 39, 248, 162);

  Panel6 = new QFrame(p);
  Panel6->setObjectName(QStringLiteral("Panel6"));
  Panel6->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetBackground(Panel6, Qt::white);
  Place(Panel6, 195, 191, 220, 74);

  Image2 = NewPicture(Panel6, "Image2", ":/pictures/emblem.png");
  Image2->setCursor(Qt::PointingHandCursor);
  Place(Image2, 0, 8, 217, 65);

  On(platform_, Image2, &TImage::clicked, this, &TAboutPage::Image2Click);
}

void TAboutPage::Image2Click() { platform_.OpenAddress(WebsiteUrl()); }

}  // namespace zorvalin
